// A car driven into a horde or a gang: the group there takes the car's damage, the car may be
// damaged, and what is left of the group is thrown to a cell ahead, where a horde may merge into
// another. Each hit runs as a routine of the hit token beside the drive.
#pragma once

#include "engine/hex/hex_point.h"

struct CharacterGroup;
struct GameManager;

// Direction numbers of a one-cell move, clockwise from north-east.
enum class MoveDirection : int {
  NorthEast = 0,
  East = 1,
  SouthEast = 2,
  SouthWest = 3,
  West = 4,
  NorthWest = 5
};

// The direction of the step from a to b; north-east as well when b is no neighbour of a.
MoveDirection GetDirectionOfTheMovementBetweenTwoPoints(engine::HexPoint pointA, engine::HexPoint pointB);
engine::HexPoint StepInDirection(engine::HexPoint from, MoveDirection direction);

// Where a rammed group is thrown: a free cell ahead or to either side of the direction of travel,
// or else back onto the cell the car came from.
engine::HexPoint GetRandomPointPushedByCarToZombie(GameManager& game, const CharacterGroup& thrown,
                                                   engine::HexPoint fromPoint, MoveDirection direction);

// The ram's damage on a horde: the damage for a screamer, brute or puker, else the kills.
int ZombieGroupTakesDamageByCar(GameManager& game, CharacterGroup& horde, const CharacterGroup& driver);
// The ram's damage on a gang: struck one time in four, the damage dealt.
int SetSurvivorAttackNPCSurvivorOnCar(GameManager& game, CharacterGroup& gang, CharacterGroup& driver);

// The drive has just taken the cell of this horde, respectively gang.
void AttackedByCar(GameManager& game, CharacterGroup& horde, MoveDirection directionComming,
                   CharacterGroup& driver);
void NPCAttackedByCar(GameManager& game, CharacterGroup& gang, MoveDirection directionComming,
                      CharacterGroup& driver);
