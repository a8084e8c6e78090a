/*
 * Creates, equips, trains, feeds and wounds one person, dog or zombie. The factories fill a fresh
 * record; from then on most rules work through one list of perk ids, which also holds the
 * profession and the dog race. Equipment counts through bonus fields that RefreshStats rebuilds,
 * so it has to run after a change of gear and before the attributes, health or damage are read.
 * UpdateCharacter moves the timers and the training forward by one step per call.
 */
#include "model/character_stats.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/hex/random.h"
#include "model/names.h"

namespace {

// Indexed by the type passed to Zombie, which checks its range against the size of this table.
constexpr std::array<int, 10> kZombieHealth{6, 2000, 3000, 4000, 200, 250, 300, 300, 350, 400};

// Each pill adds this to a timer that UpdateCharacter lowers by one a call. Pills taken without an
// update between them reach 20, 40, 60, so the third crosses the threshold of 50.
constexpr int kPainkillerAddictionStep = 20;
constexpr int kPainkillerAddictionThreshold = 50;
constexpr int kPainkillerAddictionMax = 100;
// SetWellRested loads this, and the 21st update after it removes the perk.
constexpr int kWellRestedTurns = 21;
constexpr int kBlindedTurns = 5;

// Each missing limb of the pair costs kLimbPenalty, and one prosthetic cancels the penalty for
// both. The result does not fall below 1, however many losses or negative bonuses there are.
int LimbPenalty(int value, bool hasFirst, bool hasSecond, bool prosthetic) {
  if (!hasFirst && !prosthetic) value -= kLimbPenalty;
  if (!hasSecond && !prosthetic) value -= kLimbPenalty;
  return value < 2 ? 1 : value;
}

// An empty slot adds nothing. The bonuses are added to what is there, so the caller has to zero
// the fields first.
void AddBonus(CharacterStats& c, const std::optional<Item>& item) {
  if (!item) return;
  const AttributeBonus& b = item->Entry().bonus;
  c.bonusStrength += b.strength;
  c.bonusSpeed += b.speed;
  c.bonusFocus += b.focus;
  c.bonusEndurance += b.endurance;
  c.bonusIntelligence += b.intelligence;
}

// clang-format off
const std::array<std::vector<ItemId>, 6> kWeaponsByLevel{{
    {ItemId::Knife},
    {ItemId::BaseballBat, ItemId::Crowbar, ItemId::Handgun, ItemId::SubmachineGun},
    {ItemId::Crowbar, ItemId::Axe, ItemId::Handgun, ItemId::SubmachineGun, ItemId::Shotgun},
    {ItemId::Crowbar, ItemId::Axe, ItemId::SubmachineGun, ItemId::Shotgun, ItemId::AssaultRifle},
    {ItemId::SpikedBat, ItemId::Axe, ItemId::Shotgun, ItemId::AssaultRifle, ItemId::Ak47AssaultRifle},
    {ItemId::SpikedBat, ItemId::Katana, ItemId::Shotgun, ItemId::AssaultRifle, ItemId::Ak47AssaultRifle, ItemId::SniperRifle},
}};
// clang-format on

bool IsPoliceWeapon(ItemId id) { return id == ItemId::Handgun || id == ItemId::Shotgun; }
// Shares no weapon with the police set, so one weapon cannot earn both profession bonuses. The
// Ak47AssaultRifle and the sniper rifle are in neither.
bool IsMilitaryWeapon(ItemId id) { return id == ItemId::SubmachineGun || id == ItemId::AssaultRifle; }

}  // namespace

