// What the group panel's redraw does to the game, played where a player meets it: after the
// next-group key, a car entered with the last point, items stored at the camp, and a member card
// dropped on an area of the place panel.
#include <gtest/gtest.h>

#include <string>

#include "model/game_manager.h"
#include "rules/locations/jobs.h"
#include "rules/world/map_queries.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"

using driver::Driver;

namespace {

// Plays a real new game through the driver up to the point where the player may act. Model edits
// made through World or Group appear on screen only after the driver has run a frame.
struct NewGame {
  NewGame() {
    test::PlayNewGame(game);
    test::SkipIntroAndTutorial(game);
    game.Frames(2);
  }
  // A cast to a reference throws if another screen is showing, so a wrong start ends the test
  // here.
  GameScreen& Screen() { return dynamic_cast<GameScreen&>(game.Screen()); }
  GameManager& World() { return Screen().Game(); }
  CharacterGroup& Group() { return test::FirstPlayerGroup(World()); }
  // Selects as a player would, by pressing the group's cell, then runs two frames so the panel is
  // redrawn. Two calls close together can count as a double press.
  void Select(const CharacterGroup& group) {
    game.PressCell(group.currentPositionCell);
    game.Frames(2);
  }

  Driver game;
};

// A free cell next to the group, in sight.
engine::HexPoint FreeNeighbour(GameManager& g, const CharacterGroup& group) {
  for (const engine::HexPoint p : g.world.grid.Neighbours(group.currentPositionCell)) {
    // The cell may be null, so it is tested before its fields are read.
    const WalkableNodeCell* cell = g.world.Cell(p);
    if (cell && !cell->isOccupied && cell->IsNormalGround()) return p;
  }
  // Throwing names the cause, where a made-up point would fail later in some unrelated check.
  throw driver::DriverError("no free cell beside the group");
}

}  // namespace

TEST(GroupRedraw, TheNextGroupKeyShowsThatGroupsThrowablesAndWhereItIsGoing) {
  NewGame at;
  GameManager& g = at.World();
  CharacterGroup& first = at.Group();
  first.itemsInInventory = {Item(ItemId::CocktailMolotov)};
  CharacterGroup& second = test::AddGroup(g, Faction::Survivor, FreeNeighbour(g, first));
  second.isControllable = true;
  second.listOfCharacters = {test::Member(3)};
  second.itemsInInventory = {Item(ItemId::Grenade), Item(ItemId::Grenade)};
  const engine::HexPoint goal = FreeNeighbour(g, second);
  second.hasPointToGo = true;
  second.currentPositionToGo = goal;
  // The key steps from group to group, so it is pressed until the wanted one is selected, at most
  // three times. A group already selected needs no press, and false means it was never reached.
  const auto selectWithKey = [&](const CharacterGroup& group) {
    for (int i = 0; i < 3 && !g.ui.IsSelected(group.Handle()); ++i) {
      at.game.PressKey("X");
      at.game.Frames(1);
    }
    return g.ui.IsSelected(group.Handle());
  };
  ASSERT_TRUE(selectWithKey(second));
  EXPECT_EQ(at.game.LabelText("hud/group/throwables/count"), "2");
  // The goal's mark sits on the map cell and belongs to the selected group only, so choosing the
  // first group, which has nowhere to go, must clear it.
  EXPECT_TRUE(g.world.Cell(goal)->isTargetPosition);
  ASSERT_TRUE(selectWithKey(first));
  EXPECT_EQ(at.game.LabelText("hud/group/throwables/count"), "1");
  EXPECT_FALSE(g.world.Cell(goal)->isTargetPosition);
}

// Chosen by a press on its cell, a group is drawn as by the next-group key.
TEST(GroupRedraw, AGroupChosenOnTheMapShowsItsThrowablesAndWhereItIsGoing) {
  NewGame at;
  GameManager& g = at.World();
  CharacterGroup& first = at.Group();
  first.itemsInInventory = {Item(ItemId::CocktailMolotov)};
  CharacterGroup& second = test::AddGroup(g, Faction::Survivor, FreeNeighbour(g, first));
  second.isControllable = true;
  second.listOfCharacters = {test::Member(3)};
  second.itemsInInventory = {Item(ItemId::Grenade), Item(ItemId::Grenade)};
  const engine::HexPoint goal = FreeNeighbour(g, second);
  second.hasPointToGo = true;
  second.currentPositionToGo = goal;
  at.Select(second);
  ASSERT_TRUE(g.ui.IsSelected(second.Handle()));
  EXPECT_EQ(at.game.LabelText("hud/group/throwables/count"), "2");
  EXPECT_EQ(g.ui.currentThrowableSelected, Throwable::Grenade);
  EXPECT_TRUE(g.world.Cell(goal)->isTargetPosition);
  at.game.Seconds(0.5);  // not a double press
  at.Select(first);
  ASSERT_TRUE(g.ui.IsSelected(first.Handle()));
  EXPECT_EQ(at.game.LabelText("hud/group/throwables/count"), "1");
  // This group has no grenades, so the choice left over from the second group must change to
  // molotovs.
  EXPECT_EQ(g.ui.currentThrowableSelected, Throwable::Molotov);
  EXPECT_FALSE(g.world.Cell(goal)->isTargetPosition);
}

