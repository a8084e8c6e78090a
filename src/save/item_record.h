// The save form of one item in a group's inventory, the camp's storage or a survivor's slot:
// the id, the id and the uses of ammunition, or the id and the three mods of a firearm.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/item.h"

namespace record {

// Which ammunition carries its uses: a group writes them only for item 100, the camp's storage
// for every ammunition item.
enum class AmmoUses { FirearmAmmunitionOnly, EveryAmmo };

std::string ItemInSaveFormat(const Item& item, AmmoUses ammoUses);
// One entry of an inventory or a storage: one, two or four ","-separated parts. Anything else,
// an id 0 or an id the catalogue does not know gives no item.
std::optional<Item> ReadItemEntry(std::string_view entry);

// An equipment slot: "0" when empty, the firearm form for a firearm, else the id.
std::string SlotInSaveFormat(const std::optional<Item>& item);

}  // namespace record
