// One member of a group: a survivor, a dog, a gang member or a zombie, with what it can answer
// about itself. A member is dead at 0 health and stays in its group's list until the next turn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/difficulty.h"
#include "model/item.h"
#include "model/job.h"
#include "model/location_kind.h"
#include "model/perk.h"

namespace engine {
class Random;
}

inline constexpr int kMaxHunger = 400;
inline constexpr int kHungryLevel = 40;  // at this hunger level and below a member wants food
inline constexpr int kMaxMorale = 100;
inline constexpr int kMinMorale = -100;
inline constexpr int kMaxTrainedAttribute = 10;
inline constexpr int kLimbPenalty = 2;            // strength or speed lost for each missing arm or leg
inline constexpr int kWeaponModDamage = 4;        // a firearm's sight (maximum) or grip (minimum)
inline constexpr int kAdaptiveUnarmedDamage = 3;  // the Adaptive perk's bare-handed blow

enum class WeaponKind : std::uint8_t { None = 0, Melee = 1, Other = 2 };

// The bounds of one attack; min may lie above max, which the roll takes in either order.
struct DamageRange {
  int min = 0;
  int max = 0;
};

struct CharacterStats {
  bool isEnableToAttack = true;  // the player's switch on the character card; not saved
  int characterID = 0;           // portrait: 0..39 people, 40..42 dogs; 0 for zombies and gangs
  std::string characterName;
  bool isFemale = false;
  bool isZombie = false;
  int currentHealth = 0;
  int maxHealth = 0;
  int morale = 0;
  int xp = 0;
  int currentLevel = 0;
  int unspentLevelPoint = 0;
  bool hasAutoFeed = false;
  bool isVIP = false;
  bool isDog = false;

  std::optional<Item> equipmentWeaponItem;
  std::optional<Item> equipmentClothItem;
  std::optional<Item> equipmentUtilityItem1;
  std::optional<Item> equipmentUtilityItem2;
  std::optional<Item> equipmentHelmetItem;
  std::optional<Item> equipmentWeaponSecondaryItem;

  // Perk ids in the order gained; element 0 is a survivor's profession or a dog's race.
  std::vector<int> perks;

  int baseStrength = 0;
  int baseSpeed = 0;
  int baseFocus = 0;
  int baseEndurance = 0;
  int baseIntelligence = 0;
  int bonusStrength = 0;  // the bonuses come from the equipment, through RefreshStats
  int bonusSpeed = 0;
  int bonusFocus = 0;
  int bonusEndurance = 0;
  int bonusIntelligence = 0;

  bool hasLeftArm = false;
  bool hasRightArm = false;
  bool hasLeftLeg = false;
  bool hasRightLeg = false;
  bool infectedInTheHead = false;
  bool infectedInTheTorso = false;
  bool infectedInTheRightArm = false;
  bool infectedInTheLeftArm = false;
  bool infectedInTheRightLeg = false;
  bool infectedInTheLeftLeg = false;

  bool isCharacterLeaving = false;
  int turnsInfected = 0;
  int importantEvent = 0;
  int damage = 0;       // the last bound computed by GetMinDamage or GetMaxDamage
  int hungryLevel = 0;  // food reserve, 0 starving .. 400 full
  int zombiesKilled = 0;
  int placesLooted = 0;
  int doctorTimer = 0;
  int wellRestedTimer = 0;
  int addictionPillsTimer = 0;
  int tempBlinded = 0;
  bool wasJustAddictedToPills = false;

  int typeOfLocationExploring = -1;  // a LocationKind, -1 none
  int indexOfCurrentLocation = -1;
  int currentLocationZoneExploring = -1;
  int lastTypeOfLocationExploring = -1;
  int lastIndexOfCurrentLocation = -1;
  int lastLocationZoneExploring = -1;
  Job currentJob = Job::None;
  int currentBuildingWorking = -1;  // a building for the building job, an Attribute for training

  int strengthLevel = 0;  // training turns left before the attribute rises
  int speedLevel = 0;
  int focusLevel = 0;
  int enduranceLevel = 0;
  int intelligenceLevel = 0;
  int recoveringLevel = 25;
  bool isDead = false;  // only the save record carries it; play tests the health
  int xpFactor = 200;
  int politicianAbility = 300;

  int totalZombieKills = 0;
  int totalDmgToBrute = 0;
  int totalDmgTaken = 0;
  int pillsUsed = 0;
  int medkitUsed = 0;
  int cansEaten = 0;
  int farmedEaten = 0;
  int totalSurvivorsKilled = 0;

  // A survivor of the new-game setup: whole limbs, full, level 1, with the profession.
  static CharacterStats NewGameSurvivor(int portraitId, std::string name, Profession profession, int strength,
                                        int speed, int focus, int endurance, int intelligence);
  // A recruit or a dog: five points over the attributes, whole limbs, full, level 1. The caller
  // gives it its portrait id, and a name and profession or a race.
  static CharacterStats RandomSurvivor(engine::Random& random);
  // A gang member: 3 points a difficulty level more than 5, a knife, no name and no limbs in the
  // record (the fights are balanced on the missing-limb penalties).
  static CharacterStats GangMember(Difficulty difficulty, engine::Random& random);
  // A zombie of type 0..9: 0 common, 1-3 brute, 4-6 screamer, 7-9 puker by difficulty.
  static CharacterStats Zombie(int typeOfCharacter);

