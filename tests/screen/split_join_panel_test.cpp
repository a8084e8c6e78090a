/*
 * Drives the split and join panel over a small built world with two player groups on neighbouring
 * cells. A test opens the exchange through the rules, calls Refresh so that the panel takes it up,
 * then clicks widgets by path and looks at both the widgets and the groups. Moves are held in
 * game.splitJoin until they are accepted, so closing the panel drops them.
 */
#include "screen/group/split_join_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/fake_painter.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/split_join.h"
#include "rules/turns/turns_world.h"
#include "support/press_node.h"
#include "support/tooltip_text.h"

namespace {

using engine::PointerEvent;

class SplitJoinPanelTest : public testing::Test {
 protected:
  // The panel is a member, so it is already constructed when this body builds the world and the
  // groups.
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
  // The layout runs first so that the answer follows the latest clicks. A path that isn't found
  // counts as not shown.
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
  // Nothing has moved yet, so there is nothing to accept; one handgun, without any member, is
  // enough to bring the button.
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

// Resting on a portrait tells who it is and how it stands; closing clicks and leaves both groups
// as they were, whatever was moved.
TEST_F(SplitJoinPanelTest, APortraitTellsItsMembersStatsAndClosingWritesNothingBack) {
  CharacterStats ann = selected->listOfCharacters.at(0);
  ann.characterName = "Ann";
  ann.baseStrength = 4;
  ann.baseSpeed = 3;
  ann.baseFocus = 2;
  ann.baseEndurance = 5;
  ann.baseIntelligence = 6;
  ann.RefreshStats();
  // Set after RefreshStats, so 7 stands whatever the refresh computes. The maximum is asked of the
  // member in the expected text.
  ann.currentHealth = 7;
  selected->listOfCharacters = {ann, ann};
  OpenSplitJoinGroupPanel(game, next);
  panel.Refresh();
  root.Layout();
  EXPECT_EQ(test::RestedTooltipText(root, "splitJoin/sides/selected/portraits/portrait1"),
            "Ann\nSTR 4\nSPD 3\nFOC 2\nEND 5\nINT 6\n\nHP 7 / " + std::to_string(ann.GetMaxHealth()));

  Click("splitJoin/sides/selected/portraits/portrait0");
  // The neighbour's one member and the moved one make 2 in the panel's list, while the group
  // itself still has 1 after closing.
  ASSERT_EQ(game.splitJoin.destinyListOfChars.size(), 2U);
  // Emptied here so that no sound from opening or from the portrait press is counted with the
  // close button's.
  game.cues = {};
  Click("splitJoin/header/close");
  EXPECT_FALSE(Shown("splitJoin"));
  int clicks = 0;
  for (const Cue& c : game.cues.queue) {
    if (const auto* sound = std::get_if<cue::Sound>(&c); sound && sound->name == sound::kClick) ++clicks;
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(selected->listOfCharacters.size(), 2U);
  EXPECT_EQ(other->listOfCharacters.size(), 1U);
}

// Whichever tab was last looked at, the panel opens on the members.
TEST_F(SplitJoinPanelTest, EveryOpeningShowsTheMembersFirst) {
  OpenSplitJoinGroupPanel(game, next);
  panel.Refresh();
  Click("splitJoin/tabs/items");
  // This also proves the items path, since the later check that it isn't shown would pass on a
  // wrong one.
  ASSERT_TRUE(Shown("splitJoin/sides/selected/items"));
  Click("splitJoin/header/close");
  ASSERT_FALSE(Shown("splitJoin"));
  OpenSplitJoinGroupPanel(game, next);
  panel.Refresh();
  EXPECT_TRUE(Shown("splitJoin/sides/selected/portraits"));
  EXPECT_FALSE(Shown("splitJoin/sides/selected/items"));
  EXPECT_FALSE(Shown("splitJoin/sides/destiny/counter"));
}

}  // namespace
