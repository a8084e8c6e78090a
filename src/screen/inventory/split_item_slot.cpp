/*
 * Wires one slot of the split and store panels to lists that the panel owns. The slot stores just
 * its index and side and calls the list functions at each click or hover, so it follows items as
 * they move. What it warns about depends on the carrying power of the members on its side.
 */
#include "screen/inventory/split_item_slot.h"

#include "rules/survivors/item_actions.h"
#include "screen/inventory/item_tooltip.h"

namespace inventory {

SplitItemSlot::SplitItemSlot(int index, SplitSide side, bool isStore, std::function<Language()> language,
                             SplitSideLists lists, std::function<void(int)> move)
    : index_(index), side_(side), isStore_(isStore), lists_(std::move(lists)) {
  onClick = [this, move = std::move(move)](engine::PointerButton) {
    // A slot past the end of the list is empty, and move must not be called with its index.
    if (index_ < static_cast<int>(lists_.items().size())) move(index_);
  };
  SetTooltipDelay(0);  // the tooltip shows at once
  SetTooltip([this, language = std::move(language)](ui::Node& into) {
    const std::vector<Item>& items = lists_.items();
    if (index_ >= static_cast<int>(items.size())) return;
    ItemTooltipContent content;
    content.hint = ItemHint::Transfer;
    // At most one of the two warnings can be set, since the first needs isStore_ false and the
    // second needs it true.
    content.removedWarning = IsMarkedRemoved();
    content.staysInStorage = IsLeftInStorage();
    SetCorrectTooltip(into, language(), items[static_cast<std::size_t>(index_)], content);
  });
}

// The dead carry nothing onward, so their share comes off the total: with 20 in all and 4 of the
// dead, index 15 still fits and 16 is the first beyond.
bool SplitItemSlot::IsBeyondCarry() const {
  const std::vector<CharacterStats>& members = lists_.members();
  return index_ >= GetMaxCarryValueFromListOfStats(members) - GetDeadCarryValueFromListOfStats(members);
}

// Looks at the position alone, so an empty slot can be marked as well.
bool SplitItemSlot::IsMarkedRemoved() const {
  // Storing at the camp loses nothing: what the group cannot carry stays in the camp's storage.
  return !isStore_ && IsBeyondCarry();
}

// Unlike the removal mark this needs an item in the slot, and it applies on the Selected side
// alone.
bool SplitItemSlot::IsLeftInStorage() const {
  return isStore_ && side_ == SplitSide::Selected && index_ < static_cast<int>(lists_.items().size()) &&
         IsBeyondCarry();
}

}  // namespace inventory