CharacterStats CharacterStats::NewGameSurvivor(int portraitId, std::string name, Profession profession,
                                               int strength, int speed, int focus, int endurance,
                                               int intelligence) {
  CharacterStats c;
  c.characterID = portraitId;
  c.characterName = std::move(name);
  c.isFemale = IsFemalePortrait(portraitId);
  c.baseStrength = strength;
  c.baseSpeed = speed;
  c.baseFocus = focus;
  c.baseEndurance = endurance;
  c.baseIntelligence = intelligence;
  // The same sum that GetMaxHealth gives while no equipment adds endurance.
  c.currentHealth = c.maxHealth = endurance + 10;
  c.hungryLevel = kMaxHunger;
  c.currentLevel = 1;
  c.hasLeftArm = c.hasRightArm = c.hasLeftLeg = c.hasRightLeg = true;
  c.perks = {ToInt(profession)};
  // Needs the base attributes, so it comes after them; it sets the training counter of each from
  // its value.
  c.SetExperienceOnStats();
  return c;
}

// Spends 5 points over the starting 1 in each attribute, so the five add up to 10. Portrait, name
// and profession are not set here.
CharacterStats CharacterStats::RandomSurvivor(engine::Random& random) {
  CharacterStats c;
  c.DistributePointsInStats(5, random);
  c.hungryLevel = kMaxHunger;
  c.currentHealth = c.maxHealth = c.baseEndurance + 10;
  c.currentLevel = 1;
  c.hasLeftArm = c.hasRightArm = c.hasLeftLeg = c.hasRightLeg = true;
  c.SetExperienceOnStats();
  return c;
}

CharacterStats CharacterStats::GangMember(Difficulty difficulty, engine::Random& random) {
  CharacterStats c;
  // Three more points for each step of difficulty: a difficulty value of 2 gives 11 points.
  c.DistributePointsInStats(3 * ToInt(difficulty) + 5, random);
  c.currentHealth = c.maxHealth = c.baseEndurance + 10;
  // Level 0 lists a single weapon, so the member starts with a knife.
  c.SetWeaponLevel(0, random);
  return c;
}

// A type outside the table gives back a default record that is not marked as a zombie.
CharacterStats CharacterStats::Zombie(int typeOfCharacter) {
  CharacterStats c;
  if (typeOfCharacter >= 0 && typeOfCharacter < static_cast<int>(kZombieHealth.size())) {
    c.isZombie = true;
    c.currentHealth = c.maxHealth = kZombieHealth[static_cast<std::size_t>(typeOfCharacter)];
  }
  return c;
}

bool CharacterStats::HasPerk(int id) const {
  return std::find(perks.begin(), perks.end(), id) != perks.end();
}

// Keeps a perk that can be granted again, such as a timed one, from being listed twice.
void CharacterStats::AddPerkOnce(int id) {
  if (!HasPerk(id)) perks.push_back(id);
}

// Removes every copy of the id, and does nothing when it is absent.
void CharacterStats::RemovePerk(int id) { std::erase(perks, id); }

void CharacterStats::SetNameById() {
  isFemale = IsFemalePortrait(characterID);
  const std::string_view name = PortraitFirstName(characterID);
  // A portrait without a listed name leaves the present name alone.
  if (!name.empty()) characterName = name;
}

// The offset among the dog portraits picks both the race perk and the race name, so the three must
// keep the same order. Other portraits are left alone. The race name is used only where the dog
// has no name yet.
void CharacterStats::SetDogByRace(Language language) {
  if (characterID < kDogPortraitFirst || characterID >= kPortraitCount) return;
  const int race = characterID - kDogPortraitFirst;
  perks.push_back(kFirstDogRace + race);
  if (characterName.empty()) characterName = kDogRaceNames[static_cast<std::size_t>(race)].In(language);
}

void CharacterStats::RandomProfession(engine::Random& random) {
  perks.push_back(random.Range(kFirstProfession, kFirstProfession + kProfessionCount));
}

// Goes round the attributes and gives each a point with a chance of one in two, until all points
// are spent. With zero points or fewer, every attribute stays at 1.
void CharacterStats::DistributePointsInStats(int points, engine::Random& random) {
  baseStrength = baseSpeed = baseFocus = baseEndurance = baseIntelligence = 1;
  int* const order[] = {&baseStrength, &baseEndurance, &baseSpeed, &baseFocus, &baseIntelligence};
  while (points > 0) {
    for (int* attribute : order) {
      if (random.Range(0, 2) != 0) continue;
      ++*attribute;
      // Leaves in the middle of a round, so that no more than the given points are handed out.
      if (--points == 0) return;
    }
  }
}

