/*
 * Drives a player group's car along a path, one cell per hop, as a routine that other routines can
 * run between. Each step first checks the car and the cell, then moves group and car together,
 * waits out the hop, and only then rams whatever stands there and picks up a crate. Because the
 * group may vanish during a wait, it is looked up again by its handle after each one. A drive that
 * stops early still passes through the closing steps that give the group its action back.
 */
#include "rules/turns/driving.h"

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/supply_crates.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/wood.h"
#include "rules/turns/animation_timing.h"
#include "rules/turns/car_hits.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/walk.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"
#include "save/save_file.h"
#include "texts/console/finds_lines.h"

using engine::HexPoint;
namespace timing = animation_timing;

namespace {

// A car without points or fuel stops; off the road it needs two points. The cell the drive stands
// on is tested too, so a car left with one point off the road stays put.
bool CarCanTake(MapGenerator& world, const CarScript& car, HexPoint cell) {
  // With one point left, a road cell passes and any other cell fails; without fuel both fail.
  if (car.actionPoints <= 0 || car.fuelRemaining <= 0) return false;
  return IsRoadPoint(world, cell) || car.actionPoints > 1;
}

CharacterGroup* GangOn(MapGenerator& world, HexPoint cell) {
  for (CharacterGroup& token : world.listOfCharacterGroups) {
    if (token.isCharacterGroupActive && !token.isControllable && token.IsGang() &&
        token.currentPositionCell == cell)
      return &token;
  }
  return nullptr;
}

void StepOnto(GameManager& game, CharacterGroup& group, CarScript& car, HexPoint cell) {
  MapGenerator& world = game.world;
  // The old cell is copied before the move, since the hop cue needs both ends.
  const HexPoint from = group.currentPositionCell;
  group.canAction = false;
  group.facingLeft = IsMoveLeftOrRight(from, cell);
  MoveGroup(world, group, cell);
  // Reaching the marked destination clears it on the group and on the cell together, so no marker
  // is left behind.
  if (group.hasPointToGo && group.currentPositionToGo == cell) {
    group.hasPointToGo = false;
    world.Cell(cell)->isTargetPosition = false;
  }
  MoveCarTo(game, car, cell);
  // Sight is computed after group and car stand on the new cell, and the fog is saved only when
  // something was uncovered.
  const SightReport sight = SetLineOfSightForPlayerGroups(game);
  if (!sight.uncoveredCells.empty())
    game.routines.Start(&world, SaveTilesOfFogWithTime(game, sight.uncoveredCells));
  game.cues.Push(cue::Hop{.group = group.Handle(), .from = from, .to = cell});
  UpdateCharacterAfterMove(game, group);
}

void Ram(GameManager& game, CharacterGroup& group, HexPoint from, HexPoint cell) {
  // This runs after each hop, whatever the drive was ordered for; on a cell with neither horde nor
  // gang it does nothing.
  const MoveDirection direction = GetDirectionOfTheMovementBetweenTwoPoints(from, cell);
  if (CharacterGroup* horde = GetZombieCharacter(game.world, cell))
    AttackedByCar(game, *horde, direction, group);
  if (CharacterGroup* gang = GangOn(game.world, cell)) NPCAttackedByCar(game, *gang, direction, group);
}

// A cell taken since the path was found stops the drive before it; a ram goes on only into the
// horde or gang it was given.
bool TakenMeanwhile(const MapGenerator& world, HexPoint cell, bool isRunOver) {
  const WalkableNodeCell* node = world.Cell(cell);
  if (node == nullptr || !node->isOccupied) return false;
  return !isRunOver || !(HasZombieCharacter(world, cell) || HasNPCSurvivorGroup(world, cell));
}

}  // namespace

void MoveCharacterGroupOnCar(GameManager& game, CharacterGroup& group, std::vector<HexPoint> path,
                             bool isRunOver) {
  RemoveAnyCharacterJob(group);
  // The routine gets a handle, not the reference, because it outlives this call.
  game.routines.Start(&group, kDriveRoutine,
                      MoveCharacterOnCar(game, group.Handle(), std::move(path), isRunOver));
}

engine::Routine MoveCharacterOnCar(GameManager& game, GroupHandle handle, std::vector<HexPoint> path,
                                   bool isRunOver) {
  // The block is a local of the routine, so it lasts through the waits and ends with the routine
  // on whichever exit is taken.
  const TurnBlock block{game.ui};
  CharacterGroup* group = game.world.Group(handle);
  if (group == nullptr) co_return;
  if (!group->isControllable) {
    group->canAction = true;
    co_return;
  }
  for (std::size_t k = 0; k < path.size(); ++k) {
    group = game.world.Group(handle);
    if (group == nullptr || !group->isCharacterGroupActive) co_return;
    // The car is fetched anew for each step; a group that has left it ends the drive.
    CarScript* car = group->isInsideCar ? DrivenCar(game.world, *group) : nullptr;
    const HexPoint cell = path[k];
    if (car == nullptr || !CarCanTake(game.world, *car, cell)) break;
    // The first cell is the group's own: it is tested above but not driven onto.
    if (k == 0) continue;
    if (TakenMeanwhile(game.world, cell, isRunOver)) break;
    const HexPoint from = group->currentPositionCell;
    StepOnto(game, *group, *car, cell);
    co_await engine::WaitSeconds{timing::kHop};
    group = game.world.Group(handle);
    if (group == nullptr || !group->isCharacterGroupActive) co_return;
    Ram(game, *group, from, cell);
    ContinueTutorialAfterWalkStep(game);
    // A crate ends the drive on its cell, even with points, fuel and path left.
    if (WalkableNodeCell* node = game.world.Cell(cell); node && node->hasSupplyCrate) {
      TakeSupplyCrate(game, *group, *node);
      break;
    }
  }
  // Each break above leads here, while the co_return exits skip it. The action comes back one
  // frame later, if the group still exists.
  co_await engine::WaitFrames{1};
  group = game.world.Group(handle);
  if (group == nullptr) co_return;
  ShowAndRefreshCharacterGroupInfo(game);
  group->canAction = true;
}
