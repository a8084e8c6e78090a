// New enemies on the map: the per-turn spawn test with its schedule of turn bands and the brute
// period, the single spawns of each kind of horde and gang with the cells they choose, the
// spawns around a point (calls, ambushes, sieges) and the founding of gang camps. A spawn whose
// cell is taken is dropped for that turn.
#pragma once

#include <optional>

#include "engine/hex/hex_point.h"
#include "model/difficulty.h"

struct CharacterGroup;
struct GameManager;
struct MapGenerator;

// The per-turn test; the turn counter has already moved on to the new turn.
void CheckForZombieSpawn(GameManager& game);

// The brute period for a turn; `current` where the table leaves it as it was.
int BrutePeriod(Difficulty difficulty, int turn, int invasion, int current);

// Zombie groups alive (one zombie or more) by behaviour or by kind.
int GetNumberOfZombieMigrationGroups(const MapGenerator& world);
int GetNumberOfZombieAttackerGroups(const MapGenerator& world);
int GetNumberOfZombieExplorerGroups(const MapGenerator& world);
int GetNumberOfZombiePatrolGroups(const MapGenerator& world);
int GetNumberOfZombieCalledGroups(const MapGenerator& world);
int GetNumberOfZombiePukersGroups(const MapGenerator& world);

// Single spawns; each returns the new token, or none when its cell was taken or there was none.
CharacterGroup* SpawnZombieMigrationHorde(GameManager& game);
CharacterGroup* SpawnZombieExplorerHordeNew(GameManager& game);
CharacterGroup* SpawnZombiePatrolHordeNew(GameManager& game);
CharacterGroup* SpawnZombieAttackerHorde(GameManager& game);
CharacterGroup* SpawnZombieAttackerHorde(GameManager& game, engine::HexPoint fromPoint,
                                         engine::HexPoint attackPoint, int numberOfZombies = 0);
CharacterGroup* SpawnZombieExplorerHorde(GameManager& game, int number, engine::HexPoint spawnPoint);
CharacterGroup* SpawnZombieCaller(GameManager& game);
CharacterGroup* SpawnZombiePuker(GameManager& game);
CharacterGroup* SpawnZombieBossBrute(GameManager& game);
CharacterGroup* SpawnZombieBossBrute(GameManager& game, engine::HexPoint attackPoint);
// A new gang with a new id, at home on the camp at that cell, which takes the gang's id.
CharacterGroup* SpawnHostileGroup(GameManager& game, engine::HexPoint spawnPoint);
CharacterGroup* SpawnNPCGroupAccordingToGroupID(GameManager& game, engine::HexPoint spawnPoint, int groupID);

// Cell choices.
engine::HexPoint GetRandomRoadEndAndNeighbourPoint(GameManager& game);
// A road end or the cell of a town, research center or military base other than the one given;
// that one itself when there is nothing else.
engine::HexPoint GetRandomRoadEndPointExcluding(GameManager& game, engine::HexPoint pointToExclude);
engine::HexPoint GetZombieHordeAttackerSpawnPoint(GameManager& game);
std::optional<engine::HexPoint> GetRandomHighScoreLocationPointForZombiePatrol(GameManager& game);
// A free cell reached from the point over free cells within the range; none when there is none.
std::optional<engine::HexPoint> GetPatrolLocationRandomPoint(GameManager& game, engine::HexPoint fromPoint,
                                                             int patrolRange);
// The player's camp, else a random player group's cell; none when neither is left.
std::optional<engine::HexPoint> GetPlayerEncampmentPoint(GameManager& game);
// A random open neighbour of the first player group; none when there is none.
std::optional<engine::HexPoint> GetPointNotInRangeOfPlayerGroup(GameManager& game);
// A site for a new gang camp, far from places, temporary places and roads; none after 200 draws.
std::optional<engine::HexPoint> GetRandomPointAwayFromPlayerEncampment(GameManager& game);

// Spawns around a point.
void SpawnNumberOfZombies(GameManager& game, int number, engine::HexPoint aroundThisPoint);
void SpawnZombiesAmbush(GameManager& game, engine::HexPoint aroundThisPoint);
void SpawnZombiesAroundAndPointToAttackAndDistance(GameManager& game, engine::HexPoint thisPoint,
                                                   int distance, int spawnProbability);
void CheckForZombieSpawnAfterCallAbility(GameManager& game, engine::HexPoint thisPoint);
// Every horde but the brutes marches on the point; the special zombies keep their kind.
void TurnAllZombiesToAttackPlayerEncampment(GameManager& game, engine::HexPoint thisPoint);

// Gang camps.
void GenerateHostileSurvivorCamp(GameManager& game);
bool HasNPCSurvivorWithThisID(const MapGenerator& world, int groupID);
// A gang id 0..9 that neither an active gang nor a gang camp holds, or -1.
int GenerateFreeGangIdForNewCamp(GameManager& game);
