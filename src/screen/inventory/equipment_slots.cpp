/*
 * Builds the equipment slots of the selected member and turns presses and drops on them into
 * unequip and equip operations. A slot's index is also its EquipSlot value, which is how the
 * callbacks find the item. No member is stored: Member looks it up again from InventoryGroup and
 * currentSelectedCharacterIndex. PressSlot and DropOn change the game first, then refresh the
 * group's information, then call changed_; Refresh draws the worn items into the slots.
 */
#include "screen/inventory/equipment_slots.h"

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/survivors/item_actions.h"
#include "rules/turns/group_redraw.h"
#include "screen/hud/item_icons.h"
#include "screen/inventory/item_slot.h"
#include "screen/inventory/item_tooltip.h"
#include "screen/kit/palette.h"
#include "screen/kit/tooltip.h"
#include "texts/hud/card_texts.h"

namespace inventory {

namespace {

// In the order of EquipSlot, as kSlotHints is too, since the position is cast to that type.
constexpr std::array<std::string_view, kEquipSlotCount> kSlotNames{"weapon",   "cloth",  "utility1",
                                                                   "utility2", "helmet", "weaponSecondary"};

// A faint picture of what each slot takes, shown while it is empty.
constexpr std::array<ItemId, kEquipSlotCount> kSlotHints{
    ItemId::Axe,        ItemId::LeatherJacket,  ItemId::Boots,
    ItemId::SunGlasses, ItemId::MilitaryHelmet, ItemId::Handgun};

constexpr float kCaptionGap = 2;

}  // namespace

// `changed` must hold a function, since it is called without a test for an empty one. The slots'
// callbacks hold `this`, so the object must stay at the same address while they can run.
EquipmentSlots::EquipmentSlots(GameManager& game, ui::Node& parent, std::function<void()> changed)
    : game_(game), changed_(std::move(changed)) {
  auto& grid = parent.Add<ui::Grid>("equipment", 3, kit::kGap);
  root_ = &grid;
  for (int i = 0; i < kEquipSlotCount; ++i) {
    const std::string_view name = kSlotNames[static_cast<std::size_t>(i)];
    // Unnamed, so that the slot keeps its path; its caption says what it takes.
    auto& cell = grid.Add<ui::Column>("", kCaptionGap, ui::Cross::Center);
    auto& slot = cell.Add<ItemSlot>(name, i, true);
    cell.Add<ui::Label>(std::string(name) + "Caption",
                        card_text::kEquipSlotCaptions[static_cast<std::size_t>(i)].In(game_->language()),
                        kit::Body(kit::colour::kQuietText, kit::kSmallText));
    slots_[static_cast<std::size_t>(i)] = &slot;
    auto& hint = slot.Add<ui::Image>("hint", ItemPicture(kSlotHints[static_cast<std::size_t>(i)]),
                                     ui::Size{kit::Slot::kSide - 32, kit::Slot::kSide - 32});
    hint.SetAnchor(ui::Anchor::Center);
    hint.SetAspect(1);
    hint.SetTint(kit::colour::kInk.WithAlpha(0.55f));
    slot.onClick = [this, &slot](engine::PointerButton button) {
      if (button == engine::PointerButton::Primary) PressSlot(slot);
    };
    slot.onDragBegin = [&slot] {
      if (!slot.IsEmpty()) slot.BeginGhost();
    };
    // Whatever the flag says, the ghost ends and the owner is told.
    slot.onDragEnd = [this, &slot](bool) {
      slot.EndGhost();
      changed_();
    };
    // Refuses other equipment slots, so an item can't be dragged straight from one to another; the
    // cast gives null for a node that is no ItemSlot.
    slot.acceptsDrop = [](ui::Node& source) {
      const auto* from = dynamic_cast<ItemSlot*>(&source);
      return from && !from->IsEquipment();
    };
    slot.onDrop = [this, &slot](ui::Node& source) { DropOn(slot, source); };
    slot.SetTooltip([this, &slot](ui::Node& into) {
      const CharacterStats* member = Member();
      if (!member) return;
      const auto& worn = EquipmentIn(*member, static_cast<EquipSlot>(slot.Index()));
      if (!worn) return;  // an empty slot has no tooltip
      ItemTooltipContent content;
      // The hint to unequip appears only with both panels open, two of the conditions PressSlot
      // needs before it takes an item off.
      if (game_->ui.panels.groupInventory && game_->ui.panels.characterCard) content.hint = ItemHint::Unequip;
      SetCorrectTooltip(into, game_->language(), *worn, content);
    });
  }
}

// Gives null with no group or an index outside its list, for example 4 in a group of four. The
// pointer leads into listOfCharacters, so it must not be kept across changes to that list.
const CharacterStats* EquipmentSlots::Member() const {
  const CharacterGroup* group = InventoryGroup(*game_);
  const int index = game_->ui.currentSelectedCharacterIndex;
  if (!group || index < 0 || index >= static_cast<int>(group->listOfCharacters.size())) return nullptr;
  return &group->listOfCharacters[static_cast<std::size_t>(index)];
}

CharacterStats* EquipmentSlots::Member() {
  CharacterGroup* group = InventoryGroup(*game_);
  const int index = game_->ui.currentSelectedCharacterIndex;
  if (!group || index < 0 || index >= static_cast<int>(group->listOfCharacters.size())) return nullptr;
  return &group->listOfCharacters[static_cast<std::size_t>(index)];
}

void EquipmentSlots::Refresh() const {
  const CharacterStats* member = Member();
  for (int i = 0; i < kEquipSlotCount; ++i) {
    // An empty slot has two causes: no member, so no optional to look at, or an optional that
    // holds no item.
    const std::optional<Item>* worn = member ? &EquipmentIn(*member, static_cast<EquipSlot>(i)) : nullptr;
    SetCorrectItemImageAccordingToItem(*slots_[static_cast<std::size_t>(i)],
                                       worn && *worn ? &**worn : nullptr);
  }
}

void EquipmentSlots::PressSlot(ItemSlot& slot) {
  CharacterGroup* group = InventoryGroup(*game_);
  const InterfaceState& ui = game_->ui;
  // A left press with Control picks; on the card it takes nothing off.
  if (group && ui.panels.groupInventory && ui.panels.characterCard && !ui.isDisposeModeOn &&
      !ui.pressKeys.IsMultipleSelection()) {
    UnequipItem(*game_, *group, ui.currentSelectedCharacterIndex, static_cast<EquipSlot>(slot.Index()));
  }
  // This call and the two after it run even when nothing was taken off.
  OnClick_OpenInventory(*game_, false);
  ShowAndRefreshCharacterGroupInfo(*game_);
  changed_();
}

void EquipmentSlots::DropOn(ItemSlot& target, ui::Node& source) {
  const auto* from = dynamic_cast<ItemSlot*>(&source);
  CharacterGroup* group = InventoryGroup(*game_);
  // A drop changes nothing but the redraw where the item does not fit the slot.
  if (from && from->IsGhosted() && group) {
    // The source slot's index names the item to equip. The ghost tested above must still be up
    // when the drop arrives, or nothing is equipped.
    EquipItem(*game_, *group, game_->ui.currentSelectedCharacterIndex, static_cast<EquipSlot>(target.Index()),
              from->Index());
  }
  ShowAndRefreshCharacterGroupInfo(*game_);
  changed_();
}

}  // namespace inventory
