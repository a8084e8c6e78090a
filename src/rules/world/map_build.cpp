/*
 * Builds a new world in a fixed order from the chosen map size. The size gives the side and the
 * number of attempts for each kind of place; cells come first, then terrain, city, places, roads
 * and roadside finds. The first group and the hordes follow, and only then are the intro, the
 * sight refresh and the camp countdown set, since these read the finished world.
 */
#include "rules/world/map_build.h"

#include <algorithm>
#include <array>

#include "engine/log/log.h"
#include "model/game_manager.h"
#include "rules/world/intro_cover.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/road_pieces.h"
#include "rules/world/roads.h"
#include "rules/world/sites.h"
#include "rules/world/terrain.h"

namespace {

constexpr int kArrays = 3;
constexpr int kFirstTinyTowns = 5;
constexpr int kFirstCars = 15;
constexpr int kSmallMapLocationSpacing = 3;
constexpr int kSmallMapTempSpacing = 2;

// The town numbers in the order they are placed; the largest maps repeat names.
constexpr std::array<int, 5> kTownNumbers{0, 1, 2, 2, 0};

// A cell's position in the vector, its numberInGrid and its grid index are the same number, and
// other rules look cells up by it. Assigning fresh cells discards whatever an earlier map held.
void MakeCells(MapGenerator& world) {
  world.grid = engine::HexGrid(world.width);
  world.cells.assign(static_cast<std::size_t>(world.grid.Count()), WalkableNodeCell{});
  for (int i = 0; i < world.grid.Count(); ++i) {
    WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(i)];
    cell.myHexPoint = world.grid.PointAt(i);
    cell.numberInGrid = i;
  }
  engine::log::Info("Number of Tiles:{}", world.CellCount());
}

void PlaceSites(GameManager& game, const MapCounts& counts) {
  // The largest map has five towns, exactly the length of the number table; a higher count would
  // read past its end.
  for (int t = 0; t < counts.towns; ++t) GenerateTown(game, kTownNumbers[static_cast<std::size_t>(t)]);
  GenerateResearchCenter(game);
  GenerateMilitaryBase(game);
  GeneratePowerPlant(game);
  GeneratePrison(game);
  GenerateAirport(game);
  for (int f = 0; f < counts.factories; ++f) GenerateIndustrialFactory(game, f);
  for (int s = 0; s < counts.shacks; ++s) GenerateAbandonedShack(game);
  for (int a = 0; a < kArrays; ++a) GenerateAbandonedArraySats(game);
  GenerateDestroyedMilitaryVehicle(game, 0);
  GenerateDestroyedMilitaryVehicle(game, 1);
  GenerateDestroyedMilitaryVehicle(game, 2);
}

// Most tiny towns, then most cars, then one more tiny town that the cars may now crowd out.
void PlaceRoadside(GameManager& game, const MapCounts& counts) {
  // One try is held back for after the first cars. With 9 tries, 8 run here and 1 later; on the
  // smallest map 5 run here and 1 later.
  for (int t = 0; t < counts.tinyTownTries - 1; ++t) GenerateTinyTown(game);
  for (int c = 0; c < kFirstCars; ++c) GenerateUsableCar(game);
  GenerateTinyTown(game);
  // The smallest map has 15 car tries, all used above, so this loop does nothing there.
  for (int c = kFirstCars; c < counts.carTries; ++c) GenerateUsableCar(game);
}

}  // namespace

void ShowCampCountdown(GameManager& game) {
  const bool hasCamp = HasPlayerBuiltAnEncampment(game.world);
  if (!hasCamp && game.world.turnCounter <= kLastTurnBeforeForcedCamp &&
      game.settings.forcePlayerSetEncampment) {
    game.ui.isCampCountdownShown = true;
    // The current turn is counted in: turn 3 shows 8 turns left and turn 10 shows 1. From turn 11
    // on nothing is set.
    game.ui.campCountdownTurnsLeft = kLastTurnBeforeForcedCamp + 1 - game.world.turnCounter;
  }
}

MapCounts CountsForMapSize(int mapSize) {
  const int size = std::clamp(mapSize, 0, 3);
  constexpr std::array<int, 4> kTowns{1, 3, 4, 5};
  constexpr std::array<int, 4> kCarTries{15, 22, 26, 30};
  const auto at = static_cast<std::size_t>(size);
  return {.side = engine::kMapSides[at],
          .towns = kTowns[at],
          .factories = size >= 1 ? 2 : 1,
          .shacks = size >= 1 ? 4 : 2,
          .tinyTownTries = size >= 1 ? kFirstTinyTowns + 3 + 1 : kFirstTinyTowns + 1,
          .carTries = kCarTries[at]};
}

void BuildGrid(GameManager& game, const FirstHordes& spawnFirstHordes) {
  MapGenerator& world = game.world;
  const int mapSize = game.settings.mapSize;
  const MapCounts counts = CountsForMapSize(mapSize);
  // The counts are clamped but the width is not: size 7 gets the counts of size 3 and keeps the
  // width it already has.
  if (mapSize >= 0 && mapSize <= 3) world.width = counts.side;
  // A size out of range keeps the side already set, if there is a usable one.
  if (world.width < engine::kMapSides[0]) world.width = counts.side;
  // Must come before the places are generated. Other sizes use the distances already stored in the
  // world.
  if (mapSize == 0) {
    world.minDistanceFromLocationsOnSpawn = kSmallMapLocationSpacing;
    world.minDistanceFromTempLocationsOnSpawn = kSmallMapTempSpacing;
  }
  MakeCells(world);
  SetLayerOrder(world);
  GenerateBaseGrassland(world, game.random);
  GenerateCities(world, game.random);
  PlaceSites(game, counts);
  SetRoadTiles(world);
  PlaceRoadside(game, counts);
  InsertFirstPlayerCharacterGroup(game, world.MiddleCellIndex());
  // The default argument is an empty function, and calling that would throw.
  if (spawnFirstHordes) spawnFirstHordes(game);
  SetInitialBlackFade(game);
  // Needs the first group and the hordes in the world: light spreads only from player groups, and
  // hordes are shown only if they already stand there.
  SetLineOfSightForPlayerGroups(game);
  ShowCampCountdown(game);
}
