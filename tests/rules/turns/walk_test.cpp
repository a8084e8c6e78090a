/*
 * Sends groups across a hex map and checks how far they get and what they meet on the way: cells
 * taken meanwhile, death, wrecks, crates, farms, forests and events. MovePlayerCharacterGroupTo
 * starts a walk that carries on as Run advances time, so a test can change the world between the
 * order and Run, while the walk is under way. The results show in the group's cell, points and
 * pending destination, in the cells' occupied and target flags, and in game.ui.walkingGroups,
 * which must return to 0 when the walks are over. The last tests use a fresh GameManager for each
 * case, so nothing opened or found in one case reaches the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/turns/after_attack.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/move_orders.h"
#include "rules/turns/turns_world.h"
#include "rules/turns/walk.h"
#include "rules/world/map_queries.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

bool Contains(const Console& console, std::string_view text) {
  return std::any_of(console.parts.begin(), console.parts.end(),
                     [text](const std::string& part) { return part.find(text) != std::string::npos; });
}

// The list can hold icons that are not activated, and those do not count.
int CountIcons(const GameManager& game, NotificationKind kind) {
  return static_cast<int>(
      std::count_if(game.notifications.icons.begin(), game.notifications.icons.end(),
                    [kind](const Notification& n) { return n.isActivated && n.notificationNumber == kind; }));
}

// GoogleTest makes a new fixture for each test, so no test sees another's game. The world member
// is a reference into game, so a change made through either shows in both. The cells of line are
// neighbours in a row: line[n] is n steps from line[0], which lets a test compare distances with
// action points directly.
class Walk : public ::testing::Test {
 protected:
  void SetUp() override { small_world::Build(game, 5); }
  void Run(double seconds) { small_world::Run(game, engine::Seconds{seconds}); }
  GameManager game;
  MapGenerator& world = game.world;
  const std::vector<HexPoint> line{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
};

TEST_F(Walk, StepsWhilePointsLastAndLeavesTheEndPending) {
  // Two points against four steps: the walk must stop on line[2] with line[4] still ahead.
  CharacterGroup& g = tw::Player(game, line[0], 2);
  game.ui.selectedGroup = g.Handle();
  MovePlayerCharacterGroupTo(game, g, line.back());
  // The counter rises and canAction falls as soon as the order is given, before any time has run.
  // Both go back once the walk stops, even though the destination was not reached.
  EXPECT_EQ(game.ui.walkingGroups, 1);
  EXPECT_FALSE(g.canAction);
  Run(2);
  EXPECT_EQ(g.currentPositionCell, line[2]);
  EXPECT_EQ(g.actionPoints, 0);
  EXPECT_TRUE(g.hasPointToGo);
  EXPECT_EQ(g.currentPositionToGo, line.back());
  EXPECT_TRUE(world.Cell(line.back())->isTargetPosition) << "shown for the selected group";
  EXPECT_TRUE(g.canAction);
  EXPECT_EQ(game.ui.walkingGroups, 0);
  // One occupied cell in the whole world shows that each step gave up the cell it left.
  EXPECT_EQ(tw::OccupiedCount(game), 1);
  EXPECT_TRUE(world.Cell(line[2])->isOccupied);

  // The next turn's pending walk goes on with the new points and clears the destination.
  g.actionPoints = 2;
  // Only the group is passed, since the destination comes from its own currentPositionToGo.
  game.routines.Start(&game, MovePlayerGroupsWithPointToGo(game, {&g}));
  Run(2);
  EXPECT_EQ(g.currentPositionCell, line.back());
  EXPECT_FALSE(g.hasPointToGo);
  EXPECT_FALSE(world.Cell(line.back())->isTargetPosition);
  EXPECT_EQ(tw::OccupiedCount(game), 1);
}

TEST_F(Walk, TakesNoMoreStepsThanThePointsItSetOutWith) {
  CharacterGroup& g = tw::Player(game, line[0], 1);
  MovePlayerCharacterGroupTo(game, g, line[3]);
  g.actionPoints = 3;  // refilled by a new turn while the walk still runs
  Run(2);
  // One point at the time of the order allows one step. The refilled points do not lengthen this
  // walk, so the rest of the way stays pending.
  EXPECT_EQ(g.currentPositionCell, line[1]);
  EXPECT_TRUE(g.hasPointToGo);
  EXPECT_FALSE(world.Cell(line[3])->isTargetPosition) << "not selected: no marker";
}

TEST_F(Walk, StopsBeforeACellTakenMeanwhileAndKeepsTheEndPending) {
  CharacterGroup& g = tw::Player(game, line[0], 4);
  MovePlayerCharacterGroupTo(game, g, line[3]);
  tw::Horde(game, line[2], 3);  // arrives while the group rests on its first cell
  Run(2);
  EXPECT_EQ(g.currentPositionCell, line[1]);
  // Four points less the one step taken. The step that was refused costs nothing.
  EXPECT_EQ(g.actionPoints, 3);
  EXPECT_TRUE(g.hasPointToGo);
  EXPECT_EQ(g.currentPositionToGo, line[3]);
  EXPECT_EQ(tw::OccupiedCount(game), 2);
}

TEST_F(Walk, EndsWhenTheGroupIsEliminatedOnTheWay) {
  CharacterGroup& g = tw::Player(game, line[0], 4);
  MovePlayerCharacterGroupTo(game, g, line[3]);
  g.listOfCharacters.front().currentHealth = 0;
  // Called while the walk is under way, so the walk has to end without reaching its destination
  // and still bring walkingGroups back to 0.
  UpdateCharacterGroup(game, g, AttackKind::Melee);
  // Long enough for the fading too, after which the group's slot is free again.
  Run(3);
  EXPECT_EQ(tw::OccupiedCount(game), 0);
  EXPECT_EQ(game.ui.walkingGroups, 0);
  EXPECT_TRUE(g.IsFree()) << "back in the pool once faded";
}

TEST_F(Walk, APendingWalkInACarKeepsOutOfForests) {
  CharacterGroup& g = tw::Player(game, {0, 0}, 2);
  g.isInsideCar = true;
  // The destination is written straight into the group, as an earlier turn would have left it, so
  // the rule is tested on the pending walk and not on a new order.
  g.hasPointToGo = true;
  g.currentPositionToGo = {1, 0};
  world.Cell({1, 0})->isForest = true;
  game.routines.Start(&game, MovePlayerGroupsWithPointToGo(game, {&g}));
  Run(2);
  EXPECT_FALSE(world.Cell(g.currentPositionCell)->isForest);
}

TEST_F(Walk, AnOrderToAnUnreachableCellDropsADifferentDestination) {
  CharacterGroup& g = tw::Player(game, line[0], 2);
  // An older destination with its marker on the map. The refused order below has to clear the flag
  // and the marker together, or the map would go on showing a target the group no longer has.
  g.hasPointToGo = true;
  g.currentPositionToGo = line[4];
  world.Cell(line[4])->isTargetPosition = true;
  world.Cell(line[2])->isWalkable = false;
  world.Cell(line[2])->isOccupied = true;
  MovePlayerCharacterGroupTo(game, g, line[2]);
  EXPECT_FALSE(g.hasPointToGo);
  EXPECT_FALSE(world.Cell(line[4])->isTargetPosition);
  EXPECT_EQ(game.ui.walkingGroups, 0);
}

TEST_F(Walk, TheLastOfTwoWalksToEndLetsTheTurnGo) {
  CharacterGroup& a = tw::Player(game, {0, 0}, 1);
  CharacterGroup& b = tw::Player(game, {0, 2}, 2);
  MovePlayerCharacterGroupTo(game, a, {1, 0});
  MovePlayerCharacterGroupTo(game, b, {2, 2});
  // Group a has one step to go and b has two, so half a second ends the first walk but not the
  // second. The end of a's walk may take off no more than its own count, which leaves 1.
  Run(0.5);
  EXPECT_EQ(game.ui.walkingGroups, 1);
  Run(1);
  EXPECT_EQ(game.ui.walkingGroups, 0);
  EXPECT_EQ(b.currentPositionCell, (HexPoint{2, 2}));
}

TEST_F(Walk, DeathHandlingIsSafeToRepeat) {
  CharacterGroup& gang = small_world::Gang(game, {1, 0});
  gang.listOfCharacters.push_back(CharacterStats::GangMember(Difficulty::Easy, game.random));
  world.Cell({1, 0})->isOccupied = true;
  gang.listOfCharacters.front().currentHealth = 0;
  UpdateCharacterGroup(game, gang, AttackKind::Car);
  EXPECT_FALSE(gang.isCharacterGroupActive);
  EXPECT_FALSE(world.Cell({1, 0})->isOccupied);
  CharacterGroup& g = tw::Player(game, {1, 0});  // the car that killed it stands there now
  // Taken before the second call, which must add no cue and must leave the cell occupied, because
  // the cell now belongs to g.
  const auto cues = game.cues.queue.size();
  UpdateCharacterGroup(game, gang, AttackKind::Car);
  EXPECT_TRUE(world.Cell({1, 0})->isOccupied);
  EXPECT_EQ(game.cues.queue.size(), cues);
  EXPECT_TRUE(g.isCharacterGroupActive);
}

// The finder of a search is a living member, whatever their places in the list.
TEST_F(Walk, AWreckIsSearchedByALivingMember) {
  CharacterGroup& g = tw::Player(game, line[0], 2);
  // The list becomes a dead member, Cy, and Di who is dead too. Choosing by first or last place
  // would name one of the dead, so every find has to carry Cy's name.
  g.listOfCharacters.front().currentHealth = 0;
  g.listOfCharacters.push_back(CharacterStats::NewGameSurvivor(1, "Cy", Profession::Doctor, 2, 2, 2, 2, 2));
  g.listOfCharacters.push_back(CharacterStats::NewGameSurvivor(2, "Di", Profession::Doctor, 2, 2, 2, 2, 2));
  g.listOfCharacters.back().currentHealth = 0;
  CarScript& wreck = world.listOfUsableCars.emplace_back();
  wreck.myHexPoint = line[1];
  // Finds depend on chance, hence forty visits. The position, points, inventory and wreck are all
  // put back each time, so that no visit depends on the one before it.
  for (int i = 0; i < 40; ++i) {
    MoveGroup(world, g, line[0]);
    g.actionPoints = 2;
    g.itemsInInventory.clear();
    wreck.readyToBeLooted = 200;
    MovePlayerCharacterGroupTo(game, g, line[1]);
    Run(1);
    ASSERT_EQ(g.currentPositionCell, line[1]);
    // A search uses up the wreck whether or not it found something.
    EXPECT_EQ(wreck.readyToBeLooted, 0);
  }
  int finds = 0;
  for (const Notification& n : game.notifications.icons) {
    if (!n.isActivated || n.notificationNumber != NotificationKind::ItemFound) continue;
    ++finds;
    EXPECT_NE(n.textOfTooltip.find("Cy"), std::string::npos) << n.textOfTooltip;
  }
  // Nine in ten of 40 searches would be about 36 finds, so a floor of 20 leaves wide room for bad
  // luck.
  EXPECT_GE(finds, 20) << "nine searches in ten find something";
  EXPECT_TRUE(Contains(game.console, " was found</color>"));

  // A wreck searched a moment ago has nothing left.
  MoveGroup(world, g, line[0]);
  g.actionPoints = 2;
  MovePlayerCharacterGroupTo(game, g, line[1]);
  Run(1);
  EXPECT_TRUE(Contains(game.console, "Nothing to loot, maybe next time"));
}

TEST_F(Walk, ASupplyCrateIsTakenAndEndsTheWalk) {
  CharacterGroup& g = tw::Player(game, line[0], 4);
  WalkableNodeCell& crate = *world.Cell(line[1]);
  crate.hasSupplyCrate = true;
  world.currentSuppliesActive = 1;
  // Four points are more than the three steps need, so a stop on line[1] is due to the crate and
  // not to a lack of points.
  MovePlayerCharacterGroupTo(game, g, line[3]);
  Run(2);
  EXPECT_EQ(g.currentPositionCell, line[1]);
  EXPECT_FALSE(crate.hasSupplyCrate);
  // The world's count of crates has to fall together with the cell's flag.
  EXPECT_EQ(world.currentSuppliesActive, 0);
  EXPECT_NE(std::find(world.heldTileWrites.begin(), world.heldTileWrites.end(), crate.numberInGrid),
            world.heldTileWrites.end())
      << "the cell goes to the save";
  EXPECT_FALSE(g.itemsInInventory.empty());
  EXPECT_TRUE(Contains(game.console, "You grabbed the supplies."));
}

TEST_F(Walk, ARipeFarmIsHarvestedOnTheWayUnlessTheInventoryIsFull) {
  CharacterGroup& g = tw::Player(game, line[0], 4);
  TempLocation& farm = world.listOfTempLocations.Add();
  farm.typeOfTempLocation = TempLocationKind::Farm;
  farm.canBeLooted = false;
  farm.myHexPoint = line[1];
  // A farm is ripe when readyToBeLooted has reached farmReadyInValue, and a harvest sets it back
  // to 0.
  farm.readyToBeLooted = farm.farmReadyInValue;
  MovePlayerCharacterGroupTo(game, g, line[3]);
  Run(3);
  EXPECT_EQ(g.currentPositionCell, line[3]) << "a harvest does not stop the walk";
  EXPECT_EQ(farm.readyToBeLooted, 0);
  ASSERT_EQ(g.itemsInInventory.size(), 1U);
  EXPECT_TRUE(g.itemsInInventory[0].IsFood());
  EXPECT_TRUE(Contains(game.console, "Farm harvested"));

  // Full, the group stops on the ripe farm and it stays ripe.
  MoveGroup(world, g, line[0]);
  g.actionPoints = 4;
  while (!g.InventoryIsFull()) g.itemsInInventory.emplace_back(ItemId::Knife);
  // Counted after the filling, so any item added by the farm would show as a difference.
  const auto carried = g.itemsInInventory.size();
  farm.readyToBeLooted = farm.farmReadyInValue;
  MovePlayerCharacterGroupTo(game, g, line[3]);
  Run(3);
  EXPECT_EQ(g.currentPositionCell, line[1]);
  EXPECT_EQ(farm.readyToBeLooted, farm.farmReadyInValue);
  EXPECT_EQ(g.itemsInInventory.size(), carried);
  EXPECT_TRUE(Contains(game.console, "Inventory is full! Can't harvest"));
}

TEST_F(Walk, AFullGroupLeavesTheSupplyCrateAndIsTold) {
  CharacterGroup& g = tw::Player(game, line[0], 4);
  while (!g.InventoryIsFull()) g.itemsInInventory.emplace_back(ItemId::Knife);
  world.Cell(line[1])->hasSupplyCrate = true;
  world.currentSuppliesActive = 1;
  MovePlayerCharacterGroupTo(game, g, line[3]);
  Run(2);
  // The crate ends the walk even when it cannot be taken. Its flag and the world's count both
  // stay, so the crate is not lost.
  EXPECT_EQ(g.currentPositionCell, line[1]);
  EXPECT_TRUE(world.Cell(line[1])->hasSupplyCrate);
  EXPECT_EQ(world.currentSuppliesActive, 1);
  EXPECT_TRUE(Contains(game.console, "Inventory is full!"));
}

TEST_F(Walk, AForestGivesFruitWhilePointsRemainAndAmbushesAGroupWithoutThem) {
  game.settings.hasShowTooltips = false;
  CharacterGroup& g = tw::Player(game, line[0], 2);
  // Both cells are forests, so walking back and forth enters a forest on every round.
  world.Cell(line[0])->isForest = world.Cell(line[1])->isForest = true;
  bool fruit = false;
  // Fruit comes by chance, so the loop tries up to 300 times and stops at the first find. That is
  // also why exactly one ItemFound icon is expected afterwards.
  for (int i = 0; i < 300 && !fruit; ++i) {
    world.timerForZombieAmbush = 0;
    // Two points less one step leave one on arrival, which is the case that can give fruit. The
    // ambush loop below sets out with one point and arrives with none.
    g.actionPoints = 2;
    g.itemsInInventory.clear();
    MovePlayerCharacterGroupTo(game, g, g.currentPositionCell == line[0] ? line[1] : line[0]);
    Run(1);
    fruit = !g.itemsInInventory.empty();
  }
  ASSERT_TRUE(fruit);
  const ItemId found = g.itemsInInventory.front().itemID;
  EXPECT_TRUE(found == ItemId::Apple || found == ItemId::Berries);
  EXPECT_TRUE(Contains(game.console, "Food was found"));
  EXPECT_EQ(CountIcons(game, NotificationKind::ItemFound), 1);

  bool ambushed = false;
  for (int i = 0; i < 60 && !ambushed; ++i) {
    world.timerForZombieAmbush = 51;
    g.actionPoints = 1;
    MovePlayerCharacterGroupTo(game, g, g.currentPositionCell == line[0] ? line[1] : line[0]);
    Run(1);
    // Entering the forest sets the timer back to 0 whether or not an ambush came, which is why
    // each round sets it again.
    EXPECT_EQ(world.timerForZombieAmbush, 0);
    ambushed = CountIcons(game, NotificationKind::ZombieAmbush) > 0;
  }
  ASSERT_TRUE(ambushed);
  const engine::HexNeighbours around = world.grid.Neighbours(g.currentPositionCell);
  EXPECT_TRUE(std::any_of(around.begin(), around.end(), [&](HexPoint p) {
    return HasZombieCharacter(world, p);
  })) << "the zombies spring up around the group";
}

}  // namespace

namespace {

// The mayday wreck opens its event by what is left of it; an evacuation wreck opens nothing.
TEST_F(Walk, AWreckOfThePlaneOpensItsEventByWhatIsLeft) {
  struct Case {
    TempLocationKind kind;
    int state;
    EventId opens;
  };
  for (const Case c : {Case{TempLocationKind::PlaneCrash, 1, EventId::PlaneCrashCargo},
                       Case{TempLocationKind::PlaneCrash, 2, EventId::PlaneCrashSurvivor},
                       Case{TempLocationKind::PlaneCrash, 3, EventId::PlaneCrashSearch},
                       Case{TempLocationKind::PlaneCrash, 0, EventId::None},
                       Case{TempLocationKind::ChopperCrash, 0, EventId::None},
                       Case{TempLocationKind::SatelliteArray, 1, EventId::SatelliteTower},
                       Case{TempLocationKind::SatelliteArray, 0, EventId::None}}) {
    // The kind times ten plus the state gives each row its own number in a failure message, as the
    // states stay below ten: state 2 of a kind numbered 4 would show as 42.
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.state);
    GameManager fresh;
    small_world::Build(fresh, 5);
    CharacterGroup& g = tw::Player(fresh, line[0], 4);
    TempLocation& site = fresh.world.listOfTempLocations.Add();
    site.myHexPoint = line[1];
    // A site holds its place twice, as a hex point and as an index into the grid, so both have to
    // name the same cell.
    site.locationPosition = fresh.world.grid.IndexOf(line[1]);
    site.typeOfTempLocation = c.kind;
    site.canBeLooted = false;
    // With canBeLooted off, this value acts as a stage that picks the event: for a plane crash 1
    // opens the cargo and 2 the survivor, while 0 opens nothing.
    site.readyToBeLooted = c.state;
    MovePlayerCharacterGroupTo(fresh, g, line[3]);
    small_world::Run(fresh, engine::Seconds{2});
    // The points would carry the group to line[3], so the site itself ends the walk, even in the
    // rows where no event opens.
    EXPECT_EQ(g.currentPositionCell, line[1]);
    // The event number counts only while the event panel is open. Otherwise the row is read as
    // None.
    EXPECT_EQ(fresh.ui.panels.event ? fresh.event.currentEventNumber : EventId::None, c.opens);
    if (c.opens != EventId::None) {
      const engine::WorldPoint centre = engine::HexToWorld(line[1]);
      EXPECT_FLOAT_EQ(fresh.ui.cameraTarget.x, centre.x) << "the camera goes to the site";
      // The camera aims 60 units further along y than the centre of the cell.
      EXPECT_FLOAT_EQ(fresh.ui.cameraTarget.y, centre.y + 60);
    }
  }
}

// A ready place gives what its own roll says; the events of a car wreck never come from it.
TEST_F(Walk, AReadyPlaceGivesItsOwnFindsAndNeverACarsEvent) {
  struct Case {
    TempLocationKind kind;
    int minItems;  // of 60 visits
    int maxItems;
  };
  // Equal bounds of 60 mean that every visit has to give something, while the abandoned car may
  // come up empty on as many as 20 of its 60 visits.
  for (const Case c : {Case{TempLocationKind::Shack, 60, 60}, Case{TempLocationKind::MilitaryVehicle, 60, 60},
                       Case{TempLocationKind::AbandonedCar, 40, 60}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    GameManager fresh;
    small_world::Build(fresh, 5);
    CharacterGroup& g = tw::Player(fresh, line[0], 2);
    TempLocation& site = fresh.world.listOfTempLocations.Add();
    site.myHexPoint = line[1];
    site.locationPosition = fresh.world.grid.IndexOf(line[1]);
    site.typeOfTempLocation = c.kind;
    site.canBeLooted = true;
    int items = 0;
    for (int i = 0; i < 60; ++i) {
      MoveGroup(fresh.world, g, line[0]);
      g.actionPoints = 2;
      g.itemsInInventory.clear();
      site.readyToBeLooted = 200;
      MovePlayerCharacterGroupTo(fresh, g, line[1]);
      small_world::Run(fresh, engine::Seconds{1});
      ASSERT_EQ(g.currentPositionCell, line[1]);
      // Checked on each visit, so the first event stops the test and the message tells which visit
      // opened it.
      ASSERT_FALSE(fresh.ui.panels.event) << "visit " << i;
      // A visit counts once however many items it gave, so the total cannot pass 60.
      items += g.itemsInInventory.empty() ? 0 : 1;
    }
    EXPECT_GE(items, c.minItems);
    EXPECT_LE(items, c.maxItems);
  }
}

}  // namespace
