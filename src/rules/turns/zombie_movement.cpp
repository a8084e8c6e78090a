/*
 * Finds a group for a horde to attack and turns each way of walking into a single hop. Most of the
 * movers choose a goal, search a path over cells open to zombies and hand its second cell to
 * MoveZombieGroup, which starts the SetMoveZombieGroup routine. That routine changes the map
 * first, then waits for the hop and sets off any mine. The goals live on the horde itself:
 * pointWithSound for a noise, currentPositionToGo for migrating, patrolling and marching.
 */
#include "rules/turns/zombie_movement.h"

#include "model/game_manager.h"
#include "rules/survivors/cars.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/gang_movement.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/mines.h"
#include "rules/turns/spawning.h"
#include "rules/turns/turn_timing.h"
#include "rules/world/accessibility.h"
#include "rules/world/map_queries.h"
#include "rules/world/roads.h"
#include "rules/world/sight_ray.h"
#include "save/save_file.h"

using engine::HexPoint;

namespace {

constexpr int kSightOfZombie = 2;
// Starting value for the search of the smallest distance, so it has to stay above any real
// distance on the map.
constexpr int kUnreachable = 1000;
constexpr int kBruteMusicPathCount = 5;  // within 4 steps of its target

// Hex distance never exceeds the number of one-cost steps between two cells, so the estimate does
// not overstate what is left of a path.
constexpr auto Estimate = [](HexPoint a, HexPoint b) {
  return static_cast<float>(engine::HexDistance(a, b));
};
constexpr auto OneStep = [](HexPoint, HexPoint) { return 1.0f; };
constexpr auto AnyCell = [](HexPoint) { return true; };

bool IsRoadCell(const MapGenerator& world, HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  return cell && cell->isRoad;
}

std::vector<HexPoint> ZombiePath(const MapGenerator& world, HexPoint from, HexPoint to) {
  return world.grid.FindPath(
      from, to, Estimate, [&](HexPoint p) { return IsCellAccessibleForZombie(world, p); }, OneStep);
}

// One step along a zombie path to the goal, when the path has a second cell.
void StepTowards(GameManager& game, CharacterGroup& horde, HexPoint goal) {
  const auto path = ZombiePath(game.world, horde.currentPositionCell, goal);
  // The first cell of a path is the one the horde stands on, so path[1] is the next step. With no
  // route, or at the goal already, the horde stays put.
  if (path.size() >= 2) MoveZombieGroup(game, horde, path[1]);
}

// A goal that the horde may not enter: it heads for a random open cell around it instead, but
// only when there are two or more to choose from.
void StepTowardsBlockedGoal(GameManager& game, CharacterGroup& horde, HexPoint goal) {
  const MapGenerator& world = game.world;
  std::vector<HexPoint> candidates;
  for (const HexPoint n : world.grid.Neighbours(goal)) {
    if (IsCellAccessibleForZombie(world, n)) candidates.push_back(n);
  }
  // With the goal and its whole first ring closed, the open cells found here lie two steps out.
  // One that touches two of the goal's neighbours enters the list twice and so weighs double in
  // the draw.
  if (candidates.empty()) {
    for (const HexPoint n : world.grid.Neighbours(goal)) {
      for (const HexPoint m : world.grid.Neighbours(n)) {
        if (IsCellAccessibleForZombie(world, m)) candidates.push_back(m);
      }
    }
  }
  if (candidates.size() < 2) return;
  StepTowards(game, horde, game.random.Pick(candidates));
}

// A path cannot end on a closed cell, such as an occupied one or the player's walled camp, so the
// goal is tested before any search is made.
void StepOrGoAround(GameManager& game, CharacterGroup& horde, HexPoint goal) {
  if (IsCellAccessibleForZombie(game.world, goal)) {
    StepTowards(game, horde, goal);
  } else {
    StepTowardsBlockedGoal(game, horde, goal);
  }
}

CharacterGroup* SurvivorOrGangOn(MapGenerator& world, HexPoint p) {
  CharacterGroup* found = nullptr;
  return HasSurvivorInThisPoint(world, p, found) ? found : nullptr;
}

void StartBruteMusic(GameManager& game) { game.ui.isBossMusicPlaying = true; }

void TripMine(GameManager& game, CharacterGroup& horde, WalkableNodeCell& cell) {
  ExplodeProxMineUnderHorde(game, horde, cell);
}

}  // namespace

