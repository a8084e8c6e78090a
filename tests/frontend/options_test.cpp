#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "frontend/application.h"
#include "frontend/choice_buttons.h"
#include "menu_fixture.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"

namespace tag = settings_tag;
using driver::Driver;

namespace {

void OpenVideo(Driver& game) {
  game.Press("main/options");
  game.Press("options/tabs/video");
}

}  // namespace

TEST(Options, OnOffChoicesStoreAtOnceAndLightTheirMarker) {
  Driver game;
  AtMenu(game);
  game.Press("main/options");
  EXPECT_TRUE(game.Get("options/settings").IsShown());
  EXPECT_EQ(Marked(game, "options/settings/fast"), 0);
  game.Press("options/settings/fast/off");
  game.Press("options/settings/grid/on");
  EXPECT_EQ(game.Settings().LoadBool(tag::hasFastAnimation), false);
  EXPECT_EQ(game.Settings().LoadBool(tag::hasGrids), true);
  EXPECT_EQ(Marked(game, "options/settings/fast"), 1);
  EXPECT_EQ(Marked(game, "options/settings/grid"), 0);

  game.Press("options/tabs/video");
  EXPECT_FALSE(game.Get("options/settings").IsShown());
  game.Press("options/videoTab/fullScreen/off");
  EXPECT_FALSE(game.App().IsFullScreen());
  EXPECT_EQ(game.Settings().LoadBool(tag::isFullScreen), false);
  EXPECT_EQ(Marked(game, "options/videoTab/fullScreen"), 1);
  game.Press("options/videoTab/vsync/on");
  EXPECT_TRUE(game.App().Vsync());
  EXPECT_EQ(game.Settings().LoadBool(tag::isVSync), true);
  game.Press("options/videoTab/vsync/off");
  EXPECT_FALSE(game.App().Vsync());
  game.Press("options/videoTab/grain/on");
  EXPECT_EQ(game.Settings().LoadBool(tag::hasGrainEffect), true);
}

TEST(Options, AResolutionSwitchesTheWindowAndIsStored) {
  Driver game;
  AtMenu(game);
  OpenVideo(game);
  game.Press("options/videoTab/fullScreen/off");
  game.Press("options/videoTab/resolution/res4");
  EXPECT_EQ(game.App().WindowPixels(), (engine::PixelSize{1680, 1050}));
  EXPECT_EQ(game.Settings().LoadInt(tag::currentResolution), 3);
  EXPECT_EQ(Marked(game, "options/videoTab/resolution"), 3);
  game.GetAs<ui::Slider>("options/videoTab/scaleRow/scale").onChange(0.8f);
  EXPECT_EQ(game.Settings().LoadFloat(tag::uiScale), 0.8f);
  EXPECT_FLOAT_EQ(game.App().CanvasScale(), 0.8f);
  // The sixth choice is the 2560 x 1440 of the table, the same as in the game's own options.
  EXPECT_EQ(game.GetAs<ui::Button>("options/videoTab/resolution/res6").GetLabel().Text(), "2560 x 1440");
}

// The slider's track ends at the largest scale the window holds the whole interface at, so every
// part of it changes the interface; at its far end the lowest rows of the options still take a
// press.
TEST(Options, TheScaleSliderResizesTheInterfaceAtEveryWindowSize) {
  for (const engine::PixelSize window :
       {engine::PixelSize{1280, 720}, engine::PixelSize{1680, 1050}, engine::PixelSize{1920, 1080}}) {
    Driver game({.window = window});
    AtMenu(game);
    OpenVideo(game);
    float previous = game.App().CanvasScale();
    for (const float along : {0.25f, 0.75f, 1.0f}) {
      const ui::Rect track = game.Get("options/videoTab/scaleRow/scale").Bounds();  // it moves with the scale
      // A press along the track, as a player slides the thumb there.
      game.PressAt({std::min(track.x + track.w * along, track.x + track.w - 1), track.y + track.h / 2});
      game.Step();
      const float chosen = *game.Settings().LoadFloat(tag::uiScale);
      EXPECT_NE(chosen, previous) << window.width << " " << along;
      previous = chosen;
      EXPECT_FLOAT_EQ(game.App().CanvasScale(), chosen) << window.width << " " << along;
      EXPECT_NEAR(game.App().CanvasSize().x, static_cast<float>(window.width) / chosen, 0.5f) << window.width;
      EXPECT_EQ(game.GetAs<ui::Label>("options/videoTab/scaleRow/value").Text(),
                std::to_string(static_cast<int>(chosen * 100)) + "%")
          << window.width;
    }
    // The far end: the largest scale at which the canvas keeps 1740 x 980.
    EXPECT_NEAR(game.App().CanvasScale(), game.App().FittingScale(), 1e-4) << window.width;
    EXPECT_GE(game.App().CanvasSize().y, 980 - 0.5f) << window.width;
    game.Press("options/videoTab/resolution/res6");  // fails if anything covers it
  }
}

