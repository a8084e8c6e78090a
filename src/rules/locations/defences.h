// A camp's defence from its walls, the damage hordes do to it, when it counts as under attack,
// and the bloodied look of its spiked wall.
#pragma once

#include "model/building.h"

struct GameManager;
struct Location;
struct MapGenerator;

// A wall stands while it is built and its condition is 1 or more.
bool WallStands(const Location& camp, Building wall);
// The wall holds 500 once it is of concrete.
int MaxCondition(const Location& camp, Building b);

// After a building completes, an upgrade or a load: the sight bonus and the defence.
void RefreshEncampmentBuildings(GameManager& game, Location& camp);
// The sum of the walls' conditions, never below 0; also written on the badge.
void UpdateEncampmentDefense(Location& camp);
int GetEncampmentDefense(const Location& camp);
// Condition minus the damage, held within 0 and the maximum; a repair passes -1000.
void SetCurrentBuildingCondition(Location& camp, Building b, int damageToTake);

// A common horde of this size on the walls, shared among the standing walls, with no floor.
void DamageDefences(GameManager& game, Location& camp, int numberOfZombies);
// A brute on the walls: its damage is drawn by the difficulty.
void DamageDefencesZombieBrute(GameManager& game, Location& camp);
// A brute at a camp without defence: one built building, drawn at random, takes its damage.
void DamageRandomBuildings(GameManager& game, Location& camp);
// The three hit flashes.
void GetHitByZombies(GameManager& game, Location& camp);

// A horde stands next to the camp; also kept in the camp's field for the turn.
bool IsUnderAttack(const MapGenerator& world, const Location& camp);
void UpdateIsUnderAttack(MapGenerator& world);

// Each kill by the spiked wall; past ten the wall is bloodied.
void CheckForBloodedSpikedAll(Location& camp);
// Each quiet turn the blood fades by one; at the end the wall is clean.
void RefreshForVisuals(Location& camp);
// A repaired spiked wall is clean again.
void CheckForVisualRepair(Location& camp, Building b);
