#include "save/group_record.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/store/store.h"
#include "model/gang_state.h"
#include "model/group_kinds.h"
#include "model/map_generator.h"
#include "model/names.h"
#include "model/perk.h"
#include "save/item_record.h"
#include "save/record_fields.h"
#include "save/survivor_record.h"

namespace record {

namespace {

inline constexpr int kTradeDealCount = 22;
inline constexpr int kMaxHordeSize = 10000;  // far beyond any horde the game makes
inline constexpr int kStartLineOfSight = 2;

bool IsSpecialZombieType(int type) {
  return type == static_cast<int>(GroupType::Screamer) || type == static_cast<int>(GroupType::Brute) ||
         type == static_cast<int>(GroupType::Puker);
}

bool IsZombieType(int type) {
  return (type >= static_cast<int>(GroupType::Horde) && type <= static_cast<int>(GroupType::Brute)) ||
         type == static_cast<int>(GroupType::Puker);
}

std::string Key(std::string_view name, int n) { return fmt::format("{}{}", name, n); }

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
  if (index < 0 || index >= world.CellCount()) return std::nullopt;
  return world.grid.PointAt(index);
}

bool IsPerkId(int id) { return (id >= 0 && id < kPerkCount) || IsProfessionId(id) || IsDogRaceId(id); }

// What the rest of the game looks up by a member's numbers: its portrait, its perks, the place
// it explores and the building it works on.
bool RefersToWhatExists(const MapGenerator& world, const CharacterStats& m) {
  const int places = static_cast<int>(world.listOfLocations.size());
  return m.characterID >= 0 && m.characterID < kPortraitCount &&
         std::all_of(m.perks.begin(), m.perks.end(), IsPerkId) && m.indexOfCurrentLocation >= -1 &&
         m.indexOfCurrentLocation < places && m.currentBuildingWorking >= -1 &&
         m.currentBuildingWorking < static_cast<int>(kBuildingCount);
}

bool ReadMembers(const MapGenerator& world, const std::string& text, bool zombies,
                 std::vector<CharacterStats>& members) {
  for (const std::string_view part : Split(text, ':')) {
    const auto fields = Split(part, ';');
    auto member = zombies ? ReadZombieMemberRecord(fields) : ReadSurvivorRecord(fields);
    if (!member || (!zombies && !RefersToWhatExists(world, *member))) return false;
    if (!zombies) member->RefreshStats();  // the equipment bonuses and the maximum health
    members.push_back(std::move(*member));
  }
  return true;
}

// What finishing a group read from the save sets, apart from its looks.
void SetFactionState(CharacterGroup& group) {
  group.isCharacterGroupActive = true;
  group.canAction = true;
  group.lineOfSight = kStartLineOfSight;
  group.isControllable = group.IsPlayerGroup();
  if (group.IsZombieGroup() && !IsSpecialZombieType(group.typeOfZombieGroupValue)) {
    group.listOfCharacters.assign(static_cast<std::size_t>(group.numberOfZombies), CharacterStats::Zombie(0));
  }
}

}  // namespace

int GetIndexOfCharacterGroupForSaving(const MapGenerator& world, GroupHandle handle) {
  const CharacterGroup* target = world.Group(handle);
  if (!target || !target->isCharacterGroupActive) return -1;
  int number = 0;
  for (const CharacterGroup& group : world.listOfCharacterGroups) {
    if (&group == target) return number;
    if (group.isCharacterGroupActive) ++number;
  }
  return -1;
}

int GetFactionSupportNumber(const CharacterGroup& group) {
  switch (group.supportFaction) {
    case Faction::Survivor: return 0;
    case Faction::NpcSurvivor: return 2;
    default: return 3;
  }
}

