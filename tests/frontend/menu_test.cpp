/*
 * Drives the main menu as a player does and checks what it shows, stores and plays. What the menu
 * reads on arrival, such as the settings, the save file and the retry flag, is put in place before
 * AtMenu, which also waits out the fade in. After that a case presses nodes by path, lets time run
 * and looks at the tree, the settings, the store or the sound. The main buttons are checked as a
 * group, because opening a panel hides them and closing it has to bring them all back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/application.h"
#include "frontend/saved_game.h"
#include "menu_fixture.h"
#include "save/hand_over_flags.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"

namespace tag = settings_tag;
using driver::Driver;

namespace {

// The version is listed too, since it comes and goes with the five buttons.
constexpr const char* kMainButtons[] = {"main/newGame", "main/continue", "main/options",
                                        "main/credits", "main/exit",     "version"};

// The text in after says what was just done, so a failure names the step that left a button wrong.
void ExpectMainButtonsShown(Driver& game, bool shown, const char* after) {
  for (const char* path : kMainButtons)
    EXPECT_EQ(game.Get(path).IsShown(), shown) << path << " after " << after;
}

// Writes both marks that light Continue. Turn 12 is there to be recognised when a case checks that
// the file was left alone.
void StoreASavedGame(SettingsStore& settings, engine::Store& store) {
  settings.WriteBool(tag::hasSavedGame, true);
  store.SaveInt(kSaveFile, "turnCounter", 12);
}

}  // namespace

TEST(MainMenu, AFirstRunSeedsItsSettingsAndLeavesContinueDark) {
  Driver game({.systemLanguage = "pt_BR"});
  AtMenu(game);
  auto& s = game.Settings();
  EXPECT_EQ(s.LoadBool(tag::hasSavedGame), false);
  EXPECT_EQ(s.LoadBool(tag::hasFastAnimation), true);
  EXPECT_EQ(s.LoadBool(tag::hasGrids), false);
  // 2 follows from the system language pt_BR, and the same choice makes New game read "Novo jogo"
  // below.
  EXPECT_EQ(s.LoadInt(tag::language), 2);
  EXPECT_EQ(s.LoadFloat(tag::soundFxVolume), 1.0f);
  EXPECT_EQ(s.LoadFloat(tag::musicFxVolume), 0.2f);
  EXPECT_EQ(s.LoadInt(tag::npcSurvivorEncampments), 6);
  EXPECT_EQ(s.LoadBool(tag::planeDrops), true);
  EXPECT_EQ(s.LoadInt(tag::zombieBruteInvasionValue), 2);
  EXPECT_EQ(game.GetAs<ui::Button>("main/newGame").GetLabel().Text(), "Novo jogo");
  EXPECT_FALSE(game.Get("main/continue").IsEnabled());
  EXPECT_FALSE(game.Get("earlyAccess").IsVisible());
  ExpectMainButtonsShown(game, true, "the fade in");
}

TEST(MainMenu, ContinueIsLitOnlyWhenTheSettingsAndTheFileBothTellOfASave) {
  {
    // Each half of a save is tried alone first, in a block of its own, so that its driver is gone
    // before the next one is made.
    Driver game({.storedSettings = [](SettingsStore& s) { s.WriteBool(tag::hasSavedGame, true); }});
    AtMenu(game);
    EXPECT_FALSE(game.Get("main/continue").IsEnabled()) << "the flag without the file";
  }
  {
    Driver game;
    game.Game().store.SaveInt(kSaveFile, "turnCounter", 3);
    AtMenu(game);
    EXPECT_FALSE(game.Get("main/continue").IsEnabled()) << "the file without the flag";
  }
  Driver game;
  // Stored while the loading screen is still up: the menu looks for a save when it opens, not when
  // the program starts.
  StoreASavedGame(game.Settings(), game.Game().store);
  AtMenu(game);
  ASSERT_TRUE(game.Get("main/continue").IsEnabled());
  game.Press("main/continue");
  game.Seconds(0.5);
  EXPECT_EQ(game.ScreenName(), "menu");  // still fading
  ASSERT_TRUE(game.RunUntilScreen("gameplay", 1.0));
  EXPECT_EQ(game.Game().store.LoadInt(kPreferencesFile, preference_tag::isNewGame), 0);
}

// A pipe where the save should be would block a reader for ever: the menu comes up at once and
// offers no game to continue, and the next save takes the name.
TEST(MainMenu, ASaveThatIsAPipeIsPassedOver) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("menu_test_pipe_" + std::to_string(::getpid()));
  // Clears what a broken-off run with the same id may have left; mkfifo fails on a name that is
  // already taken.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::mkfifo((folder / kSaveFile).c_str(), 0644), 0);
  {
    Driver game({.storedSettings = [](SettingsStore& s) { s.WriteBool(tag::hasSavedGame, true); },
                 .dataFolder = folder});
    // The flag is set, so the menu has reason to look for the file. Getting past this line at all
    // shows that it did not wait on the pipe.
    AtMenu(game);
    EXPECT_FALSE(game.Get("main/continue").IsEnabled());
    game.Game().store.SaveInt(kSaveFile, "turnCounter", 3);
    EXPECT_TRUE(game.Game().store.Commit(kSaveFile));
    // The pipe has given way to an ordinary file of the same name.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / kSaveFile));
  }
  // Outside the block, so that the driver is gone before its folder is removed.
  std::filesystem::remove_all(folder);
}

TEST(MainMenu, ClosingAnyPanelBringsBackAllFiveButtonsAndTheVersion) {
  Driver game;
  AtMenu(game);
  game.Press("main/options");
  // Checked once while hidden, so that shown afterwards means brought back and not merely never
  // gone.
  ExpectMainButtonsShown(game, false, "opening the options");
  game.Press("options/header/close");
  ExpectMainButtonsShown(game, true, "the options");
  game.Press("main/credits");
  ASSERT_TRUE(game.Get("creditsPanel").IsShown());
  game.Press("creditsPanel/header/close");
  ExpectMainButtonsShown(game, true, "the credits");
  game.Press("main/exit");
  game.Press("exitQuestion/answers/no");
  ExpectMainButtonsShown(game, true, "the exit question");
  EXPECT_FALSE(game.App().IsQuitting());
  game.Press("main/newGame");
  game.Press("setup/header/close");
  ExpectMainButtonsShown(game, true, "the new-game setup");
  // Yes comes last, because the program is quitting after it.
  game.Press("main/exit");
  game.Press("exitQuestion/answers/yes");
  EXPECT_TRUE(game.App().IsQuitting());
}

TEST(MainMenu, EachAnswerOfTheExitQuestionClicks) {
  for (const char* answer : {"no", "yes"}) {
    // A new driver for each answer, since a yes leaves the old one quitting.
    Driver game;
    AtMenu(game);
    game.Press("main/exit");
    int clicks = 0;
    // Set only after the exit button was pressed, so that button's own click is not counted.
    game.App().Sound().SetStartWatcher([&clicks](const engine::Audio::Start& start) {
      if (start.name == "ui_click") ++clicks;
    });
    game.Press(std::string("exitQuestion/answers/") + answer);
    // The watcher refers to clicks, which is destroyed before the driver at the end of each round,
    // so it is taken off first.
    game.App().Sound().SetStartWatcher({});
    EXPECT_EQ(clicks, 1) << answer;
    EXPECT_EQ(game.App().IsQuitting(), std::string_view(answer) == "yes");
  }
}

TEST(MainMenu, TheMusicFadesToSilenceInASecondThenStopsWithItsVolumeBack) {
  Driver game;
  AtMenu(game);
  auto& music = game.App().Sound().Music("music_menu");
  ASSERT_TRUE(music.IsPlaying());
  ASSERT_FLOAT_EQ(music.Volume(), 0.2f);
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  game.Press("setup/survivors/buttons/start");
  game.Seconds(0.5);
  // Half of a one-second fade from 0.2 leaves 0.1; the margin allows for the length of a frame.
  EXPECT_NEAR(music.Volume(), 0.1f, 0.02f);
  game.Seconds(0.6);
  EXPECT_FALSE(music.IsPlaying());
  // Stopped, yet back at its full 0.2, so that the next time it plays it is not silent.
  EXPECT_FLOAT_EQ(music.Volume(), 0.2f);
}

TEST(MainMenu, ARetryOpensTheSetupOnceAndClearsTheFlag) {
  Driver game;
  game.Game().store.SaveInt(kPreferencesFile, preference_tag::isFromRetry, 1);
  AtMenu(game);
  EXPECT_TRUE(game.Get("setup").IsShown());
  // Cleared once it has been used, or each later visit to the menu would open the setup again.
  EXPECT_EQ(game.Game().store.LoadInt(kPreferencesFile, preference_tag::isFromRetry), 0);
  ExpectMainButtonsShown(game, false, "a retry");
}

TEST(MainMenu, AFailedLoadComesBackWithAMessageAndLeavesTheSaveAsItWas) {
  Driver game;
  StoreASavedGame(game.Settings(), game.Game().store);
  AtMenu(game);
  game.Press("main/continue");
  ASSERT_TRUE(game.RunUntilScreen("gameplay", 2.0));
  ReturnToMenuAfterFailedLoad(game.Game());
  ASSERT_TRUE(game.RunUntilScreen("menu", 1.0));
  game.Seconds(1.1);
  ASSERT_TRUE(game.Get("notice").IsShown());
  EXPECT_NE(game.LabelText("notice/text").find("could not be read"), std::string::npos);
  // File and flag are both as they were, which is why Continue is lit again once the message is
  // closed.
  EXPECT_EQ(game.Game().store.LoadInt(kSaveFile, "turnCounter"), 12);
  EXPECT_EQ(game.Settings().LoadBool(tag::hasSavedGame), true);
  game.Press("notice/ok");
  ExpectMainButtonsShown(game, true, "the message");
  EXPECT_TRUE(game.Get("main/continue").IsEnabled());
}

TEST(MainMenu, TheCreditsNameTheLibrariesAndFontsAndLinkToAShippedPage) {
  Driver game;
  AtMenu(game);
  game.Press("main/credits");
  EXPECT_NE(game.LabelText("creditsPanel/libraries").find("SDL2"), std::string::npos);
  EXPECT_NE(game.LabelText("creditsPanel/fonts").find("Bebas Neue"), std::string::npos);
  game.Press("creditsPanel/link");
  const auto page = game.Settings().LoadText(tag::creditsPage);
  // Stops here when no page is stored, since the next line reads the value.
  ASSERT_TRUE(page);
  // The stored page is a path under the assets folder, so this catches a link to a page that was
  // not shipped.
  EXPECT_TRUE(std::filesystem::is_regular_file(game.App().AssetsFolder() / *page)) << *page;
  // A path that climbs out of the assets folder is refused.
  EXPECT_FALSE(game.App().OpenAssetPage("../CMakeLists.txt"));
}

TEST(MainMenu, EscapeStepsBackOutOfThePanelsAndNeverQuits) {
  Driver game;
  AtMenu(game);
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  game.Press("setup/survivors/cards/card0/buttons/edit");
  game.Press("setup/editor/portrait");
  // The presses above went four panels deep. Each Escape closes one, and the list names what has
  // to be on show after it: from the portraits to the editor, the survivors, the difficulty and at
  // last the main buttons.
  for (const char* shown : {"setup/editor", "setup/survivors", "setup/difficulty", "main/newGame"}) {
    game.PressKey("Escape");
    EXPECT_TRUE(game.Get(shown).IsShown()) << shown;
    EXPECT_FALSE(game.App().IsQuitting());
  }
  game.Press("main/options");
  game.PressKey("Escape");
  ExpectMainButtonsShown(game, true, "Escape on the options");
  // Nothing is left to close now. The step after each press gives a wrongly requested quit the
  // time to show.
  for (int i = 0; i < 3; ++i) {
    game.PressKey("Escape");
    game.Step();
  }
  EXPECT_FALSE(game.App().IsQuitting());
  ExpectMainButtonsShown(game, true, "Escape on the bare menu");
}
