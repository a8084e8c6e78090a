// What a group finds: the draws from the loot tables for places explored, wrecks, forests,
// crates, farms, rewards, raids, robberies, armories and events, with the reports some make.
#pragma once

#include <span>

#include "model/character_group.h"

struct GameManager;

namespace engine {
class Random;
}

// One pick from a table, appended whatever the room; the found-item kind of the pick.
int GivePick(CharacterGroup& group, engine::Random& random, std::span<const ItemId> table);
// Up to this many picks, stopping once the inventory is full.
void GiveCountedPicks(CharacterGroup& group, engine::Random& random, std::span<const ItemId> table,
                      int numberOfTimes);

int GiveRandomMeleeWeapon(CharacterGroup& group, engine::Random& random);
void GiveRandomCloth(CharacterGroup& group, engine::Random& random);
void GiveRandomAccessory(CharacterGroup& group, engine::Random& random);
void GiveRandomMedical(CharacterGroup& group, engine::Random& random);
void GiveRandomLimitedResources(CharacterGroup& group, engine::Random& random);
void GiveRandomFood(CharacterGroup& group, engine::Random& random);
// Plays the item-found sound, then one pick of almost anything.
int GiveRandomItem(GameManager& game, CharacterGroup& group);
void GiveRandomSpecialAccessories(CharacterGroup& group, engine::Random& random);
void GiveSpecialCloth(CharacterGroup& group);
ItemId GiveRandomFarmedFood(CharacterGroup& group, engine::Random& random);
void GiveRandomFruitFromForest(CharacterGroup& group, engine::Random& random);
void GivePossibleMilitaryAccessories(CharacterGroup& group, engine::Random& random);

// A weapon, then a little ammunition when there is still room after it.
int GiveRandomWeaponToGroup(CharacterGroup& group, engine::Random& random);
int GiveRandomFirearm(CharacterGroup& group, engine::Random& random);
int GivePossibleWeaponsUtilityBuildings(CharacterGroup& group, engine::Random& random);

// Counted picks.
void GiveRandomCloth(CharacterGroup& group, engine::Random& random, int numberOfTimes);
void GiveRandomAccessories(CharacterGroup& group, engine::Random& random, int numberOfTimes);
void GiveRandomWeapons(CharacterGroup& group, engine::Random& random, int numberOfTimes);
void GiveRandomMedFood(CharacterGroup& group, engine::Random& random, int numberOfTimes);
void GiveRandomSuppliesFromPlane(CharacterGroup& group, engine::Random& random, int numberOfTimes);
void GiveRandomResources(CharacterGroup& group, engine::Random& random, int numberOfTimes,
                         int encampmentLevel);

// A gang camp raided: one action point, then the haul of the camp's level 0..5.
void GiveRaidResources(GameManager& game, CharacterGroup& group, int encampmentLevelToRaid);
void GiveRaidItems(GameManager& game, CharacterGroup& group, int encampmentLevelToRaid);
// A robbed gang: one resource a free slot, or one supply for every two free slots.
void GetRandomResourcesFromRob(GameManager& game, CharacterGroup& group);
void GetRandomSuppliesFromRob(GameManager& game, CharacterGroup& group);

void GiveMilitaryGradeWeapon(GameManager& game, CharacterGroup& group);
void GivePoliceArmoryWeapon(GameManager& game, CharacterGroup& group);
void GiveMilitaryCodes(GameManager& game, CharacterGroup& group);
void GiveZResearchInformation(GameManager& game, CharacterGroup& group);
void GiveAdvancedRadioTransmitter(GameManager& game, CharacterGroup& group);
void GiveSatelliteDish(GameManager& game, CharacterGroup& group);
void GiveGroupXP(CharacterGroup& group, int xpToGive);

// The find of the member whose loot roll succeeded in the place it explores.
void GiveItemToGroupAccordingToLocation(GameManager& game, CharacterGroup& group,
                                        int indexOfCharacterThatGotTheLoot);
// The zone's table alone: one item appended, its found-item kind returned; -1 for a zone with
// no table (the runway).
int GiveItemOfZone(CharacterGroup& group, engine::Random& random, LootZone zone);
