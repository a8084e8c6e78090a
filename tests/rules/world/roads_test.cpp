/*
 * Lays roads on bare maps and checks the cells they take, where they end and where a gas station
 * appears. Most tests use one straight road from the border, so the expected cells can be counted
 * by hand from the coordinates. The last test runs GenerateCities over many seeds and checks the
 * city's distance from the middle and the border runs its main roads start from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/world/roads.h"
#include "world_fixture.h"

namespace {

using engine::HexPoint;

// Gives the index of the border run that holds the cell, or -1 for a cell in none of them.
int RunOf(const MapGenerator& world, int cell) {
  for (std::size_t r = 0; r < world.allEndPointsLocationNumbersParts.size(); ++r) {
    const auto& run = world.allEndPointsLocationNumbersParts[r];
    if (std::find(run.begin(), run.end(), cell) != run.end()) return static_cast<int>(r);
  }
  return -1;
}

// The pointers lead into world.listOfLocations, so use them before that list changes.
std::vector<const Location*> GasStations(const MapGenerator& world) {
  std::vector<const Location*> stations;
  for (const Location& l : world.listOfLocations) {
    if (l.typeOfLocation == LocationKind::GasStation) stations.push_back(&l);
  }
  return stations;
}

// On the side-18 map, (0, -17) is on the bottom row; a road north-east from it is one straight line.
constexpr HexPoint kBorderStart{0, -17};

TEST(Roads, LongMainRoadGetsAGasStationBesideItsSixthPoint) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    auto game = BareMap(18, seed);
    MapGenerator& world = game->world;
    BuildRoadFromToAndInsertGasStation(world, game->random, world.grid.IndexOf(kBorderStart), {0, -5});
    // From (0, -17) to (0, -5) is 12 steps and 13 points; without the goal that leaves 12 cells.
    EXPECT_EQ(world.listOfRoads.size(), 12u);  // the goal is not laid
    EXPECT_EQ(world.listOfRoadsEnds, std::vector<int>{world.grid.IndexOf(kBorderStart)});
    EXPECT_TRUE(world.Cell(kBorderStart)->isRoadEnd);
    const auto stations = GasStations(world);
    ASSERT_EQ(stations.size(), 1u);
    // The sixth point, counting the start as the first, is (0, -12). The station stands on a
    // neighbour picked at random, so the distance is checked and not the cell.
    EXPECT_EQ(engine::HexDistance(stations[0]->myHexPoint, {0, -12}), 1);
    const WalkableNodeCell& cell = *world.Cell(stations[0]->myHexPoint);
    EXPECT_TRUE(cell.isLocation && cell.isRoad);
    EXPECT_EQ(cell.roadPiece, 23);
  }
}

TEST(Roads, ShortMainRoadGetsNoGasStation) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  // One step shorter than the road above: 11 cells are laid instead of 12, and that is already too
  // short for a station.
  BuildRoadFromToAndInsertGasStation(world, game->random, world.grid.IndexOf(kBorderStart), {0, -6});
  EXPECT_EQ(world.listOfRoads.size(), 11u);
  EXPECT_TRUE(GasStations(world).empty());
}

TEST(Roads, RoadStopsWhereItTouchesAnotherRoad) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  // Sets the flag without adding the cell to listOfRoads, so the list below counts just the new
  // road: seven cells from (0, -17) to (0, -11), the first point that touches this one.
  world.Cell({1, -11})->isRoad = true;  // east of the seventh point
  BuildRoadFromToAndInsertGasStation(world, game->random, world.grid.IndexOf(kBorderStart), {0, -5});
  ASSERT_EQ(world.listOfRoads.size(), 7u);
  EXPECT_EQ(world.listOfRoads.back(), world.grid.IndexOf({0, -11}));
  EXPECT_FALSE(world.Cell({0, -10})->isRoad);
  EXPECT_EQ(world.listOfRoadsEnds.size(), 1u);
  EXPECT_EQ(GasStations(world).size(), 1u);  // the whole path was long enough
}

TEST(Roads, GasStationTakesThePathCellWhenEveryNeighbourIsRoad) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  const HexPoint p{4, 4};
  for (const HexPoint n : world.grid.Neighbours(p)) world.Cell(n)->isRoad = true;
  EXPECT_EQ(GetPointNeighbourPointNotRoad(world, game->random, p), p);
  // With a single neighbour free, the random choice has one possible result.
  world.Cell({5, 4})->isRoad = false;
  EXPECT_EQ(GetPointNeighbourPointNotRoad(world, game->random, p), (HexPoint{5, 4}));
}

TEST(Roads, RoadWithNoPathIsSkipped) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  const HexPoint goal{0, -5};
  // Closes every cell around the goal, so no path can reach it. Neither call may then leave
  // anything behind: no road cells, no end mark at the start and no gas station.
  for (const HexPoint n : world.grid.Neighbours(goal)) {
    world.Cell(n)->isMountain = true;
    world.Cell(n)->isWalkable = false;
  }
  BuildRoadFromToAndInsertGasStation(world, game->random, world.grid.IndexOf(kBorderStart), goal);
  PutRoadFromTo(world, {3, -3}, goal);
  EXPECT_TRUE(world.listOfRoads.empty());
  EXPECT_TRUE(world.listOfRoadsEnds.empty());
  EXPECT_FALSE(world.Cell(kBorderStart)->isRoadEnd);
  EXPECT_TRUE(world.listOfLocations.empty());
}

TEST(Roads, NearestRoadIsTheShortestWalkAndTheEarliestOnATie) {
  auto game = BareMap(18);
  MapGenerator& world = game->world;
  const HexPoint from{0, 0};
  // Two cells three steps away and one two steps away behind a wall of stone.
  const HexPoint first{3, 0};
  const HexPoint second{-3, 0};
  const HexPoint walledOff{0, 2};
  for (const HexPoint p : {first, second, walledOff}) world.listOfRoads.push_back(world.grid.IndexOf(p));
  // Walling in the nearest cell tells walking distance from straight distance: by straight
  // distance it would win with 2 against 3.
  for (const HexPoint n : world.grid.Neighbours(walledOff)) {
    world.Cell(n)->isWalkable = false;
  }
  EXPECT_EQ(GetNearestRoadPointOf(world, from), first);
  // Both cells are three steps away, so swapping their order in the list changes the answer.
  std::swap(world.listOfRoads[0], world.listOfRoads[1]);
  EXPECT_EQ(GetNearestRoadPointOf(world, from), second);
  // With nothing reachable, the first road cell.
  for (const HexPoint n : world.grid.Neighbours(from)) world.Cell(n)->isWalkable = false;
  EXPECT_EQ(GetNearestRoadPointOf(world, from), second);
}

TEST(Roads, CityStandsInTheRingAndTheMainRoadsComeFromAlternateSides) {
  const std::set<std::set<int>> kSideSets{{0, 4, 5}, {1, 2, 3}};
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    auto game = BareMap(25, seed);
    MapGenerator& world = game->world;
    GenerateCities(world, game->random);
    ASSERT_FALSE(world.possiblePointsToSpawnCity.empty());
    for (const HexPoint p : world.possiblePointsToSpawnCity) {
      // The border of this map is 24 steps from the middle, so the ring keeps the city away from
      // both the middle and the edge.
      const int d = engine::HexDistance(p, {0, 0});
      EXPECT_TRUE(d >= 6 && d <= 20) << d;
    }
    ASSERT_GE(world.listOfLocations.size(), 1u);
    const Location& city = world.listOfLocations[0];
    EXPECT_EQ(city.typeOfLocation, LocationKind::City);
    EXPECT_EQ(world.Cell(city.myHexPoint)->roadPiece, 23);
    // The roads lead to the city but its own cell is not listed as road, because the goal of a
    // road is not laid.
    EXPECT_EQ(std::count(world.listOfRoads.begin(), world.listOfRoads.end(), city.locationPosition), 0);
    ASSERT_EQ(world.listOfRoadsEnds.size(), 3u);
    std::set<int> runs;
    for (const int end : world.listOfRoadsEnds) runs.insert(RunOf(world, end));
    // Each of the three ends must lie in a different run: two ends in one run would leave a set of
    // two, which matches neither entry of kSideSets.
    EXPECT_TRUE(kSideSets.contains(runs)) << "seed " << seed;
  }
}

}  // namespace
