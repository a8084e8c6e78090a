/*
 * Turns a target cell into a path and hands it to the walking or the driving code. Each order
 * searches first and does not start a move when the path is empty. The same searches serve fresh
 * orders and the pending destinations resumed at a new turn, where isInsideCar picks the car's or
 * the walker's rules for the goal test, the path and the move alike.
 */
#include "rules/turns/move_orders.h"

#include "engine/hex/hex_point.h"
#include "model/game_manager.h"
#include "rules/turns/driving.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/walk.h"
#include "rules/world/accessibility.h"

using engine::HexPoint;

namespace {

// No step costs less than 1, by UnitCost or by GetMovementCost, so this distance never exceeds the
// real cost of the way left. A step cheaper than 1 would break that and could lead the search to a
// dearer path.
const auto HexEstimate = [](HexPoint a, HexPoint b) { return static_cast<float>(engine::HexDistance(a, b)); };
const auto UnitCost = [](HexPoint, HexPoint) { return 1.0f; };

// A group in a car heads for its destination by the car's own rules.
std::vector<HexPoint> PathFor(const MapGenerator& world, const CharacterGroup& group, HexPoint goal) {
  // The false means that a resumed drive keeps to the normal car rules and never rams.
  return group.isInsideCar ? FindCarPath(world, group.currentPositionCell, goal, false)
                           : FindWalkPath(world, group.currentPositionCell, goal);
}

// Has to use the same accessibility tests as the searches behind PathFor, or a goal could pass
// here that no path can enter.
bool IsGoalOpen(const MapGenerator& world, const CharacterGroup& group, HexPoint goal) {
  return group.isInsideCar ? IsCellAccessibleForCar(world, goal) : IsCellAccessible(world, goal);
}

}  // namespace

std::vector<HexPoint> FindWalkPath(const MapGenerator& world, HexPoint from, HexPoint to) {
  const auto accessible = [&world](HexPoint p) { return IsCellAccessible(world, p); };
  return world.grid.FindPath(from, to, HexEstimate, accessible, UnitCost);
}

std::vector<HexPoint> FindCarPath(const MapGenerator& world, HexPoint from, HexPoint to, bool isRunOver) {
  if (isRunOver) {
    const auto accessible = [&world](HexPoint p) { return IsCellAccessibleForCarRam(world, p); };
    return world.grid.FindPath(from, to, HexEstimate, accessible, UnitCost);
  }
  const auto accessible = [&world](HexPoint p) { return IsCellAccessibleForCar(world, p); };
  const auto cost = [&world](HexPoint a, HexPoint b) { return GetMovementCost(world, a, b); };
  return world.grid.FindPath(from, to, HexEstimate, accessible, cost);
}

void MovePlayerCharacterGroupTo(GameManager& game, CharacterGroup& group, HexPoint target) {
  // Happens before the search, so the old destination is given up even when no path to the new one
  // is found.
  if (group.currentPositionToGo != target) DropPendingDestination(game.world, group);
  std::vector<HexPoint> path = FindWalkPath(game.world, group.currentPositionCell, target);
  if (path.empty()) return;
  MoveCharacterGroup(game, group, std::move(path));
}

void MovePlayerCharacterInsideCarTo(GameManager& game, CharacterGroup& group, HexPoint target,
                                    bool isRunOver) {
  std::vector<HexPoint> path = FindCarPath(game.world, group.currentPositionCell, target, isRunOver);
  if (path.empty()) return;
  MoveCharacterGroupOnCar(game, group, std::move(path), isRunOver);
}

// The list is taken by value, so the coroutine keeps its own copy. The group pointers are used
// only before the single wait, so none is read after other code has had a frame to change the
// pool. Action points are not tested here.
engine::Routine MovePlayerGroupsWithPointToGo(GameManager& game, std::vector<CharacterGroup*> groups) {
  MapGenerator& world = game.world;
  for (CharacterGroup* group : groups) {
    if (!group->hasPointToGo) continue;
    HexPoint goal = group->currentPositionToGo;
    if (!IsGoalOpen(world, *group, goal)) {
      // A closed goal, such as an occupied cell, is replaced by its neighbour nearest to the
      // group. Only the local goal changes; currentPositionToGo keeps the ordered cell.
      const engine::HexNeighbours around = world.grid.Neighbours(goal);
      goal = ReturnPointWithLessDistance(group->currentPositionCell, {around.begin(), around.end()});
    }
    std::vector<HexPoint> path = PathFor(world, *group, goal);
    // One group without a path must not keep the rest of the list from setting off.
    if (path.empty()) continue;
    if (group->isInsideCar) {
      MoveCharacterGroupOnCar(game, *group, std::move(path));
    } else {
      MoveCharacterGroup(game, *group, std::move(path));
    }
  }
  co_await engine::WaitFrames{1};
}

bool HasPlayerSurvivorGroupWithPointToGo(std::span<CharacterGroup* const> groups) {
  for (const CharacterGroup* g : groups) {
    if (g->hasPointToGo && g->actionPoints > 0) return true;
  }
  return false;
}

bool HasPlayerGroupGuardModeAndReadyToAction(std::span<CharacterGroup* const> groups) {
  for (const CharacterGroup* g : groups) {
    if (g->isGuardMode && g->actionPoints > 0) return true;
  }
  return false;
}

int GetCellCostForCar(const MapGenerator& world, HexPoint p) { return IsCellRoad(world, p) ? 1 : 2; }

float GetMovementCost(const MapGenerator& world, HexPoint a, HexPoint b) {
  // The cast comes before the halving: road to open ground is (1 + 2) / 2 = 1.5, which integer
  // division would cut to 1, the price of a road step.
  return static_cast<float>(GetCellCostForCar(world, a) + GetCellCostForCar(world, b)) / 2;
}

HexPoint ReturnPointWithLessDistance(HexPoint from, std::span<const HexPoint> points) {
  // Guards front() below, which is undefined on an empty span.
  if (points.empty()) return from;
  HexPoint best = points.front();
  for (const HexPoint p : points) {
    if (engine::HexDistance(from, p) < engine::HexDistance(from, best)) best = p;
  }
  return best;
}