  bool IsAlive() const { return currentHealth > 0; }
  bool HasPerk(int id) const;
  bool HasPerk(Perk p) const { return HasPerk(ToInt(p)); }
  bool HasProfession(Profession p) const { return HasPerk(ToInt(p)); }
  bool HasDogRace(DogRace r) const { return HasPerk(ToInt(r)); }
  void AddPerkOnce(int id);
  void RemovePerk(int id);  // every copy; the others keep their order

  // The fixed name and sex of the portrait id; a dog keeps its name and counts as female.
  void SetNameById();
  // A dog's race follows its portrait id; a dog without a name is called after its race.
  void SetDogByRace(Language language);
  void RandomProfession(engine::Random& random);
  // Each attribute starts at 1; the points go in turns, each taken on a draw of one in two.
  void DistributePointsInStats(int points, engine::Random& random);
  // Equips a random weapon of level 0..5; another level changes nothing.
  void SetWeaponLevel(int weaponLevel, engine::Random& random);

  int GetStrength() const;  // after missing arms, at least 1
  int GetSpeed() const;     // after missing legs, at least 1
  int GetFocus() const { return baseFocus + bonusFocus; }
  int GetEndurance() const { return baseEndurance + bonusEndurance; }
  int GetIntelligence() const { return baseIntelligence + bonusIntelligence; }
  bool HasArmProsthetic() const { return HasUtility(ItemId::ProstheticArm); }
  bool HasLegProsthetic() const { return HasUtility(ItemId::ProstheticLeg); }
  bool HasUtility(ItemId id) const;

  // Recomputes the equipment bonuses and the maximum health; lowers the health to it.
  void RefreshStats();
  int GetMaxHealth();
  int GetMaxHealth() const;  // the same, without keeping it

  WeaponKind GetTypeOfWeapon() const;
  bool IsEquippedWith(ItemId id) const { return equipmentWeaponItem && equipmentWeaponItem->itemID == id; }
  bool HoldsFirearm() const { return equipmentWeaponItem && equipmentWeaponItem->IsFirearm(); }

  int GetMinDamage();
  int GetMaxDamage();
  // The same bounds, without keeping the last one.
  int GetMinDamage() const;
  int GetMaxDamage() const;
  DamageRange GetDamageRange();
  // One attack roll between the two bounds, whichever is larger.
  int GetRandomAttackDamage(engine::Random& random);
  int GetUnarmedAttackDamage() const;
  int GetStatDamage() const;
  int GetPerkDamage() const;
  // What the perks and the profession add to each bound of the damage, as the damage tooltip
  // tells it; a dog's race and guard perks count unarmed, the fist of the adaptive perk does not.
  DamageRange GetPerkDamageRange() const;
  int GetCarryValueOfCharacter() const;

  bool IsXPWork() const;
  void UpdateCharactersXPofWork();
  // At most one level a call; the excess experience is dropped.
  void IncreaseXP(int valueToAdd);
  // The experience that makes the next level; each level asks ten more.
  int GetXPForNextLevel() const { return xpFactor + 10 * currentLevel; }
  static int GetAccordingToStat(int statValue);
  void SetExperienceOnStats();
  bool IsCharacterFullInStat(int statNumber) const;
  int& BaseAttribute(Attribute a);
  int& TrainingCounter(Attribute a);
  int TrainingCounter(Attribute a) const;

  void GetHit(int value);
  void RestoreHP(int hpValue);
  bool IsHungry() const { return hungryLevel <= kHungryLevel; }
  void RestoreHunger(int hungerValue);
  void IncreaseHunger(Difficulty difficulty);
  // Eats or uses one consumable. Buffed consumption is that of a group with a nurse or a chef.
  void Consume(ItemId id, bool buffed = false);

  void SetMorale(int moraleValue);
  void RemoveMoraleRelatedPerks();

  bool IsCharacterInfected() const;
  void AmputateInfectedLimb();
  void RemoveInfectionZ();
  // One of the four limbs, whether or not it is still there.
  void AmputateRandomLimb(engine::Random& random);
  int NumberOfLimbs() const;
  bool HasAtLeastLimbs(int limbLimit) const { return NumberOfLimbs() >= limbLimit; }
  bool HasAnArmAmputated() const { return !hasRightArm || !hasLeftArm; }
  bool HasALegAmputated() const { return !hasRightLeg || !hasLeftLeg; }

  void SetWellRested();
  void SetBlinded();
  // One turn of the timed perks, the doctor's timer and training.
  void UpdateCharacter();

  LootZone GetLocationZoneType() const;
  bool IsAExploringLocationArea() const { return GetLocationZoneType() != LootZone::Runway; }
  int TotalLootingOdd() const;

  bool HasPoliceEquipmentEquipped() const;
  bool HasMilitaryEquipmentEquipped() const;
  bool HasPoliceVest() const {
    return equipmentClothItem && equipmentClothItem->itemID == ItemId::PoliceVest;
  }
  bool HasBulletProofVest() const {
    return equipmentClothItem && equipmentClothItem->itemID == ItemId::BulletProofVest;
  }
  bool HasNightVisionGoggles() const { return HasUtility(ItemId::NightVisionGoggles); }
  bool HasBinoculars() const { return HasUtility(ItemId::Binoculars); }

 private:
  void CountDownTimedPerk(int& timer, Perk perk);
};