void CharacterStats::SetWeaponLevel(int weaponLevel, engine::Random& random) {
  // A level outside the table keeps the weapon already held.
  if (weaponLevel < 0 || weaponLevel >= static_cast<int>(kWeaponsByLevel.size())) return;
  equipmentWeaponItem = Item(random.Pick(kWeaponsByLevel[static_cast<std::size_t>(weaponLevel)]));
}

bool CharacterStats::HasUtility(ItemId id) const {
  return (equipmentUtilityItem1 && equipmentUtilityItem1->itemID == id) ||
         (equipmentUtilityItem2 && equipmentUtilityItem2->itemID == id);
}

// Losing an arm lowers strength here, while the base value stays as it was trained.
int CharacterStats::GetStrength() const {
  return LimbPenalty(baseStrength + bonusStrength, hasRightArm, hasLeftArm, HasArmProsthetic());
}

int CharacterStats::GetSpeed() const {
  return LimbPenalty(baseSpeed + bonusSpeed, hasRightLeg, hasLeftLeg, HasLegProsthetic());
}

void CharacterStats::RefreshStats() {
  // Starts from zero each time; otherwise every refresh would add the same gear again. The weapon
  // slot gives no attribute bonus.
  bonusStrength = bonusSpeed = bonusFocus = bonusEndurance = bonusIntelligence = 0;
  AddBonus(*this, equipmentClothItem);
  AddBonus(*this, equipmentUtilityItem1);
  AddBonus(*this, equipmentUtilityItem2);
  AddBonus(*this, equipmentHelmetItem);
  GetMaxHealth();
  // Taking off gear with endurance lowers the maximum, so health above it is cut down.
  currentHealth = std::min(currentHealth, maxHealth);
}

int CharacterStats::GetMaxHealth() const {
  // A zombie's maximum is its kind's and was set with it; the stats of a person do not apply.
  if (isZombie) return maxHealth;
  return baseEndurance + bonusEndurance + 10;
}

int CharacterStats::GetMaxHealth() {
  // as_const selects the const overload, which does the calculation; without it this method would
  // call itself without end. This version also stores the result for readers of maxHealth.
  maxHealth = std::as_const(*this).GetMaxHealth();
  return maxHealth;
}

WeaponKind CharacterStats::GetTypeOfWeapon() const {
  if (!equipmentWeaponItem) return WeaponKind::None;
  return equipmentWeaponItem->GetTypeOfItem() == TypeOfItem::Melee ? WeaponKind::Melee : WeaponKind::Other;
}

// The lower bound is strength for melee or bare hands and focus for firearms, plus the weapon's
// minimum and the perks that raise the minimum. This overload changes nothing; the other one
// stores the result in damage.
int CharacterStats::GetMinDamage() const {
  int bound = damage;  // a weapon of another kind keeps the last bound
  if (!equipmentWeaponItem) {
    // An unarmed Rottweiler with strength 4 and GuardDogII gets 4 + 5 + 5 = 14.
    bound = GetStrength() + (HasPerk(Perk::Adaptive) ? kAdaptiveUnarmedDamage : 0) +
            (HasDogRace(DogRace::Rottweiler) ? 5 : 0) + (HasPerk(Perk::GuardDogII) ? 5 : 0) +
            (HasPerk(Perk::GuardDogIII) ? 6 : 0);
    return bound;
  }
  const Item& weapon = *equipmentWeaponItem;
  const TypeOfItem type = weapon.GetTypeOfItem();
  if (type == TypeOfItem::Melee) {
    bound = GetStrength() + weapon.Entry().attack.min + GetPerkDamage();
  } else if (type == TypeOfItem::Firearm) {
    bound = GetFocus() + weapon.Entry().attack.min + GetPerkDamage();
    // A grip raises the lower bound only; its counterpart for the upper bound is the sight.
    if (weapon.HasMod(WeaponMod::Grip)) bound += kWeaponModDamage;
  }
  return bound;
}

