/*
 * Moves cars over the hex map and answers the selected group's buttons for getting in, getting out
 * and refuelling. A group is tied to its car by currentIndexOfCarDriving, a position in
 * listOfUsableCars, and by isInsideCar; SetDrivingThisCar writes the two together so that they
 * agree. Each button clicks, asks SelectedGroupWithAPoint for the group, makes its own checks and
 * takes the action point only when the action goes through.
 */
#include "rules/survivors/cars.h"

#include <algorithm>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/group.h"
#include "rules/survivors/inventory.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"
#include "texts/console/finds_lines.h"

namespace {

void Click(GameManager& game) { game.cues.Push(cue::Sound{std::string(sound::kClick)}); }

// The selected player group, when it has the action point that a car's button costs; without
// the point the player is told so.
CharacterGroup* SelectedGroupWithAPoint(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (group != nullptr && group->actionPoints < 1) {
    SetMessageNotEnoughActionPoints(game);
    return nullptr;
  }
  return group;
}

void PlaceCar(GameManager& game, CarScript& car, engine::HexPoint target) {
  // The facing comes first because it needs the old cell, which the next line overwrites.
  car.facingLeft = IsMoveLeftOrRight(car.myHexPoint, target);
  car.myHexPoint = target;
  car.locationPosition = game.world.grid.IndexOf(target);
}

}  // namespace

CarScript* DrivenCar(MapGenerator& world, const CharacterGroup& group) {
  const int i = group.currentIndexOfCarDriving;
  auto& cars = world.listOfUsableCars;
  // Both ends of the range are tested, so -1 for no car and an index past the end give null.
  return i >= 0 && static_cast<std::size_t>(i) < cars.size() ? &cars[static_cast<std::size_t>(i)] : nullptr;
}

bool IsMoveLeftOrRight(engine::HexPoint from, engine::HexPoint to) {
  // A step from (4, 2) to (3, 3) gives (-1, 1), which turns the car left.
  const engine::HexPoint d = to - from;
  // North-west, west and south-west turn the car left; north-east, east and south-east right.
  if (d == engine::HexPoint{-1, 1} || d == engine::HexPoint{-1, 0} || d == engine::HexPoint{0, -1})
    return true;
  if (d == engine::HexPoint{0, 1} || d == engine::HexPoint{1, 0} || d == engine::HexPoint{1, -1})
    return false;
  // Cells that are not neighbours are compared by their x on the map; with equal x the car faces
  // right.
  return engine::HexToWorld(from).x > engine::HexToWorld(to).x;
}

void MoveCarTo(GameManager& game, CarScript& car, engine::HexPoint target) {
  const WalkableNodeCell* cell = game.world.Cell(target);
  // Worked out before the step, while the car still holds the cell it is leaving.
  const bool facingLeft = IsMoveLeftOrRight(car.myHexPoint, target);
  car.MoveCarTo(target, game.world.grid.IndexOf(target), cell && cell->isRoad);
  car.facingLeft = facingLeft;
  // The tank is looked at after the step, so the message comes with the step that empties it.
  if (car.fuelRemaining <= 0) {
    SetMessageNoFuel(game, car.carID);
    game.cues.Push(cue::Sound{std::string(sound::kRefuse)});
  }
  game.cues.Push(cue::Sound{std::string(car.IsElectric() ? sound::kCarEngineElectric : sound::kCarEngine)});
}

void MoveCarToByPush(GameManager& game, CarScript& car, engine::HexPoint target) {
  PlaceCar(game, car, target);
}

void RefreshCar(CarScript& car) { car.condition = std::max(car.condition, 0); }

void SetDrivingThisCar(GameManager& /*game*/, CharacterGroup& group, int carIndex, bool willBeInsideCar) {
  // On leaving, carIndex is ignored and the index goes back to -1.
  group.currentIndexOfCarDriving = willBeInsideCar ? carIndex : -1;
  group.isInsideCar = willBeInsideCar;
}

void EnterCarButton(GameManager& game) {
  Click(game);
  CharacterGroup* group = SelectedGroupWithAPoint(game);
  if (!group) return;
  if (group->isInsideCar) return;
  const int index = GetIndexOfCarAt(game.world, group->currentPositionCell);
  if (index < 0) return;
  CarScript& car = game.world.listOfUsableCars[static_cast<std::size_t>(index)];
  if (car.IsCarWreck()) return;
  // Only the living need a seat, and a full car is allowed: four seats take four survivors but not
  // five.
  if (car.maxCarryCapacity < group->GetNumberOfAliveCharacters()) {
    game.cues.Push(cue::Sound{std::string(sound::kRefuse)});
    SetMessageCarSeatsOutOfLimit(game);
    return;
  }
  game.cues.Push(cue::Sound{std::string(sound::kCarEngineStart)});
  SetDrivingThisCar(game, *group, index, true);
  game.ui.panels.car = true;
  --group->actionPoints;
  ShowTutorialTooltip(game, TutorialTooltip::Car2);
}

void ExitCarButton(GameManager& game) {
  Click(game);
  CharacterGroup* group = SelectedGroupWithAPoint(game);
  if (!group) return;
  if (!group->isInsideCar) return;
  SetDrivingThisCar(game, *group, -1, false);
  game.ui.panels.car = false;
  --group->actionPoints;
}

void PressRefuelCar(GameManager& game) {
  Click(game);
  CharacterGroup* group = SelectedGroupWithAPoint(game);
  if (!group) return;
  if (!group->isInsideCar || !HasItemWithId(*group, ItemId::JerryCan)) return;
  // The car the group drives, which the car panel shows, though another stands on its cell.
  CarScript* driven = DrivenCar(game.world, *group);
  // When the index names no car, or one that stands elsewhere, the car on the group's own cell
  // gets the fuel.
  if (!driven || driven->myHexPoint != group->currentPositionCell)
    driven = GetCarPlaceWithThePoint(game.world, group->currentPositionCell);
  if (!driven) return;
  CarScript& car = *driven;
  // Wrecks and electric cars are turned away before the can is removed, so the can is kept.
  if (car.IsCarWreck() || car.IsElectric()) return;
  game.cues.Push(cue::Sound{std::string(sound::kCarFillGas)});
  RemoveFirstItemWithId(*group, ItemId::JerryCan);
  car.ConsumeJerryCan();
  --group->actionPoints;
}
