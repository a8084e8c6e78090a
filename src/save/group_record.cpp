/*
 * Turns each active group token into up to three save texts and rebuilds a group from them. Saving
 * starts at SaveListOfCharacters, which numbers the active tokens and takes their texts from
 * GroupTextsOf. Loading goes through ReadGroup, which fills a fresh group from the record, checks
 * the values that depend on each other or on the world, adds inventory and members, and sets the
 * play state last. Both directions share the one field table in GroupLayout, so a field's writer
 * and reader stand side by side. The world passed to ReadGroup must already hold its grid, places
 * and cars.
 */
#include "save/group_record.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/store/store.h"
#include "model/gang_state.h"
#include "model/group_kinds.h"
#include "model/map_generator.h"
#include "model/names.h"
#include "model/perk.h"
#include "save/item_record.h"
#include "save/record_fields.h"
#include "save/record_layout.h"
#include "save/survivor_record.h"

namespace record {

namespace {

// An exclusive limit: deals 0 to 21 are accepted.
inline constexpr int kTradeDealCount = 22;
inline constexpr int kMaxHordeSize = 10000;  // far beyond any horde the game makes
inline constexpr int kStartLineOfSight = 2;
// Counted in the order of GroupLayout, the seventh field is currentPositionToGo.
inline constexpr std::size_t kGroupRecordRequiredFields = 7;
// The type codes of a gang's behaviours: defender, raider, guard, scavenger.
inline constexpr int kFirstGangCode = 6;
inline constexpr int kLastGangCode = 9;

// The range test relies on the order of the GroupType enumerators from Horde to Brute; Puker is
// tested by itself, so a kind added elsewhere in the enum needs its own test here.
bool IsZombieType(int type) {
  return (type >= static_cast<int>(GroupType::Horde) && type <= static_cast<int>(GroupType::Brute)) ||
         type == static_cast<int>(GroupType::Puker);
}

std::string Key(std::string_view name, int n) { return fmt::format("{}{}", name, n); }

// The deals 3 and 7 become "3:7", and a gang without deals gives an empty text. The field's reader
// splits at the same ':'.
std::string TradeDeals(const std::vector<int>& deals) {
  std::string text;
  for (std::size_t i = 0; i < deals.size(); ++i) {
    if (i > 0) text += ':';
    text += fmt::format("{}", deals[i]);
  }
  return text;
}

// The point of a saved cell number; none outside the grid.
std::optional<engine::HexPoint> CellPoint(const MapGenerator& world, int index) {
  // The check comes before PointAt, so a number from a damaged save never reaches the grid. With
  // 100 cells, 99 is the last one accepted.
  if (index < 0 || index >= world.CellCount()) return std::nullopt;
  return world.grid.PointAt(index);
}

// Perks, professions and dog races share one list of ids on a member, so an id from any of the
// three groups is accepted.
bool IsPerkId(int id) { return (id >= 0 && id < kPerkCount) || IsProfessionId(id) || IsDogRaceId(id); }

// What the rest of the game looks up by a member's numbers: its portrait, its perks, the place
// it explores and the building it works on.
bool RefersToWhatExists(const MapGenerator& world, const CharacterStats& m) {
  // The places have to be in the world before any group is read; with an empty list, each member
  // that explores a place would be refused. An index of -1 passes for both the place and the
  // building.
  const int places = static_cast<int>(world.listOfLocations.size());
  return m.characterID >= 0 && m.characterID < kPortraitCount &&
         std::all_of(m.perks.begin(), m.perks.end(), IsPerkId) && m.indexOfCurrentLocation >= -1 &&
         m.indexOfCurrentLocation < places && m.currentBuildingWorking >= -1 &&
         m.currentBuildingWorking < static_cast<int>(kBuildingCount);
}

// Members are separated by ':' and the fields inside one member by ';'. The first bad member stops
// the reading with a reason, and members already appended stay in the list, so the caller has to
// give up the whole group. The zombies flag picks the record form and leaves out the lookup checks
// and the stats refresh.
bool ReadMembers(const MapGenerator& world, const std::string& text, bool zombies,
                 std::vector<CharacterStats>& members, std::string& reason) {
  for (const std::string_view part : Split(text, ':')) {
    const auto fields = Split(part, ';');
    auto member = zombies ? ReadZombieMemberRecord(fields, reason) : ReadSurvivorRecord(fields, reason);
    if (!member) return false;
    if (!zombies && !RefersToWhatExists(world, *member)) {
      reason = "a member record names a portrait, a perk, a place or a building that does not exist";
      return false;
    }
    if (!zombies) member->RefreshStats();  // the equipment bonuses and the maximum health
    members.push_back(std::move(*member));
  }
  return true;
}

// What finishing a group read from the save sets, apart from its looks.
void SetFactionState(CharacterGroup& group) {
  // These values are not fields of the record, so each loaded group starts with the same ones.
  // Controllability follows from the faction, which must have been read by now.
  group.isCharacterGroupActive = true;
  group.canAction = true;
  group.lineOfSight = kStartLineOfSight;
  group.isControllable = group.IsPlayerGroup();
  // A plain horde is saved as a number only, and its members are made here: a size of 12 gives
  // twelve copies of Zombie(0). The size must not be negative, since the cast would turn it into a
  // huge count; ReadGroup checks it beforehand. Special zombies keep the members read from their
  // own records.
  if (group.IsZombieGroup() && !IsSpecialZombieCode(group.typeOfZombieGroupValue)) {
    group.listOfCharacters.assign(static_cast<std::size_t>(group.numberOfZombies), CharacterStats::Zombie(0));
  }
}

using GroupField = Field<CharacterGroup, MapGenerator>;
using GroupText = FieldText<MapGenerator>;

// A cell of the map by its number; a number outside the map refuses the record.
GroupField Cell(std::string_view name, engine::HexPoint CharacterGroup::*point, std::string_view outside) {
  // The layout that keeps these lambdas is static, and they hold the refusal text as a view, so it
  // must be a string that lives as long as the program, such as a literal.
  return {name,
          [point](const CharacterGroup& g, const MapGenerator& world) {
            return fmt::format("{}", world.grid.IndexOf(g.*point));
          },
          [point, outside](CharacterGroup& g, const GroupText& f) {
            const auto index = ParseInt(f.text);
            // A text that is no number is not an error: the field keeps the value it already has.
            // Only a readable number outside the map refuses the record.
            if (!index) return true;
            const auto cell = CellPoint(f.context, *index);
            if (!cell) {
              f.reason = std::string(outside);
              return false;
            }
            g.*point = *cell;
            return true;
          }};
}

// The enum is saved as its plain number, so renumbering its enumerators would change the meaning
// of existing saves.
template <class Enum>
GroupField Code(std::string_view name, Enum CharacterGroup::*member) {
  return {name,
          [member](const CharacterGroup& g, const MapGenerator&) {
            return fmt::format("{}", static_cast<int>(g.*member));
          },
          [member](CharacterGroup& g, const GroupText& f) {
            if (const auto value = ParseInt(f.text)) g.*member = static_cast<Enum>(*value);
            return true;
          }};
}

GroupField Int(std::string_view name, int CharacterGroup::*member, IntRange range) {
  return IntField<CharacterGroup, MapGenerator>(name, member, range);
}
GroupField Flag(std::string_view name, bool CharacterGroup::*member) {
  return BoolField<CharacterGroup, MapGenerator>(name, member);
}

inline constexpr IntRange kActionPoints{0, kCounterLimit};
inline constexpr IntRange kReputation{0, 100};
// For fields that ReadGroup judges itself, once the whole record is known: the size or name
// number, the front character and the car.
inline constexpr IntRange kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// The order of the entries is the order of the fields in the saved text, so moving or inserting
// one shifts the meaning of those behind it in existing saves. The table is built on the first
// call and shared afterwards.
const Layout<CharacterGroup, MapGenerator>& GroupLayout() {
  static const Layout<CharacterGroup, MapGenerator> layout(
      "a group record", kGroupRecordRequiredFields,
      {
          {"faction",
           [](const CharacterGroup& g, const MapGenerator&) {
             return fmt::format("{}", GetFactionSupportNumber(g));
           },
           [](CharacterGroup& g, const GroupText& f) {
             // An unreadable code leaves the faction that a new group starts with.
             if (const auto code = ParseInt(f.text)) SetSupportFactionByInt(g, *code);
             return true;
           }},
          // A horde's size, a gang's name; checked with the kind below.
          Int("numberOfZombies", &CharacterGroup::numberOfZombies, kAnyNumber),
          {"type",
           [](const CharacterGroup& g, const MapGenerator&) {
             return fmt::format("{}", GetCharacterGroupBehavior(g));
           },
           [](CharacterGroup& g, const GroupText& f) {
             // An unreadable type counts as 0. For a gang that leads to a refusal later, because
             // its code must lie between 6 and 9.
             SetCharacterGroupBehaviorByInt(g, ParseInt(f.text).value_or(0));
             return true;
           }},
          Int("actionPoints", &CharacterGroup::actionPoints, kActionPoints),
          Flag("isChoppingWood", &CharacterGroup::isChoppingWood),
          // Unreadable, the group stands on cell 0; it walks to and lives on its own cell unless
          // the record says otherwise.
          {"currentPositionCell",
           [](const CharacterGroup& g, const MapGenerator& world) {
             return fmt::format("{}", world.grid.IndexOf(g.currentPositionCell));
           },
           [](CharacterGroup& g, const GroupText& f) {
             const auto cell = CellPoint(f.context, ParseInt(f.text).value_or(0));
             if (!cell) {
               f.reason = "a group stands outside the map";
               return false;
             }
             // The walking target is set along with the position, so this field must come before
             // currentPositionToGo, whose reader then replaces the target or, given no number,
             // leaves the group standing where it is.
             g.currentPositionCell = g.currentPositionToGo = *cell;
             return true;
           }},
          Cell("currentPositionToGo", &CharacterGroup::currentPositionToGo,
               "a group walks to a cell outside the map"),
          Int("currentIndexOfFrontCharacter", &CharacterGroup::currentIndexOfFrontCharacter, kAnyNumber),
          Code("currentBehaviourNPC", &CharacterGroup::currentBehaviourNPC),
          Cell("currentHomePoint", &CharacterGroup::currentHomePoint,
               "a group lives on a cell outside the map"),
          Code("currentGroupState", &CharacterGroup::currentGroupState),
          Int("currentBehaviourController", &CharacterGroup::currentBehaviourController, kSignedCount),
          Int("maxBehaviourController", &CharacterGroup::maxBehaviourController, kSignedCount),
          Int("currentReputation", &CharacterGroup::currentReputation, kReputation),
          Int("counterUntilTurnHostile", &CharacterGroup::counterUntilTurnHostile, kSignedCount),
          Int("turnsUntilNewDeal", &CharacterGroup::turnsUntilNewDeal, kSignedCount),
          {"currentTradeDeals",
           [](const CharacterGroup& g, const MapGenerator&) { return TradeDeals(g.currentTradeDeals); },
           [](CharacterGroup& g, const GroupText& f) {
             for (const std::string_view part : Split(f.text, ':')) {
               const auto deal = ParseInt(part);
               // A part that is no number is passed over, while a readable number out of range
               // refuses the whole group: 21 is kept, 22 is not. The deals are appended, so the
               // group must come in with an empty list.
               if (!deal) continue;
               if (*deal < 0 || *deal >= kTradeDealCount) {
                 f.reason = "a gang offers a trade deal that does not exist";
                 return false;
               }
               g.currentTradeDeals.push_back(*deal);
             }
             return true;
           }},
          Flag("isInsideCar", &CharacterGroup::isInsideCar),
          // Checked against the cars with the rest of the group.
          Int("currentIndexOfCarDriving", &CharacterGroup::currentIndexOfCarDriving, kAnyNumber),
      });
  return layout;
}

}  // namespace

// The number counts in the same way as SaveListOfCharacters, so it equals the number in the
// token's keys. In a pool of active, inactive, active, the third token gets 1. The two loops must
// keep the same order and the same test.
int GetIndexOfCharacterGroupForSaving(const MapGenerator& world, GroupHandle handle) {
  const CharacterGroup* target = world.Group(handle);
  if (!target || !target->isCharacterGroupActive) return -1;
  int number = 0;
  for (const CharacterGroup& group : world.listOfCharacterGroups) {
    // Addresses are compared, not contents, so two tokens with equal values are still told apart.
    if (&group == target) return number;
    if (group.isCharacterGroupActive) ++number;
  }
  return -1;
}

// Code 1 is never written. SetSupportFactionByInt is the counterpart and takes any code but 0 and
// 2 for the zombies, so 0, 2 and 3 each lead back to their faction.
int GetFactionSupportNumber(const CharacterGroup& group) {
  switch (group.supportFaction) {
    case Faction::Survivor: return 0;
    case Faction::NpcSurvivor: return 2;
    default: return 3;
  }
}

int GetCharacterGroupBehavior(const CharacterGroup& group) {
  // Player groups and zombies are written with their stored code. A gang's code is worked out from
  // its present behaviour instead, so a change of behaviour during play reaches the save.
  if (!group.IsGang()) return group.typeOfZombieGroupValue;
  switch (group.characterGroupBehavior) {
    case GroupBehavior::Scavenge: return 9;
    case GroupBehavior::Raider: return 7;
    case GroupBehavior::Guard: return 8;
    default: return 6;  // defenders, and a gang in any other behaviour
  }
}

void SetSupportFactionByInt(CharacterGroup& group, int code) {
  group.supportFaction = code == 0 ? Faction::Survivor : code == 2 ? Faction::NpcSurvivor : Faction::Zombie;
}

// Sets the raw code and the behaviour together, whatever the faction; whether the code suits the
// group is checked by ReadGroup once the faction is known too.
void SetCharacterGroupBehaviorByInt(CharacterGroup& group, int code) {
  group.typeOfZombieGroupValue = code;
  group.characterGroupBehavior = BehaviourOfTypeCode(code);
}

std::string GetGroupInfoInSaveFormat(const MapGenerator& world, const CharacterGroup& g) {
  return GroupLayout().Write(g, world);
}

std::string GetGroupInventoryInfoSaveFormat(const CharacterGroup& group) {
  std::vector<std::string> entries;
  for (const Item& item : group.itemsInInventory) {
    // Ammunition other than item 100 is written here by its id alone, so its remaining uses are
    // not kept in a group's inventory.
    entries.push_back(ItemInSaveFormat(item, AmmoUses::FirearmAmmunitionOnly));
  }
  return Join(entries, ';');
}

std::string GetGroupListOfCharsSaveFormat(const CharacterGroup& group) {
  std::vector<std::string> records;
  for (const CharacterStats& member : group.listOfCharacters)
    records.push_back(GetCharInfoInSaveFormat(member));
  // The separator has to differ from the ';' between the fields of one member, or ReadMembers
  // could not tell where a member ends.
  return Join(records, ':');
}

std::string GetGroupZombieCharSaveFormat(const CharacterGroup& group) {
  std::vector<std::string> records;
  for (const CharacterStats& member : group.listOfCharacters)
    records.push_back(GetCharZombieInSaveFormat(member));
  return Join(records, ':');
}

GroupTexts GroupTextsOf(const MapGenerator& world, const CharacterGroup& group) {
  GroupTexts texts{.record = GetGroupInfoInSaveFormat(world, group), .inventory = {}, .members = {}};
  const bool hasMembers = !group.listOfCharacters.empty();
  // A loaded player group is made controllable by SetFactionState, so the load's check that
  // everything writes back sees its inventory and members too. An empty inventory is still
  // written, as an empty text rather than a missing one.
  if (group.IsPlayerGroup() && group.isControllable) {
    texts.inventory = GetGroupInventoryInfoSaveFormat(group);
    if (hasMembers) texts.members = GetGroupListOfCharsSaveFormat(group);
  }
  if (group.IsGang() && hasMembers) texts.members = GetGroupListOfCharsSaveFormat(group);
  // The member text is set even for an empty list, since ReadGroup refuses a special zombie
  // without one. Player groups are left out because their type code may be left over from the
  // token's earlier use.
  if (IsSpecialZombieCode(group.typeOfZombieGroupValue) && !group.IsPlayerGroup()) {
    texts.members = GetGroupZombieCharSaveFormat(group);
  }
  return texts;
}

void SaveListOfCharacters(const MapGenerator& world, engine::StoreBatch& batch) {
  int n = 0;
  // Clears by pool position, not by the number of active tokens. If the last save held five groups
  // and three are active now, the keys numbered 3 and 4 must go, or the next load would bring
  // those groups back.
  for (std::size_t p = 0; p < world.listOfCharacterGroups.size(); ++p) {
    const int position = static_cast<int>(p);
    batch.DeleteTag(Key("characterGroup", position));
    batch.DeleteTag(Key("characterGroupInventory", position));
    batch.DeleteTag(Key("characterGroupListOfChars", position));
  }
  for (const CharacterGroup& group : world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive) continue;
    const GroupTexts texts = GroupTextsOf(world, group);
    // The number rises only for active tokens, so the keys run without a gap; the load refuses a
    // save with a gap in the run. The three keys of a group share the number, which is how the
    // load puts them together again.
    batch.SaveString(Key("characterGroup", n), texts.record);
    if (texts.inventory) batch.SaveString(Key("characterGroupInventory", n), *texts.inventory);
    if (texts.members) batch.SaveString(Key("characterGroupListOfChars", n), *texts.members);
    ++n;
  }
}