int CharacterStats::GetMinDamage() {
  damage = std::as_const(*this).GetMinDamage();
  return damage;
}

// Mirrors GetMinDamage with another set of perks: SavageI, SharpshooterI and GuardDogI count here,
// the II ranks count there, and the III ranks in both. Strength is taken without the limb penalty,
// so a lost arm lowers the lower bound but not this one.
int CharacterStats::GetMaxDamage() const {
  int bound = damage;  // a weapon of another kind keeps the last bound
  if (!equipmentWeaponItem) {
    bound = baseStrength + bonusStrength + (HasPerk(Perk::Adaptive) ? kAdaptiveUnarmedDamage : 0) +
            (HasDogRace(DogRace::Rottweiler) ? 5 : 0) + (HasPerk(Perk::GuardDogI) ? 5 : 0) +
            (HasPerk(Perk::GuardDogIII) ? 6 : 0);
    return bound;
  }
  const Item& weapon = *equipmentWeaponItem;
  const TypeOfItem type = weapon.GetTypeOfItem();
  if (type == TypeOfItem::Melee) {
    bound = baseStrength + bonusStrength + weapon.Entry().attack.max + (HasPerk(Perk::SavageI) ? 4 : 0) +
            (HasPerk(Perk::SavageIII) ? 2 : 0);
    if (HasProfession(Profession::Brawler) && weapon.IsMelee()) bound += 8;
  } else if (type == TypeOfItem::Firearm) {
    bound = GetFocus() + weapon.Entry().attack.max + (HasPerk(Perk::SharpshooterI) ? 4 : 0) +
            (HasPerk(Perk::SharpshooterIII) ? 2 : 0);
    if (HasProfession(Profession::Police) && IsPoliceWeapon(weapon.itemID)) bound += 7;
    if (HasProfession(Profession::Soldier) && IsMilitaryWeapon(weapon.itemID)) bound += 5;
    if (weapon.HasMod(WeaponMod::Sight)) bound += kWeaponModDamage;
  }
  return bound;
}

int CharacterStats::GetMaxDamage() {
  damage = std::as_const(*this).GetMaxDamage();
  return damage;
}

// Both calls write the damage field, and the maximum runs last, so the upper bound is what remains
// in it. With a weapon that is neither melee nor firearm both return that remembered value, and
// the range is a single number.
DamageRange CharacterStats::GetDamageRange() {
  const int min = GetMinDamage();
  const int max = GetMaxDamage();
  return {min, max};
}

int CharacterStats::GetRandomAttackDamage(engine::Random& random) {
  const DamageRange range = GetDamageRange();
  // Perks and mods that raise the minimum alone can lift it above the maximum, so the two are
  // sorted first. A range of 12 and 9 draws from 9 to 12; the + 1 is there because Range excludes
  // its upper end.
  const auto [low, high] = std::minmax(range.min, range.max);
  return random.Range(low, high + 1);
}

// Ignores the weapon in hand, lost arms and the dog perks.
int CharacterStats::GetUnarmedAttackDamage() const {
  return baseStrength + bonusStrength + (HasPerk(Perk::Adaptive) ? kAdaptiveUnarmedDamage : 0);
}

int CharacterStats::GetStatDamage() const {
  if (!equipmentWeaponItem) return 0;
  switch (equipmentWeaponItem->GetTypeOfItem()) {
    case TypeOfItem::Melee: return GetStrength();
    case TypeOfItem::Firearm: return GetFocus();
    default: return 0;
  }
}

