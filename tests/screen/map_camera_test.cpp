/*
 * Drives MapCamera directly, with fixed frame times, over a hand-built world. The camera keeps a
 * target apart from the view that is drawn: input changes the target, and the view closes in on it
 * over the following updates. It shares the flags in game->ui with the rest of the game, obeying
 * those for typing and following and raising the one for swiping. Pointer visibility leaves
 * through a callback, which the fixture ties to a real Input.
 */
#include "screen/map/map_camera.h"

#include <gtest/gtest.h>

#include "engine/hex/hex_layout.h"
#include "engine/input/input.h"
#include "model/game_manager.h"
#include "support/map_world.h"

namespace {

using mapview::MapCamera;

// The camera holds on to the world and its callback reaches input, so it is declared last: built
// after both and destroyed before them.
class MapCameraTest : public testing::Test {
 protected:
  std::unique_ptr<GameManager> game = test::HandBuiltWorld(18);
  engine::Input input;
  MapCamera camera{*game, [this](bool visible) { input.SetPointerVisible(visible); }};
};

TEST_F(MapCameraTest, ZoomStaysWithinItsLimits) {
  // Worked through: 360 - 210 = 150 is raised to 200, 360 + 540 = 900 is cut to 800, 360 - 50 =
  // 310 stands, and 200 - 12.5 = 187.5 is raised to 200.
  struct Case {
    float start, pinch, expected;
  };
  // targetZoom - 1.25 x pinch, within [200, 800].
  for (const Case c : {Case{360, 168, 200}, Case{360, -432, 800}, Case{360, 40, 310}, Case{200, 10, 200}}) {
    camera.SetZoom(c.start);
    camera.HandleZoom(c.pinch, 1.0f / 60);
    EXPECT_FLOAT_EQ(camera.TargetZoom(), c.expected) << c.start << " " << c.pinch;
    // The size moves a sixth of the way on a 60th of a second, and only on a pinch.
    EXPECT_NEAR(camera.View().zoom, c.start + (c.expected - c.start) / 6, 1e-3) << c.pinch;
    // In the third case the view is now near 351.7 with a target of 310. An update without a pinch
    // must still leave it there.
    const float after = camera.View().zoom;
    camera.Update(0, 0, 1.0f / 60);
    EXPECT_FLOAT_EQ(camera.View().zoom, after);
  }
}

TEST_F(MapCameraTest, ATargetBeyondTheMapIsPulledHalfWayBackEachFrame) {
  for (const int side : engine::kMapSides) {
    game->world.width = side;
    camera.SetZoom(400);
    const float s = 400, m = MapCamera::kBoundsMargin, w = static_cast<float>(side);
    // The limits move with the map's width, by 80 across and 70 up for each cell. Left is negative
    // and top positive, so y grows upwards here.
    const float left = s - m - 80 * w, top = m - s + 70 * w;
    // 100 past the left limit and 60 past the top one. Each axis is halved on its own: 100, 50, 25
    // and 60, 30, 15.
    camera.SetTarget({left - 100, top + 60});
    camera.KeepInBounds();
    EXPECT_FLOAT_EQ(camera.Target().x, left - 50) << side;
    EXPECT_FLOAT_EQ(camera.Target().y, top + 30) << side;
    camera.KeepInBounds();
    EXPECT_FLOAT_EQ(camera.Target().x, left - 25) << side;
    EXPECT_FLOAT_EQ(camera.Target().y, top + 15) << side;
    // Inside the bounds nothing moves.
    camera.SetTarget({0, 0});
    camera.KeepInBounds();
    EXPECT_EQ(camera.Target(), (engine::Vec2{0, 0}));
  }
}

TEST_F(MapCameraTest, KeysPanUnlessANameOrACodeIsBeingTyped) {
  camera.CentreOn({0, 0});
  camera.Update(1, 0, 0.1f);
  EXPECT_GT(camera.Target().x, 0);
  // Each flag is raised alone and lowered again, so either one by itself must stop the keys.
  for (bool* typing : {&game->ui.isNameEditing, &game->ui.isCodeFieldShown}) {
    *typing = true;
    const engine::Vec2 before = camera.Target();
    camera.Update(1, 1, 0.1f);
    EXPECT_EQ(camera.Target(), before);
    *typing = false;
  }
}

TEST_F(MapCameraTest, ASwipeMovesTheMapWithTheFinger) {
  camera.CentreOn({0, 0});
  camera.OnSwipe({100, 50}, 1.0f / 60);  // right and down on the canvas
  EXPECT_LT(camera.Target().x, 0);       // the view goes left: the map follows the finger
  EXPECT_GT(camera.Target().y, 0);
  EXPECT_TRUE(camera.IsSwiping());
  EXPECT_TRUE(game->ui.isSwiping);
}

TEST_F(MapCameraTest, ThePointerComesBackWhenADragOrASwipeEnds) {
  auto& gestures = input.Gestures();
  gestures.Add({.drag = [this](engine::Vec2 m) { camera.OnDrag(m, 1.0f / 60); },
                .dragEnd = [this] { camera.OnDragEnd(); },
                .swipe = [this](engine::Vec2 m) { camera.OnSwipe(m, 1.0f / 60); },
                .swipeEnd = [this] { camera.OnSwipeEnd(); }});
  struct Case {
    bool touch;
    float holdSeconds;  // a finger held still first drags; a mouse swipes
  };
  for (const Case c : {Case{true, 0.6f}, Case{false, 0}}) {
    gestures.Down(1, {500, 500}, c.touch, false);
    if (c.holdSeconds > 0) gestures.Update(c.holdSeconds);
    gestures.Move(1, {560, 520});
    gestures.Move(1, {620, 540});
    // Fatal, since the checks after the release would prove nothing if no swipe had begun. The
    // held finger arrives through OnDrag, so a drag counts as swiping too.
    ASSERT_TRUE(camera.IsSwiping()) << c.touch;
    EXPECT_FALSE(input.IsPointerVisible()) << c.touch;
    // The release ends whichever gesture began, so the two cases cover both OnDragEnd and
    // OnSwipeEnd.
    gestures.Up(1);
    EXPECT_FALSE(camera.IsSwiping()) << c.touch;
    EXPECT_TRUE(input.IsPointerVisible()) << c.touch;
  }
}

TEST_F(MapCameraTest, FollowBringsTheViewToTheSelectedGroup) {
  camera.CentreOn({0, 0});
  game->ui.isFollowCamera = true;
  const CharacterGroup& group = *game->world.Group(game->ui.selectedGroup);
  const auto at = engine::HexToWorld(group.currentPositionCell);
  camera.Update(0, 0, 0.1f);
  const float firstGap = std::abs(camera.View().position.x - at.x);
  // Needs the selected group to stand well away from x = 0, where the view starts.
  EXPECT_GT(firstGap, 1);  // smoothly, not at once
  // 180 frames of a 60th make three seconds. The view only comes within half a unit, while the
  // target is exactly the group's position.
  for (int frame = 0; frame < 180; ++frame) camera.Update(0, 0, 1.0f / 60);
  EXPECT_NEAR(camera.View().position.x, at.x, 0.5);
  EXPECT_NEAR(camera.View().position.y, at.y, 0.5);
  EXPECT_EQ(camera.Target(), (engine::Vec2{at.x, at.y}));
}

}  // namespace
