// Cars and the groups in them: their steps and pushes, getting in and out,
// and refuelling.
#pragma once

#include "engine/hex/hex_point.h"
#include "model/car_script.h"
#include "model/character_group.h"

struct GameManager;
struct MapGenerator;

// The car that the group's driving index names; none when the index names no car.
CarScript* DrivenCar(MapGenerator& world, const CharacterGroup& group);

// True when the step from `from` to `to` turns the car to the left.
bool IsMoveLeftOrRight(engine::HexPoint from, engine::HexPoint to);
// One driving step, paid with the car's points and fuel.
void MoveCarTo(GameManager& game, CarScript& car, engine::HexPoint target);
// A push onto a neighbour cell: no points, no fuel.
void MoveCarToByPush(GameManager& game, CarScript& car, engine::HexPoint target);
// After any change of condition: a wreck stands at 0.
void RefreshCar(CarScript& car);

// Into the car at this index of the world's cars, or out of the one the group is in.
void SetDrivingThisCar(GameManager& game, CharacterGroup& group, int carIndex, bool willBeInsideCar);
// The car buttons of the group panel, for the selected group and the car on its cell.
void EnterCarButton(GameManager& game);
void ExitCarButton(GameManager& game);
void PressRefuelCar(GameManager& game);
