#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "frontend/application.h"
#include "frontend/loading_screen.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/kit/palette.h"
#include "support/driver.h"

namespace tag = settings_tag;
using driver::Driver;
using driver::DriverOptions;

namespace {

float Alpha(Driver& game, std::string_view image) { return game.GetAs<ui::Image>(image).Style().tint.a; }

}  // namespace

TEST(LoadingScreen, AFirstRunChoosesTheScaleFromTheScreenWidth) {
  const struct {
    int width;
    float scale;
  } cases[] = {{1500, 0.735f}, {1501, 0.75f}, {1800, 0.75f}, {1920, 0.98f}, {2220, 1.0f}, {2221, 1.2f}};
  for (const auto& c : cases) {
    Driver game({.window = {c.width, 1440}});  // high enough to hold the interface at each scale
    EXPECT_EQ(game.Settings().LoadFloat(tag::uiScale), c.scale) << c.width;
    EXPECT_FLOAT_EQ(game.App().CanvasScale(), c.scale) << c.width;
  }
}

TEST(LoadingScreen, AStoredScaleIsAppliedAndNotRewritten) {
  Driver game(
      {.window = {1500, 1080}, .storedSettings = [](SettingsStore& s) { s.WriteFloat(tag::uiScale, 0.5f); }});
  EXPECT_EQ(game.Settings().LoadFloat(tag::uiScale), 0.5f);
  EXPECT_FLOAT_EQ(game.App().CanvasScale(), 0.5f);
}

// An edited settings file cannot make the interface too small or too large to use: the stored
// scale is brought into the slider's range, and one that is not a number is chosen anew.
TEST(LoadingScreen, AStoredScaleOutsideTheSlidersRangeIsBroughtIntoIt) {
  const struct {
    float stored;
    float applied;
  } cases[] = {{1e-30f, 0.5f},
               {0.01f, 0.5f},
               {-3.0f, 0.5f},
               {1e6f, 1.5f},
               {std::numeric_limits<float>::quiet_NaN(), 0.98f},  // the width's choice at 1920
               {-std::numeric_limits<float>::infinity(), 0.98f},
               {0.8f, 0.8f}};
  for (const auto& c : cases) {
    Driver game({.storedSettings = [&c](SettingsStore& s) { s.WriteFloat(tag::uiScale, c.stored); }});
    ASSERT_TRUE(game.RunUntilScreen("menu", 15)) << c.stored;
    game.Seconds(1.1);
    // Past the largest scale the window holds the interface at, it is drawn at that one.
    const float shown = std::min(c.applied, game.App().FittingScale());
    EXPECT_FLOAT_EQ(game.App().CanvasScale(), shown) << c.stored;
    game.Press("main/options");  // the menu can be used
    game.Press("options/tabs/video");
    EXPECT_FLOAT_EQ(game.GetAs<ui::Slider>("options/videoTab/scaleRow/scale").Value(), shown) << c.stored;
  }
}

TEST(LoadingScreen, AFirstRunStaysInFullScreenAndStoresIt) {
  Driver game;
  EXPECT_TRUE(game.App().IsFullScreen());
  EXPECT_EQ(game.Settings().LoadBool(tag::isFullScreen), true);
  EXPECT_EQ(game.Settings().LoadInt(tag::currentResolution), 0);
  EXPECT_EQ(game.Settings().LoadBool(tag::isVSync), false);
  EXPECT_EQ(game.App().WindowPixels(), (engine::PixelSize{1920, 1080}));
}

TEST(LoadingScreen, ALaterRunAppliesTheStoredDisplayChoicesAndWritesNone) {
  Driver game({.storedSettings = [](SettingsStore& s) {
    s.WriteFloat(tag::uiScale, 1.0f);
    s.WriteBool(tag::isFullScreen, false);
    s.WriteInt(tag::currentResolution, 3);
    s.WriteBool(tag::isVSync, true);
  }});
  EXPECT_FALSE(game.App().IsFullScreen());
  EXPECT_EQ(game.App().WindowPixels(), (engine::PixelSize{1680, 1050}));
  EXPECT_TRUE(game.App().Vsync());
  EXPECT_EQ(game.Settings().LoadBool(tag::isFullScreen), false);
  EXPECT_EQ(game.Settings().LoadInt(tag::currentResolution), 3);
  EXPECT_EQ(game.Settings().LoadFloat(tag::uiScale), 1.0f);
}

TEST(LoadingScreen, TheLogoFadesInThenTheTitleFlashesInThenBothFadeOut) {
  Driver game;
  EXPECT_EQ(game.ScreenName(), "loading");
  EXPECT_EQ(Alpha(game, "loading/logo/picture"), 0);
  game.Seconds(2.0);  // the logo's slow start
  EXPECT_GT(Alpha(game, "loading/logo/picture"), 0);
  EXPECT_LT(Alpha(game, "loading/logo/picture"), 0.2f);
  EXPECT_EQ(Alpha(game, "loading/name/picture"), 0);
  game.Seconds(2.0);  // 4.0: the logo is in, its glow flashing, the title not yet
  EXPECT_EQ(Alpha(game, "loading/logo/picture"), 1);
  EXPECT_GT(Alpha(game, "loading/logo/glow"), 0);
  game.Seconds(0.5);  // 4.5: the title is in and the flash is over
  EXPECT_EQ(Alpha(game, "loading/name/picture"), 1);
  EXPECT_EQ(Alpha(game, "loading/logo/glow"), 0);
  EXPECT_EQ(Alpha(game, "loading/name/glow"), 0);
  game.Seconds(5.0);  // 9.5: both faded out
  EXPECT_EQ(Alpha(game, "loading/logo/picture"), 0);
  EXPECT_EQ(Alpha(game, "loading/name/picture"), 0);
  EXPECT_EQ(game.ScreenName(), "loading");
}

