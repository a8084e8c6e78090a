// The action buttons' shared tooltip as a player meets it in a game: the guard mode's tooltip
// carries, under its title and description, the switch's mark and whether the group is on guard
// now; no other button's tooltip shows them.
#include <gtest/gtest.h>

#include <string>

#include "engine/hex/hex_grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/world/map_queries.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

struct ButtonsGame {
  explicit ButtonsGame(int language) : game(test::InLanguage(language)) {
    test::PlayNewGame(game);
    test::SkipIntroAndTutorial(game);
    World().settings.hasShowTooltips = false;
    group = &test::FirstPlayerGroup(World());
    World().ui.selectedGroup = group->Handle();
    game.Frames(2);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  // The tooltip box that a pointer resting on the widget brings up, or none.
  ui::Node* Rest(const std::string& path) {
    game.Hover("hud/turn/nextTurn");
    game.Frames(2);
    game.Hover(path);
    game.Seconds(0.5);
    const ui::Node& layer = game.Screen().Interface().TooltipLayer();
    if (!layer.IsShown() || layer.Children().empty()) return nullptr;
    return layer.Children().front().get();  // the box
  }

  driver::Driver game;
  CharacterGroup* group = nullptr;
};

}  // namespace

TEST(ButtonTooltipsPlay, TheGuardModesTooltipTellsWhetherTheGroupIsOnGuard) {
  // The state reads as the screen's other switches do, the same in every language.
  struct Case {
    int language;
    std::string title, on = "ON", off = "OFF";
  };
  for (const Case& c : {Case{0, "Guard Mode"}, Case{1, "Modo Guardia"}, Case{2, "Modo Guarda"}}) {
    SCOPED_TRACE(c.language);
    ButtonsGame at(c.language);
    ui::Node* tip = at.Rest("hud/group/guard");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->FindAs<ui::Label>("text")->Text().rfind(c.title, 0), 0u);
    ASSERT_NE(tip->Find("guard/state"), nullptr);
    EXPECT_EQ(tip->FindAs<ui::Label>("guard/state")->Text(), c.off);
    EXPECT_TRUE(tip->Find("guard/mark")->IsShown());

    at.game.Press("hud/group/guard");
    at.game.Frames(2);
    ASSERT_TRUE(at.group->isGuardMode);
    tip = at.Rest("hud/group/guard");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->FindAs<ui::Label>("guard/state")->Text(), c.on);

    // Another button's tooltip has its title and description only.
    tip = at.Rest("hud/group/throw");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Find("guard"), nullptr);
  }
}

// An action that takes its own button away takes the button's tooltip with it: founding the camp
// hides the found-camp button, and no tooltip stays behind over the map.
TEST(ButtonTooltipsPlay, AnActionThatRemovesItsButtonTakesItsTooltipAway) {
  ButtonsGame at(0);
  at.group->itemsInInventory.push_back(Item(ItemId::SurvivalTents));
  MapGenerator& world = at.World().world;
  for (const engine::HexPoint p : world.grid.Neighbours(at.group->currentPositionCell)) {
    const WalkableNodeCell* cell = world.Cell(p);
    if (cell && cell->isWalkable && !cell->isOccupied && !cell->isForest && !cell->isMountain &&
        !cell->isHighGround && !cell->isLocation && !cell->isTempLocation && GetIndexOfCarAt(world, p) < 0) {
      world.Cell(at.group->currentPositionCell)->isOccupied = false;
      at.group->currentPositionCell = p;  // open ground, where a camp may stand
      world.Cell(p)->isOccupied = true;
      break;
    }
  }
  at.game.PressCell(at.group->currentPositionCell);
  at.game.Frames(2);
  const std::string found = "hud/group/actions/buildCamp";
  ASSERT_TRUE(at.game.Get(found).IsShown());
  at.game.Hover(found);
  at.game.Seconds(0.5);
  ASSERT_NE(at.game.Screen().Interface().TooltipOwner(), nullptr);
  at.game.Press(found);
  at.game.Frames(2);
  if (at.World().ui.panels.question) at.game.Press("hud/question/window/yes");
  at.game.Seconds(1);
  ASSERT_TRUE(IsPointPlayerEncampment(world, at.group->currentPositionCell));
  ASSERT_FALSE(at.game.Get(found).IsShown());
  const ui::Node& layer = at.game.Screen().Interface().TooltipLayer();
  EXPECT_TRUE(!layer.IsShown() || layer.Children().empty());
  EXPECT_EQ(at.game.Screen().Interface().TooltipOwner(), nullptr);
}
