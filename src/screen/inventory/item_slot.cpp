/*
 * Keeps the visual state that an item slot adds to the kit's slot: two bars for places carried by
 * the dead, and the ghost of a drag. The ghosted flag links a drag's start to its drop, because
 * the panel reads it to decide whether the drop carries an item.
 */
#include "screen/inventory/item_slot.h"

#include "engine/ui/image.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "screen/kit/palette.h"

namespace inventory {

namespace {

// Each mark sits 4 units inside its own edge, so the offset is positive at the top and negative at
// the bottom. It starts hidden until SetDeadMarks shows it.
ui::Node& DeadMark(ui::Node& slot, std::string_view name, ui::Anchor anchor) {
  auto& mark = slot.Add<ui::Node>(name);
  mark.SetMinSize({kit::Slot::kSide - 16, 6});
  mark.SetBackground({kit::colour::kDanger, {}, 0, 2});
  mark.SetAnchor(anchor, {0, anchor == ui::Anchor::Top ? 4.0f : -4.0f});
  mark.SetVisible(false);
  return mark;
}

}  // namespace

ItemSlot::ItemSlot(int index, bool isEquipment)
    : index_(index),
      isEquipment_(isEquipment),
      deadTop_(&DeadMark(*this, "deadTop", ui::Anchor::Top)),
      deadBottom_(&DeadMark(*this, "deadBottom", ui::Anchor::Bottom)) {
  SetTooltipDelay(kItemTooltipDelay);
}

void ItemSlot::SetDeadMarks(bool shown) {
  deadTop_->SetVisible(shown);
  deadBottom_->SetVisible(shown);
}

void ItemSlot::BeginGhost() {
  // A slot outside a root has no drag layer, so no ghost image is made, yet the slot still counts
  // as ghosted.
  if (ui::Root* root = GetRoot()) {
    auto& ghost = root->DragLayer().Add<ui::Image>("ghost", Picture().Picture(), ui::Size{72, 72});
    ghost.SetAspect(1);
  }
  Picture().SetVisible(false);
  ghosted_ = true;
}

void ItemSlot::EndGhost() {
  ghosted_ = false;
  // A slot that has become empty must not get its picture back, hence the test in place of a plain
  // true.
  Picture().SetVisible(!IsEmpty());
}

bool MayDragInventoryItems(const GameManager& game) {
  return !game.ui.panels.camp && !game.ui.panels.splitJoin;
}

}  // namespace inventory
