/*
 * Runs the work that groups do in a turn: building in the camp, listening to its radio, exploring
 * places and waiting for quest events, plus the job helpers and the forced camp. Work starts from
 * the fields of each member, so tests set a job and its target by hand and then call the turn
 * step. TurnWorkFlags carries what has happened from one member to the next. BeginGroupWork, one
 * ExploreLocationArea for each member and FinishGroupWork form one group's turn in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "camp_fixture.h"
#include "engine/hex/hex_layout.h"
#include "rules/locations/group_work.h"
#include "rules/locations/jobs.h"
#include "rules/world/map_queries.h"

namespace {

// Sets the member's side only. The camp keeps its own isBuildingThisBuilding mark, which the tests
// set separately for the work to count.
void Build(CharacterStats& c, Building b) {
  c.currentJob = Job::Building;
  c.currentBuildingWorking = static_cast<int>(Index(b));
}

// The two builders on the wall take 3 off its 50 turns of work, which fits 1 for a plain member
// and 2 for one with the Builder perk. The third member works on the tower and adds nothing to the
// wall.
TEST(Construction, BuildersLowerTheWorkAndCompleteTheBuilding) {
  auto game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& g = PlayerGroupAt(*game, camp.myHexPoint, 3);
  Build(g.listOfCharacters[0], Building::Wall);
  Build(g.listOfCharacters[1], Building::Wall);
  g.listOfCharacters[1].perks.push_back(ToInt(Profession::Builder));
  Build(g.listOfCharacters[2], Building::WatchTower);
  camp.isBuildingThisBuilding[Index(Building::Wall)] = 1;
  camp.isBuildingThisBuilding[Index(Building::WatchTower)] = 1;
  BuildInCamp(*game, g);
  EXPECT_EQ(camp.currentTimesBuildings[Index(Building::Wall)], 50 - 3);
  // Leaves exactly one turn of work for the pair, so the next call completes the wall.
  camp.currentTimesBuildings[Index(Building::Wall)] = 3;
  BuildInCamp(*game, g);
  EXPECT_TRUE(camp.GetHasThisBuilding(Building::Wall));
  EXPECT_EQ(camp.currentTimesBuildings[Index(Building::Wall)], kBuildingDone);
  EXPECT_EQ(camp.isBuildingThisBuilding[Index(Building::Wall)], 0);
  // Completing the wall also refreshed the defence total; the test does not recompute it.
  EXPECT_EQ(camp.currentDefensePoints, 200);
  EXPECT_EQ(g.listOfCharacters[0].currentJob, Job::None);
  EXPECT_EQ(g.listOfCharacters[2].currentJob, Job::Building);  // the watch tower's builder goes on
  EXPECT_GE(camp.constructionEffectStartedAt, 0);
}

TEST(Construction, NoWorkAwayFromTheCampOrUnderAttack) {
  auto game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  camp.isBuildingThisBuilding[Index(Building::Gym)] = 1;
  const auto neighbours = game->world.grid.Neighbours(camp.myHexPoint);
  CharacterGroup& away = PlayerGroupAt(*game, neighbours.points[0], 1);
  Build(away.listOfCharacters[0], Building::Gym);
  BuildInCamp(*game, away);  // the builders kept their job after leaving, or packing up
  EXPECT_EQ(camp.currentTimesBuildings[Index(Building::Gym)], 120);
  CharacterGroup& here = PlayerGroupAt(*game, camp.myHexPoint, 1);
  Build(here.listOfCharacters[0], Building::Gym);
  // This group is in the right place, so the horde next to the camp is what stops the work. The
  // gym keeps its full 120 in both cases.
  HordeAt(*game, neighbours.points[1]);
  BuildInCamp(*game, here);
  EXPECT_EQ(camp.currentTimesBuildings[Index(Building::Gym)], 120);
}

// Members without a job are at rest, and each of them can trigger the waiting quest event. The
// flag is up after the first one, but the event must name the last, index 2 of three.
TEST(QuestsAtRest, TheLastMemberAtRestIsNamed) {
  auto game = BareMap(5);
  CampAtMiddle(*game);
  CharacterGroup& g = PlayerGroupAt(*game, Middle(*game), 3);
  game->quests[QuestSlot::TurnsWaitedForCall] = 60;
  TurnWorkFlags flags;
  BeginGroupWork(*game, g, flags);
  for (int i = 0; i < 3; ++i) {
    ExploreLocationArea(*game, g, i, flags);
    EXPECT_TRUE(flags.eventRaised) << "raised by the first member at rest";
  }
  // The pending event is read after this closing step, once all three members have had their turn.
  FinishGroupWork(*game, g, flags);
  EXPECT_EQ(game->world.pendingEvent.eventNumber, EventId::RescuePlaneArranged);
  EXPECT_EQ(game->world.pendingEvent.memberIndex, 2);
  EXPECT_TRUE(flags.eventRaised);
  // The camera goes to the camp, a little above it.
  const engine::WorldPoint centre = engine::HexToWorld(Middle(*game));
  // The horizontal position is the camp's own; the 60 applies to the vertical one alone.
  EXPECT_FLOAT_EQ(game->ui.cameraTarget.x, centre.x);
  EXPECT_FLOAT_EQ(game->ui.cameraTarget.y, centre.y + 60);
}

TEST(CampRadio, ThePlanesCallComesOnceAGame) {
  auto game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  camp.isRadioOn = true;
  game->world.turnToSpawnBossBrute = 0;
  CharacterGroup& g = PlayerGroupAt(*game, camp.myHexPoint, 1);
  TurnWorkFlags flags;
  int calls = 0;
  // 3000 turns give the call ample time to come and leave many more in which a second one would be
  // counted.
  for (int turn = 0; turn < 3000; ++turn) {
    // Cleared every turn, otherwise one call would stay in the field and be counted again on each
    // later turn.
    game->event.currentEventNumber = EventId::None;
    ListenToCampRadio(*game, g, flags);
    calls += game->event.currentEventNumber == EventId::MaydayCall ? 1 : 0;
  }
  EXPECT_EQ(calls, 1);
  // This mark in the world is what makes the call unique, so it has to be set along with the
  // event.
  EXPECT_TRUE(game->world.alreadyPlaneEmergencyRadio);
  EXPECT_FALSE(game->world.pendingEvent.IsNone());  // kept for a load, as the call is used up
}

TEST(Exploring, ALuckyExplorerBringsAFindNamedForThem) {
  auto game = BareMap(5);
  CharacterGroup& g = PlayerGroupAt(*game, Middle(*game), 1);
  Location& city = game->world.listOfLocations.Add();
  city.myHexPoint = Middle(*game);
  city.typeOfLocation = LocationKind::City;
  CharacterStats& m = g.listOfCharacters[0];
  m.currentJob = Job::Exploring;
  m.currentLocationZoneExploring = 0;
  m.typeOfLocationExploring = static_cast<int>(LocationKind::City);
  // A find depends on a roll, so the loop repeats until something turns up, for at most 200 turns.
  for (int i = 0; i < 200 && g.itemsInInventory.empty(); ++i) {
    // Resetting the areas keeps the city from becoming fully explored during the retries, and the
    // new flags keep one turn from affecting the next.
    city.locationAreaExplored.fill(0);
    TurnWorkFlags flags;
    ExploreLocationArea(*game, g, 0, flags);
  }
  ASSERT_FALSE(g.itemsInInventory.empty());
  const auto& icons = game->notifications.icons;
  // An icon slot can exist without being shown, so isActivated is tested along with the kind and
  // the finder's name in the tooltip.
  EXPECT_TRUE(std::any_of(icons.begin(), icons.end(), [&](const Notification& n) {
    return n.isActivated && n.notificationNumber == NotificationKind::ItemFound &&
           n.textOfTooltip.find(m.characterName) != std::string::npos;
  }));
}

// An exploring event selects its group: the group selected before is let go with its panels, and
// the map's modes end.
TEST(Exploring, AnExploringEventSelectsItsGroupAndEndsTheMapModes) {
  auto game = BareMap(5);
  CharacterGroup& other = PlayerGroupAt(*game, game->world.grid.Neighbours(Middle(*game)).points[0], 1);
  CharacterGroup& g = PlayerGroupAt(*game, Middle(*game), 1);
  Location& city = game->world.listOfLocations.Add();
  city.myHexPoint = Middle(*game);
  city.typeOfLocation = LocationKind::City;
  CharacterStats& m = g.listOfCharacters[0];
  m.currentJob = Job::Exploring;
  m.currentLocationZoneExploring = 0;
  m.typeOfLocationExploring = static_cast<int>(LocationKind::City);
  g.itemsInInventory.resize(static_cast<std::size_t>(g.GetMaxCarryValue()), Item(ItemId::Wood));
  game->world.testForEvents = true;  // a full inventory finds nothing, so the event comes
  // Everything that the event has to undo is set up here: another group selected, the throw mode
  // on and two panels open.
  game->ui.selectedGroup = other.Handle();
  game->ui.mapMode = MapMode::Throw;
  game->ui.panels.characterCard = true;
  game->ui.panels.splitJoin = true;
  TurnWorkFlags flags;
  ExploreLocationArea(*game, g, 0, flags);
  ASSERT_TRUE(flags.eventRaised);
  EXPECT_TRUE(game->ui.IsSelected(g.Handle()));
  EXPECT_EQ(game->ui.mapMode, MapMode::None);
  EXPECT_FALSE(game->ui.panels.characterCard);
  EXPECT_FALSE(game->ui.panels.splitJoin);
}

// Freeing builders goes by building: the one on the houses and the explorer keep their jobs. The
// full reset also puts the target fields back to -1, as 0 is a valid index and would still point
// at a building or place.
TEST(Jobs, FreeingBuildersAndTheFullReset) {
  CharacterGroup g;
  g.listOfCharacters = {Survivor(), Survivor(), Survivor()};
  Build(g.listOfCharacters[0], Building::Wall);
  Build(g.listOfCharacters[1], Building::Houses);
  g.listOfCharacters[2].currentJob = Job::Exploring;
  g.listOfCharacters[2].lastIndexOfCurrentLocation = 4;
  RemoveAnyCharacterFromThisJob(g, Building::Wall);
  EXPECT_EQ(g.listOfCharacters[0].currentJob, Job::None);
  EXPECT_EQ(g.listOfCharacters[1].currentJob, Job::Building);
  g.isChoppingWood = true;
  CompleteRemoveAnyCharacterJob(g);
  EXPECT_FALSE(g.isChoppingWood);
  for (const CharacterStats& c : g.listOfCharacters) {
    EXPECT_EQ(c.currentJob, Job::None);
    EXPECT_EQ(c.currentBuildingWorking, -1);
    EXPECT_EQ(c.lastIndexOfCurrentLocation, -1);
  }
}

// The call can be repeated on later turns. While the cell is a forest it does nothing and the
// tents stay with the group; once the cell is allowed, it uses them up and marks the cell.
TEST(Jobs, TheForcedCampWaitsForAnAllowedCell) {
  auto game = BareMap(5);
  CharacterGroup& g = PlayerGroupAt(*game, Middle(*game), 1);
  SetPlayerCampByForce(*game);  // no tents: nothing
  EXPECT_FALSE(HasPlayerEncampment(game->world));
  g.itemsInInventory.emplace_back(ItemId::SurvivalTents);
  game->world.Cell(Middle(*game))->isForest = true;
  SetPlayerCampByForce(*game);
  EXPECT_FALSE(HasPlayerEncampment(game->world));
  game->world.Cell(Middle(*game))->isForest = false;
  SetPlayerCampByForce(*game);
  ASSERT_TRUE(HasPlayerEncampment(game->world));
  EXPECT_TRUE(g.itemsInInventory.empty());
  EXPECT_TRUE(game->world.Cell(Middle(*game))->isLocation);
  // A new camp has no walls, so its defence is worked out as zero.
  EXPECT_EQ(GetPlayerEncampment(game->world)->currentDefensePoints, 0);
  const auto& held = game->world.heldTileWrites;
  EXPECT_NE(std::find(held.begin(), held.end(), game->world.Cell(Middle(*game))->numberInGrid), held.end())
      << "the camp's cell goes to the save";
}

// A wiped out group stays in the list for a while with its items, so the search has to test
// isCharacterGroupActive and not just look for the tents.
TEST(Jobs, TheTentsOfAGroupLeavingTheMapFoundNoCamp) {
  auto game = BareMap(5);
  const engine::HexPoint there = game->world.grid.Neighbours(Middle(*game)).points[0];
  CharacterGroup& gone = PlayerGroupAt(*game, Middle(*game), 1);
  CharacterGroup& alive = PlayerGroupAt(*game, there, 1);
  gone.itemsInInventory.emplace_back(ItemId::SurvivalTents);
  alive.itemsInInventory.emplace_back(ItemId::SurvivalTents);
  EXPECT_EQ(GetPlayerGroupWithCampItem(game->world), &gone);  // the first in the list
  gone.isCharacterGroupActive = false;                        // wiped out, its token still fading
  EXPECT_EQ(GetPlayerGroupWithCampItem(game->world), &alive);
}

}  // namespace

namespace {

TEST(ExploringFinds, ASuccessfulLootRollFindsAnItemOfTheAreaAndTheLooterLearns) {
  auto game = BareMap(5);
  const engine::HexPoint cell = Middle(*game);
  game->world.Cell(cell)->isLocation = true;
  Location& town = game->world.listOfLocations.Add();
  town.myHexPoint = cell;
  town.typeOfLocation = LocationKind::Town;
  CharacterGroup& g = PlayerGroupAt(*game, cell, 1);
  CharacterStats& looter = g.listOfCharacters[0];
  // Strong enough that every roll of 0..99 finds something.
  looter.baseStrength = looter.baseSpeed = looter.baseFocus = looter.baseEndurance = 60;
  // High values in all five attributes and four sound limbs take luck out of the test, so a single
  // call is enough.
  looter.baseIntelligence = 60;
  looter.hasLeftArm = looter.hasRightArm = looter.hasLeftLeg = looter.hasRightLeg = true;
  looter.currentJob = Job::Exploring;
  looter.typeOfLocationExploring = static_cast<int>(LocationKind::Town);
  looter.currentLocationZoneExploring = 0;
  looter.xpFactor = 1000;
  const CharacterStats twin = looter;                              // a copy: the list may move as it grows
  // Growing the list can move its members, after which looter may no longer refer to one. That is
  // why the experience is read through g.listOfCharacters[0] further down. The copies also have
  // the exploring job, but only index 0 is passed to the call.
  for (int i = 0; i < 3; ++i) g.listOfCharacters.push_back(twin);  // room in the inventory

  TurnWorkFlags flags;
  ExploreLocationArea(*game, g, 0, flags);
  EXPECT_TRUE(flags.itemFound);
  ASSERT_EQ(g.itemsInInventory.size(), 1u);
  EXPECT_EQ(g.listOfCharacters[0].xp, 3);
}

// Founding a camp changes its cell, and locationPosition is that cell's number in the grid. Unless
// it is put in heldTileWrites, the save would miss the change.
TEST(CampTile, ANewCampsCellGoesWithTheNextSave) {
  auto game = BareMap(5);
  const Location& camp = CampAtMiddle(*game);
  const auto& held = game->world.heldTileWrites;
  EXPECT_NE(std::find(held.begin(), held.end(), camp.locationPosition), held.end());
}

}  // namespace
