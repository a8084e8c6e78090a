/*
 * Feeds made-up key, pointer and wheel events to the input state and the gesture recogniser, and
 * checks what they report. Input keeps what is held across frames, while presses and releases last
 * until EndFrame, so the tests call it to mark where one frame stops. Axes and held fingers depend
 * on time, which passes only through Update. The gesture tests register a Recorder's handlers and
 * compare the order of the calls and the summed movement.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputTest, KeysAreHeldUntilReleasedAndPressedForOneFrame) {
  Input input;
  input.EndFrame();
  input.OnKey({.key = "Left Ctrl"});
  // Key names match whatever their case.
  EXPECT_TRUE(input.IsHeld("left ctrl"));
  EXPECT_TRUE(input.WasPressed("Left Ctrl"));
  input.EndFrame();
  input.OnKey({.key = "Left Ctrl", .repeat = true});
  EXPECT_TRUE(input.IsHeld("Left Ctrl"));
  EXPECT_FALSE(input.WasPressed("Left Ctrl"));  // a repeat is no new press
  input.EndFrame();
  input.OnKey({.key = "Left Ctrl", .down = false});
  EXPECT_FALSE(input.IsHeld("Left Ctrl"));
  EXPECT_TRUE(input.WasReleased("Left Ctrl"));
  input.OnKey({.key = "Space"});
  // Lets go of held keys without an event for each of them.
  input.ReleaseAll();
  EXPECT_FALSE(input.IsHeld("Space"));
}

TEST(InputTest, AxesFollowArrowsAndWasdSmoothly) {
  Input input;
  input.OnKey({.key = "D"});
  // The axis moves at 3 a second, so 0.1 s gives 0.3; the longer step below stops at 1.
  input.Update(0.1f);
  EXPECT_NEAR(input.Axis("Horizontal"), 0.3f, 1e-5);
  input.Update(1.0f);
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1);
  input.OnKey({.key = "D", .down = false});
  input.OnKey({.key = "Left"});
  // Sliding down from 1 would give 0.7 here; the opposite key first sets the axis to 0, and 0.1 s
  // then takes it to -0.3.
  input.Update(0.1f);  // turning round starts from the middle
  EXPECT_NEAR(input.Axis("Horizontal"), -0.3f, 1e-5);
  input.OnKey({.key = "Left", .down = false});
  input.Update(0.05f);
  EXPECT_NEAR(input.Axis("Horizontal"), -0.15f, 1e-5);
  // The way back ends at 0 and does not overshoot, however long the step.
  input.Update(1);
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0);
  input.OnKey({.key = "W"});
  input.OnKey({.key = "Down"});
  input.Update(1);
  EXPECT_FLOAT_EQ(input.Axis("Vertical"), 0);  // both ways at once cancel out
  input.OnKey({.key = "Down", .down = false});
  input.Update(1);
  EXPECT_FLOAT_EQ(input.Axis("Vertical"), 1);  // up is positive
  EXPECT_FLOAT_EQ(input.Axis("Sideways"), 0);
}

TEST(InputTest, ThePrimaryButtonIsTrackedPerFrame) {
  Input input;
  input.EndFrame();
  input.OnPointer({.kind = PointerEvent::Kind::Down, .position = {5, 6}});
  EXPECT_TRUE(input.IsPrimaryHeld());
  EXPECT_TRUE(input.WasPrimaryPressed());
  EXPECT_EQ(input.PointerPosition(), (Vec2{5, 6}));
  input.EndFrame();
  // Only the primary button's own release ends the hold.
  input.OnPointer({.kind = PointerEvent::Kind::Up, .button = PointerButton::Secondary});
  EXPECT_TRUE(input.IsPrimaryHeld());
  input.OnPointer({.kind = PointerEvent::Kind::Up});
  EXPECT_FALSE(input.IsPrimaryHeld());
  EXPECT_TRUE(input.WasPrimaryReleased());
  EXPECT_FALSE(input.WasPrimaryPressed());
}

// Records what the recogniser reports, in order.
struct Recorder {
  std::vector<std::string> events;
  Vec2 moved;
  float pinched = 0;
  // The handlers capture this recorder's address, so it must stay in place and alive while the
  // recogniser may call them.
  GestureHandlers Handlers() {
    return {
        .drag = [this](Vec2 m) { events.push_back("drag"), moved = moved + m; },
        .dragEnd = [this] { events.push_back("dragEnd"); },
        .swipe = [this](Vec2 m) { events.push_back("swipe"), moved = moved + m; },
        .swipeEnd = [this] { events.push_back("swipeEnd"); },
        .pinch = [this](float c) { events.push_back("pinch"), pinched += c; },
    };
  }
};

TEST(GestureTest, AMouseSwipesOnceOutOfTheDeadZone) {
  GestureRecognizer gestures;
  Recorder r;
  gestures.Add(r.Handlers());
  gestures.Down(0, {100, 100}, false, false);
  gestures.Move(0, {105, 100});
  EXPECT_TRUE(r.events.empty());
  // 15 from the press, so the swipe begins and reports all 15; the next move adds (5, -10).
  gestures.Move(0, {115, 100});
  gestures.Move(0, {120, 90});
  gestures.Up(0);
  EXPECT_EQ(r.events, (std::vector<std::string>{"swipe", "swipe", "swipeEnd"}));
  EXPECT_EQ(r.moved, (Vec2{20, -10}));  // the whole way, dead zone included
}

TEST(GestureTest, AFingerHeldStillFirstDrags) {
  GestureRecognizer gestures;
  Recorder r;
  gestures.Add(r.Handlers());
  gestures.Down(1, {0, 0}, true, false);
  // The hold time has to pass before the finger moves; a finger that moves at once swipes instead.
  gestures.Update(GestureRecognizer::kHoldSeconds + 0.01f);
  gestures.Move(1, {0, 30});
  gestures.Up(1);
  EXPECT_EQ(r.events, (std::vector<std::string>{"drag", "dragEnd"}));
}

TEST(GestureTest, APressTheInterfaceTookIsNoGesture) {
  GestureRecognizer gestures;
  Recorder r;
  gestures.Add(r.Handlers());
  gestures.Down(0, {0, 0}, false, true);
  gestures.Move(0, {200, 0});
  gestures.Up(0);
  EXPECT_TRUE(r.events.empty());
}

TEST(GestureTest, TwoFingersAndTheWheelPinch) {
  GestureRecognizer gestures;
  Recorder r;
  const auto id = gestures.Add(r.Handlers());
  gestures.Down(1, {100, 100}, true, false);
  gestures.Move(1, {130, 100});  // a swipe begins
  gestures.Down(2, {200, 100}, true, false);
  gestures.Move(2, {250, 100});  // 70 apart, then 120
  // The second finger ends the swipe before any pinch is reported, so a handler sees each swipe
  // closed.
  EXPECT_EQ(r.events, (std::vector<std::string>{"swipe", "swipeEnd", "pinch"}));
  EXPECT_FLOAT_EQ(r.pinched, 50);
  gestures.Up(2);
  gestures.Move(1, {135, 100});  // the finger left behind starts afresh, inside its dead zone
  EXPECT_EQ(r.events.size(), 3u);
  gestures.Wheel(-1);
  EXPECT_FLOAT_EQ(r.pinched, 50 - GestureRecognizer::kWheelPinch);
  // Once removed, the handlers miss the next wheel turn and the count stays at four.
  gestures.Remove(id);
  gestures.Wheel(1);
  EXPECT_EQ(r.events.size(), 4u);
}

}  // namespace
}  // namespace engine
