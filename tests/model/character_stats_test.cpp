/*
 * Checks the rules of one character and then of the group that holds characters. Most tests build
 * a survivor through the helper, overwrite a few public fields, make one call and compare plain
 * numbers. Damage, health and carrying capacity are derived from attributes, perks and worn items,
 * while hunger, experience, morale and timers change as calls are made. Several tests reuse the
 * same character on purpose, so later expectations depend on earlier calls. The group tests at the
 * end show which totals count dead members and which do not.
 */
#include <gtest/gtest.h>

#include "model/character_group.h"
#include "model/character_stats.h"

namespace {

// The defaults give endurance 2, which makes 12 health (2 + 10). Later expectations of 12 rest on
// this, so changing the fixed arguments shifts them.
CharacterStats Survivor(int strength = 3, int focus = 2) {
  return CharacterStats::NewGameSurvivor(3, "Ann", Profession::Doctor, strength, 2, focus, 2, 1);
}

TEST(CharacterStats, MissingArmsLowerTheMinimumButNotTheMaximum) {
  CharacterStats c = Survivor(3);
  c.hasLeftArm = c.hasRightArm = false;
  EXPECT_EQ(c.GetStrength(), 1);
  EXPECT_EQ(c.GetMinDamage(), 1);
  // The maximum still uses the full strength of 3, although both arms are gone and effective
  // strength is 1.
  EXPECT_EQ(c.GetMaxDamage(), 3);
  // One prosthetic in a utility slot brings strength back to the full 3, even with both arms
  // missing.
  c.equipmentUtilityItem2 = Item(ItemId::ProstheticArm);
  EXPECT_EQ(c.GetStrength(), 3);
  EXPECT_EQ(c.GetMinDamage(), 3);
}

TEST(CharacterStats, FirearmDamageAddsFocusPerksProfessionAndMods) {
  CharacterStats c = CharacterStats::NewGameSurvivor(0, "Cop", Profession::Police, 2, 2, 4, 2, 2);
  c.equipmentWeaponItem = Item(ItemId::Handgun);  // 8-13
  c.perks.push_back(ToInt(Perk::SharpshooterI));
  c.perks.push_back(ToInt(Perk::SharpshooterII));
  // Focus 4, handgun minimum 8, sharpshooter perks 2 and police profession 7 give 21. For the
  // maximum the weapon gives 13 and the perks give 4, which makes 28.
  EXPECT_EQ(c.GetMinDamage(), 4 + 8 + 2 + 7);
  EXPECT_EQ(c.GetMaxDamage(), 4 + 13 + 4 + 7);
  EXPECT_EQ(c.GetPerkDamage(), 2 + 7);
  EXPECT_EQ(c.GetStatDamage(), 4);
  c.equipmentWeaponItem->SetMod(WeaponMod::Grip);
  // The grip adds 4 to the minimum only, so the range narrows to 25-28.
  EXPECT_EQ(c.GetMinDamage(), 4 + 8 + 2 + 7 + 4);
  EXPECT_EQ(c.GetMaxDamage(), 4 + 13 + 4 + 7);
}

TEST(CharacterStats, MeleeAndUnarmedDamage) {
  CharacterStats c = CharacterStats::NewGameSurvivor(0, "B", Profession::Brawler, 5, 2, 2, 2, 2);
  c.equipmentWeaponItem = Item(ItemId::Katana);  // 15-22
  c.perks.push_back(ToInt(Perk::SavageIII));
  EXPECT_EQ(c.GetDamageRange().min, 5 + 15 + 2 + 8);
  // Reading the range has a side effect: the damage field keeps the last value computed, here the
  // maximum of 37.
  EXPECT_EQ(c.damage, 5 + 22 + 2 + 8);  // the range computes the maximum last
  c.equipmentWeaponItem.reset();
  c.perks.push_back(ToInt(Perk::Adaptive));
  // With the weapon slot empty, the katana's values and the savage bonus no longer count: strength
  // 5 plus 3.
  EXPECT_EQ(c.GetMinDamage(), 5 + 3);
  EXPECT_EQ(c.GetUnarmedAttackDamage(), 5 + 3);
  // A weapon of another kind leaves the last value.
  c.equipmentWeaponItem = Item(ItemId::LeatherJacket);
  // An arbitrary marker value. Getting it back shows that the getter returns the stored field when
  // the equipped item is neither a melee weapon nor a firearm.
  c.damage = 42;
  EXPECT_EQ(c.GetMinDamage(), 42);
  EXPECT_EQ(c.GetTypeOfWeapon(), WeaponKind::Other);
}

TEST(CharacterStats, RefreshStatsTakesBonusesFromWornItemsOnly) {
  CharacterStats c = Survivor();
  c.equipmentClothItem = Item(ItemId::MedievalArmor);    // +2 str, +3 end
  c.equipmentHelmetItem = Item(ItemId::MilitaryHelmet);  // +2 end
  c.equipmentWeaponItem = Item(ItemId::Axe);
  c.RefreshStats();
  EXPECT_EQ(c.bonusStrength, 2);
  EXPECT_EQ(c.bonusEndurance, 5);
  EXPECT_EQ(c.maxHealth, 2 + 5 + 10);
  // Worn endurance raises the limit to 17, but current health stays at 12 until something heals
  // the character.
  EXPECT_EQ(c.currentHealth, 12);  // never raised here
  c.equipmentClothItem.reset();
  c.equipmentHelmetItem.reset();
  c.RefreshStats();
  EXPECT_EQ(c.maxHealth, 12);
}

// A survivor's maximum is recomputed from endurance, as in the test above. A zombie's must not be,
// or a refresh would overwrite the health set for its kind.
TEST(CharacterStats, AZombieKeepsTheHealthOfItsKindWhenItsStatsAreRefreshed) {
  for (const int kind : {0, 1, 4, 9}) {
    CharacterStats zombie = CharacterStats::Zombie(kind);
    const int most = zombie.maxHealth;
    zombie.RefreshStats();
    EXPECT_EQ(zombie.GetMaxHealth(), most) << kind;
    EXPECT_EQ(zombie.currentHealth, most) << kind;
  }
}

TEST(CharacterStats, CarryValue) {
  CharacterStats c = Survivor(4);
  c.bonusStrength = 2;
  // 4 + 3 = 7, the same step that gives 5 and 6 for strengths 2 and 3 in the capacity test below.
  // The bonus strength of 2 does not count.
  EXPECT_EQ(c.GetCarryValueOfCharacter(), 7);
  CharacterStats dog;
  dog.isDog = true;
  dog.perks = {ToInt(DogRace::Rottweiler), ToInt(Perk::DogBackpack)};
  EXPECT_EQ(dog.GetCarryValueOfCharacter(), 5);
}

TEST(CharacterStats, ExperienceGivesOneLevelACall) {
  CharacterStats c = Survivor();
  c.xp = 205;
  c.IncreaseXP(10);
  EXPECT_EQ(c.currentLevel, 2);
  // Points beyond the level threshold are dropped, not carried over. That is why 500 points in the
  // next call still give one level and leave 0.
  EXPECT_EQ(c.xp, 0);
  EXPECT_EQ(c.unspentLevelPoint, 1);
  c.IncreaseXP(500);
  EXPECT_EQ(c.currentLevel, 3);
  EXPECT_EQ(c.xp, 0);
  c.perks.push_back(ToInt(Perk::WellRested));
  c.IncreaseXP(1);
  // The well rested perk doubles the gain, so 1 point becomes 2.
  EXPECT_EQ(c.xp, 2);
}

TEST(CharacterStats, HungerTakesHealthOnlyWhenTheReserveIsEmpty) {
  CharacterStats c = Survivor();
  c.hungryLevel = 3;
  c.IncreaseHunger(Difficulty::Normal);
  // A normal turn takes 2 from the reserve: 3 becomes 1. The next turn empties it and already
  // costs one health, since the remaining 1 does not cover the step.
  EXPECT_EQ(c.hungryLevel, 1);
  EXPECT_EQ(c.currentHealth, 12);
  c.IncreaseHunger(Difficulty::Normal);
  EXPECT_EQ(c.hungryLevel, 0);
  EXPECT_EQ(c.currentHealth, 11);
  c.currentHealth = 1;
  // The reserve is empty for both remaining calls. Easy leaves the last health point in place,
  // while Hard takes it and the character dies of hunger.
  c.IncreaseHunger(Difficulty::Easy);
  EXPECT_EQ(c.currentHealth, 1);
  c.IncreaseHunger(Difficulty::Hard);
  EXPECT_EQ(c.currentHealth, 0);
}

TEST(CharacterStats, TheThirdPainkillerStartsTheAddiction) {
  CharacterStats c = Survivor();
  c.currentHealth = 1;
  // Leaves enough headroom that healing is not cut off by the health limit. Endurance 90 agrees
  // with a maximum of 100, should the maximum be derived again.
  c.maxHealth = 100;
  c.baseEndurance = 90;
  for (int i = 0; i < 3; ++i) c.Consume(ItemId::Painkiller);
  // Three pills heal 6 each: 1 + 18 = 19. Once the addiction has started, a pill heals only 1, but
  // the timer still grows by 20.
  EXPECT_EQ(c.currentHealth, 19);
  EXPECT_EQ(c.addictionPillsTimer, 60);
  EXPECT_TRUE(c.HasPerk(Perk::PainkillerAddiction));
  EXPECT_TRUE(c.wasJustAddictedToPills);
  c.Consume(ItemId::Painkiller);
  EXPECT_EQ(c.currentHealth, 20);
  EXPECT_EQ(c.addictionPillsTimer, 80);
  EXPECT_EQ(c.pillsUsed, 4);
  // A further pill must not add the perk a second time.
  EXPECT_EQ(std::count(c.perks.begin(), c.perks.end(), ToInt(Perk::PainkillerAddiction)), 1);
}

TEST(CharacterStats, FarmedFoodHealsMoreWhenBuffed) {
  CharacterStats c = Survivor();
  c.currentHealth = 5;
  c.hungryLevel = 0;
  c.Consume(ItemId::Broccoli, true);
  // A buffed portion heals 2 and a plain one heals 1. Both count as farmed food.
  EXPECT_EQ(c.currentHealth, 7);
  EXPECT_EQ(c.hungryLevel, 150);
  c.Consume(ItemId::Broccoli);
  EXPECT_EQ(c.currentHealth, 8);
  EXPECT_EQ(c.farmedEaten, 2);
  c.Consume(ItemId::CannedFood3);
  EXPECT_EQ(c.hungryLevel, 400);
}

TEST(CharacterStats, MoraleBandsGiveOnePerk) {
  CharacterStats c = Survivor();
  c.perks.push_back(ToInt(Perk::UpliftedSpirit));
  c.SetMorale(-5);
  // The argument is a change, not a new value. Uplifted spirit halves losses, and integer division
  // turns -5 into -2.
  EXPECT_EQ(c.morale, -2);
  c.SetMorale(31);  // doubled: 62 from -2 gives 60
  EXPECT_EQ(c.morale, 60);
  EXPECT_TRUE(c.HasPerk(Perk::Confident));
  EXPECT_FALSE(c.HasPerk(Perk::Encouraged));
  CharacterStats d = Survivor();
  d.SetMorale(-300);
  // Morale is clamped at -100, so the following +100 lands exactly on 0. There the mood perk is
  // removed and only the profession is left in the list.
  EXPECT_EQ(d.morale, -100);
  EXPECT_EQ(d.perks.back(), ToInt(Perk::Scared));
  d.SetMorale(100);
  EXPECT_EQ(d.morale, 0);
  EXPECT_EQ(d.perks, std::vector<int>{ToInt(Profession::Doctor)});
}

TEST(CharacterStats, TrainingRaisesTheAttributeWhenItsCounterRunsOut) {
  CharacterStats c = Survivor();
  c.currentJob = Job::Training;
  // The field for the assigned building holds the attribute being trained while the job is
  // training.
  c.currentBuildingWorking = static_cast<int>(Attribute::Focus);
  c.baseFocus = 9;
  c.focusLevel = 1;
  c.UpdateCharacter();
  EXPECT_EQ(c.baseFocus, 10);
  // The counter runs down to the next attribute point and is refilled to 200 when the point is
  // gained. The job ends at the same moment.
  EXPECT_EQ(c.focusLevel, 200);
  EXPECT_EQ(c.currentJob, Job::None);
  EXPECT_EQ(c.doctorTimer, 1);
}

TEST(CharacterStats, TimedPerksEndWithTheirCounters) {
  CharacterStats c = Survivor();
  // The perk is listed twice to show that expiry removes each copy and leaves the unrelated id 3
  // alone.
  c.perks = {ToInt(Perk::Blinded), ToInt(Perk::Blinded), 3};
  c.tempBlinded = 1;
  c.UpdateCharacter();
  EXPECT_EQ(c.perks, std::vector<int>{3});
  c.SetWellRested();
  c.SetWellRested();
  EXPECT_EQ(std::count(c.perks.begin(), c.perks.end(), ToInt(Perk::WellRested)), 1);
  // A second rest keeps a single perk, and the timer reads 21 instead of adding up.
  EXPECT_EQ(c.wellRestedTimer, 21);
}

// The same area number means a different zone in each kind of place: area 1 gives 18 at the
// airport and 16 at the factory. Area -1 in a city passes through as -1.
TEST(CharacterStats, LootZoneByPlaceAndArea) {
  struct Case {
    LocationKind kind;
    int area;
    int zone;
  };
  const Case cases[] = {
      {LocationKind::City, 2, 2},
      {LocationKind::City, -1, -1},
      {LocationKind::GasStation, 3, 4},
      {LocationKind::Town, 2, 3},
      {LocationKind::Town, 3, 0},
      {LocationKind::ResearchCenter, 0, 9},
      {LocationKind::MilitaryBase, 1, 8},
      {LocationKind::Airport, 4, 19},
      {LocationKind::Airport, 1, 18},
      {LocationKind::PlayerCamp, 0, 0},
      {LocationKind::IndustrialFactory, 1, 16},
  };
  for (const Case& k : cases) {
    CharacterStats c;
    c.typeOfLocationExploring = static_cast<int>(k.kind);
    c.currentLocationZoneExploring = k.area;
    EXPECT_EQ(static_cast<int>(c.GetLocationZoneType()), k.zone) << static_cast<int>(k.kind) << "/" << k.area;
  }
}

TEST(CharacterStats, ZombiesByType) {
  EXPECT_EQ(CharacterStats::Zombie(0).currentHealth, 6);
  EXPECT_EQ(CharacterStats::Zombie(3).maxHealth, 4000);
  EXPECT_TRUE(CharacterStats::Zombie(9).isZombie);
  // Kind 10 lies outside the known kinds and yields a character that is not a zombie and has no
  // health.
  EXPECT_FALSE(CharacterStats::Zombie(10).isZombie);
  EXPECT_EQ(CharacterStats::Zombie(10).currentHealth, 0);
}

TEST(CharacterGroup, OnlyMembersOnTheBuildingJobBuild) {
  CharacterGroup g;
  g.listOfCharacters.resize(3);
  g.listOfCharacters[0].currentJob = Job::Building;
  g.listOfCharacters[0].currentBuildingWorking = 4;
  g.listOfCharacters[1].currentJob = Job::Training;
  g.listOfCharacters[1].currentBuildingWorking = 4;
  g.listOfCharacters[2].currentJob = Job::Building;
  g.listOfCharacters[2].currentBuildingWorking = 4;
  g.listOfCharacters[2].perks = {ToInt(Profession::Builder)};
  // The first member counts 1 and the builder counts 2. The trainee also carries the number 4, but
  // for training that field names an attribute, so the job must be checked first.
  EXPECT_EQ(g.GetNumberOfCharactersBuildBuilding(4), 3);
}

TEST(CharacterGroup, DamageTakenHasASlotForEveryMember) {
  CharacterGroup g;
  g.listOfCharacters.resize(kMaxGroupMembers);
  g.ClearDamageTaken();
  g.RecordDamageTaken(29, 5);
  g.RecordDamageTaken(29, 2);
  ASSERT_EQ(g.damageToTakeEachChar.size(), 30u);
  // Index 29 is the last slot of a full group. Damage recorded for the same member accumulates: 5
  // + 2 = 7.
  EXPECT_EQ(g.damageToTakeEachChar[29], 7);
}

TEST(CharacterGroup, CapacityCountsTheDeadUntilTheyAreRemoved) {
  CharacterGroup g;
  g.listOfCharacters = {Survivor(2), Survivor(3)};
  g.listOfCharacters[1].currentHealth = 0;
  // Strengths 2 and 3 give 5 + 6 = 11, with the dead member still included. Eleven items therefore
  // fill the inventory exactly.
  EXPECT_EQ(g.GetMaxCarryValue(), 5 + 6);
  EXPECT_EQ(g.GetNumberOfAliveCharacters(), 1);
  g.itemsInInventory.assign(11, Item(ItemId::Wood));
  EXPECT_TRUE(g.InventoryIsFull());
  EXPECT_EQ(g.GetPositionOfProfession(Profession::Doctor), 0);
  g.listOfCharacters[0].currentHealth = 0;
  EXPECT_FALSE(g.HasAliveProfession(Profession::Doctor));
}

}  // namespace
