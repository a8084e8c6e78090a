// What a group can be asked about its members, its action points and its standing with the
// player, and the job resets and removals over its member list.
#pragma once

#include <vector>

#include "model/character_group.h"
#include "model/location_kind.h"

struct MapGenerator;

namespace engine {
class Random;
}

// The living members, the group's own objects, in member order.
std::vector<CharacterStats*> ListOfAliveCharacters(CharacterGroup& group);
// Every living member is a dog; true when nobody is alive.
bool GroupOnlyHasDogs(const CharacterGroup& group);
bool HasDogHusky(const CharacterGroup& group);

int GetMaxTotalAttack(CharacterGroup& group);
int GetMinTotalAttack(CharacterGroup& group);
int GetMaxTotalFireArmAttack(CharacterGroup& group);
int GetMinTotalFireArmAttack(CharacterGroup& group);
int GetTotalHealthOfAllGroupCombined(const CharacterGroup& group);
// The sum of one effective attribute (an Attribute index) over the living; 0 for another number.
int GetTotalStat(const CharacterGroup& group, int statNumber);
// A horde's size; for the others the maximum damage of every member, the dead included.
int GetPowerAttack(CharacterGroup& group);
int GetPowerAttack(const CharacterGroup& group);  // the same, without keeping the bounds

bool HasCharactersWithFirearms(const CharacterGroup& group);
bool HasAtLeast1FireArmCharacterEnable(const CharacterGroup& group);
bool HasAtLeastOneCharWithZImmunitySkill(const CharacterGroup& group);
bool HasVipDeath(const CharacterGroup& group);
bool HasAnInfectedCharacter(const CharacterGroup& group);
bool HasButcherPerkSomeone(const CharacterGroup& group);
// The first living member with the profession, or 0 when there is none.
int GetProfessionPos(const CharacterGroup& group, Profession profession);
int GetPhilosopherPos(const CharacterGroup& group);
int GetPriestPos(const CharacterGroup& group);
int GetPoliticianPos(const CharacterGroup& group);

bool HasAnyCharacterExploring(const CharacterGroup& group);
std::vector<CharacterStats*> GetListOfCharactersExploring(CharacterGroup& group);
// The position of that member object, or -1.
int GetCharacterPos(const CharacterGroup& group, const CharacterStats& member);
bool HasCharacterWithHunger(const CharacterGroup& group);
int GetRandomCharacterWithHunger(const CharacterGroup& group, engine::Random& random);
// The whole-number mean intelligence of every member; 0 for an empty group.
int GetGroupIntelligence(const CharacterGroup& group);
bool HasAtLeastOneCharWithIntelligence(const CharacterGroup& group, int atLeastThisValue);

// The member explores a place of this kind.
bool IsCharacterExploring(const CharacterGroup& group, int indexOfCharacter, LocationKind kind);
// The member explores a city, town, research center, power plant, prison or factory, where the
// exploring events happen.
bool IsCharacterInPossibleEventLocations(const CharacterGroup& group, int indexOfCharacter);
// The group stands on the player's camp and a member on watch holds the Sniper Rifle.
bool HasSniperOnAWatchTower(const MapGenerator& world, const CharacterGroup& group);

// The portrait id of the front member, or of member 0 past the end of the list.
int GetIDOfFrontCharacter(const CharacterGroup& group);

// Members on a job, over every member.
int CountMembersWithJob(const CharacterGroup& group, Job job);
int GetNumberOfFarmers(const CharacterGroup& group);
// Work units of the workshop (crafting) or the laboratory (producing): 2 with Craftsmanship.
int GetNumberOfCraftingWorkers(const CharacterGroup& group);
int GetNumberOfMedCraftingWorkers(const CharacterGroup& group);
// Every member on the job is given none; the others keep theirs.
void RemoveMembersFromJob(CharacterGroup& group, Job job);
void RemoveCharactersFromRepairingCar(CharacterGroup& group);
void RemoveAllCraftingJob(CharacterGroup& group);
void RemoveAllCraftingMedJob(CharacterGroup& group);

void RemoveCharacterAt(CharacterGroup& group, int charNumber);
// One member among the living who are not leaving; nobody when none qualifies.
void RemoveRandomCharacter(CharacterGroup& group, engine::Random& random);

// The start-of-turn points: 1 with a member who lacks a leg and its prosthesis, else 2; 3 for
// a group of dogs, 4 with a husky.
void ResetActionPoints(CharacterGroup& group);
void AllowCanAction(CharacterGroup& group);

// A gang's reputation is hostile below kNeutralFrom, neutral below kFriendlyFrom, else friendly.
inline constexpr int kNeutralFrom = 40;
inline constexpr int kFriendlyFrom = 80;
// The colour band of a gang's reputation: 0 dark red while hostile, 1 grey while neutral, 2 cyan.
int ReputationBand(int reputation);
// Adds to the reputation, held to 0..100, and shows it.
void SetReputation(MapGenerator& world, CharacterGroup& group, int valueToAddTake);
// The gang's flag is drawn in its reputation band; a gang standing in its own camp gives the camp
// the same band.
void UpdateReputationVisual(MapGenerator& world, const CharacterGroup& group);
