/*
 * Runs the generators that put towns, prisons, wrecks, tiny towns and cars on a bare map, and
 * checks where they land. Each test sets by hand what a generator reads: the cell flags,
 * world.listOfRoads and the candidate cells in world.possiblePointsToSpawnCity. The generators
 * choose at random, so a test either leaves one legal cell, repeats over several seeds, or checks
 * a rule that holds for every choice. A place exists both as a list entry and as a flag on its
 * cell, and the two have to agree.
 */
#include <gtest/gtest.h>

#include "rules/world/road_pieces.h"
#include "rules/world/sites.h"
#include "world_fixture.h"

namespace {

using engine::HexPoint;

// Writes the list entry and the cell flags together, as code that looks at one would otherwise
// miss the place. The cell is marked as road but not added to listOfRoads, so a test that needs a
// road to join pushes the index itself. The point must lie on the map.
Location& AddLocation(MapGenerator& world, HexPoint p, LocationKind kind) {
  Location& place = world.listOfLocations.Add();
  place.myHexPoint = p;
  place.locationPosition = world.grid.IndexOf(p);
  place.typeOfLocation = kind;
  world.Cell(p)->isLocation = true;
  world.Cell(p)->isRoad = true;
  return place;
}

// Sets both flags, since isMountain alone would leave a cell that still counts as walkable.
void MakeMountain(MapGenerator& world, HexPoint p) {
  world.Cell(p)->isMountain = true;
  world.Cell(p)->isWalkable = false;
}

TEST(PointTests, DistanceToPlacesCountsItsOwnBound) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  // Without a single place the answer is no, however large the distance.
  EXPECT_FALSE(IsPointInDistanceFromOtherLocation(world, {0, 0}, 100));
  EXPECT_FALSE(HasAnyLocation(world, {0, 0}));
  AddLocation(world, {6, 0}, LocationKind::Town);
  // The bound is included: (0, 0) is exactly six steps from the town and counts, (-1, 0) is seven
  // steps away and does not. With a bound of 0 just the town's own cell is left.
  EXPECT_TRUE(IsPointInDistanceFromOtherLocation(world, {0, 0}, 6));
  EXPECT_FALSE(IsPointInDistanceFromOtherLocation(world, {-1, 0}, 6));
  EXPECT_FALSE(IsPointInDistanceFromOtherLocation(world, {5, 0}, 0));
  EXPECT_TRUE(IsPointInDistanceFromOtherLocation(world, {6, 0}, 0));
  EXPECT_TRUE(HasAnyLocation(world, {6, 0}));
  // Places and temporary places are kept apart, so a town does not answer for the second kind.
  EXPECT_FALSE(HasAnyTempLocation(world, {6, 0}));
}

TEST(PointTests, SitePointFallsBackToTheSelectedGroup) {
  auto game = BareMap(18);
  CharacterGroup& group = game->world.listOfCharacterGroups.HandOut();
  group.currentPositionCell = {2, 3};
  game->ui.selectedGroup = group.Handle();
  // There is no city yet, so the point is the cell of the selected group.
  EXPECT_EQ(GetCityPoint(*game), (HexPoint{2, 3}));
  AddLocation(game->world, {-4, 1}, LocationKind::MilitaryBase);
  EXPECT_EQ(GetMilitaryBasePoint(*game), (HexPoint{-4, 1}));
  // Each kind is looked up for itself: the base now has its own point, while the research center
  // still falls back to the group.
  EXPECT_EQ(GetResearchCenterPoint(*game), (HexPoint{2, 3}));
}

// Every ring cell lies near the city, so no candidate keeps the spacing.
TEST(RetryCap, SiteGivesUpTheSpacingButTakesAFreeCandidate) {
  // The choice is random, so ten seeds are tried. (0, 6) is taken by the city, which leaves (1, 6)
  // as the one possible result, right beside it.
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    auto game = BareMap(18, seed);
    MapGenerator& world = game->world;
    AddLocation(world, {0, 6}, LocationKind::City);
    world.listOfRoads.push_back(world.grid.IndexOf({0, 6}));
    world.possiblePointsToSpawnCity = {{0, 6}, {1, 6}};
    GenerateTown(*game, 1);
    ASSERT_EQ(world.listOfLocations.size(), 2u);
    EXPECT_EQ(world.listOfLocations[1].myHexPoint, (HexPoint{1, 6}));
    EXPECT_EQ(world.listOfLocations[1].encampmentLevel, 1);
  }
}

