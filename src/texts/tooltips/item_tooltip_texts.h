// The wording of the item tooltip: the kind of an item, its numbers, and what a click on it does.
#pragma once

#include <string>
#include <string_view>

#include "model/item.h"
#include "model/text.h"

// What a click on the hovered slot would do.
enum class ItemHint : int { None, Unequip, Equip, Consume, ConsumeMedicOnly, Transfer };

// "[Melee Attack]", "[Clothing]" …
std::string_view ItemKindLabel(Language language, TypeOfItem type);
// The numbers of the item as markup: damage, stat bonuses and description, healing, effects; empty
// for items that have none.
std::string ItemTooltipBody(Language language, const Item& item);
std::string_view ItemHintText(Language language, ItemHint hint);
std::string_view ItemRemovedWarning(Language language);
// A group-side item of the store panel beyond what the group can carry.
std::string_view ItemStaysInStorageWarning(Language language);
std::string_view DivideHint(Language language);
