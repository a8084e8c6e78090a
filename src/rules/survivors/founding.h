// Filling a token with members: the first player group of a new game with its starting kit, a
// group split off another, the newcomers who join, and the pool of free portrait ids.
#pragma once

#include <string_view>
#include <vector>

#include "model/character_group.h"

struct GameManager;

// One survivor of the new-game setup as the settings keep it.
struct CustomSurvivor {
  int portraitId = 0;
  std::string name;
  int professionIndex = 1;  // 0..16; the doctor unless told otherwise
  int strength = 1;
  int speed = 1;
  int focus = 1;
  int endurance = 1;
  int intelligence = 1;
  bool isVIP = false;
};

inline constexpr int kCustomSurvivorCount = 6;

// The six records of the "customSurvivor" setting. A field that is not a whole number, or lies
// outside what its table holds, takes its default; a missing field or record takes them all.
std::vector<CustomSurvivor> ParseCustomSurvivors(std::string_view setting);

// The first player group: the six chosen survivors, then the starting kit and a Medic Bag for
// each doctor.
void GenerateRandomListOfCharactersForFirstPlayerGroup(GameManager& game, CharacterGroup& group,
                                                       std::string_view customSurvivorSetting);
void SetFirstSurvivorPlayerGroup(CharacterGroup& group);
void InsertInventoryForSurvival(CharacterGroup& group);
void GetMedicBags(CharacterGroup& group);
// A player group of these members, as a split makes it.
void CreateCharacterGroup(CharacterGroup& group, std::vector<CharacterStats> members);

// Newcomers, appended at the end of the member list.
void AddNewCharacterBasedWithID(GameManager& game, CharacterGroup& group, int charID);
void AddNewCharacterBasedWithID(GameManager& game, CharacterGroup& group, int charID, int setHealth);
void AddNewAmputatedCharacterBasedWithID(GameManager& game, CharacterGroup& group, int charID);
// Race 1 and 2 are dogs 41 and 42; any other value dog 40.
void AddNewRandomDogCharacter(GameManager& game, CharacterGroup& group, int randomDog);
void GenerateCommonZombieGroup(CharacterGroup& group, int zombiesToGenerate);

// Every portrait id 0..39, once when the game screen starts.
void SetPossiblePlayerIDs(GameManager& game);
// The portrait ids 0..39 that no active player group's member (the dead included) and no active
// gang uses.
void SetPossiblePlayerIDsAfterInit(GameManager& game);
// A free portrait id, or 0 when all are taken.
int GeneratePossiblePlayerCharacterID(GameManager& game);