// The perk and profession share of the lower bound, which GetMinDamage adds to attribute and
// weapon. GetMaxDamage lists its own perks, so a new damage perk has to be entered in each place
// it should count.
int CharacterStats::GetPerkDamage() const {
  if (!equipmentWeaponItem) return 0;
  const Item& weapon = *equipmentWeaponItem;
  switch (weapon.GetTypeOfItem()) {
    case TypeOfItem::Melee:
      return (HasPerk(Perk::SavageII) ? 4 : 0) + (HasPerk(Perk::SavageIII) ? 2 : 0) +
             (HasProfession(Profession::Brawler) && weapon.IsMelee() ? 8 : 0);
    case TypeOfItem::Firearm:
      return (HasPerk(Perk::SharpshooterII) ? 2 : 0) + (HasPerk(Perk::SharpshooterIII) ? 2 : 0) +
             (HasProfession(Profession::Police) && IsPoliceWeapon(weapon.itemID) ? 7 : 0) +
             (HasProfession(Profession::Soldier) && IsMilitaryWeapon(weapon.itemID) ? 5 : 0);
    default: return 0;
  }
}

// Splits out what perks add to each end of the range, without attribute, weapon, mods or the
// Adaptive bonus. Its numbers repeat those in the two bound methods and must change with them.
DamageRange CharacterStats::GetPerkDamageRange() const {
  if (!equipmentWeaponItem) {
    const int race = HasDogRace(DogRace::Rottweiler) ? 5 : 0;
    const int both = HasPerk(Perk::GuardDogIII) ? 6 : 0;
    return {race + (HasPerk(Perk::GuardDogII) ? 5 : 0) + both,
            race + (HasPerk(Perk::GuardDogI) ? 5 : 0) + both};
  }
  const Item& weapon = *equipmentWeaponItem;
  switch (weapon.GetTypeOfItem()) {
    case TypeOfItem::Melee:
      return {GetPerkDamage(), (HasPerk(Perk::SavageI) ? 4 : 0) + (HasPerk(Perk::SavageIII) ? 2 : 0) +
                                   (HasProfession(Profession::Brawler) && weapon.IsMelee() ? 8 : 0)};
    case TypeOfItem::Firearm:
      return {GetPerkDamage(),
              (HasPerk(Perk::SharpshooterI) ? 4 : 0) + (HasPerk(Perk::SharpshooterIII) ? 2 : 0) +
                  (HasProfession(Profession::Police) && IsPoliceWeapon(weapon.itemID) ? 7 : 0) +
                  (HasProfession(Profession::Soldier) && IsMilitaryWeapon(weapon.itemID) ? 5 : 0)};
    default: return {};
  }
}

// Uses trained strength only, so gear and lost limbs do not change the slots: strength 4 carries
// 7, a dog with a backpack 5.
int CharacterStats::GetCarryValueOfCharacter() const {
  const int base = isDog ? 2 : baseStrength + 3;
  return base + (HasPerk(Perk::DogBackpack) ? 3 : 0);
}

bool CharacterStats::IsXPWork() const {
  return currentJob == Job::Building || currentJob == Job::Crafting || currentJob == Job::Producing ||
         currentJob == Job::Upgrading || currentJob == Job::Farming;
}

void CharacterStats::UpdateCharactersXPofWork() {
  if (IsXPWork()) IncreaseXP(1);
}

void CharacterStats::IncreaseXP(int valueToAdd) {
  xp += valueToAdd;
  // Each of these two extras adds one point per call, whatever the size of the gain: a well rested
  // student earns 3 for one turn of work.
  if (HasPerk(Perk::WellRested)) ++xp;
  if (HasProfession(Profession::Student)) ++xp;
  if (xp >= GetXPForNextLevel()) {
    // Points beyond the threshold are dropped, so one call raises the level by one at most.
    xp = 0;
    ++currentLevel;
    ++unspentLevelPoint;
  }
}

// Number of training updates needed to raise an attribute from this value by one. A value of 1,
// like any other not listed, takes 200.
int CharacterStats::GetAccordingToStat(int statValue) {
  switch (statValue) {
    case 2: return 250;
    case 3: return 380;
    case 4: return 500;
    case 5: return 720;
    case 6: return 980;
    case 7: return 1350;
    case 8: return 1690;
    case 9: return 2000;
    default: return 200;
  }
}

