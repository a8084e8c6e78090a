/*
 * Saves a filled world, loads it into a fresh manager and checks what loading and dressing
 * rebuild: defence, borders, labels, the founding countdown, pending events, rewards and small
 * places. Some tests call DressLoadedGame on the filled world directly, where the save itself does
 * not matter. The last test overwrites entries of a good save with extreme values and follows them
 * through loading, a full turn and a second save.
 */
#include "rules/turns/loaded_game.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/store/store.h"
#include "rules/locations/temp_locations.h"
#include "rules/turns/next_turn.h"
#include "save/filled_world.h"
#include "save/load_game.h"
#include "save/record_fields.h"
#include "save/save_file.h"
#include "save/survivor_record.h"
#include "save/world_record.h"

#include "turn_fixture.h"

namespace {

namespace fs = std::filesystem;

struct LoadedGame : testing::Test {
  // The process id and the test's name keep runs at the same time out of each other's folder.
  fs::path folder =
      fs::temp_directory_path() / ("loaded_game_" + std::to_string(::getpid()) + "_" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::remove_all(folder); }
  void TearDown() override { fs::remove_all(folder); }
  // Saves the game and continues it into `loaded` as the menu does: loaded on the smallest map and
  // dressed.
  void SaveAndContinue(GameManager& game, GameManager& loaded) {
    {
      // The block ends this store before the next one opens the same folder. Flush is not called
      // here, so the load depends on the save being on disk once the store is gone.
      engine::Store store(folder);
      ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
    }
    loaded.settings.mapSize = 0;
    engine::Store store(folder);
    // A failed ASSERT only leaves this helper, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(BuildLoadGame(loaded, store).ok);
  }
};

// Returns the first player camp in the list. With none there is nothing to refer to, so it throws,
// which gtest reports as a failed test.
Location& PlayerCamp(MapGenerator& world) {
  for (Location& place : world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::PlayerCamp) return place;
  }
  throw std::logic_error("no camp");
}

TEST_F(LoadedGame, TheCampsDefenceIsRecomputedAndTheMapKeepsItsMountains) {
  GameManager game;
  filled_world::Fill(game, 0);
  Location& camp = PlayerCamp(game.world);
  camp.hasThisBuilding[Index(Building::Wall)] = true;
  camp.buildingCurrentCondition[Index(Building::Wall)] = 77;
  camp.hasThisBuilding[Index(Building::WireFence)] = true;
  camp.buildingCurrentCondition[Index(Building::WireFence)] = 20;
  camp.currentDefensePoints = 5;  // stale: the badge is not saved
  GameManager loaded;
  ASSERT_NO_FATAL_FAILURE(SaveAndContinue(game, loaded));
  // The current conditions of the two barriers add up to 97, in place of the stale 5.
  EXPECT_EQ(PlayerCamp(loaded.world).currentDefensePoints, 77 + 20);
  // The full condition is a separate value from the current one: the wall stands at 77 but keeps
  // its maximum.
  EXPECT_EQ(PlayerCamp(loaded.world).buildingCondition[Index(Building::Wall)], kConcreteWallCondition);
  EXPECT_FALSE(loaded.world.allEndPointsLocationNumbers.empty());
  // Cells are compared by index, which needs both worlds to be of the same size.
  for (std::size_t i = 0; i < loaded.world.cells.size(); ++i) {
    EXPECT_EQ(loaded.world.cells[i].isWalkable, game.world.cells[i].isWalkable) << i;
  }
  // Dressing twice builds the borders once.
  const std::size_t borders = loaded.world.allEndPointsLocationNumbers.size();
  DressLoadedGame(loaded);
  EXPECT_EQ(loaded.world.allEndPointsLocationNumbers.size(), borders);
}

}  // namespace

TEST_F(LoadedGame, ThePlacesLabelShowsTheGroupThatStandsInIt) {
  GameManager game;
  filled_world::Fill(game, 0);
  Location& camp = PlayerCamp(game.world);
  CharacterGroup* group = nullptr;
  for (CharacterGroup& g : game.world.listOfCharacterGroups) {
    // There is no break, so the last matching group is taken. Groups in a car are passed over.
    if (g.isCharacterGroupActive && g.isControllable && !g.isInsideCar) group = &g;
  }
  ASSERT_NE(group, nullptr);
  group->currentPositionCell = camp.myHexPoint;
  group->isInsidePlace = false;  // not kept in the save
  // No save is made here; the flag cleared above puts the group in the state a load would leave it
  // in.
  DressLoadedGame(game);
  EXPECT_EQ(camp.groupShownInside, group->Handle());
  // Inside, the group is its portrait on the label; its token would stand on the place as well.
  EXPECT_TRUE(group->isInsidePlace);
}

