#include "screen/kit/view_effects.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(ViewEffects, FlashesGoToAndFroUntilStopped) {
  const engine::Color own{1, 1, 1, 1}, red{1, 0, 0, 1};
  ColorFlash flash(own, red);
  EXPECT_EQ(flash.At(3).g, 1);  // not started: its own colour
  flash.StartFlashingColor(10);
  EXPECT_NEAR(flash.At(10.25).g, 0.5, 1e-5);
  EXPECT_NEAR(flash.At(10.5).g, 0, 1e-5);
  EXPECT_NEAR(flash.At(11).g, 1, 1e-5);
  EXPECT_NEAR(flash.At(11.5).g, 0, 1e-5);
  flash.StopFlashingColor();
  EXPECT_EQ(flash.At(11.5).g, 1);
  EXPECT_NEAR(FadeInOutAlpha(0), 1, 1e-6);
  EXPECT_NEAR(FadeInOutAlpha(0.35), 0.1, 1e-5);
  EXPECT_NEAR(RedFlashingAlpha(0.5), 0.2, 1e-5);
  EXPECT_NEAR(GreenArrowPosition(1).y, 32, 1e-5);
  EXPECT_NEAR(GreenArrowPosition(2).y, 40, 1e-5);
  EXPECT_NEAR(TurningDegrees(1.5, 2), 270, 1e-4);
}

TEST(ViewEffects, BlinksStartOnWhenShown) {
  struct Case {
    double at;
    bool warning, radio;
  };
  for (const Case c : {Case{0, true, true},
                       {0.99, true, true},
                       {1.2, false, true},
                       {1.6, true, false},
                       {1.84, true, false},
                       {1.86, true, true}}) {
    EXPECT_EQ(WarningSignOn(c.at), c.warning) << c.at;
    EXPECT_EQ(RadioIconOn(c.at), c.radio) << c.at;
  }
}

TEST(ViewEffects, AFlashingScriptesItsCountThenStaysClearAndNeedsItsParentShown) {
  FlashingScript label(3, 0.5);
  label.AnimationFadeIn(0, false);  // the parent is hidden: no flash
  EXPECT_EQ(label.At(0.5).a, 0);
  label.AnimationFadeIn(10, true);
  EXPECT_NEAR(label.At(10.5).a, 1, 1e-5);
  EXPECT_NEAR(label.At(11).a, 0, 1e-5);
  EXPECT_NEAR(label.At(11.25).a, 0.5, 1e-5);
  EXPECT_EQ(label.At(11.6).a, 0);  // three ways and done
  EXPECT_EQ(label.At(10.5).g, 0.5f);
  label.StopAnimation();
  EXPECT_EQ(label.At(10.5).a, 0);
}

TEST(ViewEffects, ADraggedWindowSticksToTheEdgeItWasPulledPast) {
  DragWindow drag;
  const DragWindow::Frame frame{.canvasSize = {1000, 600}, .panelSize = {200, 100}};
  drag.OnBeginDrag({0, 0});
  EXPECT_EQ(drag.OnDrag({100, 50}, frame).x, 100);
  // Past the right edge: its right side lies on the canvas's.
  EXPECT_EQ(drag.OnDrag({480, 0}, frame).x, 400);
  EXPECT_TRUE(drag.ClampedRight());
  EXPECT_EQ(drag.OnDrag({700, 0}, frame).x, 400);
  // Back inside, it follows the pointer again.
  EXPECT_EQ(drag.OnDrag({300, 0}, frame).x, 300);
  EXPECT_FALSE(drag.ClampedRight());
  // The other edges, with the press caught off the panel's middle.
  drag.OnBeginDrag({20, -10});
  const engine::Vec2 corner = drag.OnDrag({-600, -400}, frame);
  EXPECT_EQ(corner.x, -400);
  EXPECT_EQ(corner.y, -250);
  EXPECT_TRUE(drag.ClampedLeft());
  EXPECT_TRUE(drag.ClampedBottom());
  EXPECT_EQ(drag.OnDrag({0, 340}, frame).y, 250);  // from the bottom straight past the top
  EXPECT_TRUE(drag.ClampedTop());
  EXPECT_FALSE(drag.ClampedBottom());
  // Back inside, it follows the pointer, and does not jump to the bottom it left.
  EXPECT_EQ(drag.OnDrag({0, 0}, frame).y, 10);
}

}  // namespace
}  // namespace kit
