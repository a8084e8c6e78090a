/*
 * Mirrors the game's notification pool as a grid of icons, the icon at position i showing
 * notification i. Refresh adds icons until there are enough, then sets the visibility, ring and
 * picture from the pool. The icons' callbacks hold only that position and go back to the pool when
 * they run, so a press, a tooltip or a highlight concerns whatever notification is there at that
 * moment. The look of an icon follows at the next Refresh.
 */
#include "screen/hud/notification_bar.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "model/item_id.h"
#include "model/notifications.h"
#include "screen/group/portrait_picture.h"
#include "screen/hud/line_runs.h"
#include "screen/hud/place_pictures.h"
#include "screen/kit/palette.h"
#include "screen/kit/tooltip.h"
#include "texts/notifications/notification_setters.h"

namespace {

// The pictures of the icons, by the numbering of the notification pictures.
constexpr std::array<std::string_view, 18> kNotificationPictures{
    "found_melee", "found_clothing",    "found_accessory", "found_medicine",         "found_resource",
    "found_food",  "item_crafted",      "medical_crafted", "construction_completed", "survivor_search",
    "crash",       "found_firearm",     "camp_raided",     "resources_robbed",       "supplies_dropped",
    "car_wrecked", "survivor_addicted", "zombie_ambush"};

// A find's category serves directly as its picture's index, except for a firearm, whose picture
// stands apart at index 11.
constexpr int kFirearmCategory = static_cast<int>(FoundItemKind::Firearm);
constexpr int kFirearmPicture = 11;

std::string NotificationPicture(int index) {
  // An index outside the table, such as -1 or 18, falls back to 0, so the array is never read out
  // of bounds.
  if (index < 0 || index >= static_cast<int>(kNotificationPictures.size())) index = 0;
  return fmt::format("notifications/{}", kNotificationPictures[static_cast<std::size_t>(index)]);
}

// The picture index of each kind but the bitten survivor's, the find's and the new place's.
int PictureIndexOf(NotificationKind kind) {
  // These numbers are positions in kNotificationPictures and must move with it: Crash gives 10,
  // which becomes "notifications/crash".
  switch (kind) {
    case NotificationKind::ItemCrafted: return 6;
    case NotificationKind::MedicalCrafted: return 7;
    case NotificationKind::ConstructionComplete: return 8;
    case NotificationKind::SearchSurvivor: return 9;
    case NotificationKind::Crash: return 10;
    case NotificationKind::CampRaided: return 12;
    case NotificationKind::ResourcesRobbed: return 13;
    case NotificationKind::Supplies: return 14;
    case NotificationKind::CarWrecked: return 15;
    case NotificationKind::Addicted: return 16;
    case NotificationKind::ZombieAmbush:
    case NotificationKind::ZombieInRange: return 17;
    default: return 0;
  }
}

// The ring says what kind of news it is: danger, a gain, or a place to look at.
engine::Color RingOf(NotificationKind kind) {
  switch (kind) {
    case NotificationKind::Bitten:
    case NotificationKind::CampRaided:
    case NotificationKind::CarWrecked:
    case NotificationKind::Addicted:
    case NotificationKind::ZombieAmbush:
    case NotificationKind::ZombieInRange: return kit::colour::kDanger;
    case NotificationKind::NewLocation:
    case NotificationKind::SearchSurvivor:
    case NotificationKind::Crash: return kit::colour::kAccent;
    default: return kit::colour::kGood;
  }
}

ui::Skin RoundSkin(engine::Color ring) {
  // Half the side as the corner radius, 56 / 2 = 28, makes the square button a circle.
  constexpr float kRound = NotificationBar::kIconSide / 2;
  constexpr float kRing = 3;
  return {.normal = {kit::colour::kPanel, ring, kRing, kRound},
          .hover = {kit::colour::kRaisedHover, ring, kRing, kRound},
          .pressed = {kit::colour::kInk, ring, kRing, kRound},
          .disabled = {kit::colour::kDisabled, kit::colour::kBorder, kRing, kRound}};
}

}  // namespace

NotificationBar::NotificationBar(GameManager& game, ui::Node& parent,
                                 std::function<void(engine::HexPoint)> moveCamera)
    : game_(game), moveCamera_(std::move(moveCamera)) {
  // Refresh is const and can't call AddIcon itself, so it goes through this function. It holds
  // `this`, as the icons' callbacks do, so the bar must stay at the same address while they can
  // run.
  addIcon_ = [this] { AddIcon(); };
  row_ = &parent.Add<ui::Grid>("notifications", kIconsPerRow, kit::kGap);
}

