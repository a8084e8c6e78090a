#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "frontend/application.h"
#include "frontend/game_exit.h"
#include "frontend/intro_curtain.h"
#include "frontend/saved_game.h"
#include "menu_fixture.h"
#include "model/game_manager.h"
#include "save/hand_over_flags.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"

namespace tag = settings_tag;
using driver::Driver;

namespace {

// The game screen's stand-in, with a game and the exit built on it.
struct AtGameScreen {
  // Without the stand-in save, the exit writes the game's own full save.
  explicit AtGameScreen(bool standInSave = true) {
    // AtMenu has to come first: it registers the gameplay screen that the presses below lead to.
    AtMenu(game);
    game.Press("main/newGame");
    game.Press("setup/difficulty/buttons/next");
    game.Press("setup/survivors/buttons/start");
    // Thrown because gtest's ASSERT macros return from the function, which a constructor does not
    // allow.
    if (!game.RunUntilScreen("gameplay", 2.0)) throw driver::DriverError("no game screen");
    ExitHooks hooks;
    if (standInSave) {
      hooks.fullSave = [this] {
        // The member save is called through this, so a case may replace it after the exit is
        // built, and the struct must stay where it was made. The count takes in failed attempts
        // too.
        ++saves;
        return save();
      };
    }
    exit = std::make_unique<GameExit>(game.Game(), world, game.Screen().Interface().Top(), std::move(hooks));
  }
  // The exit is declared after the driver and the world it was given, so it is destroyed before
  // them.
  Driver game;
  std::function<bool()> save = [] { return true; };
  GameManager world;
  std::unique_ptr<GameExit> exit;
  int saves = 0;
};

// Leaves both marks that Continue needs, the file and the flag, and returns true so that it can
// serve as a save that succeeded.
bool WriteASave(Driver& game) {
  game.Game().store.SaveInt(kSaveFile, "turnCounter", 7);
  game.Settings().WriteBool(tag::hasSavedGame, true);
  return true;
}

}  // namespace

TEST(LeavingTheGame, YesSavesFirstAndThenTheMenuOffersToContinue) {
  AtGameScreen at;
  at.save = [&at] { return WriteASave(at.game); };
  at.exit->PressExitToMenu();
  // No closes the question without saving, and the next press has to ask again.
  at.game.Press("quitConfirmation/answers/no");
  EXPECT_FALSE(at.game.Get("quitConfirmation").IsShown());
  EXPECT_EQ(at.saves, 0);
  at.exit->PressExitToMenu();
  at.game.Press("quitConfirmation/answers/yes");
  at.game.Seconds(0.1);
  EXPECT_EQ(at.game.ScreenName(), "gameplay") << "the menu waits for the save";
  ASSERT_TRUE(at.game.RunUntilScreen("menu", 1.0));
  // Waits out the menu's fade in before its buttons are read.
  at.game.Seconds(1.1);
  EXPECT_TRUE(at.game.Get("main/continue").IsEnabled());
}

TEST(LeavingTheGame, AFailedSaveKeepsTheOldFileTellsThePlayerAndStays) {
  AtGameScreen at;
  at.save = [] { return false; };
  // An older save at turn 3 is there first, so the last check can tell an untouched file from an
  // overwritten one.
  at.game.Game().store.SaveInt(kSaveFile, "turnCounter", 3);
  at.exit->PressSaveGame();
  EXPECT_TRUE(at.game.Get("savingGame").IsShown());
  at.game.Seconds(1.0);
  // One attempt in the whole second: a failed save is not tried again by itself.
  EXPECT_EQ(at.saves, 1);
  EXPECT_EQ(at.game.ScreenName(), "gameplay");
  EXPECT_FALSE(at.game.Get("savingGame").IsShown());
  EXPECT_FALSE(at.game.Get("quitConfirmation").IsShown());
  EXPECT_NE(at.world.console.parts.back().find("could not be saved"), std::string::npos);
  EXPECT_EQ(at.game.Game().store.LoadInt(kSaveFile, "turnCounter"), 3);
}

