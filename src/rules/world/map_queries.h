// What stands on or near a cell of the map, and which player groups and workers there are. Every
// query is a read-only scan that never fails: no match gives false, none, 0, -1 or an empty list,
// and the first match in list order wins (the pool order decides among groups).
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "model/location_kind.h"

namespace engine {
class Random;
}
struct CarScript;
struct CharacterGroup;
struct GameManager;
struct Location;
struct MapGenerator;
struct TempLocation;

// Groups on a cell. "Active" tokens are in play; "controllable" ones are the player's own.
bool HasAnyCharacterGroup(const MapGenerator& world, engine::HexPoint p);
CharacterGroup* ReturnCharacterGroupIn(MapGenerator& world, engine::HexPoint p);
bool HasPlayerSurvivorGroup(const MapGenerator& world, engine::HexPoint p);
// An active player group or gang; it is handed back in the out argument, none when absent.
bool HasSurvivorInThisPoint(MapGenerator& world, engine::HexPoint p, CharacterGroup*& survivorInThePoint);
bool HasSurvivorPlayerInThisPoint(MapGenerator& world, engine::HexPoint p,
                                  CharacterGroup*& survivorInThePoint);
bool HasZombieCharacter(const MapGenerator& world, engine::HexPoint p);
CharacterGroup* GetZombieCharacter(MapGenerator& world, engine::HexPoint p);
bool HasZombieBruteCharacter(const MapGenerator& world, engine::HexPoint p);
bool HasZombieScreamerCharacter(const MapGenerator& world, engine::HexPoint p);
bool HasNPCSurvivorGroup(const MapGenerator& world, engine::HexPoint p);
CharacterGroup* GetNPCSurvivorGroup(MapGenerator& world, engine::HexPoint p);

// Places and cars on a cell, and lists of them.
Location* GetLocationWithThePoint(MapGenerator& world, engine::HexPoint p);
const Location* GetLocationWithThePoint(const MapGenerator& world, engine::HexPoint p);
TempLocation* GetTempLocationWithThePoint(MapGenerator& world, engine::HexPoint p);
CarScript* GetCarPlaceWithThePoint(MapGenerator& world, engine::HexPoint p);
inline const CarScript* GetCarPlaceWithThePoint(const MapGenerator& world, engine::HexPoint p) {
  return GetCarPlaceWithThePoint(const_cast<MapGenerator&>(world), p);  // a look-up: it changes nothing
}
// The index into the cars that a group entering this car keeps; -1 when there is none.
int GetIndexOfCarAt(const MapGenerator& world, engine::HexPoint p);
bool HasMoreThanOneCarPlace(const MapGenerator& world, engine::HexPoint p);
bool HasAnyTempLocationButTinyTown(const MapGenerator& world, engine::HexPoint p);
std::vector<TempLocation*> GetListOfTempLocationsCabins(MapGenerator& world);
// A shack without a radio quest, chosen at random.
TempLocation* GetTempLocationAvailableForQuest(MapGenerator& world, engine::Random& random);

// The kind of place on a cell or under a group; a cell marked as a place with none on it is none.
bool IsCurrentPositionPlayerEncampment(const MapGenerator& world, engine::HexPoint p);
bool IsPointPlayerEncampment(const MapGenerator& world, engine::HexPoint p);
bool IsPointNPCEncampment(const MapGenerator& world, engine::HexPoint p);
bool IsInLocationPlayerEncampment(const MapGenerator& world, const CharacterGroup& group);
bool IsCharacterInLocationButNotAnyEncampment(const MapGenerator& world, const CharacterGroup& group);
bool IsCharacterInNPCEncampment(const MapGenerator& world, const CharacterGroup& group);
bool IsInLocationAirport(const MapGenerator& world, const CharacterGroup& group);
bool IsInLocationCity(const MapGenerator& world, const CharacterGroup& group);

// Places of the whole map.
bool HasPlayerEncampment(const MapGenerator& world);
inline bool HasPlayerBuiltAnEncampment(const MapGenerator& world) { return HasPlayerEncampment(world); }
Location* GetPlayerEncampment(MapGenerator& world);
inline const Location* GetPlayerEncampment(const MapGenerator& world) {
  return GetPlayerEncampment(const_cast<MapGenerator&>(world));  // a look-up: it changes nothing
}
int GetNumberOfNPCCamps(const MapGenerator& world);
// The airport's cell; the selected group's cell when there is none, the middle cell failing that.
engine::HexPoint GetAirportPoint(const GameManager& game);
// The wall, the spiked wall or the wire fence stands.
bool EncampmentHasAnyWall(const Location& location);