// Creates every part an icon may need at once; Refresh later shows either the picture or the
// portrait with its warning sign.
void NotificationBar::AddIcon() {
  const std::size_t index = icons_.size();
  auto& button = row_->Add<ui::Node>(fmt::format("icon{}", index));
  button.SetMinSize({kIconSide, kIconSide});
  button.SetSkin(
      {.normal = {kit::colour::kRaised, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius},
       .hover = {kit::colour::kRaisedHover, kit::colour::kAccent, kit::kBorderWidth, kit::kRadius},
       .pressed = {kit::colour::kInk, kit::colour::kAccentPressed, kit::kBorderWidth, kit::kRadius},
       .disabled = {kit::colour::kDisabled, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius}});
  Icon icon{.button = &button,
            .picture = &button.Add<ui::Image>("picture", "", ui::Size{kIconSide - 16, kIconSide - 16}),
            .portrait = &button.Add<ui::Image>("portrait", "", ui::Size{kIconSide - 12, kIconSide - 12}),
            .warning = &button.Add<ui::Image>("warning", "notifications/warning_sign", ui::Size{24, 24}),
            .highlight = &button.Add<ui::Node>("highlight")};
  icon.picture->SetAnchor(ui::Anchor::Center);
  icon.portrait->SetAnchor(ui::Anchor::Center);
  icon.warning->SetAnchor(ui::Anchor::BottomRight);
  icon.highlight->SetAnchor(ui::Anchor::Center);
  icon.highlight->SetMinSize({kIconSide, kIconSide});
  icon.highlight->SetBackground({std::nullopt, kit::colour::kText, kit::kBorderWidth, kIconSide / 2});
  button.onEnter = [this, index] { game_->notifications.ShowTooltipInfo(index); };
  button.onLeave = [this, index] { game_->notifications.HideTooltipInfo(index); };
  button.onClick = [this, index](ui::PointerButton pressed) {
    Press(index, pressed == ui::PointerButton::Primary);
  };
  kit::SetTooltipRuns(button, [this, index] {
    const auto& all = game_->notifications.icons;
    // The pool may be shorter than the list of icons, so the position is checked before reading;
    // past the end the tooltip gets no runs.
    return index < all.size() ? LineRuns(all[index].textOfTooltip) : std::vector<engine::TextRun>{};
  });
  icons_.push_back(icon);
}

void NotificationBar::Press(std::size_t index, bool primary) {
  // Dismissing goes through the pool, so the icon's highlight goes with it.
  const engine::HexPoint cell = PressNotification(*game_, index);
  // Any button reaches PressNotification above, but only the primary one moves the map, and only
  // if a moveCamera was given.
  if (primary && moveCamera_) moveCamera_(cell);
}

std::string NotificationBar::PictureOf(const Notification& notification) const {
  switch (notification.notificationNumber) {
    case NotificationKind::ItemFound:
      // indexOfFaceToShow holds the find's category here, while Refresh reads the same field as a
      // portrait for a bitten survivor.
      return NotificationPicture(notification.indexOfFaceToShow == kFirearmCategory
                                     ? kFirearmPicture
                                     : notification.indexOfFaceToShow);
    case NotificationKind::NewLocation: {
      // The new place is looked up by the location carried in involvedCharacter; if the list has
      // no such place, the city's picture stands in.
      const Location* place = game_->world.listOfLocations.Find(notification.involvedCharacter.location);
      return PlaceKindPicture(place ? place->typeOfLocation : LocationKind::City);
    }
    default: return NotificationPicture(PictureIndexOf(notification.notificationNumber));
  }
}

void NotificationBar::Refresh() const {
  const auto& all = game_->notifications.icons;
  while (icons_.size() < all.size()) addIcon_();
  // Icons are never removed: with 5 icons and 3 notifications, the last two are hidden. A hidden
  // icon keeps its old content, which is replaced in the same pass that shows it again.
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    const Icon& icon = icons_[i];
    const bool shown = i < all.size() && all[i].isActivated;
    icon.button->SetVisible(shown);
    if (!shown) continue;
    const Notification& n = all[i];
    const bool bitten = n.notificationNumber == NotificationKind::Bitten;
    icon.button->SetSkin(RoundSkin(RingOf(n.notificationNumber)));
    icon.portrait->SetVisible(bitten);
    icon.warning->SetVisible(bitten);
    icon.picture->SetVisible(!bitten);
    if (bitten) {
      SetCorrectPortrait(n.indexOfFaceToShow, *icon.portrait);
    } else {
      icon.picture->SetPicture(PictureOf(n));
    }
    icon.highlight->SetVisible(n.isHighlighted);
  }
}
