/*
 * Founds a gang camp on a random free cell of the map and puts its gang there. The id and the site
 * are both settled before anything is changed, so a failed attempt leaves the map as it was. Sites
 * are found by drawing cells and testing each against terrain, places and roads.
 */
#include <vector>

#include "engine/log/log.h"
#include "model/game_manager.h"
#include "rules/locations/locations.h"
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"
#include "rules/world/sites.h"

using engine::HexPoint;

namespace {

constexpr int kSiteDraws = 199;  // the 200th draw gives up
constexpr int kGangIds = 10;
constexpr int kPlacesKeptAway = 4;
constexpr int kTempPlacesKeptAway = 3;
constexpr int kRoadsKeptAway = 4;

bool IsNearRoad(const MapGenerator& world, HexPoint p, int distance) {
  // The road lists hold grid indexes, which must become points before a distance can be measured.
  // Road ends are kept in a separate list and tested as well.
  auto near = [&](int index) { return engine::HexDistance(world.grid.PointAt(index), p) <= distance; };
  return std::any_of(world.listOfRoads.begin(), world.listOfRoads.end(), near) ||
         std::any_of(world.listOfRoadsEnds.begin(), world.listOfRoadsEnds.end(), near);
}

// A place's own cell lies within any distance of it, so the distance tests cover it too.
bool IsCampSite(const MapGenerator& world, HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  if (!cell || cell->isForest || cell->isMountain || cell->isOccupied) return false;
  if (cell->isLocation || cell->isTempLocation || cell->isRoad || cell->isRoadEnd) return false;
  if (!PointNotInEndingBorderPoint(world, p)) return false;
  return !IsPointInDistanceFromOtherLocation(world, p, kPlacesKeptAway) &&
         !IsPointInDistanceFromOtherTempLocation(world, p, kTempPlacesKeptAway) &&
         !IsNearRoad(world, p, kRoadsKeptAway);
}

bool IsHeldByGang(const MapGenerator& world, int id) {
  for (const CharacterGroup& g : world.listOfCharacterGroups) {
    // For a gang, numberOfZombies holds its id.
    if (g.isCharacterGroupActive && !g.isControllable && g.IsGang() && g.numberOfZombies == id) return true;
  }
  return false;
}

// A dead gang's camp keeps its id for the gang that it will bring back.
bool IsHeldByCamp(const MapGenerator& world, int id) {
  for (const Location& place : world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::GangCamp &&
        place.groupNameAndFlagAssociatedWithEncampment == id)
      return true;
  }
  return false;
}

}  // namespace

bool HasNPCSurvivorWithThisID(const MapGenerator& world, int groupID) { return IsHeldByGang(world, groupID); }

// Gives -1 when each of the ten ids is held by a living gang or by a camp.
int GenerateFreeGangIdForNewCamp(GameManager& game) {
  std::vector<int> free;
  for (int id = 0; id < kGangIds; ++id) {
    if (!IsHeldByGang(game.world, id) && !IsHeldByCamp(game.world, id)) free.push_back(id);
  }
  return free.empty() ? -1 : game.random.Pick(free);
}

std::optional<HexPoint> GetRandomPointAwayFromPlayerEncampment(GameManager& game) {
  const MapGenerator& world = game.world;
  // Draws may hit the same cell twice, so an empty result means only that 199 tries failed, not
  // that the map has no site left.
  for (int draw = 0; draw < kSiteDraws; ++draw) {
    const HexPoint p = world.grid.PointAt(game.random.Range(0, world.CellCount()));
    if (IsCampSite(world, p)) return p;
  }
  engine::log::Info("FORCE EXIT WHILE!");
  return std::nullopt;
}

void GenerateHostileSurvivorCamp(GameManager& game) {
  // The id is only tested for here and not kept.
  if (GenerateFreeGangIdForNewCamp(game) < 0) return;
  const auto site = GetRandomPointAwayFromPlayerEncampment(game);
  if (!site) return;
  WalkableNodeCell& cell = *game.world.Cell(*site);
  // The reset must come before the flag, or it could wipe the mark of the new place.
  cell.ResetCellValues();
  cell.isLocation = true;
  Location& camp = game.world.listOfLocations.Add();
  camp.myHexPoint = *site;
  camp.locationPosition = cell.numberInGrid;
  camp.typeOfLocation = LocationKind::GangCamp;
  // Its name label and the art of its level are drawn from the kind and the level.
  SetTypeOfLocation(game, camp);
  SpawnHostileGroup(game, *site);
}
