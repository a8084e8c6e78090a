// A group's inventory: one slot an entry, ammunition merged into stacks of 100 shots, the sort
// orders of the inventory panel, removals and the counts the rest of the game asks for.
#pragma once

#include <string>
#include <vector>

#include "model/character_group.h"
#include "model/resources.h"

inline constexpr int kSortOrderCount = 7;

// The slots that dead members still carry until they are taken off the group; the last slots
// of the capacity.
int GetCarryValueOfTheDead(const CharacterGroup& group);
// "7/15": slots used and capacity.
std::string GetCarryValuesFormattedString(const CharacterGroup& group);
// A found item counts as this kind in the found-item notices; throwables count as melee.
int ReturnTypeOfItem(const Item& item);

// Tops up the ammunition stacks in list order and appends what is left as a new stack.
void InsertAmmo(CharacterGroup& group, int shots);
void GiveAmmo(CharacterGroup& group);
// Appends a new item of that id, whatever the room.
void GiveItemToGroupAccordingToID(CharacterGroup& group, ItemId id);

// Regroups the entries by type in the order 0..6 of the panel; an entry keeps its place among
// those of its type. Another order keeps the list as it is.
void SortInventoryBy(CharacterGroup& group, int typeOfOrder);
// Removes the entries at these positions; repeated or outside positions do nothing more.
void RemoveItemsAt(CharacterGroup& group, const std::vector<int>& positions);
void RemoveItemsWithId(CharacterGroup& group, ItemId id);
// Removes the first entry with that id; false when there is none.
bool RemoveFirstItemWithId(CharacterGroup& group, ItemId id);
// Drops the first entries of each resource, as many as asked or as there are.
void SpendResources(CharacterGroup& group, const ResourceAmounts& amounts);

int CountItemsWithId(const CharacterGroup& group, ItemId id);
bool HasItemWithId(const CharacterGroup& group, ItemId id);
// A grenade or a molotov; the proximity mines do not count.
bool HasAnyThrowableItem(const CharacterGroup& group);
bool HasAtLeastMaterials(const CharacterGroup& group, int numberOf);
bool HasAtLeastCircuits(const CharacterGroup& group, int numberOf);
// True when every entry at these positions is Wood, and for no position.
bool IndexAreJustWood(const CharacterGroup& group, const std::vector<int>& positions);
