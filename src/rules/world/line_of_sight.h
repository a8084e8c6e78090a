// What the player sees: the sight radius of a player group, the sight refresh that lights the
// cells around the player groups, lifts their fog for good and shows the hordes, gangs and places
// on them, the sight queries of other rules, and the reveal cheats.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "engine/time/routine.h"

struct CharacterGroup;
struct GameManager;
struct Location;
struct MapGenerator;

// The group's sight radius in steps, 1 to 7.
int GetPlayerLineOfSight(GameManager& game, const CharacterGroup& group);

// What one refresh found for the first time.
struct SightReport {
  std::vector<int> uncoveredCells;                  // cell numbers, in the order they were seen
  std::vector<const Location*> newLocations;        // places whose cell was still under fog
  const CharacterGroup* zombieInRangeOf = nullptr;  // the camp's group that the motion sensors warned
};

// The whole refresh; run it after anything that can change what the player sees.
SightReport SetLineOfSightForPlayerGroups(GameManager& game);

// Writes the cells uncovered by one refresh to the save file after a second, one a frame.
engine::Routine SaveTilesOfFogWithTime(GameManager& game, std::vector<int> listOfPointsToSave);

// The target group's cell sees the cell of `thisCharacter`.
bool IsInLineOfSight(const MapGenerator& world, const CharacterGroup& thisCharacter,
                     const CharacterGroup& targetCharacter);

// The reveal cheats: every token shown from now on, and every fog cloud lifted without saving.
void ShowAllCharacterGroups(MapGenerator& world);
void RemoveFog(MapGenerator& world);