TEST_F(LoadedGame, WithoutACampTheForcedFoundingCountdownComesBack) {
  struct Case {
    int turn;
    bool force;
    bool shown;
  };
  // Turn 10 is the last that shows the countdown and 11 the first that does not. Without the
  // forcing setting it stays hidden even on turn 5.
  for (const Case c :
       {Case{10, true, true}, Case{3, true, true}, Case{11, true, false}, Case{5, false, false}}) {
    GameManager game;
    filled_world::Fill(game, 0);
    // The filled world has a camp, and the countdown is only for a game without one.
    game.world.listOfLocations.Remove(PlayerCamp(game.world));
    game.world.turnCounter = c.turn;
    // The cases share one folder, so the save of the case before is removed first.
    fs::remove_all(folder);
    {
      engine::Store store(folder);
      ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
    }
    GameManager loaded;
    loaded.settings.mapSize = 0;
    // Has to be set before BuildLoadGame, which also dresses the game and decides there whether to
    // show the countdown.
    loaded.settings.forcePlayerSetEncampment = c.force;
    engine::Store store(folder);
    ASSERT_TRUE(BuildLoadGame(loaded, store).ok);
    EXPECT_EQ(loaded.ui.isCampCountdownShown, c.shown) << c.turn;
  }
}

TEST_F(LoadedGame, AnEventThatCannotOpenAgainIsNoLongerPending) {
  GameManager game;
  filled_world::Fill(game, 0);
  CharacterGroup* player = nullptr;
  for (CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (group.isCharacterGroupActive && group.IsPlayerGroup()) player = &group;
  }
  ASSERT_TRUE(player);
  // A member the group no longer has: the question is dropped, and no later save carries it.
  game.world.pendingEvent = {
      .eventNumber = EventId::SurvivorFound, .group = player->Handle(), .memberIndex = 99};
  // Dressing is what tries to open a pending event again, so it is called on the filled game
  // without a save in between.
  DressLoadedGame(game);
  EXPECT_FALSE(game.ui.panels.event);
  EXPECT_TRUE(game.world.pendingEvent.IsNone());
}

TEST_F(LoadedGame, RestoredHordesAndGangsRewardAsNewOnesOfTheirCode) {
  GameManager game;
  filled_world::Fill(game, 0);
  int hordes = 0, gangs = 0;
  for (CharacterGroup& g : game.world.listOfCharacterGroups) {
    if (!g.isCharacterGroupActive) continue;
    if (g.IsGang()) ++gangs;
    if (g.IsZombieGroup() && g.typeOfZombieGroupValue == 0) ++hordes;
  }
  // Both kinds must be present before saving, or the checks in the loop below could pass without
  // looking at one.
  ASSERT_GT(hordes, 0);
  ASSERT_GT(gangs, 0);
  GameManager loaded;
  ASSERT_NO_FATAL_FAILURE(SaveAndContinue(game, loaded));
  for (const CharacterGroup& g : loaded.world.listOfCharacterGroups) {
    if (!g.isCharacterGroupActive) continue;
    const int code = g.typeOfZombieGroupValue;
    // Gangs reward whatever their code, zombie groups here only with code 0. Player groups and the
    // codes 4 and 10 must not reward; other codes are left unchecked.
    if (g.IsGang() || (g.IsZombieGroup() && code == 0)) {
      EXPECT_TRUE(g.willRewardItems) << code;
    } else if (g.IsPlayerGroup() || code == 4 || code == 10) {
      EXPECT_FALSE(g.willRewardItems) << code;
    }
  }
}

TEST_F(LoadedGame, TheSmallPlacesAreMadeAgainWithTheirKind) {
  GameManager game;
  filled_world::Fill(game, 0);
  // Adds a place and keeps its three records in step: the cell's index, the hex point worked out
  // from it and the flag on the cell.
  const auto add = [&](TempLocationKind kind, int cell, int ready) {
    TempLocation& site = game.world.listOfTempLocations.Add();
    site.typeOfTempLocation = kind;
    // Only a shack can be looted again; the loaded places have to get this back from their kind.
    site.canBeLooted = kind == TempLocationKind::Shack;
    site.locationPosition = cell;
    site.myHexPoint = game.world.grid.PointAt(cell);
    site.readyToBeLooted = ready;
    game.world.cells[static_cast<std::size_t>(cell)].isTempLocation = true;
  };
  add(TempLocationKind::Farm, 31, 250);
  add(TempLocationKind::PlaneCrash, 47, 2);
  // 200 is the smallest value used here that counts as ready, so the shack tests the edge itself.
  add(TempLocationKind::Shack, 63, 200);
  GameManager loaded;
  ASSERT_NO_FATAL_FAILURE(SaveAndContinue(game, loaded));
  // Finds a place by its cell, so the order of the loaded list does not matter. The return type is
  // spelled out because a lambda would otherwise return a copy.
  const auto at = [&](int cell) -> TempLocation& {
    for (TempLocation& site : loaded.world.listOfTempLocations) {
      if (site.locationPosition == cell) return site;
    }
    throw std::logic_error("no site");
  };
  // A farm's growth past 200 is not a refill: arriving on it takes no loot and keeps the growth.
  EXPECT_FALSE(at(31).canBeLooted);
  // 250 is above the 200 that makes the shack ready, so the answer must depend on the kind and not
  // on the number alone.
  EXPECT_FALSE(IsReadyToBeLoot(at(31)));
  EXPECT_EQ(at(31).readyToBeLooted, 250);
  EXPECT_FALSE(at(47).canBeLooted);
  EXPECT_TRUE(at(63).canBeLooted);
  EXPECT_TRUE(IsReadyToBeLoot(at(63)));
}

