/*
 * Checks how the tutorial's numbered boxes work together with orders on the map, walks and the end
 * of a turn. The tests build a world, bring the tutorial to a box through ShowBox, act through the
 * order and move functions, and then read the box number and flags kept in game.ui. Attack and
 * selection orders are checked straight away, while walks and the turn's end are checked after
 * small_world::Run or Frames has moved time on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/turns/cell_orders.h"
#include "rules/turns/move_orders.h"
#include "rules/turns/next_turn.h"
#include "rules/turns/turns_world.h"
#include "rules/world/tutorial.h"
#include "turn_fixture.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

constexpr HexPoint kHome{0, 0};
constexpr HexPoint kNext{1, 0};

// A new game's tutorial moved on to the box given.
void ShowBox(GameManager& game, int box) {
  StartTutorial(game);
  // The count starts from box 1, so box - 1 presses reach the target: for box 3 the loop presses
  // with steps 0 and 1.
  for (int step = 0; step < box - 1; ++step) PressContinueTutorial(game, step);
  // A failed ASSERT returns from this helper alone, so the calling test still goes on after it.
  ASSERT_EQ(game.ui.tutorial.boxShown, box);
}

TEST(TutorialOnTheMap, TheBoxesAskingForSomethingElseRefuseWalksButNotTheAttack) {
  struct Case {
    int box;
    bool horde;
    CellOrderKind kind;
  };
  // Box 14 stands here twice because the horde makes the difference: the same cell gives Nothing
  // when empty and an attack with a horde on it.
  const Case cases[] = {
      {3, false, CellOrderKind::Walk},
      {5, false, CellOrderKind::Nothing},
      {10, false, CellOrderKind::Nothing},
      {11, false, CellOrderKind::Walk},
      {12, false, CellOrderKind::Walk},
      {14, false, CellOrderKind::Nothing},
      {14, true, CellOrderKind::MeleeAttackZombie},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("box " + std::to_string(c.box) + (c.horde ? " with a horde" : ""));
    GameManager game;
    small_world::Build(game, 4);
    tw::LightAll(game);
    CharacterGroup& g = tw::Player(game, kHome);
    if (c.horde) tw::Horde(game, kNext, 2);
    ShowBox(game, c.box);
    EXPECT_EQ(OrderForCellRelease(game, &g, kNext).kind, c.kind);
  }
}

TEST(TutorialOnTheMap, AnAttackOnTheHordeMovesTheFightingBoxOn) {
  GameManager game;
  small_world::Build(game, 4);
  tw::LightAll(game);
  CharacterGroup& g = tw::Player(game, kHome);
  game.ui.selectedGroup = g.Handle();
  tw::Horde(game, kNext, 2);
  ShowBox(game, 14);
  // No time runs before the checks, so the step from box 14 to 15 has to happen within this
  // statement.
  GiveCellOrder(game, &g, OrderForCellRelease(game, &g, kNext));
  EXPECT_EQ(game.ui.tutorial.boxShown, 15);
  EXPECT_TRUE(game.ui.isNextTurnButtonShown);
}

TEST(TutorialOnTheMap, SelectingTheGroupMovesTheSelectionBoxOn) {
  GameManager game;
  small_world::Build(game, 4);
  CharacterGroup& g = tw::Player(game, kHome);
  ShowBox(game, 3);
  // No group is selected yet, so nullptr goes in as the acting group.
  GiveCellOrder(game, nullptr, OrderForCellRelease(game, nullptr, kHome));
  EXPECT_TRUE(game.ui.IsSelected(g.Handle()));
  EXPECT_EQ(game.ui.tutorial.boxShown, 4);
}

TEST(TutorialOnTheMap, EachStepOfAWalkMovesOneWalkingBoxOn) {
  GameManager game;
  small_world::Build(game, 5);
  CharacterGroup& g = tw::Player(game, kHome, 2);
  game.ui.selectedGroup = g.Handle();
  ShowBox(game, 11);
  MovePlayerCharacterGroupTo(game, g, {2, 0});
  // One box a step, never two at once.
  std::vector<int> boxes;
  int box = game.ui.tutorial.boxShown;
  // 240 frames of 1/60 second make four seconds. Looking after each frame is what catches a
  // skipped box: a jump from 11 to 13 would record {13} instead of {12, 13}.
  for (int frame = 0; frame < 240; ++frame) {
    small_world::Run(game, engine::Seconds{1.0 / 60});
    if (game.ui.tutorial.boxShown != box) {
      box = game.ui.tutorial.boxShown;
      boxes.push_back(box);
    }
  }
  EXPECT_EQ(g.currentPositionCell, (HexPoint{2, 0}));
  EXPECT_EQ(boxes, (std::vector<int>{12, 13}));
  EXPECT_TRUE(game.ui.isNextTurnButtonShown);
}

TEST(TutorialOnTheMap, TheTurnEndedFromItsBoxSendsTwoZombiesAtTheGroupAndHoldsTheNextTurn) {
  std::unique_ptr<GameManager> game = BareMap(6);
  CharacterGroup& player = StandGroup(*game, Faction::Survivor, {2, 2}, 2);
  ShowBox(*game, 13);
  ClickOn_NextTurn(*game);
  Frames(*game, 10);
  EXPECT_EQ(game->ui.tutorial.boxShown, 14);
  EXPECT_FALSE(game->ui.isNextTurnButtonShown);
  int zombiesNear = 0;
  for (const CharacterGroup& g : game->world.listOfCharacterGroups) {
    if (g.IsFree() || !g.isCharacterGroupActive || g.supportFaction != Faction::Zombie) continue;
    // The zombies are added up over the groups at distance 1, so one group of two and two groups
    // of one both pass.
    if (engine::HexDistance(g.currentPositionCell, player.currentPositionCell) == 1)
      zombiesNear += g.numberOfZombies;
  }
  EXPECT_EQ(zombiesNear, 2);
}

TEST(TutorialOnTheMap, TheWoodTooltipComesBackOnEachForestUntilClosedAndNeverOverABox) {
  GameManager game;
  small_world::Build(game, 5);
  CharacterGroup& g = tw::Player(game, kHome, 2);
  game.world.Cell(kNext)->isForest = true;
  // A reference, so each check below reads the flag as it is at that moment.
  const bool& shown = game.ui.tutorial.isCollectWoodHintShown;
  const auto walkTo = [&](HexPoint cell) {
    g.actionPoints = 2;
    MovePlayerCharacterGroupTo(game, g, cell);
    small_world::Run(game, engine::Seconds{1});
  };
  walkTo(kNext);
  EXPECT_TRUE(shown);
  walkTo(kHome);
  EXPECT_FALSE(shown);
  walkTo(kNext);
  EXPECT_TRUE(shown) << "hidden by the walk, not closed";
  CloseTutorialTooltips(game, static_cast<int>(TutorialTooltip::CollectWood));
  walkTo(kHome);
  walkTo(kNext);
  EXPECT_FALSE(shown);

  // With this flag cleared, the box has to account for the hidden tooltip, not the earlier
  // closing.
  game.ui.tutorial.alreadyShowTutorialCollectWood = false;
  walkTo(kHome);
  ShowBox(game, 12);
  walkTo(kNext);
  EXPECT_FALSE(shown) << "a tutorial box is shown";
}

}  // namespace