TEST(RetryCap, SiteWithNoFreeCandidateTakesAWalkableCellOfTheMap) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  const HexPoint city{0, 6};
  const HexPoint onlyFree{-5, -5};
  // Leaves two walkable cells, the city's and one far away, so the fallback over the whole map has
  // a single legal answer.
  for (const HexPoint p : world.grid.Points()) {
    if (p != city && p != onlyFree) MakeMountain(world, p);
  }
  AddLocation(world, city, LocationKind::City);
  world.listOfRoads.push_back(world.grid.IndexOf(city));
  // The one candidate is the city's own cell, so the candidates are used up before a site is
  // found.
  world.possiblePointsToSpawnCity = {city};
  GeneratePrison(*game);
  ASSERT_EQ(world.listOfLocations.size(), 2u);
  EXPECT_EQ(world.listOfLocations[1].myHexPoint, onlyFree);
  // No path joins it to the city's road, so no road is laid.
  EXPECT_TRUE(world.listOfRoads.size() == 1u);
}

TEST(RetryCap, ShackAndArrayKeepOffOtherPlaces) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  const HexPoint site{0, 8};
  AddLocation(world, site, LocationKind::Town);
  // With the town on the first candidate, two are free, but three places are made. At least one of
  // them has to find a cell outside this list.
  world.possiblePointsToSpawnCity = {site, {1, 8}, {0, 9}};
  GenerateAbandonedShack(*game);
  GenerateAbandonedArraySats(*game);
  GenerateAbandonedArraySats(*game);
  ASSERT_EQ(world.listOfTempLocations.size(), 3u);
  // Starts with the town's cell, so a failed insert reveals a place on the town as well as two
  // places on one cell.
  std::set<int> cells{world.grid.IndexOf(site)};
  for (const TempLocation& t : world.listOfTempLocations) {
    EXPECT_TRUE(cells.insert(t.locationPosition).second) << t.locationPosition;
    EXPECT_TRUE(world.cells[static_cast<std::size_t>(t.locationPosition)].isTempLocation);
  }
  EXPECT_EQ(world.listOfTempLocations[0].typeOfTempLocation, TempLocationKind::Shack);
  EXPECT_EQ(world.listOfTempLocations[1].typeOfTempLocation, TempLocationKind::SatelliteArray);
  EXPECT_EQ(world.listOfTempLocations[1].readyToBeLooted, 1);
  EXPECT_FALSE(world.listOfTempLocations[1].canBeLooted);
}

TEST(RetryCap, MilitaryVehicleNeverStandsOnAMountain) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    auto game = BareMap(18, seed);
    MapGenerator& world = game->world;
    const HexPoint city{0, 0};
    const HexPoint forest{2, -1};
    // Turns every possible cell except the city and one forest into a mountain. The forest is then
    // the one result allowed, for each seed, which also shows that forest is not ruled out.
    for (const HexPoint p : GetPossiblePointsToSpawnMilitaryVehicle(world, city)) {
      if (p != city && p != forest) MakeMountain(world, p);
    }
    world.Cell(forest)->isForest = true;
    AddLocation(world, city, LocationKind::City);
    GenerateDestroyedMilitaryVehicle(*game, 0);
    ASSERT_EQ(world.listOfTempLocations.size(), 1u);
    const TempLocation& vehicle = world.listOfTempLocations[0];
    EXPECT_EQ(vehicle.myHexPoint, forest);
    EXPECT_EQ(vehicle.typeOfTempLocation, TempLocationKind::MilitaryVehicle);
    EXPECT_EQ(vehicle.readyToBeLooted, 1);
  }
}

TEST(RoadsidePlaces, NothingIsPlacedWithoutAFittingRoadCell) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  // A road of bends only, and a road end.
  for (const HexPoint p : {HexPoint{0, 0}, HexPoint{1, 0}, HexPoint{1, 1}}) {
    world.Cell(p)->isRoad = true;
    world.Cell(p)->roadPiece = 7;
    world.listOfRoads.push_back(world.grid.IndexOf(p));
  }
  // Gives the cells further reasons to be refused, a road end and a forest. Both generators must
  // then place nothing instead of settling for a bad cell.
  world.Cell({1, 1})->isRoadEnd = true;
  world.Cell({0, 0})->isForest = true;
  AddLocation(world, {2, 0}, LocationKind::GasStation);
  GenerateTinyTown(*game);
  GenerateUsableCar(*game);
  EXPECT_TRUE(world.listOfTempLocations.empty());
  EXPECT_TRUE(world.listOfUsableCars.empty());
}

