/*
 * Picks a cell for a wreck, puts a temporary location on it and, for the rescue aircraft, brings
 * the evacuated group down there. A CrashRange carries the limits, ChooseCrashCell gathers the
 * cells that fit and draws one, and PlaceCrashSite marks the cell and saves the tile. The mayday
 * plane ends with a notification and a sound, while both evacuation crashes go through
 * CrashWithGroup, which also moves the group. When no cell can be found, these crash functions
 * return null and place nothing.
 */
#include "rules/events/crash_sites.h"

#include <vector>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/event_pools.h"
#include "rules/locations/jobs.h"
#include "rules/locations/temp_locations.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/upkeep.h"
#include "rules/turns/group_moves.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/sites.h"
#include "save/save_file.h"
#include "texts/notifications/notification_setters.h"

namespace {

constexpr int kMaydayOuterMargin = 5;
constexpr int kMaydayInner = 5;
constexpr int kEvacuationOuterMargin = 3;
constexpr int kEvacuationInner = 1;
constexpr int kLocationDistanceLess = 2;
constexpr int kLandedActionPoints = 2;

// The least a cell must meet in every round of the search: it exists and holds no place. Whether
// somebody occupies it matters only when a group has to land there.
bool IsFreeOfPlaces(const MapGenerator& world, engine::HexPoint p, const CrashRange& range) {
  const WalkableNodeCell* cell = world.Cell(p);
  if (!cell || cell->isLocation || HasAnyLocation(world, p) || HasAnyTempLocation(world, p)) return false;
  return !range.needsFreeCell || (!cell->isOccupied && !HasAnyCharacterGroup(world, p));
}

bool Passes(const MapGenerator& world, engine::HexPoint p, const CrashRange& range, bool withDistances) {
  if (!IsFreeOfPlaces(world, p, range)) return false;
  // The dereference relies on the test above having refused points without a cell, so that test
  // must stay first.
  const WalkableNodeCell& cell = *world.Cell(p);
  if (cell.isForest || cell.isMountain || cell.isRoad || cell.hasSupplyCrate) return false;
  if (!withDistances) return true;
  return !IsPointInDistanceFromOtherLocation(world, p, range.locationDistance) &&
         !IsPointInDistanceFromOtherTempLocation(world, p, range.tempLocationDistance);
}

TempLocation* CrashWithGroup(GameManager& game, engine::HexPoint from, TempLocationKind kind) {
  // The group is looked up on its departure cell before anything changes. If no player group is
  // found there, the wreck still comes down, but nobody is moved.
  CharacterGroup* group = ReturnCharacterGroupIn(game.world, from);
  const auto cell = ChooseCrashCell(game, EvacuationCrashRange(game));
  if (!cell) return nullptr;
  TempLocation& site = PlaceCrashSite(game, *cell, kind, 0);
  if (kind == TempLocationKind::ChopperCrash) {
    SetNotificationOnChopperCrash(game, site);
  } else {
    SetNotificationOnPlaneCrash(game, site);
  }
  if (group && group->IsPlayerGroup()) MoveEvacuatedGroupOnCrash(game, *group, *cell);
  return &site;
}

}  // namespace

CrashRange MaydayCrashRange(const GameManager& game) {
  // At width 30 the outer limit is 25 steps and the first 5 are excluded, so the wreck lies 6 to
  // 25 steps from the middle.
  return {.outerSteps = game.world.width - kMaydayOuterMargin,
          .innerSteps = kMaydayInner,
          .locationDistance = game.world.minDistanceFromLocationsOnSpawn - kLocationDistanceLess,
          .tempLocationDistance = 1};
}

CrashRange EvacuationCrashRange(const GameManager& game) {
  // This ring is wider than the mayday one at both ends: at width 30 it runs from 2 to 27 steps.
  return {.outerSteps = game.world.width - kEvacuationOuterMargin,
          .innerSteps = kEvacuationInner,
          .locationDistance = game.world.minDistanceFromLocationsOnSpawn - kLocationDistanceLess,
          .tempLocationDistance = 2,
          .needsFreeCell = true};
}

