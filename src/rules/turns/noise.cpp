#include "rules/turns/noise.h"

#include "engine/hex/hex_point.h"
#include "model/game_manager.h"
#include "rules/world/sight_ray.h"

namespace {

// Every cell counts for the reach of a noise; the sight ray decides who hears it.
constexpr auto AnyCell = [](engine::HexPoint) { return true; };
constexpr auto OneStep = [](engine::HexPoint, engine::HexPoint) { return 1.0f; };

}  // namespace

int NoiseRange(const GameManager& game) { return ToInt(game.settings.GetDifficulty()) + 3; }

std::vector<engine::HexPoint> CellsReachedByNoise(const GameManager& game, engine::HexPoint thisPoint) {
  const auto inRange =
      game.world.grid.PointsInRange(thisPoint, AnyCell, OneStep, static_cast<float>(NoiseRange(game)));
  std::vector<engine::HexPoint> reached;
  for (const engine::HexPoint p : inRange) {
    if (CheckIfCellCanBeTargetUsingRaycast(game.world, thisPoint, p)) reached.push_back(p);
  }
  return reached;
}

void SetTilesWithNoiseHearded(GameManager& game, engine::HexPoint thisPoint) {
  for (const engine::HexPoint p : CellsReachedByNoise(game, thisPoint)) game.cues.Push(cue::NoiseFlash{p});
}

void SetZombiesHeardNoiseTo(GameManager& game, engine::HexPoint thisPoint) {
  SetTilesWithNoiseHearded(game, thisPoint);
  // Player groups never hear; hordes and gangs both do, and a later noise replaces an earlier one.
  for (CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (group.isControllable) continue;
    if (engine::HexDistance(thisPoint, group.currentPositionCell) > NoiseRange(game)) continue;
    if (!CheckIfCellCanBeTargetUsingRaycast(game.world, thisPoint, group.currentPositionCell)) continue;
    group.pointWithSound = thisPoint;
    group.hasHeardSound = true;
  }
}