TEST(LeavingTheGame, SavingWritesTheWholeGameAndTheMenuOffersToContinueIt) {
  AtGameScreen at(false);
  at.world.world.turnCounter = 9;
  // A game with a group in play: one without any is lost and never saved.
  CharacterGroup& group = at.world.world.listOfCharacterGroups.HandOut();
  group.isCharacterGroupActive = group.isControllable = true;
  group.listOfCharacters.emplace_back().currentHealth = 10;
  // Shows that the file found at the end was written by the exit and was not there before.
  ASSERT_FALSE(at.game.Game().store.HasFile(kSaveFile));
  at.exit->PressSaveGame();
  ASSERT_TRUE(at.game.RunUntilScreen("menu", 1.0));
  at.game.Seconds(1.1);
  EXPECT_TRUE(at.game.Game().store.HasFile(kSaveFile));
  EXPECT_EQ(at.game.Settings().LoadBool(tag::hasSavedGame), true);
  EXPECT_TRUE(at.game.Get("main/continue").IsEnabled());
}

TEST(LeavingTheGame, ALostGameIsNeverSavedOnTheWayOut) {
  AtGameScreen at;
  // Set after the exit was built, so the exit has to look at the state when it is used.
  at.world.ui.isGameLost = true;
  at.exit->PressSaveGame();
  ASSERT_TRUE(at.game.RunUntilScreen("menu", 1.0));
  EXPECT_EQ(at.saves, 0);
}

TEST(LeavingTheGame, TryAgainForgetsTheSaveAndTheMenuOpensTheSetup) {
  AtGameScreen at;
  // A save must exist first, or finding none afterwards would prove nothing.
  WriteASave(at.game);
  at.exit->PressTryAgain();
  ASSERT_TRUE(at.game.RunUntilScreen("menu", 1.0));
  at.game.Seconds(1.1);
  EXPECT_FALSE(at.game.Game().store.HasFile(kSaveFile));
  EXPECT_TRUE(at.game.Get("setup").IsShown());
  // Back at 0 once the setup is open, so the next visit to the menu is an ordinary one.
  EXPECT_EQ(at.game.Game().store.LoadInt(kPreferencesFile, preference_tag::isFromRetry), 0);
}

TEST(GameIntro, ANewGamesLinesComeInTurnAndTheCurtainLifts) {
  Driver game;
  AtMenu(game);
  bool lifted = false;
  auto& curtain =
      game.Screen().Interface().Top().Add<IntroCurtain>("curtain", game.Game().routines, game.Game().tweens,
                                                        IntroHooks{.curtainLifted = [&] { lifted = true; }});
  curtain.SetInitialBlackFade(2);
  // The text is set at once, in Portuguese for language 2; only its alpha waits for the line's
  // turn.
  EXPECT_EQ(curtain.Line(1).Text(), "Um grupo de sobreviventes consegue sobreviver vagando");
  game.Seconds(3.6);  // 3.6: the first line is in
  EXPECT_FLOAT_EQ(curtain.LineAlpha(0), 1);
  EXPECT_FLOAT_EQ(curtain.LineAlpha(1), 0);
  game.Seconds(8);  // 11.6: all three
  EXPECT_FLOAT_EQ(curtain.LineAlpha(2), 1);
  EXPECT_FALSE(lifted);
  game.Seconds(5.5);  // 17.1: gone
  EXPECT_TRUE(lifted);
  EXPECT_FALSE(curtain.IsVisible());
}

TEST(GameIntro, AContinuedGameTellsTheDayAndTheCamp) {
  // The day fits 48 turns to a day, rounded down: 47 is day 0, 48 is day 1 and 100 is day 2. The
  // camp decides how the last line ends.
  const struct {
    int turn;
    bool camp;
    int language;
    const char* line0;
    const char* line2;
  } cases[] = {{47, false, 0, "Day 0 ...", "they are certainly doomed."},
               {48, true, 0, "Day 1 ...", "the struggle for survival continues."},
               {100, true, 1, "Dia 2 ...", "la lucha por sobrevivir continúa."}};
  Driver game;
  AtMenu(game);
  for (const auto& c : cases) {
    // No case has turn -1, so a callback that never came would show. No time passes before the
    // check: the call has to come while the curtain is being set.
    int refreshed = -1;
    auto& curtain = game.Screen().Interface().Top().Add<IntroCurtain>(
        "curtain" + std::to_string(c.turn), game.Game().routines, game.Game().tweens,
        IntroHooks{.refreshTurnCounter = [&](int t) { refreshed = t; }});
    curtain.SetInitialNotFirstTimeBlackFade(c.language, c.turn, c.camp);
    EXPECT_EQ(curtain.Line(0).Text(), c.line0);
    EXPECT_EQ(curtain.Line(2).Text(), c.line2);
    EXPECT_EQ(refreshed, c.turn);
  }
}
