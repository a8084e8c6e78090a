/*
 * Shows the two working lists of game.storeAtCamp in one window and turns clicks into rule calls.
 * The constructor builds two fixed boxes without slots; Refresh then has RefreshSide add slots
 * wherever a list has outgrown them and repaint the whole box. A slot click, Accept and the close
 * button each change the game state first and call Refresh afterwards, so the panel itself keeps
 * no copy of the lists.
 */
#include "screen/group/store_at_camp_panel.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "screen/hud/item_icons.h"
#include "screen/inventory/split_item_slot.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "texts/hud/camp_menu_texts.h"
#include "texts/hud/card_texts.h"

namespace group {

namespace {

constexpr float kWindowTop = 240;
constexpr int kItemColumns = 5;
constexpr float kLeftInStorageAlpha = 0.35f;

const std::vector<Item>& ItemsOf(const GameManager& game, StoreSide side) {
  return side == StoreSide::Group ? game.storeAtCamp.itemOnListOfSelectedChars
                                  : game.storeAtCamp.itemsOnDestinyListOfChars;
}

// The result is a reference, so a group that no longer exists needs an empty list that outlives
// the call; the static one serves every such case.
const std::vector<CharacterStats>& GroupMembers(const GameManager& game) {
  static const std::vector<CharacterStats> kNobody;
  const CharacterGroup* s = game.world.Group(game.storeAtCamp.selected);
  return s ? s->listOfCharacters : kNobody;
}

}  // namespace

StoreAtCampPanel::StoreAtCampPanel(GameManager& game, ui::Node& parent) : game_(game) {
  // RefreshSide is const and cannot call the non-const AddSlot, so it goes through this stored
  // function, whose captured pointer is not const.
  addSlot_ = [this](StoreSide side) { AddSlot(side); };
  const Language language = game_->language();
  window_ = &parent.Add<kit::Window>("storeAtCamp", camp_menu_text::kStoreTitle.In(language), [this] {
    game_->cues.Push(cue::Sound{std::string(sound::kClick)});
    CloseStoreAtCampPanel(*game_);
    Refresh();
  });
  // Hung from the top, so that the window and its Accept button do not move as items change sides.
  window_->SetAnchor(ui::Anchor::Top, {0, kWindowTop});
  auto& row = window_->Add<ui::Row>("sides", kit::kPad, ui::Cross::Stretch);  // two boxes of one height
  BuildSide(row, StoreSide::Group);
  BuildSide(row, StoreSide::Storage);
  accept_ =
      &window_->Add<kit::Button>("accept", card_text::kAccept.In(language), kit::ButtonKind::Main, [this] {
        AcceptStoreAtCampConfiguration(*game_);
        Refresh();
      });
  window_->SetVisible(false);
}

void StoreAtCampPanel::BuildSide(ui::Node& parent, StoreSide side) {
  const Language language = game_->language();
  const bool group = side == StoreSide::Group;
  auto& zone = parent.Add<ui::Column>(group ? "group" : "storage", kit::kGap, ui::Cross::Start);
  zone.SetBackground({kit::colour::kRaised, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  zone.SetPadding(ui::Insets::All(kit::kGap));
  zone.SetMinSize({kItemColumns * (80 + kit::kGap) + kit::kGap, 0});  // a full row of slots
  const Text& title = group ? card_text::kCurrentGroup : camp_menu_text::kStorageSide;
  zone.Add<ui::Label>("title", title.In(language), kit::Body(kit::colour::kQuietText)).SetWrap(true);
  if (group) counter_ = &zone.Add<ui::Label>("counter", "", kit::Body());
  Of(side).items = &zone.Add<ui::Grid>("items", kItemColumns, kit::kGap);
}

// Both flags must be set, and a hidden panel returns before the lists or the group are read.
void StoreAtCampPanel::Refresh() const {
  const bool shown = game_->ui.panels.storeAtCamp && game_->storeAtCamp.isOpen;
  window_->SetVisible(shown);
  if (!shown) return;
  accept_->SetVisible(game_->storeAtCamp.isAcceptShown);
  RefreshSide(StoreSide::Group);
  RefreshSide(StoreSide::Storage);
  // The count comes from the working list, so it follows every move before Accept: 7 items with a
  // capacity of 10 read "7/10".
  counter_->SetText(
      fmt::format("{}/{}", ItemsOf(*game_, StoreSide::Group).size(), StoreCarryCapacity(*game_)));
}

void StoreAtCampPanel::AddSlot(StoreSide side) {
  Side& s = Of(side);
  // The index is the number of slots so far, which ties slot i to item i for good. With three
  // slots present the next is "item3", and its click passes 3 to MoveStoreItem.
  const int i = static_cast<int>(s.slots.size());
  // The lists go in as functions that look them up at each call. Their return types are spelled
  // out because a lambda without one would return a copy instead of a reference.
  auto& slot = s.items->Add<inventory::SplitItemSlot>(
      fmt::format("item{}", i), i,
      side == StoreSide::Group ? inventory::SplitSide::Selected : inventory::SplitSide::Destination, true,
      [this] { return game_->language(); },
      inventory::SplitSideLists{
          [this, side]() -> const std::vector<Item>& { return ItemsOf(*game_, side); },
          [this]() -> const std::vector<CharacterStats>& { return GroupMembers(*game_); }},
      [this, side](int index) {
        MoveStoreItem(*game_, side, index);
        Refresh();
      });
  s.slots.push_back(&slot);
}

void StoreAtCampPanel::RefreshSide(StoreSide side) const {
  const Side& s = Of(side);
  const std::vector<Item>& items = ItemsOf(*game_, side);
  while (s.slots.size() < items.size()) addSlot_(side);
  // Slots are hidden, not removed, so a slot stays alive while its own click runs Refresh. With 8
  // slots and 5 items, slots 5 to 7 are hidden and get a null item, and the bounds test keeps the
  // index inside the list.
  for (std::size_t i = 0; i < s.slots.size(); ++i) {
    inventory::SplitItemSlot& slot = *s.slots[i];
    slot.SetVisible(i < items.size());
    SetCorrectItemImageAccordingToItem(slot, i < items.size() ? &items[i] : nullptr, SlotCounts::AmmoShots);
    slot.SetSelected(false);
    // What the group cannot carry shows faded: accepting leaves it in the storage.
    slot.Picture().SetTint(slot.IsLeftInStorage() ? engine::Color{1, 1, 1, kLeftInStorageAlpha}
                                                  : engine::Color{});
  }
}

}  // namespace group