TEST(LoadingScreen, TheMenuIsRequestedTenSecondsInAndOnlyAfterTheLogoHasFadedOut) {
  Driver game;
  const double start = game.GameTime();
  float lastLogoAlpha = 1;
  bool logoStillFading = true;
  while (game.ScreenName() == "loading" && game.GameTime() < start + 20) {
    lastLogoAlpha = Alpha(game, "loading/logo/picture");
    logoStillFading = game.Game().tweens.Count() > 0;
    game.Step();
  }
  ASSERT_EQ(game.ScreenName(), "menu");
  EXPECT_NEAR(game.GameTime() - start, Loading::kSequence, Driver::kFrame / 2);
  EXPECT_DOUBLE_EQ(Loading::kSequence, 10.0);
  EXPECT_EQ(lastLogoAlpha, 0);
  EXPECT_FALSE(logoStillFading);
}

// The logo's sound is an effect: a player who turned the effects down does not hear it at full
// volume at every start.
TEST(LoadingScreen, TheLogoSoundPlaysAtTheStoredEffectsVolume) {
  const struct {
    std::optional<float> stored;
    float heard;
  } cases[] = {{std::nullopt, 1.0f}, {0.25f, 0.25f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    Driver game({.storedSettings = [&c](SettingsStore& s) {
      if (c.stored) s.WriteFloat(tag::soundFxVolume, *c.stored);
    }});
    std::vector<float> heard;
    game.App().Sound().SetStartWatcher([&heard](const engine::Audio::Start& start) {
      if (start.name == "intro_logo") heard.push_back(start.volume);
    });
    game.Seconds(1.0);
    game.App().Sound().SetStartWatcher({});
    ASSERT_EQ(heard.size(), 1u) << c.heard;
    EXPECT_FLOAT_EQ(heard[0], c.heard);
  }
}

// The logo plays its ten seconds whatever the player presses, and stands still while the window
// is out of focus.
TEST(LoadingScreen, NeitherPressesNorALostFocusChangeItsCourse) {
  Driver game;
  EXPECT_FALSE(game.App().RunsInBackground());
  game.Seconds(1.0);
  for (const char* key : {"Escape", "Space", "Return", "F11"}) game.PressKey(key);
  game.PressAt({200, 200});
  game.PressAt({200, 200}, engine::PointerButton::Secondary);
  game.Step();
  EXPECT_EQ(game.ScreenName(), "loading");
  EXPECT_FALSE(game.App().IsQuitting());
  const double before = game.GameTime();
  const float alpha = Alpha(game, "loading/logo/picture");
  game.App().SendFocus(false);
  game.Frames(20 * 60);  // twenty seconds away
  EXPECT_EQ(game.ScreenName(), "loading");
  EXPECT_EQ(game.GameTime(), before);
  EXPECT_EQ(Alpha(game, "loading/logo/picture"), alpha);
  game.App().SendFocus(true);
  ASSERT_TRUE(game.RunUntilScreen("menu", Loading::kSequence));
  EXPECT_NEAR(game.GameTime(), Loading::kSequence, Driver::kFrame);  // ten seconds of play, not thirty
}

// Also with the scale a larger screen chose, which a 16:10 window holds only at its own largest.
TEST(MainMenu, TheBackdropFillsWindowsOfEveryShape) {
  const struct {
    engine::PixelSize window;
    float storedScale;  // 0: the first run's own choice
  } cases[] = {
      {{1680, 1050}, 0}, {{1280, 720}, 0}, {{1280, 1024}, 0}, {{1680, 1050}, 0.98f}, {{1440, 900}, 1.2f}};
  for (const auto& [window, storedScale] : cases) {
    Driver game({.window = window, .storedSettings = [storedScale](SettingsStore& s) {
                   if (storedScale > 0) s.WriteFloat(tag::uiScale, storedScale);
                 }});
    ASSERT_TRUE(game.RunUntilScreen("menu", 11));
    game.Seconds(1.1);  // the fade in from black
    const auto picture = game.Screenshot();
    ASSERT_TRUE(picture);
    const int w = picture->width - 1, h = picture->height - 1;
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{w, 0}, std::pair{0, h}, std::pair{w, h}, std::pair{w / 2, 0},
          std::pair{w / 2, h}, std::pair{0, h / 2}, std::pair{w, h / 2}}) {
      const engine::Color c = picture->At(x, y);
      EXPECT_GT(c.r + c.g + c.b, 0.05f)
          << window.width << "x" << window.height << " at " << x << "," << y << " scale " << storedScale;
    }
    // And it is the picture, not the bare background, across the middle of the screen.
    const engine::Color ink = kit::colour::kInk;
    int pictured = 0;
    for (int x = 0; x <= w; x += 8) {
      const engine::Color c = picture->At(x, h / 2);
      if (std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) > 0.15f) ++pictured;
    }
    EXPECT_GT(pictured, w / 8 / 2) << window.width << "x" << window.height << " scale " << storedScale;
  }
}

TEST(MainMenu, ShowsTheTitleOverTheBackdropAndEscapeLeavesItOpen) {
  Driver game;
  ASSERT_TRUE(game.RunUntilScreen("menu", 11));
  EXPECT_EQ(game.GetAs<ui::Image>("title").Picture(), "title/stragglers");
  EXPECT_EQ(game.Settings().LoadFloat(tag::musicFxVolume), 0.2f);
  game.PressKey("Escape");
  game.Step();
  EXPECT_FALSE(game.App().IsQuitting());
  EXPECT_EQ(game.ScreenName(), "menu");
}