TEST(GroupRedraw, EnteringACarWithTheLastPointPassesTheTurnByItself) {
  NewGame at;
  GameManager& g = at.World();
  g.settings.hasAutoNextTurn = true;
  CharacterGroup& group = at.Group();
  // This reference points into the car list and holds only as long as no further car is added.
  CarScript& car = g.world.listOfUsableCars.emplace_back();
  car.SetCarNumber(0, true, g.random);
  car.myHexPoint = group.currentPositionCell;
  // Set after SetCarNumber, which is given the random source, so that these values are the ones
  // that stand.
  car.maxCarryCapacity = 8;
  car.condition = 60;
  at.Select(group);
  // Entering the car spends this point and leaves the group with none.
  group.actionPoints = 1;
  const int turn = g.world.turnCounter;
  at.game.Press("hud/group/actions/enterCar");
  EXPECT_TRUE(group.isInsideCar);
  // Nobody presses the next turn button here; the turn must move on by itself before the wait runs
  // out.
  EXPECT_TRUE(at.game.RunUntil([&] { return g.world.turnCounter == turn + 1; }, 10));
}

TEST(GroupRedraw, StoringTheGrenadesAtTheCampChoosesTheMolotovs) {
  NewGame at;
  GameManager& g = at.World();
  CharacterGroup& group = at.Group();
  // The camp has to stand under the group before the panel offers to manage it.
  SetEncampment(g, group.currentPositionCell);
  // The grenade comes first, so it is the item in slot0 that the press below stores.
  group.itemsInInventory = {Item(ItemId::Grenade), Item(ItemId::CocktailMolotov)};
  at.Select(group);
  ASSERT_EQ(g.ui.currentThrowableSelected, Throwable::Grenade);
  at.game.Press("hud/group/actions/manageCamp");
  at.game.Press("camp/body/camp/tabs/storage");
  at.game.Press("camp/body/camp/storageTab/lists/group/items/slots/slot0");
  at.game.Frames(1);
  EXPECT_EQ(group.itemsInInventory.size(), 1u);
  // Checked with the camp panel still open: the choice must change when the item leaves, not when
  // the panel closes.
  EXPECT_EQ(g.ui.currentThrowableSelected, Throwable::Molotov);
  at.game.Press("camp/header/close");
  EXPECT_EQ(at.game.LabelText("hud/group/throwables/count"), "1");
}

TEST(GroupRedraw, AMemberCardDroppedOnAnAreaOfThePlaceSendsItExploring) {
  NewGame at;
  GameManager& g = at.World();
  CharacterGroup& group = at.Group();
  // The city must lie under the group before the button for entering a place can be pressed.
  test::CityUnder(g, group);
  at.Select(group);
  at.game.Press("hud/group/actions/enterPlace");
  ASSERT_TRUE(g.ui.panels.location);
  at.game.Frames(2);
  at.game.Drag("hud/group/cards/card1", "location/areas/area2");
  at.game.Frames(1);
  const CharacterStats& member = group.listOfCharacters[1];
  EXPECT_EQ(member.currentJob, Job::Exploring);
  // The node names count from 1 and the zones from 0, so area2 is zone 1.
  EXPECT_EQ(member.currentLocationZoneExploring, 1);
  EXPECT_EQ(at.game.LabelText("hud/group/cards/card1/face/jobBand/job"), "Exploring");

  // A dead member stays where it lies.
  group.listOfCharacters[2].currentHealth = 0;
  // The frame lets the screen take in the death before the card is dragged.
  at.game.Frames(1);
  at.game.Drag("hud/group/cards/card2", "location/areas/area1");
  EXPECT_NE(group.listOfCharacters[2].currentJob, Job::Exploring);
}

TEST(GroupRedraw, ARightClickOnACardTogglesThatMembersAttackAndADragWithNoPanelDoesNothing) {
  NewGame at;
  CharacterGroup& group = at.Group();
  at.Select(group);
  at.game.Press("hud/group/cards/card1", engine::PointerButton::Secondary);
  at.game.Frames(1);
  EXPECT_FALSE(group.listOfCharacters[1].isEnableToAttack);
  // Only the member whose card was clicked changes.
  EXPECT_TRUE(group.listOfCharacters[0].isEnableToAttack);
  EXPECT_TRUE(at.game.Get("hud/group/cards/card1/face/attackOff").IsShown());
  at.game.Press("hud/group/cards/card1", engine::PointerButton::Secondary);
  at.game.Frames(1);
  EXPECT_TRUE(group.listOfCharacters[1].isEnableToAttack);
  EXPECT_FALSE(at.game.Get("hud/group/cards/card1/face/attackOff").IsShown());

  // With no camp or place panel open a card goes nowhere and no job changes.
  const Job before = group.listOfCharacters[1].currentJob;
  // Another card is no place to drop on, so the drag ends without effect.
  at.game.Drag("hud/group/cards/card1", "hud/group/cards/card3");
  at.game.Frames(1);
  EXPECT_EQ(group.listOfCharacters[1].currentJob, before);
  // The picture that follows the pointer must be gone even after a drop that did nothing.
  EXPECT_EQ(at.game.Find("ghost"), nullptr);
}
