// How a horde finds a group to attack and how it walks: chasing, following a noise, migrating
// along the roads, wandering, patrolling around a place, marching on a target, and the one-cell
// hop itself. A horde moves at most one cell a turn.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "engine/time/routine.h"

struct CharacterGroup;
struct GameManager;
struct MapGenerator;

// The first neighbour of the horde holding an active player group or gang; none otherwise.
CharacterGroup* IsSurvivorGroupNextToThisZombieGroup(MapGenerator& world, const CharacterGroup& horde);
// The first cell within two steps in clear sight of the horde that holds such a group.
CharacterGroup* IsPlayerInLineOfSightOfZombie(MapGenerator& world, const CharacterGroup& horde);

void MoveZombieChaseSurvivor(GameManager& game, CharacterGroup& horde, const CharacterGroup& target);
void MoveZombieToHeardNoise(GameManager& game, CharacterGroup& horde);
void MoveZombieMigrationFunction(GameManager& game, CharacterGroup& horde);
void MoveZombieExplorer(GameManager& game, CharacterGroup& horde);
void MoveZombieToLocationPatrol(GameManager& game, CharacterGroup& horde);
void MoveZombieAttackerFunction(GameManager& game, CharacterGroup& horde);

// The cell next to `to` that a chasing horde at `from` heads for; `from` itself when none.
engine::HexPoint ZombieGetNearestPointFromTo(GameManager& game, engine::HexPoint from, engine::HexPoint to);
// A free cell next to both `from` and the blocked road cell, for a horde to sidestep onto.
bool GetPointNextToRoad(const MapGenerator& world, engine::HexPoint from, engine::HexPoint roadCell,
                        engine::HexPoint& out);
// A random free neighbour that is not the walled player's camp; `from` itself when none.
engine::HexPoint GetClearRandomPointForZombie(GameManager& game, engine::HexPoint from);

// The step: the horde takes the cell at once, then hops there and meets any mine on it.
void MoveZombieGroup(GameManager& game, CharacterGroup& horde, engine::HexPoint cell);
engine::Routine SetMoveZombieGroup(GameManager& game, CharacterGroup& horde, engine::HexPoint cell);
