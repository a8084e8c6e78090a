/*
 * Lets the player move members and items between two sides, and then accept the result. The panel
 * keeps only slots, the open tab and the drag in progress; the lists themselves live in the game's
 * splitJoin state, so a move changes that state and Refresh redraws from it. Slots are made on
 * demand, kept for reuse and tied to an index, not to a member. Accepting either finishes at once
 * or goes through the confirmation question, and both ways meet in Accepted.
 */
#include "screen/group/split_join_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "model/literal_text.h"
#include "rules/turns/group_redraw.h"
#include "screen/group/group_pictures.h"
#include "screen/group/portrait_picture.h"
#include "screen/hud/item_icons.h"
#include "screen/hud/line_runs.h"
#include "screen/inventory/split_item_slot.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/slot.h"
#include "screen/kit/tab_strip.h"
#include "screen/kit/tooltip.h"
#include "screen/kit/window.h"
#include "texts/hud/card_texts.h"

namespace group {

namespace {

constexpr int kPortraitColumns = 4;
constexpr int kItemColumns = 5;
constexpr ui::Size kPortrait{72, 72};
// 72 plus 16 on both sides makes 104, so a row of four takes 416 plus three gaps.
constexpr float kPortraitButton = kPortrait.w + 2 * 16;  // the picture and the button's padding
// A side is as wide as its fullest row of portraits or items, however few it holds, so that a
// portrait moved across leaves the next one under the pointer.
constexpr float kSideWidth = std::max(kPortraitColumns * kPortraitButton + (kPortraitColumns - 1) * kit::kGap,
                                      kItemColumns* kit::Slot::kSide + (kItemColumns - 1) * kit::kGap) +
                             2 * kit::kGap;

// Returns the live list, not a copy. A move changes it, so fetch it again after one instead of
// keeping the reference or an element.
const std::vector<CharacterStats>& MembersOf(const GameManager& game, SplitJoinSide side) {
  return side == SplitJoinSide::Selected ? game.splitJoin.currentListOfSelectedChars
                                         : game.splitJoin.destinyListOfChars;
}
const std::vector<Item>& ItemsOf(const GameManager& game, SplitJoinSide side) {
  return side == SplitJoinSide::Selected ? game.splitJoin.itemOnListOfSelectedChars
                                         : game.splitJoin.itemsOnDestinyListOfChars;
}

std::string MemberInfo(const CharacterStats& m) {
  // The stat getters run on a copy, so the member in the list stays as it is.
  CharacterStats c = m;
  return fmt::format("{}\nSTR {}\nSPD {}\nFOC {}\nEND {}\nINT {}\n\nHP {} / {}", LiteralText(m.characterName),
                     c.GetStrength(), c.GetSpeed(), c.GetFocus(), c.GetEndurance(), c.GetIntelligence(),
                     c.currentHealth, c.GetMaxHealth());
}

}  // namespace

SplitJoinPanel::SplitJoinPanel(GameManager& game, ui::Node& parent, std::function<void()> changed)
    : game_(game), changed_(std::move(changed)) {
  // Refresh and RefreshSide are const yet must add slots; calling these stored functions lets them
  // reach the non-const methods.
  addPortraitSlot_ = [this](SplitJoinSide side) { AddPortraitSlot(side); };
  addItemSlot_ = [this](SplitJoinSide side) { AddItemSlot(side); };
  const Language language = game_->language();
  window_ = &parent.Add<kit::Window>("splitJoin", card_text::kSplitJoinTitle.In(language), [this] {
    CloseSplitJoinGroupPanel(*game_);
    Refresh();
  });
  // Tabs are numbered in the order they are added: 0 is members, 1 is items, and RefreshSide
  // relies on 0 being members.
  tabs_ = &window_->Add<kit::TabStrip>("tabs", [this](int tab) { PressSplitJoinTabOpen(tab); });
  tabs_->AddTab("members", card_text::kMembersTab.In(language));
  tabs_->AddTab("items", card_text::kItemsTab.In(language));
  // Two boxes of one height: an empty side is as large a place to drop a portrait on as the other.
  auto& row = window_->Add<ui::Row>("sides", kit::kPad, ui::Cross::Stretch);
  BuildSide(row, SplitJoinSide::Selected, "selected");
  BuildSide(row, SplitJoinSide::Destiny, "destiny");
  accept_ = &window_->Add<kit::Button>("accept", card_text::kAccept.In(language), kit::ButtonKind::Main,
                                       [this] { PressAccept(); });
  auto& confirm = window_->Add<ui::Column>("confirmation", kit::kGap, ui::Cross::Start);
  confirmation_ = &confirm;
  confirm.Add<ui::Label>("question", card_text::kItemsToRemove.In(language), kit::Body()).SetWrap(true);
  auto& answers = confirm.Add<ui::Row>("answers", kit::kGap);
  answers.Add<kit::Button>("yes", card_text::kYes.In(language), kit::ButtonKind::Danger, [this] {
    // Only Done means the groups changed; any answer still redraws, which shows or hides the
    // question by its flag.
    if (PressYesSplitJoinQuestionConfirmation(*game_) == SplitJoinAccept::Done) Accepted();
    Refresh();
  });
  answers.Add<kit::Button>("no", card_text::kNo.In(language), [this] {
    PressNoSplitJoinQuestionConfirmation(*game_);
    Refresh();
  });
  window_->SetVisible(false);
}

void SplitJoinPanel::BuildSide(ui::Node& parent, SplitJoinSide side, std::string_view name) {
  const Language language = game_->language();
  Side& s = Of(side);
  auto& zone = parent.Add<ui::Column>(name, kit::kGap, ui::Cross::Start);
  s.zone = &zone;
  zone.SetBackground({kit::colour::kRaised, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  zone.SetPadding(ui::Insets::All(kit::kGap));
  // Equal minimum and maximum fix the width whatever the side holds.
  zone.SetMinSize({kSideWidth, 0});
  zone.SetMaxWidth(kSideWidth);
  const Text& title = side == SplitJoinSide::Selected ? card_text::kCurrentGroup : card_text::kDestinyGroup;
  zone.Add<ui::Label>("title", title.In(language), kit::Body(kit::colour::kQuietText)).SetWrap(true);
  // A side in a car shows the car beside its seats taken and its seats. Unnamed, so that the
  // count is found as the side's own.
  auto& car = zone.Add<ui::Row>("", kit::kGap);
  s.car = &car;
  car.Add<ui::Image>("carIcon", "hud/car_points", ui::Size{28, 28}).SetAspect(1);
  s.seats = &car.Add<ui::Label>("seats", "", kit::Body(kit::colour::kAccent));
  s.counter = &zone.Add<ui::Label>("counter", "", kit::Body());
  s.portraits = &zone.Add<ui::Grid>("portraits", kPortraitColumns, kit::kGap);
  s.items = &zone.Add<ui::Grid>("items", kItemColumns, kit::kGap);
  // A portrait dragged from the other side lands here.
  zone.acceptsDrop = [this, side](ui::Node&) { return dragged_ >= 0 && draggedFrom_ != side; };
  // Repeats the test of acceptsDrop and then clears the drag, so that one drag moves at most one
  // member.
  zone.onDrop = [this, side](ui::Node&) {
    if (dragged_ >= 0 && draggedFrom_ != side) MoveMember(draggedFrom_, dragged_);
    dragged_ = -1;
  };
}

void SplitJoinPanel::Refresh() const {
  const bool shown = game_->ui.panels.splitJoin && game_->splitJoin.isOpen;
  // The accept control waits for the first move of each opening.
  if (shown && !window_->IsVisible()) accept_->SetVisible(false);
  // Must follow the line above, which reads the old visibility to recognise an opening.
  window_->SetVisible(shown);
  if (!shown) return;
  tabs_->Select(currentTabOpen_);
  for (const SplitJoinSide side : {SplitJoinSide::Selected, SplitJoinSide::Destiny}) RefreshSide(side);
  confirmation_->SetVisible(game_->splitJoin.isConfirmationShown);
}

void SplitJoinPanel::AddPortraitSlot(SplitJoinSide side) {
  Side& s = Of(side);
  // The size before the push is the new slot's index for good. Its callbacks look up member i when
  // they run, so they fit whichever member stands there by then.
  const int i = static_cast<int>(s.portraitSlots.size());
  auto& b = s.portraits->Add<ui::Button>(fmt::format("portrait{}", i), "",
                                         [this, side, i] { MoveMember(side, i); });
  b.onDragBegin = [this, side, i, &b] {
    const auto& list = MembersOf(*game_, side);
    // Dead members cannot be dragged, and a slot past the end of the list starts nothing. dragged_
    // then stays -1, and no side accepts the drop.
    if (i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)].IsAlive()) {
      dragged_ = i;
      draggedFrom_ = side;
      // The portrait goes along under the pointer.
      if (ui::Root* root = b.GetRoot()) {
        root->DragLayer()
            .Add<ui::Image>("ghost", PortraitPicture(list[static_cast<std::size_t>(i)].characterID),
                            kPortrait)
            .SetAspect(1);
      }
    }
  };
  // Runs alike for a drop and for a drag let go elsewhere, so no stale index outlives the drag.
  b.onDragEnd = [this](bool) {
    dragged_ = -1;
    Refresh();
  };
  kit::SetTooltipRuns(b, [this, side, i] {
    const auto& list = MembersOf(*game_, side);
    return LineRuns(i < static_cast<int>(list.size()) ? MemberInfo(list[static_cast<std::size_t>(i)]) : "");
  });
  s.portraitSlots.push_back(&b);
}

void SplitJoinPanel::AddItemSlot(SplitJoinSide side) {
  Side& s = Of(side);
  const int i = static_cast<int>(s.itemSlots.size());
  // The list lambdas name a reference as their return type, because otherwise they would return a
  // copy of the list.
  auto& slot = s.items->Add<inventory::SplitItemSlot>(
      fmt::format("item{}", i), i,
      side == SplitJoinSide::Selected ? inventory::SplitSide::Selected : inventory::SplitSide::Destination,
      false, [this] { return game_->language(); },
      inventory::SplitSideLists{
          [this, side]() -> const std::vector<Item>& { return ItemsOf(*game_, side); },
          [this, side]() -> const std::vector<CharacterStats>& { return MembersOf(*game_, side); }},
      [this, side](int index) {
        MoveItemAcross(*game_, side, index);
        accept_->SetVisible(true);  // handing items over alone is a move worth accepting
        Refresh();
      });
  // RefreshSide finds this label by its name, so the two must agree.
  slot.Add<ui::Label>("removed", "×", kit::Title(kit::colour::kDanger, 32)).SetAnchor(ui::Anchor::TopRight);
  s.itemSlots.push_back(&slot);
}

void SplitJoinPanel::RefreshSide(SplitJoinSide side) const {
  const Side& s = Of(side);
  const std::vector<CharacterStats>& members = MembersOf(*game_, side);
  const std::vector<Item>& items = ItemsOf(*game_, side);
  s.portraits->SetVisible(currentTabOpen_ == 0);
  s.items->SetVisible(currentTabOpen_ != 0);
  s.counter->SetVisible(currentTabOpen_ != 0);
  while (s.portraitSlots.size() < members.size()) addPortraitSlot_(side);
  // Slots are never destroyed: with six slots and four members, slots 4 and 5 are hidden.
  for (std::size_t i = 0; i < s.portraitSlots.size(); ++i) {
    ui::Button& b = *s.portraitSlots[i];
    b.SetVisible(i < members.size());
    if (i < members.size()) {
      b.SetIcon(PortraitPicture(members[i].characterID), kPortrait);
      b.GetIcon().SetTint(members[i].IsAlive() ? engine::Color{} : engine::Color{0.4f, 0.4f, 0.4f, 1});
    }
  }
  while (s.itemSlots.size() < items.size()) addItemSlot_(side);
  for (std::size_t i = 0; i < s.itemSlots.size(); ++i) {
    inventory::SplitItemSlot& slot = *s.itemSlots[i];
    slot.SetVisible(i < items.size());
    SetCorrectItemImageAccordingToItem(slot, i < items.size() ? &items[i] : nullptr, SlotCounts::AmmoShots);
    slot.SetSelected(false);
    slot.Find("removed")->SetVisible(i < items.size() &&
                                     IsItemMarkedForRemoval(*game_, side, static_cast<int>(i)));
  }
  // Capacity comes from the members on this side, so moving a person can change it, just as moving
  // items changes the count. With 7 items and room for 12 it reads 7/12.
  s.counter->SetText(fmt::format("{}/{}", items.size(), CarryCapacity(members)));
  // A negative count stands for a side without a car; 0 would still show the car. Three members
  // and five seats read 3/5.
  const int seats = SeatCount(*game_, side);
  s.car->SetVisible(seats >= 0);
  if (seats >= 0) s.seats->SetText(fmt::format("{}/{}", members.size(), seats));
}

// Clicks and drops both end here. The index refers to the list before the move; afterwards the
// same index may mean another member.
void SplitJoinPanel::MoveMember(SplitJoinSide from, int index) {
  MoveCharacterAcross(*game_, from, index);
  accept_->SetVisible(true);
  Refresh();
}

void SplitJoinPanel::PressSplitJoinTabOpen(int value) {
  // Refresh passes this to the tab strip, and RefreshSide chooses by it between portraits and
  // items.
  currentTabOpen_ = value;
  Refresh();
}

// The groups have changed: their redraw does what it does to the game, then every panel redraws.
void SplitJoinPanel::Accepted() {
  ShowAndRefreshCharacterGroupInfo(*game_);
  if (changed_) changed_();
}

void SplitJoinPanel::PressAccept() {
  // Accepted comes before Refresh, so the panel draws the state after the groups' redraw. Any
  // other result skips Accepted, and Refresh shows the question if its flag is set.
  if (PressAcceptSplitJoinPanel(*game_) == SplitJoinAccept::Done) Accepted();
  Refresh();
}

}  // namespace group