// Counters at the edges of an int and a special zombie without health, as a file built to hurt
// holds them: the game loads, plays a turn on them, and its own save loads again.
TEST_F(LoadedGame, AGameLoadedFromCountersAtTheirEdgesPlaysATurnAndSavesAgain) {
  {
    GameManager game;
    filled_world::Fill(game, 0);
    engine::Store store(folder);
    // A normal save comes first; single entries are then overwritten, so everything else in it
    // stays valid.
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
    // At the largest int a plain increment would overflow, and at the smallest, below, a plain
    // decrement would.
    store.SaveInt(kSaveFile, "turnCounter", std::numeric_limits<int>::max());
    store.SaveInt(kSaveFile, "turnsUntilRain", std::numeric_limits<int>::min());
    store.SaveInt(kSaveFile, "rainTurnsLeft", std::numeric_limits<int>::min());
    store.SaveBool(kSaveFile, "willRain", true);
    const std::string list = *store.LoadString(kSaveFile, "characterGroupListOfChars0");
    // Members are separated by colons and the fields of a member by semicolons, so the text is
    // split twice and joined again in the reverse order.
    auto members = record::Split(list, ':');
    std::vector<std::string> records(members.begin(), members.end());
    const std::string first = records[0];
    auto fields = record::Split(first, ';');
    std::vector<std::string> member(fields.begin(), fields.end());
    for (const auto& [name, value] : {std::pair{"doctorTimer", "2147483647"},
                                      {"hungryLevel", "-2147483648"},
                                      {"baseEndurance", "2147483647"},
                                      {"turnsInfected", "2147483647"},
                                      {"xp", "2147483647"},
                                      {"wellRestedTimer", "-2147483648"}}) {
      // The field's position is looked up by name, so the test does not depend on the order of
      // fields in the record.
      member[record::SurvivorRecordField(name)] = value;
    }
    records[0] = record::Join(member, ';');
    store.SaveString(kSaveFile, "characterGroupListOfChars0", record::Join(records, ':'));
    // Groups are numbered without gaps, so the first missing number ends the loop.
    for (int n = 0; store.Exists(kSaveFile, fmt::format("characterGroup{}", n)); ++n) {
      const std::string group = *store.LoadString(kSaveFile, fmt::format("characterGroup{}", n));
      // The closing semicolon matters: without it a third field such as 50 would match as well.
      if (group.starts_with("3;1;5;") || group.starts_with("3;1;10;"))
        store.SaveString(kSaveFile, fmt::format("characterGroupListOfChars{}", n), "200;0");
    }
    // The edited entries must be on disk before the load below opens its own store.
    ASSERT_TRUE(store.Flush());
  }
  GameManager loaded;
  loaded.settings.mapSize = 0;
  loaded.random.Seed(7);
  {
    engine::Store store(folder);
    // Loading and dressing are called apart here, so that a refused load can report its reason.
    const LoadResult result = LoadGame(loaded, store);
    ASSERT_TRUE(result.ok) << result.reason;
  }
  DressLoadedGame(loaded);
  // Read after the load and not taken from the edited value: turn + 1 has to fit into an int, so
  // loading must have brought the counter below its maximum.
  const int turn = loaded.world.turnCounter;
  ClickOn_NextTurn(loaded);
  // The turn plays out over frames; 600 leave it time to finish before the counter is read.
  Frames(loaded, 600);
  EXPECT_EQ(loaded.world.turnCounter, turn + 1);

  // A folder inside the test's own, so the second save does not mix with the first and TearDown
  // removes both.
  const fs::path again = folder / "again";
  {
    engine::Store store(again);
    ASSERT_EQ(FullSave(loaded, store), SaveResult::Saved);
  }
  GameManager next;
  next.settings.mapSize = 0;
  engine::Store store(again);
  // What the turn made of the extreme values must again be a save that the loader accepts.
  const LoadResult result = LoadGame(next, store);
  EXPECT_TRUE(result.ok) << result.reason;
}