CharacterGroup* IsSurvivorGroupNextToThisZombieGroup(MapGenerator& world, const CharacterGroup& horde) {
  for (const HexPoint n : world.grid.Neighbours(horde.currentPositionCell)) {
    // When several groups stand next to the horde, the order of the grid's neighbours decides
    // which is returned.
    if (CharacterGroup* group = SurvivorOrGangOn(world, n)) return group;
  }
  return nullptr;
}

CharacterGroup* IsPlayerInLineOfSightOfZombie(MapGenerator& world, const CharacterGroup& horde) {
  const HexPoint from = horde.currentPositionCell;
  // The range accepts any cell, so blocked ground does not shorten it; the ray test alone decides
  // what is hidden.
  for (const HexPoint p : world.grid.PointsInRange(from, AnyCell, OneStep, kSightOfZombie)) {
    if (!CheckIfCellCanBeTargetUsingRaycast(world, from, p)) continue;
    if (CharacterGroup* group = SurvivorOrGangOn(world, p)) return group;
  }
  return nullptr;
}

HexPoint ZombieGetNearestPointFromTo(GameManager& game, HexPoint from, HexPoint to) {
  const MapGenerator& world = game.world;
  std::vector<HexPoint> reachable;
  // The target stands on `to` itself, so the search has to end on a cell beside it. Each candidate
  // needs a real path, not just a free cell.
  for (const HexPoint n : world.grid.Neighbours(to)) {
    if (IsCellAccessibleForZombie(world, n) && !ZombiePath(world, from, n).empty()) reachable.push_back(n);
  }
  if (reachable.empty()) return from;
  game.random.Shuffle(reachable);  // ties go to a random one of the nearest
  HexPoint best = from;
  int bestDistance = kUnreachable;
  for (const HexPoint p : reachable) {
    const int distance = GetDistanceFromPoints(world, from, p);
    // The strict comparison keeps the first of equal distances, which is what lets the shuffle
    // settle ties. With distances 3, 2, 2 the first 2 wins and the second changes nothing.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = p;
    }
  }
  return best;
}

void MoveZombieChaseSurvivor(GameManager& game, CharacterGroup& horde, const CharacterGroup& target) {
  const HexPoint goal =
      ZombieGetNearestPointFromTo(game, horde.currentPositionCell, target.currentPositionCell);
  // Getting its own cell back means that no cell beside the target can be reached.
  if (goal == horde.currentPositionCell) return;
  const auto path = ZombiePath(game.world, horde.currentPositionCell, goal);
  if (path.size() < 2) return;
  MoveZombieGroup(game, horde, path[1]);
  // A chase that takes a step makes the horde forget the noise; the early returns above leave the
  // noise remembered.
  horde.hasHeardSound = false;
}

// The noise is not forgotten here. SetMoveZombieGroup clears the flag once the horde enters the
// noisy cell.
void MoveZombieToHeardNoise(GameManager& game, CharacterGroup& horde) {
  StepOrGoAround(game, horde, horde.pointWithSound);
}

bool GetPointNextToRoad(const MapGenerator& world, HexPoint from, HexPoint roadCell, HexPoint& out) {
  const auto besideRoad = world.grid.Neighbours(roadCell);
  for (const HexPoint n : world.grid.Neighbours(from)) {
    // Two touching hexes share at most two neighbours, so there are at most two cells to sidestep
    // onto, and the first open one is taken.
    const bool alsoBesideRoad = std::find(besideRoad.begin(), besideRoad.end(), n) != besideRoad.end();
    if (alsoBesideRoad && IsCellAccessibleForZombie(world, n)) {
      out = n;
      return true;
    }
  }
  out = from;
  return false;
}

