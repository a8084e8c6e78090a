/*
 * Keeps the map marks that preview an order, and the selection they belong to. A mark is held
 * twice, as a flag on the cell and as an entry in a list of the world: listOfPointsOfThePath for a
 * path, possiblePointsToUse for target cells. The clearing functions walk these lists to find the
 * flags to drop, so a flagged cell has to stay in its list until then. Selecting a group first
 * deselects the one before, which takes the path marks away.
 */
#include "rules/turns/previews.h"

#include "model/game_manager.h"
#include "rules/survivors/cars.h"
#include "rules/turns/attack_orders.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/group_switches.h"
#include "rules/turns/move_orders.h"
#include "rules/world/accessibility.h"
#include "rules/world/map_queries.h"
#include "rules/world/sight_ray.h"

using engine::HexPoint;

namespace {

constexpr int kThrowReach = 2;

// Each step costs 1, so the cost limit given to PointsInRange is a number of steps.
const auto UnitCost = [](HexPoint, HexPoint) { return 1.0f; };
const auto AlwaysTrue = [](HexPoint p) { return GiveAlwaysTrue(p); };

// A point without a cell is still listed, only its flag is skipped; the clearing loop makes the
// same test.
void AddTarget(MapGenerator& world, HexPoint p) {
  world.possiblePointsToUse.push_back(p);
  if (WalkableNodeCell* cell = world.Cell(p)) cell->isSelectable = true;
}

}  // namespace

void ShowAvailableMovesTo(GameManager& game, const CharacterGroup& group, HexPoint target,
                          bool isCarDriving) {
  MapGenerator& world = game.world;
  const std::vector<HexPoint> path = isCarDriving
                                         ? FindCarPath(world, group.currentPositionCell, target, false)
                                         : FindWalkPath(world, group.currentPositionCell, target);
  // This empties the list but leaves the flags of an earlier path alone. Call
  // HideAllAvailableMovePoints before showing another path, while the list still names the old
  // cells.
  world.listOfPointsOfThePath.clear();
  // The path's first cell is left out and the steps count from 1: a path of 4 cells marks three of
  // them, numbered 1, 2 and 3. An empty path marks nothing.
  for (std::size_t i = 1; i < path.size(); ++i) {
    world.listOfPointsOfThePath.push_back(path[i]);
    WalkableNodeCell& cell = *world.Cell(path[i]);
    cell.isPossibleWay = true;
    cell.possibleWayStep = static_cast<int>(i);
  }
}

void HideAllAvailableMovePoints(MapGenerator& world) {
  for (const HexPoint p : world.listOfPointsOfThePath) {
    // possibleWayStep keeps its old number, so read it only while isPossibleWay is set.
    if (WalkableNodeCell* cell = world.Cell(p)) cell->isPossibleWay = false;
  }
  world.listOfPointsOfThePath.clear();
}

void SetPossibleSplitJoinHexLocations(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (group == nullptr) return;
  for (const HexPoint p : game.world.grid.Neighbours(group->currentPositionCell)) {
    if (!HasZombieCharacter(game.world, p)) AddTarget(game.world, p);
  }
}

void SetPossibleThrowItemPoints(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (group == nullptr) return;
  MapGenerator& world = game.world;
  for (const HexPoint p :
       GetListOfPointFromDistanceFromPoint(world, group->currentPositionCell, kThrowReach)) {
    // The range holds every cell within two steps; this test then drops those at two steps that
    // are out of sight, so the marks agree with IsThrowTarget.
    if (IsThrowTarget(world, *group, p)) AddTarget(world, p);
  }
}

bool IsThrowTarget(const MapGenerator& world, const CharacterGroup& group, HexPoint p) {
  const HexPoint from = group.currentPositionCell;
  const int steps = engine::HexDistance(from, p);
  // The distance decides first, so the ray is cast for cells exactly two steps away and never for
  // nearer ones.
  return steps <= 1 || (steps <= kThrowReach && CheckIfCellCanBeTargetUsingRaycast(world, from, p));
}

void SetPossibleCarPushPoints(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (group == nullptr) return;
  MapGenerator& world = game.world;
  for (const HexPoint p : world.grid.Neighbours(group->currentPositionCell)) {
    const bool open =
        !HasZombieCharacter(world, p) && !HasNPCSurvivorGroup(world, p) && IsPointAccessibleForCar(world, p);
    // A player group's cell takes the car only when no car stands there already.
    const bool ownGroup = HasPlayerSurvivorGroup(world, p) && GetIndexOfCarAt(world, p) < 0;
    // The second case admits a player group's cell without asking IsPointAccessibleForCar.
    if (open || ownGroup) AddTarget(world, p);
  }
}

// Clears the targets of the throw and push modes as well, since all three modes share one list.
// Marks left from one mode would otherwise mix with those of the next.
void DisablePossibleSplitJoinHexLocations(MapGenerator& world) {
  for (const HexPoint p : world.possiblePointsToUse) {
    if (WalkableNodeCell* cell = world.Cell(p)) cell->isSelectable = false;
  }
  world.possiblePointsToUse.clear();
}

std::vector<HexPoint> GetListOfPointFromDistanceFromPoint(const MapGenerator& world, HexPoint from,
                                                          int distance) {
  return world.grid.PointsInRange(from, AlwaysTrue, UnitCost, static_cast<float>(distance));
}

void PushCarTo(GameManager& game, CharacterGroup& group, HexPoint moveCarTo) {
  if (CarScript* car = GetCarPlaceWithThePoint(game.world, group.currentPositionCell)) {
    MoveCarToByPush(game, *car, moveCarTo);
  }
  --group.actionPoints;
  ShowAndRefreshCharacterGroupInfo(game);
}

void DeselectAnyCharacterGroup(GameManager& game) {
  MapGenerator& world = game.world;
  // The old group is reached through selectedGroup, so its destination mark has to go before the
  // handle is reset below.
  if (CharacterGroup* selected = world.Group(game.ui.selectedGroup)) {
    if (WalkableNodeCell* cell = world.Cell(selected->currentPositionToGo)) cell->isTargetPosition = false;
  }
  HideAllAvailableMovePoints(world);
  game.ui.selectedGroup = {};
  // The attack-or-talk choice was offered to the group that was selected.
  game.ui.panels.attackOrTalk = false;
  game.ui.panels.groupInventory = false;
  game.ui.panels.characterCard = false;
}

void SelectThisGroup(GameManager& game, const CharacterGroup& group) {
  // Has to run before the new handle is stored; otherwise it would clear the new group's
  // destination mark and leave the old group's on the map. Selecting the same group again
  // therefore also drops its path and panels.
  DeselectAnyCharacterGroup(game);
  game.ui.panels.splitJoin = false;
  DisableThrowItemMode(game);
  game.ui.selectedGroup = group.Handle();
  HideAllCharactersThatCanAttackSignal(game);
}
