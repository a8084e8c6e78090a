/*
 * Draws the selected group's inventory and turns presses, drags and drops on its slots into calls
 * to the rules. Handlers change the game through game_ and then redraw: Refresh alone where just
 * the interface state changed, AfterChange where items may have moved. Refresh is const, reads the
 * model afresh and hands the grid to RefreshSlots, so the slots keep no items of their own that
 * could go stale. Slots are identified by position in itemsInInventory, which is why handlers
 * compare that position with the current item count before they read an item.
 */
#include "screen/inventory/inventory_panel.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/events/diplomacy_options.h"
#include "rules/survivors/equipment.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/item_actions.h"
#include "rules/turns/group_redraw.h"
#include "screen/hud/item_icons.h"
#include "screen/inventory/equipment_slots.h"
#include "screen/inventory/item_slot.h"
#include "screen/inventory/item_tooltip.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "screen/tooltips/stat_tooltips.h"
#include "texts/hud/card_texts.h"
#include "texts/language/localization.h"
#include "texts/tooltips/stat_tooltips.h"

namespace inventory {

namespace {

// The limit is exclusive: a second tap 0.4 s after the first on the same slot counts as a double
// tap, one at exactly 0.5 s does not.
constexpr engine::Seconds kDoubleTap{0.5};

// The sort button shows the kind that the order it applied puts first.
constexpr std::array<ItemId, kSortOrderCount> kSortPictures{
    ItemId::Axe,         ItemId::Handgun,    ItemId::LeatherJacket, ItemId::MilitaryHelmet,
    ItemId::FirstAidKit, ItemId::CannedFood, ItemId::Wood};

}  // namespace

// Defined here because the header only forward-declares TooltipScript, and the unique_ptr needs
// the complete type to destroy it.
InventoryPanel::~InventoryPanel() = default;

InventoryPanel::InventoryPanel(GameManager& game, const LocalizationManager& texts, ui::Node& parent)
    : game_(game), texts_(texts), tips_(std::make_unique<tooltips::TooltipScript>(game, &texts)) {
  // Refresh is const and could not call the non-const Slot itself. The stored function keeps the
  // constructor's non-const this, which lets a redraw grow the pool.
  makeSlot_ = [this](int position) { Slot(position); };
  window_ = &parent.Add<kit::Window>("inventory", card_text::kGroupInventory.In(game.language()), [this] {
    OnClick_CloseInventory(*game_);
    Refresh();
  });
  grid_ = &window_->Add<ui::Grid>("slots", kColumns, kit::kGap);

  auto& buttons = window_->Add<ui::Row>("buttons", kit::kGap);
  auto& sort = buttons.Add<kit::Button>("sort", texts.GetLocalizedValue("sortby"), [this] {
    // The returned order indexes kSortPictures, so it has to stay below kSortOrderCount, and the
    // array has to keep the sequence of the sort orders.
    const int applied = SortItemsButton(*game_);
    sortShown_ = applied;
    sort_->SetIcon(ItemPicture(kSortPictures[static_cast<std::size_t>(applied)]));
    Refresh();
  });
  // Matches the initial sortShown_ of 0, so picture and tooltip agree before the first sort.
  sort.SetIcon(ItemPicture(kSortPictures[0]));
  sort_ = &sort;
  // The sort orders follow the item categories, so the picture's kind names its category.
  tips_->Bind(sort, [this] { return tip::kMeleeWeapons + sortShown_; });
  dispose_ = &buttons.Add<kit::Button>("dispose", texts.GetLocalizedValue("disposeMode"), [this] {
    SetDisposeMode(*game_);
    Refresh();
  });
  remove_ = &buttons.Add<kit::Button>("remove", texts.GetLocalizedValue("removeItems"),
                                      kit::ButtonKind::Danger, [this] {
                                        PressRemoveSelectedItems(*game_);
                                        Refresh();
                                      });
  tips_->Bind(*remove_, tip::kRemoveItems);
  offer_ = &buttons.Add<kit::Button>(
      "offer", texts.GetLocalizedValue("offerItems"), kit::ButtonKind::Main, [this] {
        // A copy: the gift clears the selection it reads.
        const std::vector<int> picked = game_->ui.indexOfItemsSelectedToThrowAway;
        PressOfferSelectedItems(*game_, picked);
        AfterChange();
      });

  auto& box = window_->Add<ui::Column>("removal", kit::kGap);
  removalBox_ = &box;
  box.Add<ui::Label>("question", texts.GetLocalizedValue("removeItemsQuestion"), kit::Body()).SetWrap(true);
  auto& answers = box.Add<ui::Row>("answers", kit::kGap);
  answers.Add<kit::Button>("yes", texts.GetLocalizedValue("Yes"), kit::ButtonKind::Danger, [this] {
    PressYesThrowItem(*game_);
    AfterChange();
  });
  answers.Add<kit::Button>("no", texts.GetLocalizedValue("No"), [this] {
    PressNoThrowAway(*game_);
    Refresh();
  });
}

// Fills the pool up to the position asked for: with 5 slots and position 7 it makes slots 5, 6 and
// 7, then returns the last. The index equals the place in slots_, which the handlers and
// RefreshSlots rely on. The position must not be negative.
ItemSlot& InventoryPanel::Slot(int position) {
  while (SlotCount() <= position) {
    const int index = SlotCount();
    auto& slot = grid_->Add<ItemSlot>(fmt::format("slot{}", index), index, false);
    slots_.push_back(&slot);
    // The handlers capture the slot by reference, which holds as long as pooled slots are hidden
    // and never destroyed.
    slot.onClick = [this, &slot](engine::PointerButton button) {
      PressSlot(slot, button == engine::PointerButton::Secondary);
    };
    slot.onDragBegin = [this, &slot] {
      const CharacterGroup* group = InventoryGroup(*game_);
      // Without BeginGhost the slot stays unghosted, and DropOn then moves nothing. An empty slot
      // or a forbidden drag is refused this way.
      if (group && slot.Index() < static_cast<int>(group->itemsInInventory.size()) &&
          MayDragInventoryItems(*game_))
        slot.BeginGhost();
    };
    // Whatever happened, the slot shows what the model holds once the drag is over.
    slot.onDragEnd = [this, &slot](bool) {
      slot.EndGhost();
      Refresh();
    };
    slot.onDrop = [this, &slot](ui::Node& source) { DropOn(slot, source); };
    slot.SetTooltip([this, &slot](ui::Node& into) {
      // Looked up when the tooltip is built, since sorting or moving may have put another item at
      // this index.
      const CharacterGroup* group = InventoryGroup(*game_);
      if (!group || slot.Index() >= static_cast<int>(group->itemsInInventory.size())) return;
      const Item& item = group->itemsInInventory[static_cast<std::size_t>(slot.Index())];
      SetCorrectTooltip(into, game_->language(), item,
                        InventoryItemTooltip(item, game_->ui.panels.characterCard));
    });
  }
  return *slots_[static_cast<std::size_t>(position)];
}

void InventoryPanel::Refresh() const {
  const CharacterGroup* group = InventoryGroup(*game_);
  const bool shown = group && game_->ui.panels.groupInventory;
  window_->SetVisible(shown);
  // Comes before the early return, so the equipment slots are redrawn even while the inventory
  // itself is hidden.
  if (equipment_) equipment_->Refresh();
  if (!shown) return;
  window_->SetCounter(GetCarryValuesFormattedString(*group));
  dispose_->SetStyle(kit::ChoiceStyleFor(game_->ui.isDisposeModeOn));
  const bool picked = !game_->ui.indexOfItemsSelectedToThrowAway.empty();
  remove_->SetVisible(picked);
  // Offering needs both a picked item and the open talk panel; removing needs just the pick.
  offer_->SetVisible(picked && game_->ui.panels.talk);
  removalBox_->SetVisible(game_->ui.isRemovalBoxShown);
  RefreshSlots();
}

// Expects a group to exist, which Refresh has checked. Slots follow the carry capacity and not the
// item count, so free places are drawn as empty slots.
void InventoryPanel::RefreshSlots() const {
  const CharacterGroup& group = *InventoryGroup(*game_);
  const int capacity = group.GetMaxCarryValue();
  const int dead = GetCarryValueOfTheDead(group);
  const int count = static_cast<int>(group.itemsInInventory.size());
  // Positions start at 0, so capacity 20 asks for slot 19. A capacity of 0 must skip the call, as
  // it would ask for position -1.
  if (capacity > 0) makeSlot_(capacity - 1);
  for (int i = 0; i < SlotCount(); ++i) {
    ItemSlot& slot = *slots_[static_cast<std::size_t>(i)];
    // The pool may be larger than the present capacity after a stronger group was shown; the
    // surplus is hidden here.
    slot.SetVisible(i < capacity);
    SetCorrectItemImageAccordingToItem(
        slot, i < count ? &group.itemsInInventory[static_cast<std::size_t>(i)] : nullptr,
        SlotCounts::AmmoShots);
    // The dead account for the last places: with capacity 20 and 4 of it carried by the dead,
    // slots 16 to 19 are marked.
    slot.SetDeadMarks(dead > 0 && i >= capacity - dead);
    slot.SetSelected(IsItemSelected(*game_, i));
  }
}

// After an action on the items the group panel is redrawn, with what that does to the game
// (the throwable chosen again, the automatic next turn).
void InventoryPanel::AfterChange() {
  // Runs before Refresh because it may itself change the game, and the panel should show the
  // result. The outside callback comes last and is optional.
  ShowAndRefreshCharacterGroupInfo(*game_);
  Refresh();
  if (changed_) changed_();
}

// True also when there is no group or the slot is empty, so with the card open PressSlot treats a
// tap on an empty slot as dealt with and goes on to neither dividing nor picking. For a held item
// the rules' own answer decides.
bool InventoryPanel::ActOnCard(ItemSlot& slot) {
  CharacterGroup* group = InventoryGroup(*game_);
  if (!group || slot.Index() >= static_cast<int>(group->itemsInInventory.size())) return true;
  // Alt puts a weapon in the alternative slot.
  return PressItemForCardMember(*game_, *group, slot.Index(), game_->ui.pressKeys.leftAlt);
}

// Tries the meanings of a press in order: act on the card member, open the removal question,
// divide ammunition, pick the item. The order matters, since the first branch that applies ends
// the search. Branches that do not return fall through to the shared reopening and redraw at the
// end.
void InventoryPanel::PressSlot(ItemSlot& slot, bool right) {
  InterfaceState& ui = game_->ui;
  CharacterGroup* group = InventoryGroup(*game_);
  if (!group) return;
  const engine::Seconds now = game_->clock.RealNow();
  // Has to be worked out before the next two lines overwrite the previous tap. Real time is used,
  // so the measure does not depend on game time.
  const bool doubleTap = !right && lastTapped_ == &slot && now - lastTap_ < kDoubleTap;
  lastTapped_ = &slot;
  lastTap_ = now;
  const int p = slot.Index();
  const bool holdsItem = p < static_cast<int>(group->itemsInInventory.size());

  // A left press with Control never acts on the card, and a right one only redraws.
  const bool control = right ? ui.pressKeys.leftControl : ui.pressKeys.IsMultipleSelection();
  if (!right && !control && ui.panels.characterCard && ActOnCard(slot)) {
    lastTapped_ = nullptr;  // a second tap that acted on the card is no double tap
  } else if (right && !control) {
    // An empty slot has nothing to throw away, so the question is not raised and nothing is
    // redrawn.
    if (!holdsItem) return;
    SelectItemOnInventory(*game_, *group, p, true);
    ui.isRemovalBoxShown = true;
    Refresh();
    return;
  } else if (right) {
    // With Control a right press only redraws.
  } else if (doubleTap && !ui.isDisposeModeOn) {
    // Reached with the card closed, or with it open when ActOnCard returned false or Control was
    // held. Dispose mode excludes it, so quick taps there go on picking items.
    DivideAmmo(*group, p);
  } else if ((ui.isDisposeModeOn || ui.panels.talk) && holdsItem) {
    // Picking does not redraw through the opening, so dispose mode survives it.
    SelectItemOnInventory(*game_, *group, p, false);
    Refresh();
    return;
  }
  OnClick_OpenInventory(*game_, false);
  AfterChange();
}

// A drop from an equipment slot takes the item off the selected character, and the target position
// plays no part; a drop from another inventory slot moves the item by both indices. A source that
// is no ItemSlot makes the cast null. The reopening and redraw at the end run even when nothing
// was moved.
void InventoryPanel::DropOn(ItemSlot& target, ui::Node& source) {
  const auto* from = dynamic_cast<ItemSlot*>(&source);
  CharacterGroup* group = InventoryGroup(*game_);
  // The ghost flag is proof that the drag was allowed to start. It has to be read before
  // onDragEnd, where EndGhost clears it.
  if (from && from->IsGhosted() && group) {
    if (from->IsEquipment()) {
      UnequipItem(*game_, *group, game_->ui.currentSelectedCharacterIndex,
                  static_cast<EquipSlot>(from->Index()));
    } else {
      MoveItemOnto(*group, from->Index(), target.Index());
    }
  }
  OnClick_OpenInventory(*game_, false);
  AfterChange();
}

}  // namespace inventory
