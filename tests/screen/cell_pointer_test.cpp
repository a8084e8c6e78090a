/*
 * Drives a CellPointer frame by frame over a small lit map and checks what it does to the game:
 * the path cells, attack preview, marker, outline and walking orders. The pointer works on the
 * scene's own GameManager, so a test sets selection and panels in game.ui and reads the results
 * there, in the cells or from the pointer itself. Time passes only through simulated frames, so a
 * hold or a walk lasts as many frames as the test asks for.
 */
#include <gtest/gtest.h>

#include "model/game_manager.h"
#include "rules/turns/turns_world.h"
#include "screen/map/cell_pointer.h"

namespace {

// A small lit map with the selected player group in the middle.
struct Scene {
  Scene() {
    small_world::Build(game, 6);
    turns_world::LightAll(game);
    home = game.world.grid.PointAt(game.world.MiddleCellIndex());
    CharacterGroup& group = turns_world::Player(game, home, 2);
    game.ui.selectedGroup = group.Handle();
    const auto around = game.world.grid.Neighbours(home);
    // Two different neighbours of home, so each can be reached in one step and the pointer can
    // move from one to the other.
    next = around.begin()[0];
    other = around.begin()[3];
  }
  CharacterGroup& Selected() { return *game.world.Group(game.ui.selectedGroup); }
  // The pointer handles its input before the clock and the routines advance, so a routine it
  // starts can already run in the same frame.
  void Frame(PointerFrame frame, double seconds = 1.0 / 60) {
    pointer.Update(seconds, frame);
    game.clock.Advance(engine::Seconds{seconds});
    game.routines.Update();
  }
  // The pressed frame counts as the first sixtieth: 0.32 seconds gives one pressed frame and 19
  // held ones. No release is sent, so the caller decides how the hold ends.
  void Hold(engine::HexPoint cell, double seconds) {
    Frame({.cell = cell, .pressed = true, .held = true});
    for (double t = 1.0 / 60; t < seconds; t += 1.0 / 60) Frame({.cell = cell, .held = true});
  }
  bool PathShown() const {
    for (const WalkableNodeCell& cell : game.world.cells) {
      if (cell.isPossibleWay) return true;
    }
    return false;
  }

  GameManager game;
  // Built from a reference to game, so it has to stay declared after it.
  CellPointer pointer{game};
  engine::HexPoint home, next, other;
};

class CellPointerTest : public testing::Test, public Scene {};

}  // namespace

TEST_F(CellPointerTest, HoldingOnAFreeCellShowsThePathOnlyAfterItsDelay) {
  // The two holds bracket the delay: a quarter of a second is too short, 0.32 is enough.
  Hold(other, 0.25);
  EXPECT_FALSE(PathShown());
  Hold(other, 0.32);
  EXPECT_TRUE(PathShown());
  Frame({.cell = other, .released = true});
  EXPECT_FALSE(PathShown());
  EXPECT_EQ(game.ui.timeMouseDown, 0);
}

TEST_F(CellPointerTest, AReleaseOrdersOnlyWhenPressedAndReleasedOnTheSameCellOffTheInterface) {
  struct Case {
    const char* what;
    bool moveAway, overInterface, swiping, panelOpen, cardOpen;
    bool walks;
  };
  for (const Case c : {Case{"same cell", false, false, false, false, false, true},
                       {"moved to another cell", true, false, false, false, false, false},
                       {"over a widget", false, true, false, false, false, false},
                       {"dragging the map", false, false, true, false, false, false},
                       {"a panel open", false, false, false, true, false, false},
                       {"the character card open beside the map", false, false, false, false, true, true}}) {
    // A new scene for each row, since a walk in one row would leave the group away from its start
    // in the next.
    Scene scene;
    scene.game.ui.panels.question = c.panelOpen;
    scene.game.ui.panels.characterCard = c.cardOpen;
    scene.Frame({.cell = scene.next, .pressed = true, .held = true});
    // The pointer leaves for home and comes back before the release, so press and release fall on
    // the same cell and it is the leaving that has to cancel the order.
    if (c.moveAway) scene.Frame({.cell = scene.home, .held = true});
    scene.Frame(
        {.cell = scene.next, .overInterface = c.overInterface, .swiping = c.swiping, .released = true});
    // One second of frames without a button gives an ordered walk time to arrive; without an order
    // the group is still at home.
    for (int i = 0; i < 60; ++i) scene.Frame({.cell = scene.next});
    EXPECT_EQ(scene.Selected().currentPositionCell == scene.next, c.walks) << c.what;
  }
}

TEST_F(CellPointerTest, AHordeInReachShowsTheAttackMarkerAndItsPreview) {
  turns_world::Horde(game, next, 3);
  Frame({.cell = next});
  ASSERT_TRUE(pointer.Marker().has_value());
  EXPECT_EQ(*pointer.Marker(), PointerMarkerKind::Attack);
  EXPECT_TRUE(pointer.AttackTint());
  EXPECT_TRUE(game.ui.attackPreview.isShown);
  Frame({.cell = other});
  EXPECT_FALSE(pointer.Marker().has_value());
}

TEST_F(CellPointerTest, WithAHordeOnViewSelectedThePointerOnlyResets) {
  CharacterGroup& horde = turns_world::Horde(game, other, 3);
  turns_world::Horde(game, next, 3);
  game.ui.selectedGroup = horde.Handle();
  // Half a second is longer than the path delay, and the second horde stands where a player group
  // would be offered an attack, so neither may appear here.
  Hold(next, 0.5);
  EXPECT_FALSE(pointer.Marker().has_value());
  EXPECT_FALSE(game.ui.attackPreview.isShown);
  EXPECT_FALSE(PathShown());
}

TEST_F(CellPointerTest, AReleaseWithNothingSelectedOnlyOutlinesTheCell) {
  game.ui.selectedGroup = {};
  Frame({.cell = other, .pressed = true, .held = true});
  Frame({.cell = other, .released = true});
  EXPECT_EQ(pointer.Outlined(), other);
  EXPECT_FALSE(pointer.Marker().has_value());
  EXPECT_TRUE(game.ui.selectedGroup.IsNone());
}
