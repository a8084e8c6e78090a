// Turning a token into a horde, a special zombie or a gang, giving a restored token its kind
// again, and the members that hordes and gangs gain.
#pragma once

#include "model/character_group.h"

struct GameManager;

// A zombie group of a type code; size 0 draws the horde's size from the difficulty.
void SetTypeOfZombieGroup(GameManager& game, CharacterGroup& group, int typeOfGroup,
                          int numberOfZombiesToSet);
// Type 0 makes a gang: a free gang id unless one is given, members, a portrait and a standing.
void SetTypeOfSurvivorGroup(GameManager& game, CharacterGroup& group, int typeOfGroup, int difficultyOfGroup,
                            bool alreadyGotID, int idToSet);
// Replaces the members by 6 up to groupDifficulty - 1 (excluded) gang members.
void GenerateSurvivorsForNPCSurvivorGroup(GameManager& game, CharacterGroup& group, int groupDifficulty);
void AddCommonZombieGroup(CharacterGroup& group, int zombiesToAdd);
void AddNewNPCSurvivor(GameManager& game, CharacterGroup& group);
void SetNPCGroupWeaponsLevel(GameManager& game, CharacterGroup& group, int levelToSet);

// The last step of restoring a group, after the save has given it its kind and members: the
// reward flag, which the save does not keep, by the same rule as a new group of that code.
void SetFactionSettings(GameManager& game, CharacterGroup& group);

// A gang's id 0..9 that no active gang uses, or -1.
int GeneratePossibleNPCGroupNamesAndFlagID(GameManager& game);
