/*
 * Works on a group's itemsInInventory list, where a position is the handle by which removals and
 * the wood test name an entry. Sorting and removing build or shift that list, so positions
 * gathered earlier may name other items afterwards. Additions go to the end and make no test of
 * the room, which is left to the caller. Only ammunition is looked at by its `uses`; the counting
 * functions count entries, whatever is in them.
 */
#include "rules/survivors/inventory.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace {

using T = TypeOfItem;

// clang-format off
constexpr std::array<std::array<TypeOfItem, 10>, kSortOrderCount> kSortOrders{{
    {T::Melee, T::Firearm, T::Ammo, T::Armor, T::Helmet, T::Accessory, T::MedicalConsumable, T::Food, T::Resource, T::Junk},
    {T::Firearm, T::Ammo, T::Melee, T::Armor, T::Helmet, T::Accessory, T::MedicalConsumable, T::Food, T::Resource, T::Junk},
    {T::Armor, T::Helmet, T::Accessory, T::Melee, T::Firearm, T::Ammo, T::MedicalConsumable, T::Food, T::Resource, T::Junk},
    {T::Helmet, T::Accessory, T::Armor, T::Melee, T::Firearm, T::Ammo, T::MedicalConsumable, T::Food, T::Resource, T::Junk},
    {T::MedicalConsumable, T::Helmet, T::Accessory, T::Armor, T::Melee, T::Firearm, T::Ammo, T::Food, T::Resource, T::Junk},
    {T::Food, T::MedicalConsumable, T::Helmet, T::Accessory, T::Armor, T::Melee, T::Firearm, T::Ammo, T::Resource, T::Junk},
    {T::Resource, T::Junk, T::Food, T::MedicalConsumable, T::Helmet, T::Accessory, T::Armor, T::Melee, T::Firearm, T::Ammo},
}};
// clang-format on

}  // namespace

int GetCarryValueOfTheDead(const CharacterGroup& group) {
  int dead = 0;
  for (const CharacterStats& member : group.listOfCharacters) {
    if (!member.IsAlive()) dead += member.GetCarryValueOfCharacter();
  }
  return dead;
}

std::string GetCarryValuesFormattedString(const CharacterGroup& group) {
  return fmt::format("{}/{}", group.GetCurrentMaxCarryValue(), group.GetMaxCarryValue());
}

int ReturnTypeOfItem(const Item& item) { return static_cast<int>(item.GetFoundItemKind()); }

// Each stack fills up and passes the rest on: 75 shots into stacks of 90 and 40 make the first 100
// with 65 over, the second 100 with 5 over, and those 5 become a new stack.
void InsertAmmo(CharacterGroup& group, int shots) {
  for (Item& stack : group.itemsInInventory) {
    if (shots <= 0) break;
    if (!stack.IsAmmoStack()) continue;
    const int total = stack.uses + shots;
    stack.uses = std::min(total, kAmmoStackSize);
    shots = total - stack.uses;
  }
  // A call with zero or negative shots ends here too, so no empty stack is appended.
  if (shots < 1) return;
  Item rest{ItemId::FirearmAmmunition};
  rest.uses = shots;
  group.itemsInInventory.push_back(rest);
}

void GiveAmmo(CharacterGroup& group) { InsertAmmo(group, kAmmoStackSize); }

void GiveItemToGroupAccordingToID(CharacterGroup& group, ItemId id) {
  group.itemsInInventory.emplace_back(id);
}

void SortInventoryBy(CharacterGroup& group, int typeOfOrder) {
  if (typeOfOrder < 0 || typeOfOrder >= kSortOrderCount) return;
  std::vector<Item> sorted;
  sorted.reserve(group.itemsInInventory.size());
  // One pass over the inventory for each type keeps the entries of a type in their old order. An
  // item whose type is absent from the chosen row would be lost by the assignment below, so each
  // row has to list every type.
  for (const TypeOfItem type : kSortOrders[static_cast<std::size_t>(typeOfOrder)]) {
    for (const Item& item : group.itemsInInventory) {
      if (item.GetTypeOfItem() == type) sorted.push_back(item);
    }
  }
  group.itemsInInventory = std::move(sorted);
}

// All positions refer to the list as it was on entry. Copying the kept entries, instead of erasing
// one after another, keeps them valid: {1, 1, 7} on three entries removes just the middle one.
void RemoveItemsAt(CharacterGroup& group, const std::vector<int>& positions) {
  std::vector<Item> kept;
  for (std::size_t i = 0; i < group.itemsInInventory.size(); ++i) {
    if (std::find(positions.begin(), positions.end(), static_cast<int>(i)) == positions.end())
      kept.push_back(group.itemsInInventory[i]);
  }
  group.itemsInInventory = std::move(kept);
}

void RemoveItemsWithId(CharacterGroup& group, ItemId id) {
  std::erase_if(group.itemsInInventory, [id](const Item& item) { return item.itemID == id; });
}

bool RemoveFirstItemWithId(CharacterGroup& group, ItemId id) {
  auto& items = group.itemsInInventory;
  const auto it =
      std::find_if(items.begin(), items.end(), [id](const Item& item) { return item.itemID == id; });
  if (it == items.end()) return false;
  items.erase(it);
  return true;
}

// Takes what there is and reports no shortage, so a caller that needs the full price must check it
// first. Asking 2 Wood of Wood, Circuits, Wood, Wood leaves Circuits, Wood.
void SpendResources(CharacterGroup& group, const ResourceAmounts& amounts) {
  ResourceAmounts left = amounts;
  // `left` is captured by reference because the predicate counts down as it goes; the amounts
  // passed in stay as they were.
  std::erase_if(group.itemsInInventory, [&left](const Item& item) {
    for (std::size_t r = 0; r < kResourceCount; ++r) {
      if (item.itemID == kResourceItems[r] && left.amount[r] > 0) {
        --left.amount[r];
        return true;
      }
    }
    return false;
  });
}

// An ammunition stack counts as one here, however many shots it holds.
int CountItemsWithId(const CharacterGroup& group, ItemId id) {
  return static_cast<int>(std::count_if(group.itemsInInventory.begin(), group.itemsInInventory.end(),
                                        [id](const Item& item) { return item.itemID == id; }));
}

bool HasItemWithId(const CharacterGroup& group, ItemId id) { return CountItemsWithId(group, id) > 0; }

bool HasAnyThrowableItem(const CharacterGroup& group) {
  return HasItemWithId(group, ItemId::Grenade) || HasItemWithId(group, ItemId::CocktailMolotov);
}

bool HasAtLeastMaterials(const CharacterGroup& group, int numberOf) {
  return CountItemsWithId(group, ItemId::ConstructionMaterials) >= numberOf;
}

bool HasAtLeastCircuits(const CharacterGroup& group, int numberOf) {
  return CountItemsWithId(group, ItemId::Circuits) >= numberOf;
}

// A position outside the list passes as wood, which also keeps the index below within bounds.
bool IndexAreJustWood(const CharacterGroup& group, const std::vector<int>& positions) {
  return std::all_of(positions.begin(), positions.end(), [&group](int p) {
    return p < 0 || p >= static_cast<int>(group.itemsInInventory.size()) ||
           group.itemsInInventory[static_cast<std::size_t>(p)].itemID == ItemId::Wood;
  });
}
