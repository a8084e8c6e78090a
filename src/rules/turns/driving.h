// A player group in a car drives a path with the car's move points and fuel, not its own legs.
// Driving into a horde or a gang rams it. The next turn waits while any group drives.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "engine/time/routine.h"
#include "model/group_handle.h"

struct CharacterGroup;
struct GameManager;

inline constexpr char kDriveRoutine[] = "MoveCharacterOnCar";

// Takes every member off its job and starts the drive, a routine of the group's token. The path
// begins with the group's own cell. Others move meanwhile: a drive stops before a cell that a group
// has taken since, unless it rams (`isRunOver`) the horde or gang there.
void MoveCharacterGroupOnCar(GameManager& game, CharacterGroup& group, std::vector<engine::HexPoint> path,
                             bool isRunOver = false);
engine::Routine MoveCharacterOnCar(GameManager& game, GroupHandle group, std::vector<engine::HexPoint> path,
                                   bool isRunOver);
