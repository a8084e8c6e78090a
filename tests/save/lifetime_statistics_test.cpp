/*
 * Checks that counting an event raises a lifetime total, asks the achievement service for each
 * threshold the total meets, and writes the total to the settings store when the game has one. The
 * fixture puts a recording service into the game, so the tests compare the ids asked for, in their
 * order. Two tests attach a store on a folder of their own and read the totals back through it;
 * the others count in memory alone.
 */
#include "save/lifetime_statistics.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "model/game_manager.h"
#include "save/settings.h"
#include "save/settings_store.h"

namespace fs = std::filesystem;
namespace tag = settings_tag;

namespace {

// Keeps every request, repeated ones included, in a list it doesn't own. The list must outlive the
// game that holds this service.
struct RecordedAchievements : AchievementService {
  std::vector<std::string>* asked;
  explicit RecordedAchievements(std::vector<std::string>* list) : asked(list) {}
  void SetUnlockAchievement(std::string_view id) override { asked->emplace_back(id); }
};

struct Lifetime : testing::Test {
  fs::path folder =
      fs::temp_directory_path() / ("lifetime_test_" + std::to_string(::getpid()) + "_" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  // Declared before the game so that it is destroyed after it, since the service inside the game
  // points here.
  std::vector<std::string> asked;
  GameManager game;

  void SetUp() override {
    fs::remove_all(folder);
    game.achievements = std::make_unique<RecordedAchievements>(&asked);
  }
  void TearDown() override { fs::remove_all(folder); }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(Lifetime, ThresholdsAreAskedInOrderAndAgainOnEveryLaterCount) {
  // The total goes from 0 to 150, which meets 100 only. Adding 850 makes exactly 1000, so a
  // threshold counts as met when the total equals it.
  AddCountToTotalZombiesKilled(game, 150);
  EXPECT_EQ(asked, Strings{"kill_100"});
  asked.clear();
  AddCountToTotalZombiesKilled(game, 850);
  EXPECT_EQ(asked, (Strings{"kill_100", "kill_1000"}));
  asked.clear();
  AddCountToTotalZombiesKilled(game, 0);  // an empty count still asks for what the total meets
  EXPECT_EQ(asked, (Strings{"kill_100", "kill_1000"}));
  EXPECT_EQ(game.totals.totalZombiesKilled, 1000);

  for (int i = 0; i < 4; ++i) AddCountToTotalZombiesScreamersKilled(game);
  // Drops whatever the first four asked for, so the check below sees the fifth and sixth alone.
  asked.clear();
  AddCountToTotalZombiesScreamersKilled(game);
  AddCountToTotalZombiesScreamersKilled(game);
  EXPECT_EQ(asked, (Strings{"silence", "silence"}));

  asked.clear();
  // One call that jumps past several thresholds asks for each of them, lowest first. The single
  // adrenaline and the single puker add no request.
  AddCountToTotalCharactersKilled(game, 100);
  IncreaseTotalAdrenalineConsumed(game);
  AddCountToTotalAccessoriesFound(game, 10);
  AddCountToTotalZombiesPukersKilled(game);
  EXPECT_EQ(asked, (Strings{"killchar_10", "killchar_100", "acessory"}));
}

TEST_F(Lifetime, EveryCountIsWrittenAtOnceAndThePukersTotalIsReadBackAfterARestart) {
  {
    engine::Store store(folder);
    game.store = &store;
    AddCountToTotalZombiesPukersKilled(game);
    AddCountToTotalZombiesPukersKilled(game);
    AddCountToTotalWoodCollected(game, 12);
    IncreaseTotalFarmedFoodConsumed(game);
    EXPECT_EQ(SettingsStore(store).LoadInt(tag::totalZombiePukersKilled), 2);
    EXPECT_EQ(SettingsStore(store).LoadInt(tag::totalWoodCollected), 12);
    // On the disk at once, without a flush: a kill now would lose none of them.
    store.WaitForWrites();
    engine::Store onDisk(folder);
    EXPECT_EQ(SettingsStore(onDisk).LoadInt(tag::totalZombiePukersKilled), 2);
    EXPECT_EQ(SettingsStore(onDisk).LoadInt(tag::totalFarmedFoodConsumed), 1);
    // The game outlives this store, so the pointer is cleared before the block ends and leaves it
    // dangling.
    game.store = nullptr;
  }
  // A new store with fresh totals stands for the restart: what is read below can only come from
  // the disk.
  engine::Store store(folder);
  SettingsStore settings(store);
  Settings options;
  LifetimeTotals totals;
  ReadGameScreenSettings(settings, options, totals);
  EXPECT_EQ(totals.totalZombiePukersKilled, 2);
  EXPECT_EQ(totals.totalWoodCollected, 12);
  EXPECT_EQ(totals.totalFarmedFoodConsumed, 1);

  // The next puker adds to the total instead of starting again from one.
  GameManager next;
  // The totals read back must be handed to the new game; starting from zero, the next puker would
  // write 1 instead of 3.
  next.totals = totals;
  next.store = &store;
  AddCountToTotalZombiesPukersKilled(next);
  EXPECT_EQ(settings.LoadInt(tag::totalZombiePukersKilled), 3);
}

TEST_F(Lifetime, TheFirstBruteAsksForItsAchievementAndASurvivorOfTheSelectedGroupComments) {
  // With a single line to choose from, the comment is the same however a line is picked.
  game.speeches.killBossSpeech = {"That one was big."};
  AddCountToTotalZombieBrutesKilled(game);  // no group selected: no comment
  EXPECT_TRUE(game.cues.Empty());
  EXPECT_EQ(asked, Strings{"kill_brute1"});

  CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
  group.isCharacterGroupActive = true;
  group.listOfCharacters.resize(3);
  group.listOfCharacters[2].currentHealth = 5;  // the only one alive
  game.ui.selectedGroup = group.Handle();
  AddCountToTotalZombieBrutesKilled(game);
  ASSERT_FALSE(game.cues.Empty());
  // Throws if the cue is of another kind, which fails the test as well.
  const auto speak = std::get<cue::Speak>(game.cues.Pop());
  EXPECT_EQ(speak.memberIndex, 2);
  EXPECT_EQ(speak.line, "That one was big.");
  EXPECT_EQ(game.totals.totalZombieBruteKilled, 2);
}

TEST_F(Lifetime, ATotalReadAtTheEdgeOfItsRangeStaysThereInsteadOfOverflowing) {
  engine::Store store(folder);
  // Puts the total at the largest int before it is read, so the first count already has no room
  // left.
  SettingsStore(store).WriteInt(tag::totalZombiesKilled, std::numeric_limits<int>::max());
  SettingsStore settings(store);
  Settings options;
  ReadGameScreenSettings(settings, options, game.totals);
  game.store = &store;
  AddCountToTotalZombiesKilled(game, 5);
  // A second count shows that the total also holds when it starts from the limited value.
  AddCountToTotalZombiesKilled(game, 1);
  EXPECT_EQ(game.totals.totalZombiesKilled, std::numeric_limits<int>::max());
  EXPECT_EQ(settings.LoadInt(tag::totalZombiesKilled), std::numeric_limits<int>::max());
  // The thresholds are still met.
  EXPECT_NE(std::find(asked.begin(), asked.end(), "kill_10000"), asked.end());
}
