// The item tooltip: the item's name, its kind, its numbers, and what a click on its slot does. One
// look for every item slot of the game: inventory, equipment, storage, splitting and storing.
#pragma once

#include "model/item.h"
#include "texts/tooltips/item_tooltip_texts.h"

namespace ui {
class Node;
}

namespace inventory {

struct ItemTooltipContent {
  ItemHint hint = ItemHint::None;
  bool divideHint = false;  // an ammunition stack, which a double tap halves
  bool removedWarning = false;
  bool staysInStorage = false;  // a group-side slot of the store panel beyond what the group carries  // a
                                // slot of a dead member in the split and store panels
};

void SetCorrectTooltip(ui::Node& into, Language language, const Item& item,
                       const ItemTooltipContent& content);

// What a click on an inventory item does with the character card open or closed.
ItemTooltipContent InventoryItemTooltip(const Item& item, bool cardShown);

}  // namespace inventory
