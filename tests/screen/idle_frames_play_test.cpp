// The idle game screen draws each frame only where it differs from the one shown: the clouds that
// pulse at the cover's edge, the trees that sway. What it shows must be, to the pixel, what the
// frame drawn whole shows, frame after frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/app/app.h"
#include "engine/graphics/renderer.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

// The pixels where two frames differ, and the first of them.
std::string Differences(const engine::PixelImage& a, const engine::PixelImage& b) {
  if (a.width != b.width || a.height != b.height) return "frames of different sizes";
  int count = 0, first = -1;
  for (std::size_t i = 0; i < a.argb.size(); ++i) {
    if (a.argb[i] == b.argb[i]) continue;
    if (first < 0) first = static_cast<int>(i);
    ++count;
  }
  if (count == 0) return {};
  return std::to_string(count) + " pixels, the first at " + std::to_string(first % a.width) + ", " +
         std::to_string(first / a.width);
}

TEST(IdleFrames, DrawnInPartTheyShowWhatTheWholeFrameShows) {
  driver::Driver game({.window = {1280, 720}, .seed = 7});
  GameScreen& screen = test::PlayNewGame(game);
  test::SkipIntroAndTutorial(game);
  game.Seconds(4);  // the clouds uncovered at the start fade out
  engine::App& app = game.App();
  engine::Renderer& renderer = app.Graphics();
  ASSERT_TRUE(renderer.DrawsInPart());
  const auto idle = [&app] { app.Step(0.2, true, true); };
  int inPart = 0;
  const auto rounds = [&](const char* what) {
    idle();
    for (int round = 0; round < 6; ++round) {
      // A few frames in a row, each drawn over the last, then the one shown set beside the same
      // moment drawn whole.
      for (int i = 0; i < 3; ++i) {
        idle();
        if (renderer.ShareDrawnLast() < 1) ++inPart;
      }
      const auto shown = renderer.ReadPixels();
      const auto whole = app.Screenshot();
      ASSERT_TRUE(shown && whole);
      EXPECT_EQ(Differences(*shown, *whole), "") << what << ", round " << round;
    }
  };
  rounds("the map");
  EXPECT_GE(inPart, 12);
  // A panel open over the map: its pictures and texts lie over the clouds.
  game.PressCell(test::FirstPlayerGroup(screen.Game()).currentPositionCell);  // the group chosen
  game.Frames(2);
  game.PressKey("E");
  game.Frames(2);
  ASSERT_TRUE(game.Get("side/inventory").IsShown());
  game.Seconds(3);
  inPart = 0;
  rounds("the inventory open");
  EXPECT_GE(inPart, 12);
}

}  // namespace