void CharacterStats::SetExperienceOnStats() {
  strengthLevel = GetAccordingToStat(baseStrength);
  speedLevel = GetAccordingToStat(baseSpeed);
  focusLevel = GetAccordingToStat(baseFocus);
  enduranceLevel = GetAccordingToStat(baseEndurance);
  intelligenceLevel = GetAccordingToStat(baseIntelligence);
}

bool CharacterStats::IsCharacterFullInStat(int statNumber) const {
  if (statNumber < 0 || statNumber > 4) return false;
  // This order gives statNumber its meaning, and differs from the order in which
  // DistributePointsInStats goes round.
  const int values[] = {baseStrength, baseSpeed, baseFocus, baseEndurance, baseIntelligence};
  return values[statNumber] >= kMaxTrainedAttribute;
}

// Returns a reference so that training can raise the value in place. Intelligence leaves the
// switch and is returned at the end, which also gives every path a result.
int& CharacterStats::BaseAttribute(Attribute a) {
  switch (a) {
    case Attribute::Strength: return baseStrength;
    case Attribute::Speed: return baseSpeed;
    case Attribute::Focus: return baseFocus;
    case Attribute::Endurance: return baseEndurance;
    case Attribute::Intelligence: break;
  }
  return baseIntelligence;
}

int& CharacterStats::TrainingCounter(Attribute a) {
  switch (a) {
    case Attribute::Strength: return strengthLevel;
    case Attribute::Speed: return speedLevel;
    case Attribute::Focus: return focusLevel;
    case Attribute::Endurance: return enduranceLevel;
    case Attribute::Intelligence: break;
  }
  return intelligenceLevel;
}

int CharacterStats::TrainingCounter(Attribute a) const {
  // Reuses the switch of the other overload, which only selects a field; the value is returned as
  // a copy, so nothing is changed through the cast.
  return const_cast<CharacterStats&>(*this).TrainingCounter(a);
}

void CharacterStats::GetHit(int value) { currentHealth = std::max(0, currentHealth - value); }

void CharacterStats::RestoreHP(int hpValue) {
  // Brings maxHealth up to date first, since the next line caps against the stored field.
  GetMaxHealth();
  currentHealth = std::min(currentHealth + hpValue, maxHealth);
}

void CharacterStats::RestoreHunger(int hungerValue) {
  hungryLevel = std::min(hungryLevel + hungerValue, kMaxHunger);
}

// The level counts down from full to 0. From 1 it falls to -1, is stored as 0 and costs a point of
// health in the same call.
void CharacterStats::IncreaseHunger(Difficulty difficulty) {
  const int h = hungryLevel - (HasPerk(Perk::SmallBelly) ? 1 : 2);
  hungryLevel = std::max(0, h);
  if (h > 0) return;
  if (difficulty == Difficulty::Easy) {
    // On easy, hunger stops at 1 health; on other difficulties it can take the last point.
    if (currentHealth >= 2) --currentHealth;
  } else {
    currentHealth = std::max(0, currentHealth - 1);
  }
}