TEST(RoadsidePlaces, TinyTownTakesAStraightRoadAndKeepsItsPiece) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  for (const HexPoint p : {HexPoint{-1, 0}, HexPoint{0, 0}, HexPoint{1, 0}}) {
    world.Cell(p)->isRoad = true;
    world.listOfRoads.push_back(world.grid.IndexOf(p));
  }
  // Lists the middle cell a second time. A repeated entry must not lead to a second town.
  world.listOfRoads.push_back(world.listOfRoads[1]);
  // Needs the isRoad flags of all three cells, so it runs after the loop.
  SetRoadTiles(world);  // the middle cell is straight, the ends have one arm each
  GenerateTinyTown(*game);
  ASSERT_EQ(world.listOfTempLocations.size(), 1u);
  const TempLocation& town = world.listOfTempLocations[0];
  EXPECT_EQ(town.myHexPoint, (HexPoint{0, 0}));
  EXPECT_EQ(town.typeOfTempLocation, TempLocationKind::TinyTown);
  EXPECT_TRUE(town.canBeLooted);
  const WalkableNodeCell& cell = *world.Cell({0, 0});
  EXPECT_TRUE(cell.isRoad && cell.isTempLocation);
  // The piece worked out by SetRoadTiles is still there: the town is added to the road and does
  // not replace it.
  EXPECT_EQ(cell.roadPiece, 2);
  // A car keeps off the tiny town's cell.
  GenerateUsableCar(*game);
  for (const CarScript& car : world.listOfUsableCars) EXPECT_NE(car.myHexPoint, (HexPoint{0, 0}));
}

TEST(FirstGroup, StandsOnTheGivenCellWithTwoActionPoints) {
  auto game = BareMap(18);
  // 459 is a cell index. A hexagon of side 18 has 3 * 18 * 17 + 1 = 919 cells, numbered from 0, so
  // 459 is the middle one, (0, 0).
  InsertFirstPlayerCharacterGroup(*game, 459);
  ASSERT_EQ(game->world.listOfCharacterGroups.size(), 1u);
  const CharacterGroup& group = game->world.listOfCharacterGroups[0];
  EXPECT_EQ(group.currentPositionCell, (HexPoint{0, 0}));
  EXPECT_EQ(group.actionPoints, 2);
  EXPECT_TRUE(game->world.cells[459].isOccupied);
  // Inserting the group does not select it.
  EXPECT_TRUE(game->ui.selectedGroup.IsNone());
}

TEST(NewCars, OneInFourOfTheDrivableModelsRunsAndWrecksStayWrecks) {
  engine::Random random(7);
  int running = 0;
  constexpr int kCars = 400;
  for (int i = 0; i < kCars; ++i) {
    CarScript car;
    // i % 7 goes through the ids 0 to 6, the drivable models; the ids from 7 up are tested below
    // as wrecks.
    car.SetCarNumber(i % 7, true, random);
    EXPECT_EQ(car.maxFuel, car.Model().maxFuel);
    EXPECT_EQ(car.actionPoints, car.Model().movePoints);
    if (car.condition == 0) {
      EXPECT_EQ(car.fuelRemaining, 0);
      continue;
    }
    ++running;
    // Condition runs from 10 to 59 and fuel from 0 to 9, so a car that runs may still have an
    // empty tank.
    EXPECT_TRUE(car.condition >= 10 && car.condition < 60);
    EXPECT_TRUE(car.fuelRemaining >= 0 && car.fuelRemaining < 10);
  }
  // One in four of 400 is about 100. The limits of 50 and 200 leave wide room for chance but still
  // catch a wrong rate, and the fixed seed makes the run repeatable.
  EXPECT_GT(running, kCars / 8);
  EXPECT_LT(running, kCars / 2);
  for (int id = 7; id < kCarIdCount; ++id) {
    CarScript wreck;
    wreck.SetCarNumber(id, true, random);
    EXPECT_EQ(wreck.condition, 0);
    EXPECT_EQ(wreck.readyToBeLooted, kCarLootReady);
  }
}

}  // namespace
