// The camp manager's actions on one building of a camp for the group standing there: start its
// construction, repair it, upgrade the wall, the houses or the water tower, and take a worker
// off a camp job. Each tests its own conditions and changes nothing when they fail.
#pragma once

#include "model/building.h"

struct CharacterGroup;
struct GameManager;
struct Location;

// Only a building neither built nor under construction, paid for in full (the electric fence
// also needs a finished wire fence). True when the construction started.
bool PressBuildOnEncampment(GameManager& game, Location& camp, const CharacterGroup& group, Building b);
// Only a built building below half its condition, with no horde next to the camp: back to its
// maximum, the spiked wall clean again.
bool PressRepairOnEncampment(GameManager& game, Location& camp, const CharacterGroup& group, Building b);
// Once, for a built wall, houses or water tower, paid for in full.
bool CanUpgradeBuilding(const Location& camp, Building b);
// Opens the upgrade of a building that can be upgraded, with its cost; it takes nothing yet.
bool PressUpgradeBuilding(GameManager& game, const Location& camp, Building b);
bool PressUpgradeBuildingButton(GameManager& game, Location& camp, const CharacterGroup& group, Building b);
// The member leaves its camp job (building, training, watching, resting, crafting, producing,
// repairing, farming) and keeps nothing of it; work done on a building stays with it.
void RemoveCharacterFromBuildingThis(CharacterGroup& group, int memberIndex);