std::optional<engine::HexPoint> ChooseCrashCell(GameManager& game, const CrashRange& range) {
  const MapGenerator& world = game.world;
  if (world.cells.empty()) return std::nullopt;
  const engine::HexPoint centre = world.cells[static_cast<std::size_t>(world.MiddleCellIndex())].myHexPoint;
  std::vector<engine::HexPoint> ring;
  for (const engine::HexPoint p : CellsWithinSteps(world, centre, range.outerSteps)) {
    if (engine::HexDistance(p, centre) > range.innerSteps) ring.push_back(p);
  }
  // The first round applies the terrain and distance tests, the second the terrain tests alone.
  // The list is completed before the draw, so the order in which cells are visited favours none of
  // them.
  for (const bool withDistances : {true, false}) {
    std::vector<engine::HexPoint> passing;
    for (const engine::HexPoint p : ring) {
      if (Passes(world, p, range, withDistances)) passing.push_back(p);
    }
    if (!passing.empty()) return game.random.Pick(passing);
  }
  // As a last resort forest, mountain, road and crate cells are accepted too. Cells with places
  // stay refused, and so do occupied ones when a group must land.
  std::vector<engine::HexPoint> free;
  for (const engine::HexPoint p : ring) {
    if (IsFreeOfPlaces(world, p, range)) free.push_back(p);
  }
  if (free.empty()) return std::nullopt;
  return game.random.Pick(free);
}

// The cell must be on the map, since its node is dereferenced without a test; ChooseCrashCell
// returns only such cells.
TempLocation& PlaceCrashSite(GameManager& game, engine::HexPoint cell, TempLocationKind kind, int state) {
  MapGenerator& world = game.world;
  TempLocation& site = world.listOfTempLocations.Add();
  site.myHexPoint = cell;
  site.readyToBeLooted = state;
  SetTypeOfTempLocation(site, kind, game.random);
  site.locationPosition = world.grid.IndexOf(cell);
  // Like every other temporary place, the wreck takes its cell: no camp can be founded on it.
  WalkableNodeCell& node = *world.Cell(cell);
  // The mark is set before the save so that the tile is written with it.
  node.isTempLocation = true;
  SaveTileObject(world, node.numberInGrid);
  return site;
}

TempLocation* SetPlaneCrash(GameManager& game) {
  const auto cell = ChooseCrashCell(game, MaydayCrashRange(game));
  if (!cell) return nullptr;
  TempLocation& site = PlaceCrashSite(game, *cell, TempLocationKind::PlaneCrash, game.random.Range(1, 3));
  SetNotificationOnPlaneCrash(game, site);
  game.cues.Push(cue::Sound{std::string(sound::kPlaneCrash)});
  return &site;
}

TempLocation* GeneratePlaneCrashForSurvivorsInRescuePlane(GameManager& game) {
  return CrashWithGroup(game, GetAirportPoint(game), TempLocationKind::PlaneCrash);
}

TempLocation* GenerateChopperCrashForSurvivorsInRescuePlane(GameManager& game) {
  return CrashWithGroup(game, GetCityPoint(game), TempLocationKind::ChopperCrash);
}

void MoveEvacuatedGroupOnCrash(GameManager& game, CharacterGroup& group, engine::HexPoint cell) {
  // The group left the map by air: no car, job, walk or place label comes down with it.
  SetDrivingThisCar(game, group, -1, false);
  CompleteRemoveAnyCharacterJob(group);
  DropPendingDestination(game.world, group);
  group.isInsidePlace = false;
  // The group lands with 2 action points, whatever it had when it left.
  group.actionPoints = kLandedActionPoints;
  // The order matters from here: the group gets its new cell and is shown before sight is worked
  // out, so the view belongs to the crash site and not to the place it left.
  MoveGroup(game.world, group, cell);
  group.isHiddenAboard = false;
  SetLineOfSightForPlayerGroups(game);
  GetHitAfterPlaneCrash(game, group);
  LookAtPlace(game, cell);
}
