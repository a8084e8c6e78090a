// The one way a token changes cells: the old cell is freed and the new one taken in the same
// call, so a cell is occupied exactly while an active group stands on it.
#pragma once

#include "engine/hex/hex_point.h"

struct CharacterGroup;
struct MapGenerator;

// Moves the group's occupancy and position to `cell`. The group must be active.
void MoveGroup(MapGenerator& world, CharacterGroup& group, engine::HexPoint cell);
// Frees the cell under a group that leaves the map; only while no other active group stands there.
void FreeGroupCell(MapGenerator& world, const CharacterGroup& group);
// The group gives up the destination it was walking to, and its cell is no longer marked.
void DropPendingDestination(MapGenerator& world, CharacterGroup& group);