int GetCharacterGroupBehavior(const CharacterGroup& group) {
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

void SetCharacterGroupBehaviorByInt(CharacterGroup& group, int code) {
  group.typeOfZombieGroupValue = code;
  group.characterGroupBehavior = BehaviourOfTypeCode(code);
}

std::string GetGroupInfoInSaveFormat(const MapGenerator& world, const CharacterGroup& g) {
  return fmt::format("{};{};{};{};{};{};{};{};{};{};{};{};{};{};{};{};{};{};{}", GetFactionSupportNumber(g),
                     g.numberOfZombies, GetCharacterGroupBehavior(g), g.actionPoints, Bool(g.isChoppingWood),
                     world.grid.IndexOf(g.currentPositionCell), world.grid.IndexOf(g.currentPositionToGo),
                     g.currentIndexOfFrontCharacter, static_cast<int>(g.currentBehaviourNPC),
                     world.grid.IndexOf(g.currentHomePoint), static_cast<int>(g.currentGroupState),
                     g.currentBehaviourController, g.maxBehaviourController, g.currentReputation,
                     g.counterUntilTurnHostile, g.turnsUntilNewDeal, TradeDeals(g.currentTradeDeals),
                     Bool(g.isInsideCar), g.currentIndexOfCarDriving);
}

std::string GetGroupInventoryInfoSaveFormat(const CharacterGroup& group) {
  std::vector<std::string> entries;
  for (const Item& item : group.itemsInInventory) {
    entries.push_back(ItemInSaveFormat(item, AmmoUses::FirearmAmmunitionOnly));
  }
  return Join(entries, ';');
}

std::string GetGroupListOfCharsSaveFormat(const CharacterGroup& group) {
  std::vector<std::string> records;
  for (const CharacterStats& member : group.listOfCharacters)
    records.push_back(GetCharInfoInSaveFormat(member));
  return Join(records, ':');
}

std::string GetGroupZombieCharSaveFormat(const CharacterGroup& group) {
  std::vector<std::string> records;
  for (const CharacterStats& member : group.listOfCharacters)
    records.push_back(GetCharZombieInSaveFormat(member));
  return Join(records, ':');
}

void SaveListOfCharacters(const MapGenerator& world, engine::StoreBatch& batch) {
  int n = 0;
  for (std::size_t p = 0; p < world.listOfCharacterGroups.size(); ++p) {
    const int position = static_cast<int>(p);
    batch.DeleteTag(Key("characterGroup", position));
    batch.DeleteTag(Key("characterGroupInventory", position));
    batch.DeleteTag(Key("characterGroupListOfChars", position));
  }
  for (const CharacterGroup& group : world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive) continue;
    batch.SaveString(Key("characterGroup", n), GetGroupInfoInSaveFormat(world, group));
    const bool hasMembers = !group.listOfCharacters.empty();
    if (group.IsPlayerGroup() && group.isControllable) {
      batch.SaveString(Key("characterGroupInventory", n), GetGroupInventoryInfoSaveFormat(group));
      if (hasMembers)
        batch.SaveString(Key("characterGroupListOfChars", n), GetGroupListOfCharsSaveFormat(group));
    }
    if (group.IsGang() && hasMembers) {
      batch.SaveString(Key("characterGroupListOfChars", n), GetGroupListOfCharsSaveFormat(group));
    }
    if (IsSpecialZombieType(group.typeOfZombieGroupValue) && !group.IsPlayerGroup()) {
      batch.SaveString(Key("characterGroupListOfChars", n), GetGroupZombieCharSaveFormat(group));
    }
    ++n;
  }
}