TEST(Options, AResolutionChosenInFullScreenIsTheOneShown) {
  Driver game;
  AtMenu(game);
  ASSERT_TRUE(game.App().IsFullScreen());
  OpenVideo(game);
  game.Press("options/videoTab/resolution/res4");
  game.Step();
  EXPECT_TRUE(game.App().IsFullScreen());
  EXPECT_EQ(game.App().WindowPixels(), (engine::PixelSize{1680, 1050}));
  EXPECT_EQ(Marked(game, "options/videoTab/resolution"), 3);
}

// The next run reads the file as the disk holds it a frame after the presses: a program stopped
// then, or one that fails, still starts with the choices the player made.
TEST(Options, ChangesAreOnDiskForTheNextRunAtOnce) {
  Driver game;
  AtMenu(game);
  game.Press("main/options");
  game.Press("options/settings/fast/off");
  game.Press("options/settings/grid/on");
  game.Press("options/settings/language/portuguese");
  game.Press("options/tabs/video");
  game.GetAs<ui::Slider>("options/videoTab/scaleRow/scale").onChange(0.9f);
  game.Step();
  game.Game().store.WaitForWrites();  // what the writer was handed at the press, on the disk
  engine::Store nextRun(game.Game().dataFolder);
  EXPECT_EQ(nextRun.LoadBool(kSettingsFile, tag::hasFastAnimation), false);
  EXPECT_EQ(nextRun.LoadBool(kSettingsFile, tag::hasGrids), true);
  EXPECT_EQ(nextRun.LoadInt(kSettingsFile, tag::language), 2);
  EXPECT_EQ(nextRun.LoadFloat(kSettingsFile, tag::uiScale), 0.9f);
}

TEST(Options, ChangesOutliveTheMenu) {
  Driver game;
  AtMenu(game);
  game.Press("main/options");
  game.Press("options/tabs/audio");
  auto& music = game.GetAs<ui::Slider>("options/audioTab/music");
  EXPECT_EQ(game.LabelText("options/audioTab/musicValue"), "20");
  music.onChange(0.5f);  // as a drag of the thumb reports it
  EXPECT_EQ(game.LabelText("options/audioTab/musicValue"), "50");
  EXPECT_EQ(game.Settings().LoadFloat(tag::musicFxVolume), 0.5f);
  EXPECT_FLOAT_EQ(game.App().Sound().Music("music_menu").Volume(), 0.5f);
  game.GetAs<ui::Slider>("options/audioTab/ambient").onChange(0.3f);
  EXPECT_EQ(game.Settings().LoadFloat(tag::ambientFxVolume), 0.3f);
  game.Press("options/tabs/general");
  game.Press("options/settings/fast/off");
  game.Press("options/header/close");

  game.App().LoadScreen("menu");  // the menu is built anew, as after a game
  game.Seconds(1.2);
  game.Press("main/options");
  EXPECT_EQ(Marked(game, "options/settings/fast"), 1);
  game.Press("options/tabs/audio");
  EXPECT_EQ(game.LabelText("options/audioTab/musicValue"), "50");
  EXPECT_EQ(game.LabelText("options/audioTab/ambientValue"), "30");
}

