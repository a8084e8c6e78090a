#include "save/survivor_record.h"

#include <fmt/format.h>

#include "model/names.h"
#include "save/item_record.h"
#include "save/record_fields.h"

namespace record {

namespace {

std::string Perks(const std::vector<int>& perks) {
  std::string text;
  for (std::size_t i = 0; i < perks.size(); ++i) {
    if (i > 0) text += ',';
    text += fmt::format("{}", perks[i]);
  }
  return text;
}

std::optional<Item> ItemById(std::string_view text) {
  const auto id = ParseInt(text);
  if (!id || *id == 0 || !IsInCatalogue(static_cast<ItemId>(*id))) return std::nullopt;
  return Item(static_cast<ItemId>(*id));
}

// A weapon slot: the id alone, or the id and its three mods. False for a malformed field.
bool ReadWeaponSlot(std::string_view field, std::optional<Item>& slot) {
  if (field.find(',') == std::string_view::npos) {
    slot = ItemById(field);
    return true;
  }
  const auto parts = Split(field, ',');
  if (parts.size() != 4) return false;
  slot = ItemById(parts[0]);
  if (slot) {
    for (std::size_t m = 0; m < 3; ++m) ReadInt(parts[m + 1], slot->mods[m]);
  }
  return true;
}

void ReadBool(std::string_view text, bool& field) { field = ParseBool(text); }

}  // namespace

int JobSaveCode(Job job) {
  switch (job) {
    case Job::Lumberer: return 0;
    case Job::Resting: return 11;
    case Job::Repairing: return 12;
    default: return static_cast<int>(job);
  }
}

Job JobFromSaveCode(int code) {
  if (code >= 0 && code <= 10) return static_cast<Job>(code);
  if (code == 11) return Job::Resting;
  if (code == 12) return Job::Repairing;
  return Job::None;
}

std::string GetCharInfoInSaveFormat(const CharacterStats& m) {
  const std::vector<std::string> fields{
      fmt::format("{}", m.characterID),
      m.characterName,
      fmt::format("{}", m.currentHealth),
      SlotInSaveFormat(m.equipmentWeaponItem),
      SlotInSaveFormat(m.equipmentClothItem),
      SlotInSaveFormat(m.equipmentUtilityItem1) + "," + SlotInSaveFormat(m.equipmentUtilityItem2),
      fmt::format("{}", m.baseStrength),
      fmt::format("{}", m.baseSpeed),
      fmt::format("{}", m.baseFocus),
      fmt::format("{}", m.baseEndurance),
      fmt::format("{}", m.baseIntelligence),
      std::string(Bool(m.hasLeftArm)),
      std::string(Bool(m.hasRightArm)),
      std::string(Bool(m.hasLeftLeg)),
      std::string(Bool(m.hasRightLeg)),
      std::string(Bool(m.infectedInTheHead)),
      std::string(Bool(m.infectedInTheTorso)),
      std::string(Bool(m.infectedInTheRightArm)),
      std::string(Bool(m.infectedInTheLeftArm)),
      std::string(Bool(m.infectedInTheRightLeg)),
      std::string(Bool(m.infectedInTheLeftLeg)),
      std::string(Bool(m.isCharacterLeaving)),
      fmt::format("{}", m.turnsInfected),
      fmt::format("{}", m.hungryLevel),
      fmt::format("{}", m.zombiesKilled),
      fmt::format("{}", m.placesLooted),
      fmt::format("{}", m.typeOfLocationExploring),
      fmt::format("{}", m.indexOfCurrentLocation),
      fmt::format("{}", m.currentLocationZoneExploring),
      fmt::format("{}", JobSaveCode(m.currentJob)),
      fmt::format("{}", m.currentBuildingWorking),
      fmt::format("{}", m.strengthLevel),
      fmt::format("{}", m.speedLevel),
      fmt::format("{}", m.focusLevel),
      fmt::format("{}", m.enduranceLevel),
      fmt::format("{}", m.intelligenceLevel),
      std::string(Bool(m.isDead)),
      fmt::format("{}", m.importantEvent),
      fmt::format("{}", m.morale),
      fmt::format("{}", m.xp),
      fmt::format("{}", m.currentLevel),
      fmt::format("{}", m.unspentLevelPoint),
      Perks(m.perks),
      fmt::format("{}", m.doctorTimer),
      fmt::format("{}", m.recoveringLevel),
      std::string(Bool(m.isFemale)),
      std::string(Bool(m.hasAutoFeed)),
      SlotInSaveFormat(m.equipmentHelmetItem),
      SlotInSaveFormat(m.equipmentWeaponSecondaryItem),
      fmt::format("{}", m.totalZombieKills),
      fmt::format("{}", m.totalDmgToBrute),
      fmt::format("{}", m.totalDmgTaken),
      fmt::format("{}", m.pillsUsed),
      fmt::format("{}", m.medkitUsed),
      fmt::format("{}", m.cansEaten),
      fmt::format("{}", m.farmedEaten),
      fmt::format("{}", m.totalSurvivorsKilled),
      fmt::format("{}", m.wellRestedTimer),
      fmt::format("{}", m.addictionPillsTimer),
      fmt::format("{}", m.tempBlinded),
      std::string(Bool(m.isVIP)),
      std::string(Bool(m.isDog)),
  };
  return Join(fields, ';');
}

std::string GetCharZombieInSaveFormat(const CharacterStats& member) {
  return fmt::format("{};{}", member.maxHealth, member.currentHealth);
}

std::optional<CharacterStats> ReadSurvivorRecord(std::span<const std::string_view> f) {
  const std::size_t n = f.size();
  if (n < kSurvivorRecordRequiredFields) return std::nullopt;
  CharacterStats m;
  ReadInt(f[0], m.characterID);
  m.characterName = std::string(f[1]);
  ReadInt(f[2], m.currentHealth);
  if (!ReadWeaponSlot(f[3], m.equipmentWeaponItem)) return std::nullopt;
  m.equipmentClothItem = ItemById(f[4]);
  const auto utility = Split(f[5], ',');
  if (utility.size() != 2) return std::nullopt;
  m.equipmentUtilityItem1 = ItemById(utility[0]);
  m.equipmentUtilityItem2 = ItemById(utility[1]);

  ReadInt(f[6], m.baseStrength);
  ReadInt(f[7], m.baseSpeed);
  ReadInt(f[8], m.baseFocus);
  ReadInt(f[9], m.baseEndurance);
  ReadInt(f[10], m.baseIntelligence);
  ReadBool(f[11], m.hasLeftArm);
  ReadBool(f[12], m.hasRightArm);
  ReadBool(f[13], m.hasLeftLeg);
  ReadBool(f[14], m.hasRightLeg);
  ReadBool(f[15], m.infectedInTheHead);
  ReadBool(f[16], m.infectedInTheTorso);
  ReadBool(f[17], m.infectedInTheRightArm);
  ReadBool(f[18], m.infectedInTheLeftArm);
  ReadBool(f[19], m.infectedInTheRightLeg);
  ReadBool(f[20], m.infectedInTheLeftLeg);
  ReadBool(f[21], m.isCharacterLeaving);
  ReadInt(f[22], m.turnsInfected);
  ReadInt(f[23], m.hungryLevel);
  ReadInt(f[24], m.zombiesKilled);
  ReadInt(f[25], m.placesLooted);
  ReadInt(f[26], m.typeOfLocationExploring);
  ReadInt(f[27], m.indexOfCurrentLocation);
  ReadInt(f[28], m.currentLocationZoneExploring);
  if (const auto code = ParseInt(f[29])) m.currentJob = JobFromSaveCode(*code);
  ReadInt(f[30], m.currentBuildingWorking);
  ReadInt(f[31], m.strengthLevel);
  ReadInt(f[32], m.speedLevel);
  ReadInt(f[33], m.focusLevel);
  ReadInt(f[34], m.enduranceLevel);
  ReadInt(f[35], m.intelligenceLevel);
  ReadBool(f[36], m.isDead);
  ReadInt(f[37], m.importantEvent);
  ReadInt(f[38], m.morale);
  ReadInt(f[39], m.xp);
  ReadInt(f[40], m.currentLevel);
  ReadInt(f[41], m.unspentLevelPoint);
  for (const std::string_view perk : Split(f[42], ',')) {
    if (const auto id = ParseInt(perk)) m.perks.push_back(*id);
  }

  // The tail came later; an older record ends before it.
  if (n > 43) ReadInt(f[43], m.doctorTimer);
  if (n > 44) ReadInt(f[44], m.recoveringLevel);
  if (n > 45) ReadBool(f[45], m.isFemale);
  if (n > 46) ReadBool(f[46], m.hasAutoFeed);
  if (n > 47) m.equipmentHelmetItem = ItemById(f[47]);
  if (n > 48 && !ReadWeaponSlot(f[48], m.equipmentWeaponSecondaryItem)) return std::nullopt;
  int* const counters[] = {&m.totalZombieKills,    &m.totalDmgToBrute,      &m.totalDmgTaken,
                           &m.pillsUsed,           &m.medkitUsed,           &m.cansEaten,
                           &m.farmedEaten,         &m.totalSurvivorsKilled, &m.wellRestedTimer,
                           &m.addictionPillsTimer, &m.tempBlinded};
  for (std::size_t i = 0; i < std::size(counters); ++i) {
    if (n > 49 + i) ReadInt(f[49 + i], *counters[i]);
  }
  if (n > 60) ReadBool(f[60], m.isVIP);
  if (n > 61) m.isDog = ParseBool(f[61]) && m.characterID >= kDogPortraitFirst;
  return m;
}

std::optional<CharacterStats> ReadZombieMemberRecord(std::span<const std::string_view> fields) {
  if (fields.size() != 2) return std::nullopt;
  CharacterStats member;
  member.isZombie = true;  // its maximum is the saved one, whatever its stats would say
  ReadInt(fields[0], member.maxHealth);
  ReadInt(fields[1], member.currentHealth);
  return member;
}

}  // namespace record