// Applies the effect of eating or using one item and counts it; other ids do nothing. Taking the
// item out of an inventory is left to the caller.
void CharacterStats::Consume(ItemId id, bool buffed) {
  switch (id) {
    case ItemId::CannedFood:
    case ItemId::CannedFood2:
    case ItemId::CannedFood3:
      RestoreHunger(250);
      RestoreHP(1);
      ++cansEaten;
      break;
    case ItemId::Broccoli:
    case ItemId::Carrot:
    case ItemId::Potato:
    case ItemId::Tomato:
      RestoreHunger(150);
      RestoreHP(buffed ? 2 : 1);
      ++farmedEaten;
      break;
    case ItemId::Apple:
    case ItemId::Berries:
      RestoreHunger(100);
      RestoreHP(1);
      break;
    case ItemId::FirstAidKit:
      RestoreHP(12);
      ++medkitUsed;
      break;
    case ItemId::Painkiller:
      // Healing is decided before the addiction is added, so the pill that causes it still heals 6
      // or 8.
      RestoreHP(HasPerk(Perk::PainkillerAddiction) ? 1 : (buffed ? 8 : 6));
      ++pillsUsed;
      addictionPillsTimer += kPainkillerAddictionStep;
      if (addictionPillsTimer >= kPainkillerAddictionThreshold) {
        if (!HasPerk(Perk::PainkillerAddiction)) {
          perks.push_back(ToInt(Perk::PainkillerAddiction));
          wasJustAddictedToPills = true;
        }
        // The cap limits how long the addiction can last: from 100 it takes 100 updates. The perk
        // stays until the timer reaches 0, not merely until it drops below the threshold.
        addictionPillsTimer = std::min(addictionPillsTimer, kPainkillerAddictionMax);
      }
      break;
    default: break;
  }
}

void CharacterStats::SetMorale(int moraleValue) {
  // Doubles gains and halves losses, rounding toward zero: -5 becomes -2, and -1 becomes 0.
  if (HasPerk(Perk::UpliftedSpirit)) moraleValue = moraleValue > 0 ? moraleValue * 2 : moraleValue / 2;
  morale = std::clamp(morale + moraleValue, kMinMorale, kMaxMorale);
  // Clears the old mood before the new one is chosen, so that at most one is held. The outer
  // limits are tested first, since -70 would also pass the test for -20. Between -19 and 20 there
  // is no mood perk.
  RemoveMoraleRelatedPerks();
  if (morale <= -60) {
    perks.push_back(ToInt(Perk::Scared));
  } else if (morale <= -20) {
    perks.push_back(ToInt(Perk::Afraid));
  } else if (morale >= 60) {
    perks.push_back(ToInt(Perk::Confident));
  } else if (morale >= 21) {
    perks.push_back(ToInt(Perk::Encouraged));
  }
}

void CharacterStats::RemoveMoraleRelatedPerks() {
  std::erase_if(perks, [](int id) {
    return id == ToInt(Perk::Afraid) || id == ToInt(Perk::Scared) || id == ToInt(Perk::Encouraged) ||
           id == ToInt(Perk::Confident);
  });
}

bool CharacterStats::IsCharacterInfected() const {
  return infectedInTheHead || infectedInTheTorso || infectedInTheRightArm || infectedInTheLeftArm ||
         infectedInTheRightLeg || infectedInTheLeftLeg;
}

// Removes each infected arm or leg and clears its flag. Head and torso have no limb to cut, so
// their flags are not touched.
void CharacterStats::AmputateInfectedLimb() {
  const auto cut = [](bool& infected, bool& limb) {
    if (infected) {
      infected = false;
      limb = false;
    }
  };
  cut(infectedInTheRightArm, hasRightArm);
  cut(infectedInTheLeftArm, hasLeftArm);
  cut(infectedInTheRightLeg, hasRightLeg);
  cut(infectedInTheLeftLeg, hasLeftLeg);
  turnsInfected = 0;
}

// Cures without loss: the limbs stay as they are.
void CharacterStats::RemoveInfectionZ() {
  turnsInfected = 0;
  infectedInTheHead = infectedInTheTorso = infectedInTheRightArm = infectedInTheLeftArm = false;
  infectedInTheRightLeg = infectedInTheLeftLeg = false;
}

void CharacterStats::AmputateRandomLimb(engine::Random& random) {
  // Pointers to the flags let one pick both choose the limb and clear it.
  bool* const limbs[] = {&hasRightArm, &hasLeftArm, &hasRightLeg, &hasLeftLeg};
  *random.Pick(limbs) = false;
  turnsInfected = 0;
}

int CharacterStats::NumberOfLimbs() const {
  return int{hasLeftArm} + int{hasRightArm} + int{hasLeftLeg} + int{hasRightLeg};
}