// Terrain under a group or on a cell.
bool IsCurrentPositionNormalGround(const MapGenerator& world, const CharacterGroup& group);
bool IsCurrentPositionNormalGroundButCanBeLocationOrTempLocation(const MapGenerator& world,
                                                                 const CharacterGroup& group);
bool IsCurrentPositionNormalGroundCanBeForest(const MapGenerator& world, const CharacterGroup& group);
bool IsCurrentPositionForest(const MapGenerator& world, const CharacterGroup& group);
bool IsCurrentPositionForest(const MapGenerator& world, engine::HexPoint p);
bool IsRoadPoint(const MapGenerator& world, engine::HexPoint p);
bool PointNotInEndingBorderPoint(const MapGenerator& world, engine::HexPoint p);

// Next to a cell: its up to six neighbours on the grid.
bool PointIsNeighbour(const MapGenerator& world, const CharacterGroup& group, engine::HexPoint p);
bool HasZombieCharacterNextTo(const MapGenerator& world, const CharacterGroup& group, engine::HexPoint p);
bool HasNPCSurvivorGroupNextTo(const MapGenerator& world, const CharacterGroup& group, engine::HexPoint p);
bool HasAnyZombieCharacterNextTo(const MapGenerator& world, const CharacterGroup& group);
bool HasAnyZombieCharacterNextTo(const MapGenerator& world, engine::HexPoint p);
bool PositionIsNearAPlayerEncampment(const MapGenerator& world, const CharacterGroup& group);
// Every neighbour on the grid holds a horde; at the edge of the map the missing ones do not count.
bool IsSurvivorGroupSurroundedWithZombies(const MapGenerator& world, const CharacterGroup& group);

// Within a number of steps, nearest cells first. No line of sight is tested.
std::vector<engine::HexPoint> CellsWithinSteps(const MapGenerator& world, engine::HexPoint p, int steps);
bool HasAnyZombieOrNPCSurvivorGroupOnSight(const MapGenerator& world, int range, const CharacterGroup& group);
Location* GetEncampmentNear(MapGenerator& world, engine::HexPoint p);
inline const Location* GetEncampmentNear(const MapGenerator& world, engine::HexPoint p) {
  return GetEncampmentNear(const_cast<MapGenerator&>(world), p);  // a look-up: it changes nothing
}
// The farmers of the player group standing in the camp within two steps of the farm.
int GetNumberOfFarmsWorkingHere(MapGenerator& world, const TempLocation& farm);
inline int GetNumberOfFarmsWorkingHere(const MapGenerator& world, const TempLocation& farm) {
  return GetNumberOfFarmsWorkingHere(const_cast<MapGenerator&>(world), farm);  // a count: it changes nothing
}

// The player's groups and workers.
// The selected token is an active player group; it is handed back, else none.
CharacterGroup* SelectedPlayerGroup(GameManager& game);
inline const CharacterGroup* SelectedPlayerGroup(const GameManager& game) {
  return SelectedPlayerGroup(const_cast<GameManager&>(game));  // a look-up: it changes nothing
}
inline bool HasSelectedAPlayerGroup(const GameManager& game) { return SelectedPlayerGroup(game) != nullptr; }
std::vector<CharacterGroup*> GetPlayerCharacterGroups(MapGenerator& world);
std::vector<CharacterGroup*> GetListOfPlayerGroups(MapGenerator& world);
std::vector<CharacterGroup*> ReturnListOfPlayerCharacterGroups(MapGenerator& world);
CharacterGroup* ReturnFirstCharacterGroup(MapGenerator& world);
// The cell of the first active player group; the map's first cell when there is none.
engine::HexPoint GetAnyPlayerCharPoint(const MapGenerator& world);
int GetTotalNumberOfPlayerSurvivors(const MapGenerator& world);
// Crafting members standing on the cell; a craftsman counts twice.
int GetTotalCraftersWorkingHere(const MapGenerator& world, engine::HexPoint p);
int GetTotalCraftersMedWorkingHere(const MapGenerator& world, engine::HexPoint p);
bool IsThereAnyOtherBrute(const MapGenerator& world);

bool ThisCharacterGroupHasExploringChars(const CharacterGroup& group);
// A gang with a reputation below 40 in a stance that its behaviour treats as hostile.
bool HasNPCSurvivorGroupIsHostile(const CharacterGroup& group);
