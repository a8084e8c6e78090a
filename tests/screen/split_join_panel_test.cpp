#include "screen/group/split_join_panel.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/fake_painter.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/survivors/split_join.h"
#include "rules/turns/turns_world.h"
#include "support/press_node.h"

namespace {

using engine::PointerEvent;

class SplitJoinPanelTest : public testing::Test {
 protected:
  SplitJoinPanelTest() {
    small_world::Build(game, 6);
    turns_world::LightAll(game);
    root.SetCanvasSize({1920, 1080});
    const engine::HexPoint home = game.world.grid.PointAt(game.world.MiddleCellIndex());
    next = game.world.grid.Neighbours(home).begin()[0];
    selected = &turns_world::Player(game, home);
    other = &turns_world::Player(game, next);
    game.ui.selectedGroup = selected->Handle();
  }
  void Click(std::string_view path) {
    root.Layout();
    test::PressNode(root, path);
  }
  bool Shown(std::string_view path) {
    root.Layout();
    ui::Node* node = root.Find(path);
    return node && node->IsShown();
  }

  GameManager game;
  test::FakePainter painter;
  ui::Root root{painter};
  group::SplitJoinPanel panel{game, root.Top(), [] {}};
  engine::HexPoint next;
  CharacterGroup* selected;
  CharacterGroup* other;
};

TEST_F(SplitJoinPanelTest, HandingOnlyAnItemToTheNeighbourIsAMoveToAccept) {
  selected->itemsInInventory.emplace_back(ItemId::Handgun);
  OpenSplitJoinGroupPanel(game, next);
  panel.Refresh();
  ASSERT_TRUE(Shown("splitJoin"));
  EXPECT_FALSE(Shown("splitJoin/accept"));
  Click("splitJoin/tabs/items");
  Click("splitJoin/sides/selected/items/item0");
  ASSERT_TRUE(Shown("splitJoin/accept"));
  Click("splitJoin/accept");
  EXPECT_FALSE(Shown("splitJoin"));
  EXPECT_TRUE(selected->itemsInInventory.empty());
  ASSERT_EQ(other->itemsInInventory.size(), 1U);
  EXPECT_EQ(other->itemsInInventory[0].itemID, ItemId::Handgun);
  EXPECT_EQ(selected->actionPoints, 0);
  EXPECT_EQ(other->actionPoints, 2);
}

}  // namespace
