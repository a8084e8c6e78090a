// The one way an item is drawn into a slot: its own picture, found from its id through the
// items' picture index, the weapon mods fitted to a firearm that can carry them, and the shots
// left in an ammunition stack where the slot shows counts.
#pragma once

#include <string>

#include "model/item.h"

namespace kit {
class Slot;
}

// Slots of the inventory and of splitting and joining count the shots of an ammunition stack;
// trade, storage and workshop slots do not.
enum class SlotCounts : bool { None, AmmoShots };

// "items/<picture>" for the id, or empty for an id that has no picture.
std::string ItemPicture(ItemId id);

// Which mods a firearm shows on its picture; an improved or advanced model shows none.
bool CanShowMod(ItemId id, WeaponMod mod);

// Empties the slot for no item.
void SetCorrectItemImageAccordingToItem(kit::Slot& slot, const Item* item,
                                        SlotCounts counts = SlotCounts::None);
