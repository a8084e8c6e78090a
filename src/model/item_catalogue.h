// The item catalogue: what every item id is, costs and does. Items carry only their id, their
// quantity and their mods; the rest is read from here.
#pragma once

#include <array>
#include <cstddef>

#include "model/item_id.h"
#include "model/resources.h"
#include "model/text.h"

struct AttackBonus {
  int min = 0;
  int max = 0;
};

// Attribute bonuses while worn, in the attribute order strength, speed, focus, endurance,
// intelligence.
struct AttributeBonus {
  int strength = 0;
  int speed = 0;
  int focus = 0;
  int endurance = 0;
  int intelligence = 0;
};

struct ItemEntry {
  ItemId id = ItemId::None;
  TypeOfItem type = TypeOfItem::Melee;
  Text name;
  AttackBonus attack;  // weapons: added to the wielder's damage; throwables and mines: their damage
  AttributeBonus bonus;
  int hpRestore = 0;
  int uses = 0;  // the quantity a new item starts with
  ResourceAmounts cost;
  int timeToMake = 0;
  Text description;
};

inline constexpr std::size_t kItemCount = 136;

extern const std::array<ItemEntry, kItemCount> kItemCatalogue;

// The entry of an id; an id that is not in the catalogue gives an empty melee entry with no name.
const ItemEntry& CatalogueEntry(ItemId id);
bool IsInCatalogue(ItemId id);
