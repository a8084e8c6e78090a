/*
 * Builds the location window once, with five tiles, and refills it from the current place and
 * group on each refresh. Tile positions double as exploring zones: a click or a dropped member
 * card passes the tile's index to the rules, and members come back onto the tiles by their own
 * zone number. Refresh empties the card lists first and deals the explorers out afterwards, in one
 * pass over the group. It also stores the waiting quest's number, which the quest picture's click
 * reads later.
 */
#include "screen/camp/location_panel.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/events/quests.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/locations/job_assignment.h"
#include "rules/turns/group_redraw.h"
#include "screen/camp/job_card.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "screen/tooltips/button_tooltip.h"
#include "screen/tooltips/small_tooltips.h"
#include "screen/tooltips/stat_tooltips.h"
#include "texts/camp/location_texts.h"
#include "texts/tooltips/stat_tooltips.h"

namespace camp {
namespace {

constexpr int kCardsPerArea = 6;
constexpr float kTileWidth = 264;
constexpr float kHelpWidth = 520;
// Indexed by an area's picture number, so the order is part of the data: 0 is
// apartments_and_houses and 16 is offices. Inserting a name in the middle would shift the pictures
// of the areas after it.
constexpr std::array<std::string_view, 17> kAreaPictures{"apartments_and_houses",
                                                         "medical_facilities",
                                                         "commercial_stores",
                                                         "utility_services",
                                                         "gas_station",
                                                         "town_houses",
                                                         "town_stores",
                                                         "disease_research_wing",
                                                         "medical_wing",
                                                         "weapons_depot",
                                                         "military_common_area",
                                                         "power_plant_work_area",
                                                         "control_room",
                                                         "prison_cells",
                                                         "prison_offices",
                                                         "production_area",
                                                         "offices"};
// This order is shared by the columns of kLootLooks, the picture names under loot/ and the run of
// ButtonTip values that starts at LootWeapons. Changing it here alone would put the wrong tint or
// tooltip on an icon.
constexpr std::array<std::string_view, 6> kLootNames{"weapons",  "clothes",   "accessories",
                                                     "medicine", "resources", "food"};

// Each loot icon of an area: 0 hidden, 1 shown, or a grey tint below 1 for a kind seldom found.
using LootLook = std::array<float, 6>;
// The two greys, as the loot icon's tooltip reads them back.
constexpr float kSeldom = kUnlikelyTint;
constexpr float kRare = kVeryUnlikelyTint;
// clang-format off
constexpr std::array<LootLook, 19> kLootLooks{{
    {0, 1, 1, 0, 0, 1},        {0, 0, 0, 1, 0, 0},        {0, 1, 0, 0, 1, 1},        {1, 1, 1, 0, 0, 0},
    {0, 0, kSeldom, 0, 1, 1},  {0, 1, kRare, 0, 0, 1},    {kSeldom, 1, 1, 0, 0, 1},  {1, 0, 0, 0, 0, 0},
    {0, 1, 1, 0, 0, 0},        {0, 0, 0, kRare, 1, 0},    {0, 0, 0, 1, 0, 0},        {0, 0, 0, 0, 1, 0},
    {0, 1, 1, 0, 0, 0},        {0, 1, 0, 1, 0, 0},        {0, 0, 1, 0, 0, 0},        {0, 1, 0, 0, 1, 0},
    {0, 0, 1, 0, 0, 0},        {0, 1, 1, 0, 0, 1},        {1, 0, 0, 0, 1, 0},
}};
// clang-format on

ui::BoxStyle Box(engine::Color border) {
  return {kit::colour::kRaised, border, kit::kBorderWidth, kit::kRadius};
}

// The picture of the event that waits: the safe, the plane's contact, the radio call or the vault.
std::string QuestPicture(int number) {
  // A fixed choice by event number; a number not named here gets the radio picture. Refresh calls
  // it only for 0 and above, as a negative number means that no quest waits.
  if (number == 50) return "scenes/military_safe";
  if (number == 51 || number == 52) return "scenes/evacuation_contact";
  if (number == 57) return "scenes/lab_vault";
  return "scenes/radio_distress";
}

// Caps the figure at 100 and keeps one decimal: 104.2 gives "100.0" and 42.5 gives "42.5".
// Rounding means that 99.96 already reads "100.0".
std::string Percent(float value) { return fmt::format("{:.1f}", value > 100 ? 100.0f : value); }

}  // namespace

// The window belongs to the parent node, and the panel keeps plain pointers into it. The callbacks
// hold this and look up the place or group when they run, so they follow whichever one is current
// then.
LocationPanel::LocationPanel(GameManager& game, ui::Node& parent)
    : game_(game), parent_(parent), tips_(std::make_unique<tooltips::TooltipScript>(game, nullptr)) {
  window_ = &parent.Add<kit::Window>("location", "", [this] { CloseLocationPanel(*game_); });
  window_->SetAnchor(ui::Anchor::Top, {0, 88});
  auto& areas = window_->Add<ui::Row>("areas", kit::kGap, ui::Cross::Start);
  // The quest's picture and the sign of the help share the row under the areas, so that the panel
  // stays clear of the cards below it on a small screen. Unnamed: each is found by its own name.
  auto& foot = window_->Add<ui::Row>("", kit::kPad, ui::Cross::Center);
  foot.SetCross(ui::Cross::Start);
  quest_ = &foot.Add<ui::Image>("quest", "", ui::Size{96, 96});
  tips_->Bind(*quest_, [this] {
    const Location* place = PanelPlace(*game_);
    return place ? PendingQuestEventAt(*game_, *place) : -1;
  });
  // The help on exploring shows under the areas while the pointer rests on its sign.
  auto& help = foot.Add<ui::Image>("help", "buttons/info", ui::Size{40, 40});
  help_ = std::make_unique<tooltips::LargeTooltip>(*game_, *window_);
  help_->Bind(help, 0);
  // questNumber_ is read at the click, so the event opened is the one the last Refresh put on
  // show.
  quest_->onClick = [this](engine::PointerButton) { SetEventByQuestLocation(*game_, questNumber_); };
  for (std::size_t t = 0; t < tiles_.size(); ++t) {
    Tile& tile = tiles_[t];
    // Copied into the callbacks by value, so each tile keeps its own zone number after the loop
    // ends.
    const int zone = static_cast<int>(t);
    // The names come out as area1 to area4, then runway for index 4.
    tile.box = &areas.Add<ui::Column>(t < 4 ? "area" + std::to_string(t + 1) : std::string("runway"),
                                      kit::kGap, ui::Cross::Start);
    tile.box->SetPadding(ui::Insets::All(kit::kGap));
    tile.box->SetMinSize({kTileWidth, 0});
    tile.box->onClick = [this, zone](engine::PointerButton) { SelectLocationDropZone(*game_, zone); };
    TakeMemberCardDrops(*tile.box, [this, zone](int m) {
      // The group is redrawn only when the rules accept the drop; a refused one leaves the display
      // as it is.
      if (AssignToExploreByDrop(*game_, m, zone)) ShowAndRefreshCharacterGroupInfo(*game_);
    });
    tile.picture = &tile.box->Add<ui::Image>("picture", "", ui::Size{248, 160});
    tile.name = &tile.box->Add<ui::Label>("name", "", kit::Body());
    tile.name->SetWrap(true);
    tile.name->SetMaxWidth(248);
    tile.explored = &tile.box->Add<ui::Label>("explored", "", kit::Body(kit::colour::kQuietText));
    tile.explored->SetWrap(true);
    tile.explored->SetMaxWidth(248);
    tile.loot = &tile.box->Add<ui::Row>("loot", 4);
    for (std::size_t k = 0; k < kLootNames.size(); ++k) {
      auto& icon =
          tile.loot->Add<ui::Image>(kLootNames[k], "loot/" + std::string(kLootNames[k]), ui::Size{32, 32});
      // Adding k relies on the loot tips being consecutive: k = 3, medicine, gives LootWeapons +
      // 3. The last argument reads the icon's red tint back when asked; red is enough because
      // Refresh sets red, green and blue to the same value.
      tooltips::BindButtonTooltip(icon, *game_,
                                  static_cast<ButtonTip>(static_cast<int>(ButtonTip::LootWeapons) + k),
                                  [&icon] { return icon.Style().tint.r; });
    }
    tile.cards = &tile.box->Add<JobCardList>("cards", kCardsPerArea, [this](int m) {
      if (CharacterGroup* group = PanelGroup(*game_)) PressLocationRemoveCharacterFromExploring(*group, m);
    });
  }
}

// Removing the window also takes away the callbacks that hold this, which must not outlive the
// panel.
LocationPanel::~LocationPanel() { parent_.Remove(*window_); }

void LocationPanel::SetShown(bool shown) const { window_->SetVisible(shown); }

// Works from the game's state alone and can be called repeatedly. Without a place or a group it
// returns early and leaves the last contents standing.
void LocationPanel::Refresh() const {
  const Location* place = PanelPlace(*game_);
  const CharacterGroup* group = PanelGroup(*game_);
  if (!place || !group) return;
  const Language lang = game_->language();
  window_->SetTitle(PlaceTitle(place->typeOfLocation).In(lang));
  const auto areas = PlaceAreas(place->typeOfLocation);
  const int quest = PendingQuestEventAt(*game_, *place);
  questNumber_ = quest;
  quest_->SetVisible(quest >= 0);
  if (quest >= 0) quest_->SetPicture(QuestPicture(quest));
  const int chosen = game_->ui.selectedLocationDropZone;
  int shownTiles = 0;
  for (std::size_t t = 0; t < tiles_.size(); ++t) {
    const Tile& tile = tiles_[t];
    const bool runway = t == 4;
    // The runway has its own condition, while the other tiles show as far as the place has areas:
    // with three areas, tiles 0 to 2 show and tile 3 is hidden.
    const bool shown = runway ? IsRunwayShown(*game_, *place) : t < areas.size();
    tile.box->SetVisible(shown);
    // The chosen tile keeps its accent border under the pointer too, so hovering does not hide
    // which area is selected.
    tile.box->SetSkin(
        {.normal = Box(chosen == static_cast<int>(t) ? kit::colour::kAccent : kit::colour::kBorder),
         .hover = Box(chosen == static_cast<int>(t) ? kit::colour::kAccent : kit::colour::kQuietText),
         .pressed = Box(kit::colour::kAccent),
         .disabled = Box(kit::colour::kBorder)});
    // Done before hidden tiles are skipped, so a tile that returns later does not bring back old
    // explorers.
    tile.cards->Clear();
    if (!shown) continue;
    ++shownTiles;
    if (runway) {
      tile.picture->SetPicture("areas/runway");
      tile.name->SetText(kClearTheRunway.In(lang));
      tile.explored->SetText(fmt::format(fmt::runtime(kCleared.In(lang)),
                                         fmt::arg("n", Percent(place->locationActionPercentage))));
      tile.loot->SetVisible(false);
    } else {
      const AreaEntry& area = areas[t];
      tile.picture->SetPicture("areas/" + std::string(kAreaPictures[static_cast<std::size_t>(area.picture)]));
      tile.name->SetText(area.name.In(lang));
      tile.explored->SetText(fmt::format(fmt::runtime(kExplored.In(lang)),
                                         fmt::arg("n", Percent(place->locationAreaExplored[t]))));
      tile.loot->SetVisible(true);
      // One row per loot number, with a value for each kind. Row 4 hides weapons, clothes and
      // medicine, greys accessories, and shows resources and food in full.
      const LootLook& look = kLootLooks[static_cast<std::size_t>(area.loot)];
      for (std::size_t k = 0; k < look.size(); ++k) {
        auto* icon = tile.loot->FindAs<ui::Image>(kLootNames[k]);
        icon->SetVisible(look[k] > 0);
        icon->SetTint({look[k], look[k], look[k], 1});
      }
    }
  }
  // The help must not widen the window: the window stays centred, so a wider one would move the sign
  // from under the pointer, and the help would hide and show again on every frame.
  const float areasWidth = static_cast<float>(shownTiles) * kTileWidth +
                           static_cast<float>(std::max(0, shownTiles - 1)) * kit::kGap;
  // One tile gives 264, and so does none, through the lower bound. Two tiles already come to 528
  // plus a gap, so from there on the limit is 520.
  help_->Panel().SetMaxWidth(std::min(kHelpWidth, std::max(kTileWidth, areasWidth)));
  for (std::size_t i = 0; i < group->listOfCharacters.size(); ++i) {
    const CharacterStats& c = group->listOfCharacters[i];
    const int zone = c.currentLocationZoneExploring;
    // The zone becomes an index into the five tiles, so this range check must stay ahead of it,
    // and kRunwayZone must not exceed 4.
    if (c.currentJob != Job::Exploring || zone < 0 || zone > kRunwayZone) continue;
    const Text& job = zone == kRunwayZone ? kCleaningJob : kExploringJob;
    // The card carries the member's position in the group, which its cancel mark hands back. A
    // seventh explorer in one area gets no card.
    tiles_[static_cast<std::size_t>(zone)].cards->Add(static_cast<int>(i), c.characterID, job.In(lang));
  }
}

}  // namespace camp
