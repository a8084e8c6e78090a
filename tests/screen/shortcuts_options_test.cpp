#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "model/game_manager.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "screen/options/in_game_options.h"
#include "support/driver.h"
#include "support/new_game.h"

using driver::Driver;

namespace {

// A first run taken through the menu and the new-game setup to the real game screen.
struct NewGame {
  explicit NewGame(driver::DriverOptions options = {}) : game(options) {
    test::PlayNewGame(game);
    test::SkipIntroAndTutorial(game);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  CharacterGroup& FirstPlayerGroup() { return test::FirstPlayerGroup(World()); }
  void Keep(const char* name) {
    if (const char* folder = std::getenv("STRAGGLERS_GALLERY")) {
      game.SaveScreenshot(std::filesystem::path(folder) / name);
    }
  }
  Driver game;
};

}  // namespace

TEST(Shortcuts, EscapeOpensTheOptionsAndClosesThemAgain) {
  NewGame at;
  EXPECT_FALSE(at.game.Find("options")->IsShown());
  at.game.PressKey("Escape");
  ASSERT_TRUE(at.game.Find("options")->IsShown());
  EXPECT_TRUE(at.game.Find("options/settingsPage")->IsShown());
  EXPECT_TRUE(at.World().ui.panels.options);
  at.Keep("in_game_options_settings.png");
  // The tabs stay under the pointer from page to page, however tall each page is.
  const float tabsAt = at.game.Find("options/tabs")->Bounds().y;
  at.game.Press("options/tabs/video");
  at.Keep("in_game_options_video.png");
  EXPECT_EQ(at.game.Find("options/tabs")->Bounds().y, tabsAt);
  at.game.Press("options/tabs/audio");
  at.Keep("in_game_options_audio.png");
  EXPECT_EQ(at.game.Find("options/tabs")->Bounds().y, tabsAt);
  at.game.PressKey("Escape");
  EXPECT_FALSE(at.game.Find("options")->IsShown());
  EXPECT_FALSE(at.World().ui.panels.options);
}

TEST(Shortcuts, EscapeClosesTheInventoryWithoutOpeningTheOptions) {
  NewGame at;
  at.game.PressCell(at.FirstPlayerGroup().currentPositionCell);
  at.game.Frames(2);
  at.game.PressKey("E");
  ASSERT_TRUE(at.World().ui.panels.groupInventory);
  at.game.PressKey("Escape");
  EXPECT_FALSE(at.World().ui.panels.groupInventory);
  EXPECT_FALSE(at.game.Find("options")->IsShown());
}

TEST(Shortcuts, EscapeClosesTheInformationPanelRatherThanOpenTheOptionsUnderIt) {
  NewGame at;
  at.game.Press("hud/hudButtons/corner/information");
  ASSERT_TRUE(at.game.Find("information")->IsShown());
  at.game.PressKey("Escape");
  at.game.Frames(2);
  EXPECT_FALSE(at.game.Find("information")->IsShown());
  EXPECT_FALSE(at.World().ui.panels.information);
  EXPECT_FALSE(at.game.Find("options")->IsShown());
  at.game.PressKey("Escape");
  EXPECT_TRUE(at.game.Find("options")->IsShown());
}

TEST(Shortcuts, AKeyWhileANameIsTypedDoesNothing) {
  NewGame at;
  at.game.PressCell(at.FirstPlayerGroup().currentPositionCell);
  at.game.Frames(2);
  at.World().ui.isNameEditing = true;
  const int turn = at.World().world.turnCounter;
  for (const char* key : {"E", "Escape", "Space"}) at.game.PressKey(key);
  at.game.Seconds(2);
  EXPECT_FALSE(at.World().ui.panels.groupInventory);
  EXPECT_FALSE(at.game.Find("options")->IsShown());
  EXPECT_EQ(at.World().world.turnCounter, turn);
}

TEST(Shortcuts, SpaceRunsATurnButNotUnderAnOpenPanel) {
  NewGame at;
  at.game.PressKey("Escape");
  at.game.PressKey("Space");
  at.game.Seconds(2);
  EXPECT_EQ(at.World().world.turnCounter, 1);
  at.game.PressKey("Escape");
  at.game.PressKey("Space");
  ASSERT_TRUE(at.game.RunUntil([&] { return at.World().world.turnCounter == 2; }, 10));
}

TEST(InGameOptions, AChangeTakesEffectAndIsStored) {
  NewGame at;
  at.game.PressKey("Escape");
  at.game.Press("options/settingsPage/autoStore/off");
  EXPECT_FALSE(at.World().settings.hasAutoStore);
  EXPECT_EQ(at.game.Settings().LoadBool(settings_tag::hasAutoStore), false);
  at.game.Press("options/settingsPage/grid/on");
  EXPECT_TRUE(at.World().settings.hasGrids);
  EXPECT_EQ(at.game.Settings().LoadBool(settings_tag::hasGrids), true);
  // Three presses from "Hungry" come back to it.
  at.World().settings.autoFeedTrigger = 0;
  for (int i = 0; i < 3; ++i) at.game.Press("options/settingsPage/autoFeed");
  EXPECT_EQ(at.game.Settings().LoadInt(settings_tag::autoFeedTrigger), 0);
  EXPECT_EQ(at.game.LabelText("options/settingsPage/autoFeed/label"), "Hungry");
  at.game.Press("options/tabs/video");
  at.game.Press("options/videoPage/resolution/res6");
  EXPECT_EQ(at.game.Settings().LoadInt(settings_tag::currentResolution), 5);
  // The map camera takes the size of the chosen screen and stays there.
  mapview::MapCamera& camera = dynamic_cast<GameScreen&>(at.game.Screen()).Camera();
  EXPECT_FLOAT_EQ(camera.TargetZoom(), 432);
  EXPECT_FLOAT_EQ(camera.View().zoom, 432);
  at.game.Press("options/videoPage/resolution/res1");
  EXPECT_FLOAT_EQ(camera.TargetZoom(), 288);
}

TEST(InGameOptions, SaveAndExitLeavesForTheMenuHavingSaved) {
  NewGame at;
  at.game.PressKey("Escape");
  at.game.Press("options/leave/saveAndExit");
  // The panel steps aside for the saving notice.
  EXPECT_FALSE(at.game.Get("options").IsShown());
  EXPECT_TRUE(at.game.Get("savingGame").IsShown());
  ASSERT_TRUE(at.game.RunUntilScreen("menu", 5));
  EXPECT_EQ(at.game.Settings().LoadBool(settings_tag::hasSavedGame), true);
}

// The pages differ in height; the window and its buttons under them do not move from tab to tab,
// so that a press aimed at "Exit to menu" lands on it on every page.
TEST(InGameOptions, TheButtonsUnderThePagesStayPutFromTabToTab) {
  NewGame at;
  at.game.PressKey("Escape");
  at.game.Frames(2);
  const auto where = [&at] { return at.game.Get("options/leave/exitToMenu").Bounds(); };
  const ui::Rect first = where();
  for (const char* tab : {"video", "audio", "settings", "audio"}) {
    at.game.Press(std::string("options/tabs/") + tab);
    at.game.Frames(2);
    EXPECT_EQ(where().x, first.x) << tab;
    EXPECT_EQ(where().y, first.y) << tab;
  }
}

TEST(InGameOptions, BothSidesOfEachSwitchReadInOneFont) {
  NewGame at;
  at.game.PressKey("Escape");
  at.game.Press("options/settingsPage/grid/on");
  at.game.Frames(2);
  const auto sameFont = [&at](const std::string& row) {
    const auto& on = at.game.GetAs<ui::Button>(row + "/on").Style();
    const auto& off = at.game.GetAs<ui::Button>(row + "/off").Style();
    EXPECT_EQ(on.text.font, off.text.font) << row;
    EXPECT_EQ(on.text.size, off.text.size) << row;
    EXPECT_NE(on.skin.normal.fill, off.skin.normal.fill) << row << ": the chosen side is lit";
  };
  for (const char* row : {"fast", "grid", "scrap", "tooltips"})
    sameFont(std::string("options/settingsPage/") + row);
  at.game.Press("options/tabs/video");
  at.game.Frames(2);
  for (const char* row : {"fullScreen", "vsync", "grain"}) sameFont(std::string("options/videoPage/") + row);
}

// The pages read in the game's language: the auto-feed cycles through its three words back to the
// first, the volumes show their hundredths cut to a whole number, and the HUD's grid button moves
// the options' own switch.
TEST(InGameOptions, ThePagesReadTheSettingsInTheGamesLanguage) {
  struct Case {
    const char* language;
    std::vector<std::string> feed;
  };
  for (const Case& c : {Case{"en", {"Hungry", "very Hungry", "starving"}},
                        Case{"es", {"Hambriento", "Muy hambriento", "Famélico"}},
                        Case{"pt", {"Com fome", "Com muita fome", "Faminto"}}}) {
    SCOPED_TRACE(c.language);
    NewGame at({.systemLanguage = c.language, .storedSettings = [](SettingsStore& s) {
                  s.WriteInt(settings_tag::autoFeedTrigger, 0);
                  s.WriteFloat(settings_tag::soundFxVolume, 0.999f);
                  s.WriteFloat(settings_tag::ambientFxVolume, 1.0f);
                  s.WriteFloat(settings_tag::musicFxVolume, 0.25f);
                }});
    at.game.PressKey("Escape");
    at.game.Frames(1);
    for (int i = 1; i <= 3; ++i) {
      at.game.Press("options/settingsPage/autoFeed");
      at.game.Frames(1);
      EXPECT_EQ(at.game.LabelText("options/settingsPage/autoFeed/label"), c.feed[i % 3]);
    }
    at.game.Press("options/tabs/audio");
    at.game.Frames(1);
    EXPECT_EQ(at.game.LabelText("options/audioPage/soundValue"), "99");
    EXPECT_EQ(at.game.LabelText("options/audioPage/ambientValue"), "100");
    EXPECT_EQ(at.game.LabelText("options/audioPage/musicValue"), "25");
    EXPECT_FLOAT_EQ(at.game.GetAs<ui::Slider>("options/audioPage/music").Value(), 0.25f);
  }
  // The grid switch follows the HUD's button while the page is open.
  NewGame at;
  at.game.PressKey("Escape");
  at.game.Press("options/settingsPage/grid/on");
  at.game.Frames(1);
  const auto lit = [&](const char* side) {
    return at.game.GetAs<ui::Button>(std::string("options/settingsPage/grid/") + side)
        .Style()
        .skin.normal.fill;
  };
  const auto onLit = lit("on");
  at.game.Press("hud/hudButtons/corner/grid");
  at.game.Frames(1);
  ASSERT_FALSE(at.World().settings.hasGrids);
  EXPECT_EQ(lit("off"), onLit);
  EXPECT_NE(lit("on"), onLit);
}

// In a small window the slider's far end is the largest scale the window holds the whole
// interface at: the game's own controls stay on the screen and take a press.
TEST(InGameOptions, TheScaleSliderEndsWhereTheInterfaceStillFits) {
  NewGame at({.window = {1280, 720}});
  at.game.PressKey("Escape");
  at.game.Press("options/tabs/video");
  for (const float along : {0.5f, 1.0f}) {  // the track moves as the interface is resized
    const ui::Rect track = at.game.Get("options/videoPage/scaleRow/scale").Bounds();
    at.game.PressAt({std::min(track.x + track.w * along, track.x + track.w - 1), track.y + track.h / 2});
    at.game.Step();
  }
  const float chosen = *at.game.Settings().LoadFloat(settings_tag::uiScale);
  EXPECT_NEAR(chosen, 720.0f / 980, 1e-3);  // the height is the tighter
  EXPECT_FLOAT_EQ(at.game.App().CanvasScale(), chosen);
  at.game.Press("options/videoPage/resolution/res6");  // fails if anything covers it
  at.game.PressKey("Escape");
  at.game.Press("hud/turn/nextTurn");
}