void MoveZombieMigrationFunction(GameManager& game, CharacterGroup& horde) {
  const MapGenerator& world = game.world;
  const HexPoint goal = horde.currentPositionToGo;
  // This search looks only at the road flag, not at who stands on the road, so the next cell may
  // turn out to be blocked. That is why it is tested again before the step.
  const auto road = world.grid.FindPath(
      horde.currentPositionCell, goal, Estimate, [&](HexPoint p) { return IsRoadCell(world, p); }, OneStep);
  if (road.empty()) {
    // Off the roads: back to the nearest road first, keeping the destination.
    StepOrGoAround(game, horde, GetNearestRoadPointOf(world, horde.currentPositionCell));
    return;
  }
  // A path of one cell means the horde has arrived. This turn goes into choosing another road end,
  // and walking starts again on a later call.
  if (road.size() == 1) {
    horde.currentPositionToGo = GetRandomRoadEndPointExcluding(game, goal);
    return;
  }
  if (IsCellAccessibleForZombie(world, road[1])) {
    MoveZombieGroup(game, horde, road[1]);
    return;
  }
  HexPoint side;
  // With no open cell beside the road the horde waits and keeps its destination.
  if (GetPointNextToRoad(world, horde.currentPositionCell, road[1], side)) MoveZombieGroup(game, horde, side);
}

HexPoint GetClearRandomPointForZombie(GameManager& game, HexPoint from) {
  const MapGenerator& world = game.world;
  std::vector<HexPoint> open;
  for (const HexPoint n : world.grid.Neighbours(from)) {
    if (IsCellAccessibleForZombie(world, n)) open.push_back(n);
  }
  return open.empty() ? from : game.random.Pick(open);
}

void MoveZombieExplorer(GameManager& game, CharacterGroup& horde) {
  const HexPoint next = GetClearRandomPointForZombie(game, horde.currentPositionCell);
  if (next != horde.currentPositionCell) MoveZombieGroup(game, horde, next);
}

void MoveZombieToLocationPatrol(GameManager& game, CharacterGroup& horde) {
  // Each call draws a new point around the place, so the horde drifts about instead of finishing a
  // walk to one point.
  const auto near = GetPatrolLocationRandomPoint(game, horde.currentPositionToGo, game.world.patrolMaxRange);
  if (near) StepTowards(game, horde, *near);
}

void MoveZombieAttackerFunction(GameManager& game, CharacterGroup& horde) {
  const HexPoint goal = horde.currentPositionToGo;
  // The count includes both end cells: at distance 4 it is 5 and the music starts, at distance 5
  // it is 6 and it does not. It is measured before this turn's step, in a straight line rather
  // than along the path.
  const bool nearGoal = engine::HexDistance(horde.currentPositionCell, goal) + 1 <= kBruteMusicPathCount;
  if (horde.Type() == GroupType::Brute && nearGoal) StartBruteMusic(game);
  StepOrGoAround(game, horde, goal);
}

void MoveZombieGroup(GameManager& game, CharacterGroup& horde, HexPoint cell) {
  game.routines.Start(&horde, "SetMoveZombieGroup", SetMoveZombieGroup(game, horde, cell));
}

engine::Routine SetMoveZombieGroup(GameManager& game, CharacterGroup& horde, HexPoint cell) {
  // Kept before MoveGroup runs, because the facing and the hop cue both need the cell being left.
  const HexPoint from = horde.currentPositionCell;
  if (from == cell) co_return;
  horde.facingLeft = IsMoveLeftOrRight(from, cell);
  MoveGroup(game.world, horde, cell);
  WalkableNodeCell* entered = game.world.Cell(cell);
  // Reaching either the destination or the source of the noise ends the interest in the noise.
  if (cell == horde.currentPositionToGo || cell == horde.pointWithSound) horde.hasHeardSound = false;
  game.cues.Push(cue::Hop{.group = horde.Handle(), .from = from, .to = cell});
  // The mine is looked at only after this wait, so it goes off when the horde lands, and what
  // counts is whether the mine is still there then.
  co_await engine::WaitSeconds{turn_timing::kZombieHop};
  // A horde destroyed during its hop sets off nothing.
  if (entered && entered->hasProxMine && horde.isCharacterGroupActive) TripMine(game, horde, *entered);
}
