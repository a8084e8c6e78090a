/*
 * Builds whole maps with BuildGrid and checks what came out. The parameterised test runs many
 * seeds for each of four sizes and hands every map to ExpectSoundMap, whose checks hold whatever
 * was rolled: exact numbers where the count is fixed, upper bounds where a try may fail. The
 * remaining tests pin single facts: spacing, sizes out of range, the camp countdown and how the
 * border is split into runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "model/game_manager.h"
#include "rules/world/map_build.h"
#include "rules/world/sites.h"
#include "texts/hud/camp_countdown.h"

namespace {

using engine::HexPoint;

constexpr int kSeedsPerSize = 200;

int CountKind(const MapGenerator& world, LocationKind kind) {
  return static_cast<int>(std::count_if(world.listOfLocations.begin(), world.listOfLocations.end(),
                                        [kind](const Location& l) { return l.typeOfLocation == kind; }));
}

int CountKind(const MapGenerator& world, TempLocationKind kind) {
  return static_cast<int>(
      std::count_if(world.listOfTempLocations.begin(), world.listOfTempLocations.end(),
                    [kind](const TempLocation& l) { return l.typeOfTempLocation == kind; }));
}

// Keeps the order of listOfLocations, so comparing the result with a list checks the order of the
// places as well as their levels.
std::vector<int> Levels(const MapGenerator& world, LocationKind kind) {
  std::vector<int> levels;
  for (const Location& l : world.listOfLocations) {
    if (l.typeOfLocation == kind) levels.push_back(l.encampmentLevel);
  }
  return levels;
}

// With no locations at all it returns 1 << 20, far beyond any distance on these maps, so a
// "further than" check then passes.
int NearestLocation(const MapGenerator& world, HexPoint p) {
  int nearest = 1 << 20;
  for (const Location& l : world.listOfLocations)
    nearest = std::min(nearest, engine::HexDistance(p, l.myHexPoint));
  return nearest;
}

// Everything a map of this size must hold, whatever the dice said.
void ExpectSoundMap(const GameManager& game, int mapSize, std::uint64_t seed) {
  SCOPED_TRACE(testing::Message() << "map size " << mapSize << ", seed " << seed);
  const MapGenerator& world = game.world;
  const MapCounts counts = CountsForMapSize(mapSize);
  // A hexagon with n cells on a side has 3n(n - 1) + 1 cells: 18 gives 919, 25 gives 1801, 35
  // gives 3571 and 45 gives 5941.
  constexpr std::array<int, 4> kCells{919, 1801, 3571, 5941};
  // ASSERT leaves just this helper, not the test that called it, which is why the seed loop looks
  // at HasFailure afterwards.
  ASSERT_EQ(world.CellCount(), kCells[static_cast<std::size_t>(mapSize)]);
  ASSERT_EQ(world.width, counts.side);

  EXPECT_EQ(CountKind(world, LocationKind::City), 1);
  // An upper bound, because a main road that is too short gets no gas station.
  EXPECT_LE(CountKind(world, LocationKind::GasStation), 3);
  const std::vector<int> towns{0, 1, 2, 2, 0};
  // The expected levels are the first counts.towns entries, so three towns would be 0, 1, 2. The
  // list has five entries and counts.towns must not exceed that, or the range would run past its
  // end.
  EXPECT_EQ(Levels(world, LocationKind::Town), std::vector<int>(towns.begin(), towns.begin() + counts.towns));
  for (const LocationKind single : {LocationKind::ResearchCenter, LocationKind::MilitaryBase,
                                    LocationKind::PowerPlant, LocationKind::Prison, LocationKind::Airport}) {
    EXPECT_EQ(CountKind(world, single), 1);
  }
  EXPECT_EQ(Levels(world, LocationKind::IndustrialFactory),
            (mapSize == 0 ? std::vector<int>{0} : std::vector<int>{0, 1}));
  EXPECT_EQ(CountKind(world, TempLocationKind::Shack), counts.shacks);
  EXPECT_EQ(CountKind(world, TempLocationKind::SatelliteArray), 3);
  EXPECT_EQ(CountKind(world, TempLocationKind::MilitaryVehicle), 3);
  EXPECT_LE(CountKind(world, TempLocationKind::TinyTown), counts.tinyTownTries);
  // The 6 is three satellite arrays plus three military vehicles. With the shacks and tiny towns
  // added, the sum leaves no room for a temporary place of another kind on a new map.
  EXPECT_EQ(world.listOfTempLocations.size(),
            static_cast<std::size_t>(counts.shacks + 6) + CountKind(world, TempLocationKind::TinyTown));
  EXPECT_LE(world.listOfUsableCars.size(), static_cast<std::size_t>(counts.carTries));

  // No two places share a cell, and each cell knows what stands on it.
  std::set<int> placeCells;
  // Remembers the kind on each cell for the car loop further down, which allows a car to share a
  // cell with one kind alone.
  std::map<int, TempLocationKind> tempCells;
  for (const Location& l : world.listOfLocations) {
    EXPECT_TRUE(placeCells.insert(l.locationPosition).second) << "cell " << l.locationPosition;
    EXPECT_EQ(world.grid.IndexOf(l.myHexPoint), l.locationPosition);
    const WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(l.locationPosition)];
    EXPECT_TRUE(cell.isLocation && cell.isRoad && cell.isWalkable);
    EXPECT_EQ(cell.roadPiece, 23);
  }
  for (const TempLocation& t : world.listOfTempLocations) {
    // Goes into the same set as the locations, so a temporary place on a location's cell fails
    // here, as do two temporary places on one cell.
    EXPECT_TRUE(placeCells.insert(t.locationPosition).second) << "cell " << t.locationPosition;
    tempCells[t.locationPosition] = t.typeOfTempLocation;
    EXPECT_EQ(world.grid.IndexOf(t.myHexPoint), t.locationPosition);
    const WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(t.locationPosition)];
    EXPECT_TRUE(cell.isTempLocation && cell.isWalkable);
    if (t.typeOfTempLocation == TempLocationKind::TinyTown) {
      EXPECT_GT(NearestLocation(world, t.myHexPoint), 3);
      EXPECT_TRUE(cell.isRoad && !cell.isRoadEnd);
      // Pieces 0, 1 and 2 are the three straight ones, so a tiny town never stands on a bend or a
      // crossing.
      EXPECT_TRUE(cell.roadPiece >= 0 && cell.roadPiece <= 2);
    }
  }
  std::set<int> carCells;
  for (const CarScript& car : world.listOfUsableCars) {
    EXPECT_TRUE(carCells.insert(car.locationPosition).second) << "cell " << car.locationPosition;
    // The last tiny town is looked for after the cars and does not look at them.
    if (tempCells.contains(car.locationPosition)) {
      EXPECT_EQ(tempCells[car.locationPosition], TempLocationKind::TinyTown);
    }
    const WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(car.locationPosition)];
    EXPECT_TRUE(cell.isRoad && !cell.isRoadEnd && !cell.isForest && cell.isWalkable);
    // More than 1 means that no car stands on a place or on a cell next to one.
    EXPECT_GT(NearestLocation(world, car.myHexPoint), 1);
    EXPECT_TRUE(car.carID >= 0 && car.carID < kCarIdCount);
  }

  // The roads: every listed cell is road, every end is a listed border cell.
  EXPECT_LE(world.listOfRoadsEnds.size(), 3u);
  for (const int r : world.listOfRoads) EXPECT_TRUE(world.cells[static_cast<std::size_t>(r)].isRoad);
  for (const int e : world.listOfRoadsEnds) {
    EXPECT_TRUE(world.cells[static_cast<std::size_t>(e)].isRoadEnd);
    // An end has to appear in listOfRoads as well; the flag on the cell alone is not enough.
    EXPECT_NE(std::find(world.listOfRoads.begin(), world.listOfRoads.end(), e), world.listOfRoads.end());
    EXPECT_NE(
        std::find(world.allEndPointsLocationNumbers.begin(), world.allEndPointsLocationNumbers.end(), e),
        world.allEndPointsLocationNumbers.end());
  }

  // Stones never stand on the border.
  for (const int b : world.allEndPointsLocationNumbers) {
    EXPECT_FALSE(world.cells[static_cast<std::size_t>(b)].isMountain) << "cell " << b;
  }

  // The first group on the middle cell, which is never a mountain.
  const WalkableNodeCell& middle = world.cells[static_cast<std::size_t>(world.MiddleCellIndex())];
  EXPECT_FALSE(middle.isMountain);
  EXPECT_TRUE(middle.isOccupied);
  ASSERT_EQ(world.listOfCharacterGroups.size(), 1u);
  EXPECT_EQ(world.listOfCharacterGroups[0].currentPositionCell, middle.myHexPoint);
  EXPECT_EQ(world.listOfCharacterGroups[0].actionPoints, 2);
  EXPECT_TRUE(game.ui.selectedGroup.IsNone());
  EXPECT_EQ(world.turnCounter, 1);
}

class NewMapOfEachSize : public testing::TestWithParam<int> {};

TEST_P(NewMapOfEachSize, HoldsItsCountsAndGivesEveryPlaceACellOfItsOwn) {
  const int mapSize = GetParam();
  // Seeds run from 1 to kSeedsPerSize inclusive, 800 maps over the four sizes if none fails.
  for (std::uint64_t seed = 1; seed <= kSeedsPerSize; ++seed) {
    auto game = std::make_unique<GameManager>();
    game->random.Seed(seed);
    game->settings.mapSize = mapSize;
    BuildGrid(*game);
    ExpectSoundMap(*game, mapSize, seed);
    // Stops at the first bad map, so the output names one seed to replay instead of repeating the
    // same failure for those after it.
    if (testing::Test::HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(MapSizes, NewMapOfEachSize, testing::Values(0, 1, 2, 3));

TEST(NewMap, SmallestMapSpacesPlacesCloser) {
  GameManager game;
  game.settings.mapSize = 0;
  BuildGrid(game);
  EXPECT_EQ(game.world.minDistanceFromLocationsOnSpawn, 3);
  EXPECT_EQ(game.world.minDistanceFromTempLocationsOnSpawn, 2);
  // The middle of 919 cells numbered from 0: (919 - 1) / 2 = 459.
  EXPECT_EQ(game.world.MiddleCellIndex(), 459);

  GameManager large;
  large.settings.mapSize = 3;
  BuildGrid(large);
  EXPECT_EQ(large.world.minDistanceFromLocationsOnSpawn, 6);
  EXPECT_EQ(large.world.minDistanceFromTempLocationsOnSpawn, 4);
}

TEST(NewMap, SizeOutOfRangeCountsAsTheNearestSize) {
  EXPECT_EQ(CountsForMapSize(-2).carTries, 15);
  EXPECT_EQ(CountsForMapSize(7).towns, 5);
  GameManager game;
  game.settings.mapSize = 9;
  // The size 9 has no side length of its own here: the grid keeps the width of 25 and so gets 1801
  // cells, while the five towns come from the counts of the largest size. The two figures checked
  // below therefore belong to different map sizes.
  game.world.width = 25;  // kept from before
  BuildGrid(game);
  EXPECT_EQ(game.world.CellCount(), 1801);
  EXPECT_EQ(Levels(game.world, LocationKind::Town), (std::vector<int>{0, 1, 2, 2, 0}));
}

TEST(NewMap, ShowsTheCampCountdownOnlyWhenTheCampIsForced) {
  for (const bool forced : {false, true}) {
    GameManager game;
    game.settings.mapSize = 0;
    game.settings.forcePlayerSetEncampment = forced;
    game.ui.campCountdownTurnsLeft = 0;  // the build must not rely on the label's old figure
    BuildGrid(game);
    EXPECT_EQ(game.ui.isCampCountdownShown, forced);
    if (forced) {
      EXPECT_EQ(CampCountdownLine(game.language(), game.ui.campCountdownTurnsLeft),
                "The encampment will be built in: 10 Turns");
    }
  }
}

TEST(Terrain, BorderRunsOfTheSmallestMap) {
  GameManager game;
  game.settings.mapSize = 0;
  BuildGrid(game);
  const MapGenerator& world = game.world;
  std::vector<std::size_t> sizes;
  for (const auto& run : world.allEndPointsLocationNumbersParts) sizes.push_back(run.size());
  // The runs add up to 102, which is 6 * 17, the whole ring at distance 17 from the middle. A full
  // side with both corners has 18 cells, so the shorter runs leave out corners that another run
  // already holds.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{18, 17, 17, 18, 16, 16}));
  const std::set<int> all(world.allEndPointsLocationNumbers.begin(), world.allEndPointsLocationNumbers.end());
  // The set and the list have the same size, so no border cell is listed twice.
  EXPECT_EQ(all.size(), 102u);
  EXPECT_EQ(world.allEndPointsLocationNumbers.size(), 102u);
  for (const int i : all) {
    EXPECT_EQ(engine::HexDistance(world.grid.PointAt(i), world.grid.Middle()), 17) << i;
  }
  const auto in = [&world](int run, int cell) {
    const auto& r = world.allEndPointsLocationNumbersParts[static_cast<std::size_t>(run)];
    return std::find(r.begin(), r.end(), cell) != r.end();
  };
  // Cells where runs meet belong to one run: cell 0 is in run 0 and not in run 3, and 919 - 18 =
  // 901 is in run 5 and not in run 1. Adding a corner to both of its runs would break the total of
  // 102.
  EXPECT_TRUE(in(0, 0));
  EXPECT_FALSE(in(3, 0));
  EXPECT_TRUE(in(3, 18));
  EXPECT_TRUE(in(5, 919 - 18));
  EXPECT_FALSE(in(1, 919 - 18));
  EXPECT_TRUE(in(1, 918));
}

}  // namespace
