// A place's label and level, its sight bonus, and the buildings that power, water and radio the
// camp.
#pragma once

#include <string>

#include "model/location_kind.h"

struct GameManager;
struct Location;

// Sets the kind; the player's camp founded without a name takes the word for "Encampment" in the
// language of the moment, and keeps it.
void SetCorrectInfoForUI(GameManager& game, Location& place, LocationKind kind);
// Dresses a loaded place from its saved kind; a gang camp with an owner shows the owner's camp name.
void SetTypeOfLocation(GameManager& game, Location& place);
// What the place's label reads now.
std::string LocationLabel(const GameManager& game, const Location& place);
void SetCampName(Location& camp, std::string name);

// A gang camp's level 0..5.
void IncreaseEncampmentLevel(Location& camp);
void DecreaseEncampmentLevel(Location& camp);
inline void GetRazed(Location& camp) { DecreaseEncampmentLevel(camp); }

// The count of the can and wire, the watch tower and the motion sensors; all three unlock "see_all".
void UpdateLineOfSight(GameManager& game, Location& camp);

bool HasWaterTower(const Location& camp);
bool HasRadioTower(const Location& camp);
bool GetIsPoweredEncampment(const Location& camp);
