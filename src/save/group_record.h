// The save records of a group token: the group itself, a player group's inventory and the member
// list, with the faction and type codes they are saved under, and the group's save number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/character_group.h"

namespace engine {
class StoreBatch;
}
struct MapGenerator;

namespace record {

// The number of active tokens before this one in the pool; -1 for one that is not active.
int GetIndexOfCharacterGroupForSaving(const MapGenerator& world, GroupHandle group);

int GetFactionSupportNumber(const CharacterGroup& group);
int GetCharacterGroupBehavior(const CharacterGroup& group);
void SetSupportFactionByInt(CharacterGroup& group, int code);
void SetCharacterGroupBehaviorByInt(CharacterGroup& group, int code);

std::string GetGroupInfoInSaveFormat(const MapGenerator& world, const CharacterGroup& group);
std::string GetGroupInventoryInfoSaveFormat(const CharacterGroup& group);
std::string GetGroupListOfCharsSaveFormat(const CharacterGroup& group);
std::string GetGroupZombieCharSaveFormat(const CharacterGroup& group);

// The three texts of one saved group; the inventory and the members may be missing.
struct GroupTexts {
  std::string record;
  std::optional<std::string> inventory;
  std::optional<std::string> members;
};

// What the save writes for the group: its record, a player group's inventory and the members of a
// player group, a gang or a special zombie.
GroupTexts GroupTextsOf(const MapGenerator& world, const CharacterGroup& group);

// Clears the keys of every token number and writes those of the active tokens, numbered in
// pool order.
void SaveListOfCharacters(const MapGenerator& world, engine::StoreBatch& batch);

// A group read and checked against the world it will stand in (its cells, the cars), ready to be
// put on a token: active, with its members, its stats recomputed. None, with the reason, when a
// record is short or malformed or names a cell or a car that is not there.
std::optional<CharacterGroup> ReadGroup(const MapGenerator& world, const GroupTexts& texts,
                                        std::string& reason);

}  // namespace record
