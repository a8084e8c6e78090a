/*
 * Shows the camp's stored items and the group's items side by side and passes each press on to the
 * storage rules. The constructor builds the controls and two empty grids; slots are made by the
 * redraw as the lists grow, then reused and hidden when there are too many. The storage redraw
 * also records which stored item each slot stands for, and later clicks and tooltips read that
 * record, so it must be rebuilt whenever the slots are. Clicks fetch the camp and the group afresh
 * and give up if one they need is absent.
 */
#include "screen/camp/storage_tab.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/storage_transfer.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/group_redraw.h"
#include "screen/camp/cost_row.h"
#include "screen/hud/item_icons.h"
#include "screen/inventory/item_slot.h"
#include "screen/inventory/item_tooltip.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/tooltips/small_tooltips.h"
#include "screen/tooltips/stat_tooltips.h"
#include "texts/camp/camp_controls.h"
#include "texts/tooltips/small_tooltips.h"
#include "texts/tooltips/stat_tooltips.h"

namespace camp {
namespace {

// A click on either side moves the item across.
const inventory::ItemTooltipContent kTransferTooltip{.hint = ItemHint::Transfer};

// Used for both grids and for the width of both scroll lists, so the two sides stay equally wide.
constexpr int kColumns = 5;
// The sort buttons step through the orders 0 to 6 and then start again at 0.
constexpr int kSortOrders = 7;
// Two rows and the top of a third, which tells that the list scrolls; the page stays no taller
// than the buildings page, leaving room under the camp manager on a small screen.
constexpr float kListHeight = 2.5f * (88 + kit::kGap);

void MarkChosen(ui::Button& button, bool chosen) { button.SetStyle(kit::ChoiceStyleFor(chosen)); }

// Any button other than the primary one counts as a right press, whatever keys are held. The
// multiple selection key matters only for the primary button.
StoragePress PressOf(const GameManager& game, engine::PointerButton button) {
  if (button != engine::PointerButton::Primary) return StoragePress::Right;
  return game.ui.pressKeys.IsMultipleSelection() ? StoragePress::Control : StoragePress::Left;
}

}  // namespace

StorageTab::StorageTab(GameManager& game)
    : ui::Column(kit::kGap, ui::Cross::Start),
      game_(game),
      tips_(std::make_unique<tooltips::TooltipScript>(game, nullptr)),
      smallTips_(std::make_unique<tooltips::SmallTooltips>(game)) {
  // The redraw is const but may have to add slots. These functions hold a non-const this, so a
  // const method can call them to reach StorageSlot and GroupSlot.
  makeStorageSlot_ = [this](int k) { StorageSlot(k); };
  makeGroupSlot_ = [this](int j) { GroupSlot(j); };
  auto& controls = Add<ui::Row>("controls", kit::kGap);
  scrapMode_ = &controls.Add<kit::Button>("scrapMode", "", [this] { PressSetScrapMode(*game_); });
  smallTips_->Bind(*scrapMode_, small_tip::kScrapMode);
  // The argument is 0 for asking first and 1 for scrapping at once, while the setting that the
  // redraw reads is a flag that is true for asking.
  ask_ = &controls.Add<kit::Button>("ask", "", [this] { PressConfirmToScrap(*game_, 0); });
  atOnce_ = &controls.Add<kit::Button>("atOnce", "", [this] { PressConfirmToScrap(*game_, 1); });
  transfer_ = &controls.Add<kit::Button>("transfer", "", [this] { PressTransferItems(*game_); });

  auto& question = controls.Add<ui::Row>("question", kit::kGap);
  question_ = &question;
  question.SetBackground({kit::colour::kRaised, kit::colour::kDanger, kit::kBorderWidth, kit::kRadius});
  question.SetPadding(ui::Insets::All(kit::kGap));
  questionText_ = &question.Add<ui::Label>("text", "", kit::Body());
  // Yes needs both the camp and the group, since the item in question can lie in either one's
  // list. No needs neither and only answers the question.
  question.Add<kit::Button>("yes", kYes.In(game.language()), kit::ButtonKind::Danger, [this] {
    Location* camp = PanelPlace(*game_);
    CharacterGroup* g = PanelGroup(*game_);
    if (!camp || !g) return;
    PressConfirmScrapYes(*game_, *camp, *g);
    ShowAndRefreshCharacterGroupInfo(*game_);
  });
  question.Add<kit::Button>("no", kNo.In(game.language()), [this] { PressConfirmScrapNo(*game_); });

  auto& take = Add<ui::Row>("take", kit::kGap);
  takeCaption_ = &take.Add<ui::Label>("caption", "", kit::Body(kit::colour::kQuietText));
  for (std::size_t r = 0; r < kResourceCount; ++r) {
    // The click keeps its own copy of the number, as the loop's counter is gone by the time a
    // button is pressed.
    const int resource = static_cast<int>(r);
    take_[r] = &take.Add<kit::Button>(ResourceName(static_cast<Resource>(r)), "", [this, resource] {
      Location* camp = PanelPlace(*game_);
      CharacterGroup* group = PanelGroup(*game_);
      if (!camp || !group) return;
      PressSendResourceToInventory(*game_, *camp, *group, resource);
      ShowAndRefreshCharacterGroupInfo(*game_);
    });
    take_[r]->SetIcon(ResourcePicture(static_cast<Resource>(r)), {32, 32});
    tips_->Bind(*take_[r], tip::kSendToGroup);
  }

  auto& lists = Add<ui::Row>("lists", kit::kPad, ui::Cross::Start);
  auto& storage = lists.Add<ui::Column>("storage", kit::kGap, ui::Cross::Start);
  auto& storageHead = storage.Add<ui::Row>("head", kit::kGap);
  storageTitle_ = &storageHead.Add<ui::Label>("title", "", kit::Body(kit::colour::kAccent));
  // A press applies the current order and then moves on to the next, so the first press sorts by
  // 0, the second by 1, and the eighth by 0 again. The order moves on even if there is no camp to
  // sort.
  sortStorage_ = &storageHead.Add<kit::Button>("sort", "", [this] {
    if (Location* camp = PanelPlace(*game_)) SortStoredItemsItemsBy(*game_, *camp, storageSort_);
    storageSort_ = (storageSort_ + 1) % kSortOrders;
  });
  auto& storageScroll =
      storage.Add<ui::ScrollView>("items", ui::Size{kColumns * (88 + kit::kGap), kListHeight});
  storageGrid_ = &storageScroll.Content().Add<ui::Grid>("slots", kColumns, kit::kGap);

  auto& group = lists.Add<ui::Column>("group", kit::kGap, ui::Cross::Start);
  auto& groupHead = group.Add<ui::Row>("head", kit::kGap);
  groupTitle_ = &groupHead.Add<ui::Label>("title", "", kit::Body(kit::colour::kAccent));
  carry_ = &groupHead.Add<ui::Label>("carry", "", kit::Body(kit::colour::kQuietText));
  // The group's order is counted apart from the storage's, so sorting one side does not move the
  // other's turn.
  sortGroup_ = &groupHead.Add<kit::Button>("sort", "", [this] {
    if (CharacterGroup* g = PanelGroup(*game_)) SortStorageInventoryItemsBy(*game_, *g, groupSort_);
    groupSort_ = (groupSort_ + 1) % kSortOrders;
  });
  auto& groupScroll = group.Add<ui::ScrollView>("items", ui::Size{kColumns * (88 + kit::kGap), kListHeight});
  groupGrid_ = &groupScroll.Content().Add<ui::Grid>("slots", kColumns, kit::kGap);
}

StorageTab::~StorageTab() = default;

// Makes every slot up to position k that does not exist yet, then returns slot k: with three slots
// and k = 5 it adds slots 3, 4 and 5. Slots are never removed, so the pointers kept in
// storageSlots_ and the index held by each click stay matched. k must not be negative, because the
// loop would then add nothing and the last line would read outside the vector.
inventory::ItemSlot& StorageTab::StorageSlot(int k) {
  while (static_cast<int>(storageSlots_.size()) <= k) {
    const int index = static_cast<int>(storageSlots_.size());
    auto& slot = storageGrid_->Add<inventory::ItemSlot>(fmt::format("slot{}", index), index, false);
    slot.onClick = [this, index](engine::PointerButton button) {
      Location* camp = PanelPlace(*game_);
      CharacterGroup* group = PanelGroup(*game_);
      // A slot can outlive the stack it showed, so its number is checked against the record of the
      // last redraw.
      if (!camp || !group || index >= static_cast<int>(storageIndexOfSlot_.size())) return;
      // The slot's number is its place among the stacks, while the rule wants a place in the
      // camp's storage; the two differ as soon as an earlier item has been stacked.
      PressStoredItem(*game_, *camp, *group, storageIndexOfSlot_[static_cast<std::size_t>(index)],
                      PressOf(*game_, button));
      ShowAndRefreshCharacterGroupInfo(*game_);
    };
    // Reads the item through the same record as the click, so the tooltip describes the very item
    // that a press would act on.
    slot.SetTooltip([this, index](ui::Node& into) {
      const Location* camp = PanelPlace(*game_);
      if (!camp || index >= static_cast<int>(storageIndexOfSlot_.size())) return;
      const Item& item = camp->itemsInInventory[static_cast<std::size_t>(
          storageIndexOfSlot_[static_cast<std::size_t>(index)])];
      inventory::SetCorrectTooltip(into, game_->language(), item, kTransferTooltip);
    });
    storageSlots_.push_back(&slot);
  }
  return *storageSlots_[static_cast<std::size_t>(k)];
}

// Grows like StorageSlot, but the group's items are not stacked: the slot's number is itself the
// item's place in the inventory, and no record is needed between them.
inventory::ItemSlot& StorageTab::GroupSlot(int j) {
  while (static_cast<int>(groupSlots_.size()) <= j) {
    const int index = static_cast<int>(groupSlots_.size());
    auto& slot = groupGrid_->Add<inventory::ItemSlot>(fmt::format("slot{}", index), index, false);
    slot.onClick = [this, index](engine::PointerButton button) {
      Location* camp = PanelPlace(*game_);
      CharacterGroup* group = PanelGroup(*game_);
      if (!camp || !group) return;
      PressGroupItemInStorage(*game_, *camp, *group, index, PressOf(*game_, button));
      ShowAndRefreshCharacterGroupInfo(*game_);
    };
    slot.SetTooltip([this, index](ui::Node& into) {
      const CharacterGroup* group = PanelGroup(*game_);
      // The inventory may have become shorter since this slot was made.
      if (!group || index >= static_cast<int>(group->itemsInInventory.size())) return;
      const Item& item = group->itemsInInventory[static_cast<std::size_t>(index)];
      inventory::SetCorrectTooltip(into, game_->language(), item, kTransferTooltip);
    });
    groupSlots_.push_back(&slot);
  }
  return *groupSlots_[static_cast<std::size_t>(j)];
}

// Sets all texts again in the current language, then redraws both lists and the scrap question.
// The camp and the group must be the ones standing in the panel, as the clicks look those up for
// themselves.
void StorageTab::RefreshEncampmentStorageHolder(const Location& camp, const CharacterGroup& group) const {
  const Language lang = game_->language();
  scrapMode_->SetLabel((game_->ui.isScrapMode ? kScrapModeOn : kScrapModeOff).In(lang));
  MarkChosen(*scrapMode_, game_->ui.isScrapMode);
  ask_->SetLabel(kAskBeforeScrap.In(lang));
  atOnce_->SetLabel(kScrapAtOnce.In(lang));
  MarkChosen(*ask_, game_->settings.scrapConfirmation);
  MarkChosen(*atOnce_, !game_->settings.scrapConfirmation);
  transfer_->SetLabel(kTransferButton.In(lang));
  takeCaption_->SetText(kTakeResource.In(lang));
  // A resource can be taken only while the store holds more than zero of it.
  for (std::size_t r = 0; r < kResourceCount; ++r) take_[r]->SetEnabled(camp.stored.amount[r] > 0);
  storageTitle_->SetText(kStoredItems.In(lang));
  groupTitle_->SetText(kGroupItems.In(lang));
  carry_->SetText(GetCarryValuesFormattedString(group));
  sortStorage_->SetLabel(kSortButton.In(lang));
  sortGroup_->SetLabel(kSortButton.In(lang));
  RefreshStorage(camp);
  RefreshGroup(group);

  const ScrapQuestion& q = game_->ui.scrapQuestion;
  question_->SetVisible(q.isShown);
  if (q.isShown) {
    // The question's index counts in the camp's storage or in the group's inventory, depending on
    // isStorageItem. It is read only while the question is shown.
    const std::vector<Item>& list = q.isStorageItem ? camp.itemsInInventory : group.itemsInInventory;
    const std::string_view name = list[static_cast<std::size_t>(q.index)].GetItemName(lang);
    // The pattern depends on the language and is known only at run time, hence fmt::runtime. Each
    // translation may name no argument other than item, or formatting throws.
    questionText_->SetText(fmt::format(fmt::runtime(kScrapQuestion.In(lang)), fmt::arg("item", name)));
  }
}

// One slot for each item id, ammunition excepted, standing for the last stored item of its id.
void StorageTab::RefreshStorage(const Location& camp) const {
  // ids, counts and storageIndexOfSlot_ run in parallel, one entry for each slot. Storage holding
  // A, B, A and two lots of ammunition gives the counts 2, 1, 1, 1 and the storage indices 2, 1,
  // 3, 4.
  std::vector<ItemId> ids;
  std::vector<int> counts;
  storageIndexOfSlot_.clear();
  for (std::size_t s = 0; s < camp.itemsInInventory.size(); ++s) {
    const ItemId id = camp.itemsInInventory[s].itemID;
    const auto found = std::find(ids.begin(), ids.end(), id);
    // Ammunition always falls through to a new slot, even when its id has been found.
    if (found != ids.end() && id != ItemId::FirearmAmmunition) {
      const auto k = static_cast<std::size_t>(found - ids.begin());
      ++counts[k];
      storageIndexOfSlot_[k] = static_cast<int>(s);
      continue;
    }
    ids.push_back(id);
    counts.push_back(1);
    storageIndexOfSlot_.push_back(static_cast<int>(s));
  }
  // Making the last slot makes all those before it. Empty storage must skip this, since it would
  // ask for slot -1.
  if (!ids.empty()) makeStorageSlot_(static_cast<int>(ids.size()) - 1);
  for (std::size_t k = 0; k < storageSlots_.size(); ++k) {
    inventory::ItemSlot& slot = *storageSlots_[k];
    // Slots beyond the current stacks are hidden and left as they were; they are filled again when
    // the storage grows.
    slot.SetVisible(k < ids.size());
    if (k >= ids.size()) continue;
    const Item& item = camp.itemsInInventory[static_cast<std::size_t>(storageIndexOfSlot_[k])];
    SetCorrectItemImageAccordingToItem(slot, &item);
    // A single item shows no number; the count appears from two upwards.
    slot.Count().SetLiteral(counts[k] > 1 ? fmt::format("x {}", counts[k]) : std::string{});
    slot.Count().SetVisible(counts[k] > 1);
  }
}

void StorageTab::RefreshGroup(const CharacterGroup& group) const {
  const int capacity = group.GetMaxCarryValue();
  const int dead = GetCarryValueOfTheDead(group);
  const int carried = static_cast<int>(group.itemsInInventory.size());
  // As with the storage, an empty list must not ask for slot -1.
  if (carried > 0) makeGroupSlot_(carried - 1);
  for (std::size_t j = 0; j < groupSlots_.size(); ++j) {
    inventory::ItemSlot& slot = *groupSlots_[j];
    const int i = static_cast<int>(j);
    slot.SetVisible(i < carried);
    if (i >= carried) continue;
    SetCorrectItemImageAccordingToItem(slot, &group.itemsInInventory[j]);
    // The marks go to the end of the capacity: with a capacity of 10 and 3 of it from the dead,
    // the items at positions 7, 8, 9 and beyond are marked. When the dead carry nothing, no item
    // is marked, not even one above the capacity.
    slot.SetDeadMarks(dead > 0 && i >= capacity - dead);
  }
}

}  // namespace camp