// The volumes as a player sets them, by dragging a slider's thumb to either end: the label, the
// stored value and what is heard follow the drag, frame by frame.
TEST(Options, DraggingAVolumeSliderSetsItsLabelItsSettingAndTheSoundAtOnce) {
  Driver game;
  AtMenu(game);
  game.Press("main/options");
  game.Press("options/tabs/audio");
  auto& audio = game.App().Sound();
  game.Drag("options/audioTab/music", "options/audioTab/musicValue");  // past the right end
  EXPECT_EQ(game.LabelText("options/audioTab/musicValue"), "100");
  EXPECT_EQ(game.Settings().LoadFloat(tag::musicFxVolume), 1.0f);
  EXPECT_FLOAT_EQ(audio.Music("music_menu").Volume(), 1.0f);
  game.Drag("options/audioTab/sound", "options/audioTab/soundLabel");  // past the left end
  EXPECT_EQ(game.LabelText("options/audioTab/soundValue"), "0");
  EXPECT_EQ(game.Settings().LoadFloat(tag::soundFxVolume), 0.0f);
  EXPECT_FLOAT_EQ(audio.Source("ui_click").Volume(), 0.0f);
  game.Drag("options/audioTab/ambient", "options/audioTab/ambientLabel");
  EXPECT_EQ(game.LabelText("options/audioTab/ambientValue"), "0");
  EXPECT_EQ(game.Settings().LoadFloat(tag::ambientFxVolume), 0.0f);
  EXPECT_FLOAT_EQ(audio.Music("music_menu").Volume(), 1.0f) << "the ambient slider changes no sound";
  game.Press("options/tabs/general");  // the tab drawn again shows what was set
  game.Press("options/tabs/audio");
  EXPECT_EQ(game.LabelText("options/audioTab/musicValue"), "100");
  EXPECT_EQ(game.LabelText("options/audioTab/soundValue"), "0");
}

// Each change is on the disk the moment it is made: a game killed right after the changes, and
// started again on the same data folder, shows every one of them.
TEST(Options, ChangesShowAtOnceAfterARestart) {
  Driver game;
  AtMenu(game);
  game.Press("main/options");
  game.Press("options/settings/fast/off");
  game.Press("options/settings/grid/on");
  game.Press("options/tabs/video");
  game.Press("options/videoTab/fullScreen/off");
  game.Press("options/videoTab/vsync/on");
  game.GetAs<ui::Slider>("options/videoTab/scaleRow/scale")
      .onChange(0.7f);  // within what the 1366 x 768 window holds
  game.Press("options/tabs/audio");
  game.GetAs<ui::Slider>("options/audioTab/music").onChange(0.5f);
  game.GetAs<ui::Slider>("options/audioTab/sound").onChange(0.3f);
  game.Press("options/tabs/general");
  game.Press("options/settings/language/spanish");

  game.RestartAfterAKill();
  AtMenu(game);
  EXPECT_FALSE(game.App().IsFullScreen());
  EXPECT_TRUE(game.App().Vsync());
  EXPECT_FLOAT_EQ(game.App().CanvasScale(), 0.7f);
  EXPECT_EQ(game.GetAs<ui::Button>("main/newGame").GetLabel().Text(), "Nueva partida");
  game.Press("main/options");
  EXPECT_EQ(Marked(game, "options/settings/fast"), 1);
  EXPECT_EQ(Marked(game, "options/settings/grid"), 0);
  EXPECT_EQ(Marked(game, "options/settings/language"), 1);
  game.Press("options/tabs/video");
  EXPECT_EQ(Marked(game, "options/videoTab/fullScreen"), 1);
  EXPECT_EQ(Marked(game, "options/videoTab/vsync"), 0);
  EXPECT_FLOAT_EQ(game.GetAs<ui::Slider>("options/videoTab/scaleRow/scale").Value(), 0.7f);
  game.Press("options/tabs/audio");
  EXPECT_EQ(game.LabelText("options/audioTab/musicValue"), "50");
  EXPECT_EQ(game.LabelText("options/audioTab/soundValue"), "30");
}

TEST(Options, ALanguageSwitchRewritesTheMenuAtOnce) {
  Driver game;
  AtMenu(game);
  game.Press("main/options");
  EXPECT_EQ(game.GetAs<ui::Label>("options/header/title").Text(), "Options");
  game.Press("options/settings/language/spanish");
  EXPECT_EQ(game.Settings().LoadInt(tag::language), 1);
  EXPECT_EQ(Marked(game, "options/settings/language"), 1);
  EXPECT_EQ(game.LabelText("options/header/title"), "Opciones");
  EXPECT_EQ(game.LabelText("options/settings/fastLabel"),
            game.Game().texts.GetLocalizedValue("FastAnimations"));
  EXPECT_EQ(game.GetAs<ui::Button>("main/newGame").GetLabel().Text(), "Nueva partida");
  game.Press("options/settings/language/portuguese");
  game.Press("options/header/close");
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  EXPECT_EQ(game.LabelText("setup/survivors/heading"), "Escolha seus sobreviventes");
  EXPECT_EQ(game.LabelText("setup/survivors/cards/card0/stats/str"), "Força");
}
