/*
 * Turns a member into the text of its save record and back. Two layouts, one for survivors and one
 * for a special zombie, list the fields in file order, each entry pairing a writer with a reader,
 * so both directions follow the same list. The small builders above the layouts make those entries
 * from member pointers. Reading starts from a new member, lets the layout fill it field by field
 * and hands it out only if no field refused; most damaged values are fitted or leave a default
 * instead of refusing the record.
 */
#include "save/survivor_record.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "model/names.h"
#include "save/item_record.h"
#include "save/record_fields.h"
#include "save/record_layout.h"

namespace record {

namespace {

// The perk ids with commas between them and none at the end: 4 and 7 give "4,7", and no perks give
// an empty field.
std::string Perks(const std::vector<int>& perks) {
  std::string text;
  for (std::size_t i = 0; i < perks.size(); ++i) {
    if (i > 0) text += ',';
    text += fmt::format("{}", perks[i]);
  }
  return text;
}

// An empty slot for 0, for text that is no number and for an id the catalogue does not hold. A
// record with an unknown item therefore still loads, only without that item.
std::optional<Item> ItemById(std::string_view text) {
  const auto id = ParseInt(text);
  if (!id || *id == 0 || !IsInCatalogue(static_cast<ItemId>(*id))) return std::nullopt;
  return Item(static_cast<ItemId>(*id));
}

// A weapon slot: the id alone, or the id and its three mods. False for a malformed field.
bool ReadWeaponSlot(std::string_view field, std::optional<Item>& slot) {
  // Without a comma the field is an id alone, and the item keeps the mods it is constructed with.
  if (field.find(',') == std::string_view::npos) {
    slot = ItemById(field);
    return true;
  }
  const auto parts = Split(field, ',');
  // With commas it must be exactly the id and three mods: "12,0,3,0" has four parts and is read,
  // "12,0,3" has three and is malformed.
  if (parts.size() != 4) return false;
  slot = ItemById(parts[0]);
  // An id that gives no item leaves the slot empty, and its mods are dropped with it.
  if (slot) {
    for (std::size_t m = 0; m < 3; ++m) ReadInt(parts[m + 1], slot->mods[m]);
  }
  return true;
}

}  // namespace

// Resting and Repairing have codes of their own, 11 and 12, and a lumberer is written as 0. The
// other jobs are written as their enum value, so renumbering Job would change what existing saves
// mean. A new special code needs its counterpart in JobFromSaveCode.
int JobSaveCode(Job job) {
  switch (job) {
    case Job::Lumberer: return 0;
    case Job::Resting: return 11;
    case Job::Repairing: return 12;
    default: return static_cast<int>(job);
  }
}

// Codes 0 to 10 are enum values and are cast straight back. Another code, such as 13 or -1,
// becomes no job instead of an enum value that names none. A lumberer does not survive the round
// trip: saved as 0, it returns as the job of value 0.
Job JobFromSaveCode(int code) {
  if (code >= 0 && code <= 10) return static_cast<Job>(code);
  if (code == 11) return Job::Resting;
  if (code == 12) return Job::Repairing;
  return Job::None;
}

namespace {

using Member = CharacterStats;
using MemberField = Field<Member, NoContext>;

// Stats as trained: far above what any survivor trains to, low enough that what is computed from
// them (health, damage) stays far from the edge of an int.
inline constexpr IntRange kStat{0, 1000};
// Health and hunger may be stored below zero, so their ranges reach as far down as up; a lower end
// of 0 would change such values on loading.
inline constexpr IntRange kHealth{-kCounterLimit, kCounterLimit};
inline constexpr IntRange kHunger{-kCounterLimit, kCounterLimit};
inline constexpr IntRange kMorale{kMinMorale, kMaxMorale};
// Portraits count from 0, so the last one is the count less one. The final true makes a number
// outside the range refuse the record instead of being moved to the nearer end, which would give
// the member another one's face.
inline constexpr IntRange kPortrait{0, kPortraitCount - 1, true};
// What the member explores, -1 for none: the game checks the kind and the zone where it uses them.
inline constexpr IntRange kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

MemberField Int(std::string_view name, int Member::*member, IntRange range) {
  return IntField<Member>(name, member, range);
}
MemberField Flag(std::string_view name, bool Member::*member) { return BoolField<Member>(name, member); }

// An equipment slot of one item id, "0" when empty.
MemberField Slot(std::string_view name, std::optional<Item> Member::*slot) {
  // The member pointer is captured by value because the layout keeps these functions long after
  // this call has returned.
  return {name, [slot](const Member& m, const NoContext&) { return SlotInSaveFormat(m.*slot); },
          [slot](Member& m, const FieldText<NoContext>& f) {
            m.*slot = ItemById(f.text);
            return true;
          }};
}

// A weapon slot, with a firearm's three mods.
MemberField WeaponSlot(std::string_view name, std::optional<Item> Member::*slot) {
  return {name, [slot](const Member& m, const NoContext&) { return SlotInSaveFormat(m.*slot); },
          [slot](Member& m, const FieldText<NoContext>& f) {
            // Only a wrong number of parts refuses the record; an unknown weapon id just empties
            // the slot.
            if (ReadWeaponSlot(f.text, m.*slot)) return true;
            f.reason = "a survivor record holds a malformed weapon";
            return false;
          }};
}

// Two slots share one field of the record, the first slot before the comma: "5,0" is item 5 in the
// first and nothing in the second. Both parts are needed even when both slots are empty, which
// keeps the second item from being taken for the first.
MemberField UtilitySlots() {
  return {"equipmentUtilityItems",
          [](const Member& m, const NoContext&) {
            return SlotInSaveFormat(m.equipmentUtilityItem1) + "," +
                   SlotInSaveFormat(m.equipmentUtilityItem2);
          },
          [](Member& m, const FieldText<NoContext>& f) {
            const auto utility = Split(f.text, ',');
            if (utility.size() != 2) {
              f.reason = "a survivor record holds a malformed utility slot";
              return false;
            }
            m.equipmentUtilityItem1 = ItemById(utility[0]);
            m.equipmentUtilityItem2 = ItemById(utility[1]);
            return true;
          }};
}

MemberField JobCode() {
  return {"currentJob",
          [](const Member& m, const NoContext&) { return fmt::format("{}", JobSaveCode(m.currentJob)); },
          [](Member& m, const FieldText<NoContext>& f) {
            // A code that is no number keeps the job of a new member, while a number that stands
            // for no job sets Job::None.
            if (const auto code = ParseInt(f.text)) m.currentJob = JobFromSaveCode(*code);
            return true;
          }};
}

MemberField PerkList() {
  return {"perks", [](const Member& m, const NoContext&) { return Perks(m.perks); },
          [](Member& m, const FieldText<NoContext>& f) {
            // Appends to the list, so the member must come in without perks, as
            // ReadSurvivorRecord's new one does. An entry that is no number is skipped: "4,x,7"
            // gives perks 4 and 7.
            for (const std::string_view perk : Split(f.text, ',')) {
              if (const auto id = ParseInt(perk)) m.perks.push_back(*id);
            }
            return true;
          }};
}

// A dog only with a dog's portrait, which the record holds before this field.
MemberField DogFlag() {
  return {"isDog", [](const Member& m, const NoContext&) { return std::string(Bool(m.isDog)); },
          [](Member& m, const FieldText<NoContext>& f) {
            m.isDog = ParseBool(f.text) && m.characterID >= kDogPortraitFirst;
            return true;
          }};
}

// The order of this list is the file format. A field inserted or removed in the middle would shift
// the ones after it in existing saves, so new ones go at the end. The first 43, up to the perks,
// are required; a record that stops there leaves the members from doctorTimer on at their
// defaults. The layout is built on the first call and shared by later ones.
const Layout<Member>& SurvivorLayout() {
  static const Layout<Member> layout(
      "a survivor record", kSurvivorRecordRequiredFields,
      {
          Int("characterID", &Member::characterID, kPortrait),
          TextField<Member>("characterName", &Member::characterName),
          Int("currentHealth", &Member::currentHealth, kHealth),
          WeaponSlot("equipmentWeaponItem", &Member::equipmentWeaponItem),
          Slot("equipmentClothItem", &Member::equipmentClothItem),
          UtilitySlots(),
          Int("baseStrength", &Member::baseStrength, kStat),
          Int("baseSpeed", &Member::baseSpeed, kStat),
          Int("baseFocus", &Member::baseFocus, kStat),
          Int("baseEndurance", &Member::baseEndurance, kStat),
          Int("baseIntelligence", &Member::baseIntelligence, kStat),
          Flag("hasLeftArm", &Member::hasLeftArm),
          Flag("hasRightArm", &Member::hasRightArm),
          Flag("hasLeftLeg", &Member::hasLeftLeg),
          Flag("hasRightLeg", &Member::hasRightLeg),
          Flag("infectedInTheHead", &Member::infectedInTheHead),
          Flag("infectedInTheTorso", &Member::infectedInTheTorso),
          Flag("infectedInTheRightArm", &Member::infectedInTheRightArm),
          Flag("infectedInTheLeftArm", &Member::infectedInTheLeftArm),
          Flag("infectedInTheRightLeg", &Member::infectedInTheRightLeg),
          Flag("infectedInTheLeftLeg", &Member::infectedInTheLeftLeg),
          Flag("isCharacterLeaving", &Member::isCharacterLeaving),
          Int("turnsInfected", &Member::turnsInfected, kCount),
          Int("hungryLevel", &Member::hungryLevel, kHunger),
          Int("zombiesKilled", &Member::zombiesKilled, kTally),
          Int("placesLooted", &Member::placesLooted, kTally),
          Int("typeOfLocationExploring", &Member::typeOfLocationExploring, kAnyNumber),
          Int("indexOfCurrentLocation", &Member::indexOfCurrentLocation, kSignedCount),
          Int("currentLocationZoneExploring", &Member::currentLocationZoneExploring, kAnyNumber),
          JobCode(),
          Int("currentBuildingWorking", &Member::currentBuildingWorking, kSignedCount),
          Int("strengthLevel", &Member::strengthLevel, kCount),
          Int("speedLevel", &Member::speedLevel, kCount),
          Int("focusLevel", &Member::focusLevel, kCount),
          Int("enduranceLevel", &Member::enduranceLevel, kCount),
          Int("intelligenceLevel", &Member::intelligenceLevel, kCount),
          Flag("isDead", &Member::isDead),
          Int("importantEvent", &Member::importantEvent, kSignedCount),
          Int("morale", &Member::morale, kMorale),
          Int("xp", &Member::xp, kCount),
          Int("currentLevel", &Member::currentLevel, kCount),
          Int("unspentLevelPoint", &Member::unspentLevelPoint, kCount),
          PerkList(),
          // The tail came later; an older record ends before it.
          Int("doctorTimer", &Member::doctorTimer, kCount),
          Int("recoveringLevel", &Member::recoveringLevel, kSignedCount),
          Flag("isFemale", &Member::isFemale),
          Flag("hasAutoFeed", &Member::hasAutoFeed),
          Slot("equipmentHelmetItem", &Member::equipmentHelmetItem),
          WeaponSlot("equipmentWeaponSecondaryItem", &Member::equipmentWeaponSecondaryItem),
          Int("totalZombieKills", &Member::totalZombieKills, kTally),
          Int("totalDmgToBrute", &Member::totalDmgToBrute, kTally),
          Int("totalDmgTaken", &Member::totalDmgTaken, kTally),
          Int("pillsUsed", &Member::pillsUsed, kTally),
          Int("medkitUsed", &Member::medkitUsed, kTally),
          Int("cansEaten", &Member::cansEaten, kTally),
          Int("farmedEaten", &Member::farmedEaten, kTally),
          Int("totalSurvivorsKilled", &Member::totalSurvivorsKilled, kTally),
          Int("wellRestedTimer", &Member::wellRestedTimer, kSignedCount),
          Int("addictionPillsTimer", &Member::addictionPillsTimer, kSignedCount),
          Int("tempBlinded", &Member::tempBlinded, kSignedCount),
          Flag("isVIP", &Member::isVIP),
          DogFlag(),
      });
  return layout;
}

// A special zombie's health: a living zombie, at most its maximum.
inline constexpr IntRange kZombieHealth{1, kCounterLimit};

// Both values are required. The ranges bound each number by itself; that the current health does
// not exceed the maximum is settled afterwards in ReadZombieMemberRecord.
const Layout<Member>& ZombieLayout() {
  static const Layout<Member> layout("a special zombie's record", 2,
                                     {
                                         Int("maxHealth", &Member::maxHealth, kZombieHealth),
                                         Int("currentHealth", &Member::currentHealth, kZombieHealth),
                                     });
  return layout;
}

}  // namespace

// Taken from the layout, so that code which needs a single field follows the list instead of
// holding a number of its own.
std::size_t SurvivorRecordField(std::string_view name) { return SurvivorLayout().IndexOf(name); }

std::string GetCharInfoInSaveFormat(const CharacterStats& m) { return SurvivorLayout().Write(m); }

std::string GetCharZombieInSaveFormat(const CharacterStats& member) { return ZombieLayout().Write(member); }

std::optional<CharacterStats> ReadSurvivorRecord(std::span<const std::string_view> fields,
                                                 std::string& reason) {
  // Filled as a local and returned only on success, so a caller never gets a half-read member.
  CharacterStats m;
  if (!SurvivorLayout().Read(fields, m, {}, reason)) return std::nullopt;
  return m;
}

std::optional<CharacterStats> ReadSurvivorRecord(std::span<const std::string_view> fields) {
  std::string reason;
  return ReadSurvivorRecord(fields, reason);
}

std::optional<CharacterStats> ReadZombieMemberRecord(std::span<const std::string_view> fields,
                                                     std::string& reason) {
  // Unlike a survivor's record, which may lack its tail, this one must have exactly its two
  // fields; a longer record is refused too.
  if (fields.size() != ZombieLayout().Size()) {
    reason = "a special zombie's record is not its two health values";
    return std::nullopt;
  }
  CharacterStats member;
  member.isZombie = true;  // its maximum is the saved one, whatever its stats would say
  // Unreadable, they stay 0 and are brought up to a living zombie's.
  member.maxHealth = member.currentHealth = 0;
  if (!ZombieLayout().Read(fields, member, {}, reason)) return std::nullopt;
  // The maximum comes first because it is the upper end for the current health, and std::clamp
  // needs a lower end no greater than the upper. A maximum left at 0 becomes 1 here. With a
  // maximum of 30, a current health of 45 comes back as 30.
  FitInRange(member.maxHealth, kZombieHealth);
  member.currentHealth = std::clamp(member.currentHealth, kZombieHealth.lo, member.maxHealth);
  return member;
}

std::optional<CharacterStats> ReadZombieMemberRecord(std::span<const std::string_view> fields) {
  std::string reason;
  return ReadZombieMemberRecord(fields, reason);
}

}  // namespace record