// Works on a group of its own and leaves the world untouched, so a refusal needs no undoing. The
// caller gives the result its token and handle.
std::optional<CharacterGroup> ReadGroup(const MapGenerator& world, const GroupTexts& texts,
                                        std::string& reason) {
  CharacterGroup group;
  if (!GroupLayout().Read(texts.record, group, world, reason)) return std::nullopt;
  const int cars = static_cast<int>(world.listOfUsableCars.size());
  const int car = group.currentIndexOfCarDriving;
  // An index of -1 means no car, and only for a group that is not inside one. With two cars in the
  // world, 0 and 1 pass; 2 is refused even when the group is on foot.
  if ((group.isInsideCar || car != -1) && (car < 0 || car >= cars)) {
    reason = "a group drives a car that is not there";
    return std::nullopt;
  }

  if (group.currentIndexOfFrontCharacter < 0) {
    reason = "a group shows a member before its first";
    return std::nullopt;
  }
  // For a gang, numberOfZombies is no size but an index into kGangNames, so it has to lie inside
  // that table.
  if (group.IsGang() &&
      (group.numberOfZombies < 0 || group.numberOfZombies >= static_cast<int>(kGangNames.size()))) {
    reason = "a gang has no name";
    return std::nullopt;
  }
  // A gang is written with the code of its behaviour, never with a zombie's.
  if (group.IsGang() &&
      (group.typeOfZombieGroupValue < kFirstGangCode || group.typeOfZombieGroupValue > kLastGangCode)) {
    reason = "a gang carries the type code of no gang";
    return std::nullopt;
  }
  if (group.IsZombieGroup() && !IsZombieType(group.typeOfZombieGroupValue)) {
    reason = "a zombie group is of a kind that does not exist";
    return std::nullopt;
  }

  if (group.IsPlayerGroup() || group.IsGang()) {
    if (group.IsPlayerGroup() && texts.inventory) {
      for (const std::string_view entry : Split(*texts.inventory, ';')) {
        // An entry that gives no item is dropped and the rest of the inventory still loads, unlike
        // a bad member, which refuses the group.
        if (auto item = ReadItemEntry(entry)) group.itemsInInventory.push_back(*item);
      }
    }
    // A gang may come without a member text, because GroupTextsOf writes none for a gang with an
    // empty list. A player group without members is refused just below.
    if (texts.members && !ReadMembers(world, *texts.members, false, group.listOfCharacters, reason)) {
      return std::nullopt;
    }
    if (group.IsPlayerGroup() && group.listOfCharacters.empty()) {
      reason = "a player group has no members";
      return std::nullopt;
    }
    // The lumberer job is not in the member records; the group's axe brings it back.
    if (group.IsPlayerGroup() && texts.inventory && group.isChoppingWood) group.SetCollectWoodFromLoad();
  }
  // A player group may carry the type code of its token's last use; only zombies have these members.
  if (group.IsZombieGroup() && IsSpecialZombieCode(group.typeOfZombieGroupValue)) {
    if (!texts.members) {
      reason = "a special zombie has no member record";
      return std::nullopt;
    }
    if (!ReadMembers(world, *texts.members, true, group.listOfCharacters, reason)) return std::nullopt;
  }
  // Must stand before SetFactionState, which creates one member for each zombie counted here:
  // 10000 is still accepted, 10001 is not. Special zombies are exempt, as their list comes from
  // the member text.
  if (group.IsZombieGroup() && !IsSpecialZombieCode(group.typeOfZombieGroupValue) &&
      (group.numberOfZombies < 0 || group.numberOfZombies > kMaxHordeSize)) {
    reason = "a horde has an impossible size";
    return std::nullopt;
  }
  SetFactionState(group);
  return group;
}

}  // namespace record
