#include "screen/options/display_settings.h"

#include <gtest/gtest.h>

namespace {

struct ShownCase {
  int choice;
  engine::PixelSize screen;
  int shown;
};

TEST(ShownResolutionChoice, FollowsWhatTheScreenIsDrawnAt) {
  const ShownCase cases[] = {
      {0, {1366, 768}, 0},    // the stored choice is on the screen
      {0, {1920, 1080}, 4},   // a first run in full screen at the display's own size
      {3, {1600, 900}, 2},    // the window was sized some other way
      {0, {1280, 1024}, -1},  // a display size the page does not offer: nothing marked
      {4, {3840, 2160}, -1},  // the seventh row has no button on the page
      {6, {1366, 768}, 6},    // a stored choice without a button keeps the marks
      {-1, {1920, 1080}, -1},
  };
  for (const ShownCase& c : cases) {
    EXPECT_EQ(ShownResolutionChoice(c.choice, c.screen, 6), c.shown)
        << c.choice << " at " << c.screen.width << "x" << c.screen.height;
  }
}

}  // namespace