void CharacterStats::SetWellRested() {
  AddPerkOnce(ToInt(Perk::WellRested));
  wellRestedTimer = kWellRestedTurns;
}

void CharacterStats::SetBlinded() {
  AddPerkOnce(ToInt(Perk::Blinded));
  tempBlinded = kBlindedTurns;
}

// A timer already at 0 returns early, so a perk held without a running timer is not taken away.
// The perk goes in the call that brings the timer to 0.
void CharacterStats::CountDownTimedPerk(int& timer, Perk perk) {
  if (timer <= 0) return;
  if (--timer <= 0) {
    timer = 0;
    RemovePerk(ToInt(perk));
  }
}

// The timers and the doctor's counter run for every character; what follows the job check is for
// those in training.
void CharacterStats::UpdateCharacter() {
  CountDownTimedPerk(tempBlinded, Perk::Blinded);
  CountDownTimedPerk(addictionPillsTimer, Perk::PainkillerAddiction);
  CountDownTimedPerk(wellRestedTimer, Perk::WellRested);
  if (HasProfession(Profession::Doctor)) ++doctorTimer;
  if (currentJob != Job::Training || currentBuildingWorking < 0 || currentBuildingWorking > 4) return;
  // While the job is training, currentBuildingWorking holds an attribute number from 0 to 4, not a
  // building.
  const auto attribute = static_cast<Attribute>(currentBuildingWorking);
  int& counter = TrainingCounter(attribute);
  if (--counter > 0) return;
  int& value = BaseAttribute(attribute);
  if (value == kMaxTrainedAttribute) return;
  ++value;
  // Reloads from the new value: strength 1 takes 200 updates to become 2, and the next step then
  // takes 250.
  counter = GetAccordingToStat(value);
  if (value >= kMaxTrainedAttribute) {
    value = kMaxTrainedAttribute;
    // Training ends by itself at the limit, which frees the member for another job.
    currentJob = Job::None;
  }
}

LootZone CharacterStats::GetLocationZoneType() const {
  const int area = currentLocationZoneExploring;
  // Uses the area as a position in the list of zone numbers: area 1 of a town gives zone 6. An
  // area outside the list falls back to CityHomes.
  const auto pick = [area](std::initializer_list<int> zones) {
    if (area < 0 || area >= static_cast<int>(zones.size())) return LootZone::CityHomes;
    return static_cast<LootZone>(*(zones.begin() + area));
  };
  switch (static_cast<LocationKind>(typeOfLocationExploring)) {
    // City areas carry the same numbers as their loot zones, so no list is needed.
    case LocationKind::City: return static_cast<LootZone>(area);
    case LocationKind::GasStation: return LootZone::GasStation;
    case LocationKind::Town: return pick({5, 6, 3});
    case LocationKind::ResearchCenter: return pick({9, 10});
    case LocationKind::MilitaryBase: return pick({7, 8});
    case LocationKind::PowerPlant: return pick({11, 12});
    case LocationKind::Prison: return pick({13, 14});
    case LocationKind::IndustrialFactory: return pick({15, 16});
    // Area 4 has a zone of its own and is tested first, because the list covers only areas 0 and
    // 1.
    case LocationKind::Airport: return area == 4 ? LootZone::Runway : pick({17, 18});
    default: return LootZone::CityHomes;
  }
}

int CharacterStats::TotalLootingOdd() const {
  // Works on the effective values, so gear raises it and lost limbs lower it. Half the sum is
  // rounded down: 19 gives 9.
  return (GetStrength() + GetSpeed() + GetFocus() + GetEndurance() + GetIntelligence()) / 2;
}

// Looks at the weapon slot alone, not at clothing or helmet, and is false with empty hands.
bool CharacterStats::HasPoliceEquipmentEquipped() const {
  return equipmentWeaponItem && IsPoliceWeapon(equipmentWeaponItem->itemID);
}

bool CharacterStats::HasMilitaryEquipmentEquipped() const {
  return equipmentWeaponItem && IsMilitaryWeapon(equipmentWeaponItem->itemID);
}