std::optional<CharacterGroup> ReadGroup(const MapGenerator& world, const GroupTexts& texts,
                                        std::string& reason) {
  const auto f = Split(texts.record, ';');
  const std::size_t n = f.size();
  if (n < 7) {
    reason = "a group record is cut short";
    return std::nullopt;
  }
  CharacterGroup group;
  const int cell = ParseInt(f[5]).value_or(0);
  const auto position = CellPoint(world, cell);
  if (!position) {
    reason = "a group stands outside the map";
    return std::nullopt;
  }
  group.currentPositionCell = *position;
  if (const auto code = ParseInt(f[0])) SetSupportFactionByInt(group, *code);
  ReadInt(f[1], group.numberOfZombies);
  SetCharacterGroupBehaviorByInt(group, ParseInt(f[2]).value_or(0));
  ReadInt(f[3], group.actionPoints);
  group.isChoppingWood = ParseBool(f[4]);
  const auto toGo = CellPoint(world, ParseInt(f[6]).value_or(cell));
  const std::optional<engine::HexPoint> home =
      n > 9 && ParseInt(f[9]) ? CellPoint(world, *ParseInt(f[9])) : position;
  if (!toGo || !home) {
    reason = "a group walks to or lives on a cell outside the map";
    return std::nullopt;
  }
  group.currentPositionToGo = *toGo;
  if (n > 9 && ParseInt(f[9])) group.currentHomePoint = *home;

  auto readEnum = [&](std::size_t i, auto& field) {
    if (n <= i) return;
    if (const auto value = ParseInt(f[i]))
      field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
  };
  if (n > 7) ReadInt(f[7], group.currentIndexOfFrontCharacter);
  readEnum(8, group.currentBehaviourNPC);
  readEnum(10, group.currentGroupState);
  if (n > 11) ReadInt(f[11], group.currentBehaviourController);
  if (n > 12) ReadInt(f[12], group.maxBehaviourController);
  if (n > 13) ReadInt(f[13], group.currentReputation);
  if (n > 14) ReadInt(f[14], group.counterUntilTurnHostile);
  if (n > 15) ReadInt(f[15], group.turnsUntilNewDeal);
  if (n > 16) {
    for (const std::string_view part : Split(f[16], ':')) {
      const auto deal = ParseInt(part);
      if (!deal) continue;
      if (*deal < 0 || *deal >= kTradeDealCount) {
        reason = "a gang offers a trade deal that does not exist";
        return std::nullopt;
      }
      group.currentTradeDeals.push_back(*deal);
    }
  }
  if (n > 17) group.isInsideCar = ParseBool(f[17]);
  if (n > 18) ReadInt(f[18], group.currentIndexOfCarDriving);
  const int cars = static_cast<int>(world.listOfUsableCars.size());
  const int car = group.currentIndexOfCarDriving;
  if ((group.isInsideCar || car != -1) && (car < 0 || car >= cars)) {
    reason = "a group drives a car that is not there";
    return std::nullopt;
  }

  if (group.currentIndexOfFrontCharacter < 0) {
    reason = "a group shows a member before its first";
    return std::nullopt;
  }
  if (group.IsGang() &&
      (group.numberOfZombies < 0 || group.numberOfZombies >= static_cast<int>(kGangNames.size()))) {
    reason = "a gang has no name";
    return std::nullopt;
  }
  if (group.IsZombieGroup() && !IsZombieType(group.typeOfZombieGroupValue)) {
    reason = "a zombie group is of a kind that does not exist";
    return std::nullopt;
  }

  if (group.IsPlayerGroup() || group.IsGang()) {
    if (group.IsPlayerGroup() && texts.inventory) {
      for (const std::string_view entry : Split(*texts.inventory, ';')) {
        if (auto item = ReadItemEntry(entry)) group.itemsInInventory.push_back(*item);
      }
    }
    if (texts.members && !ReadMembers(world, *texts.members, false, group.listOfCharacters)) {
      reason = "a member record cannot be read";
      return std::nullopt;
    }
    if (group.IsPlayerGroup() && group.listOfCharacters.empty()) {
      reason = "a player group has no members";
      return std::nullopt;
    }
    if (texts.inventory && group.isChoppingWood) {
      // The lumberer job is not in the member records; the group's axe brings it back.
      for (CharacterStats& member : group.listOfCharacters) {
        if (member.IsAlive() && !member.isDog) member.currentJob = Job::Lumberer;
      }
    }
  }
  // A player group may carry the type code of its token's last use; only zombies have these members.
  if (group.IsZombieGroup() && IsSpecialZombieType(group.typeOfZombieGroupValue)) {
    if (!texts.members || !ReadMembers(world, *texts.members, true, group.listOfCharacters)) {
      reason = "a special zombie has no readable member";
      return std::nullopt;
    }
  }
  if (group.IsZombieGroup() && !IsSpecialZombieType(group.typeOfZombieGroupValue) &&
      (group.numberOfZombies < 0 || group.numberOfZombies > kMaxHordeSize)) {
    reason = "a horde has an impossible size";
    return std::nullopt;
  }
  SetFactionState(group);
  return group;
}

}  // namespace record
