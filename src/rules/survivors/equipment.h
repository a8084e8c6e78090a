// Putting equipment on a member and taking it off: the six slots, the kinds each takes, the
// prosthetics that only an amputee may wear, and the stats and sight that follow a change.
#pragma once

#include <optional>

#include "model/character_group.h"

struct GameManager;

enum class EquipSlot : int {
  Weapon = 0,
  Cloth = 1,
  Utility1 = 2,
  Utility2 = 3,
  Helmet = 4,
  WeaponSecondary = 5
};
inline constexpr int kEquipSlotCount = 6;

std::optional<Item>& EquipmentIn(CharacterStats& member, EquipSlot slot);
const std::optional<Item>& EquipmentIn(const CharacterStats& member, EquipSlot slot);
// Weapons go to the two weapon slots, armor to the cloth, accessories to the two utility slots.
bool SlotTakes(EquipSlot slot, const Item& item);
// A prosthesis needs the matching missing limb; anything else may be worn by anyone.
bool CanWearProsthetic(const CharacterStats& member, const Item& item);
// Every item slot but the equipment ones is full at its capacity.
bool IsCharacterInventoryFull(const CharacterGroup& group);

// Puts the inventory item at `position` into the slot of member `memberIndex`; what the slot held
// takes the item's place in the inventory. Refused, with nothing changed, for a dog, a position
// without an item, a kind the slot does not take, or a prosthesis on a member with that limb
// (with its console line).
bool EquipItem(GameManager& game, CharacterGroup& group, int memberIndex, EquipSlot slot, int position);
// An accessory by a click: the first empty utility slot, else the first one.
bool EquipAccessory(GameManager& game, CharacterGroup& group, int memberIndex, int position);
// The slot's item to the end of the inventory; refused for an empty slot or a full inventory.
bool UnequipItem(GameManager& game, CharacterGroup& group, int memberIndex, EquipSlot slot);
