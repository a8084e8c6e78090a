/*
 * Shows one camp building as a clickable tile with picture, name, status text, bar and a warning
 * badge. The constructor lays out the widgets and fills in picture and name from an empty camp;
 * Refresh then redraws the tile from the real one. Refresh tells three states apart: under
 * construction, not built, and standing. The one bar serves two of them, as building progress in
 * the first and as condition in the last.
 */
#include "screen/camp/building_tile.h"

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/defences.h"
#include "screen/kit/bar.h"
#include "screen/kit/palette.h"
#include "texts/camp/building_texts.h"
#include "texts/console/line_format.h"

namespace camp {
namespace {

// Looked up by Index(b), so the order has to follow that index. A missing entry would still
// compile and leave an empty name at the end.
constexpr std::array<std::string_view, kBuildingCount> kPictures{
    "can_and_wire",   "watch_tower",  "motion_sensors", "wall",         "spiked_wall", "wire_fence",
    "electric_fence", "ground_traps", "houses",         "solar_panels", "gym",         "library",
    "workshop",       "laboratory",   "radio_tower",    "water_tower",  "garage"};

const engine::Color kGoodBar{19 / 255.0f, 94 / 255.0f, 0, 1};
const engine::Color kDamagedBar{216 / 255.0f, 174 / 255.0f, 0, 1};
const engine::Color kBadBar{101 / 255.0f, 0, 0, 1};
const engine::Color kOpenName{1, 206 / 255.0f, 0, 1};

constexpr float kPictureSide = 56;
constexpr float kPadding = 6;
// The width left between the paddings; the name and the status wrap at it, and the bar is narrower
// still by two gaps.
constexpr float kTextWidth = kBuildingTileWidth - 2 * kPadding;

ui::BoxStyle Box(engine::Color fill, engine::Color border) {
  return {fill, border, kit::kBorderWidth, kit::kRadius};
}

}  // namespace

// Three buildings change their picture once the camp has the better version: a wall gives
// "buildings/wall" until hasConcreteWall is set, then "buildings/concrete_wall". The rest come
// straight from the table.
std::string BuildingPicture(const Location& camp, Building b) {
  if (b == Building::Wall && camp.hasConcreteWall) return "buildings/concrete_wall";
  if (b == Building::Houses && camp.hasConcreteHouses) return "buildings/concrete_houses";
  if (b == Building::WaterTower && camp.hasAdvancedWaterTower) return "buildings/advanced_water_tower";
  return "buildings/" + std::string(kPictures[Index(b)]);
}

BuildingTile::BuildingTile(Building b, Language language, const std::function<void()>& onPress)
    : ui::Column(2, ui::Cross::Center), building_(b) {
  SetPadding(ui::Insets::All(kPadding));
  SetMinSize({kBuildingTileWidth, 0});
  // The handler keeps its own copy of onPress, as the reference may not outlive the constructor
  // call. Calling an empty std::function throws, hence the test.
  onClick = [onPress](engine::PointerButton) {
    if (onPress) onPress();
  };
  // Picture and badge share this node, so the badge is anchored to the picture's corner and not to
  // the whole tile's.
  auto& top = Add<ui::Node>("");
  picture_ = &top.Add<ui::Image>("picture", "", ui::Size{kPictureSide, kPictureSide});
  warning_ = &top.Add<ui::Image>("warning", "notifications/camp_raided", ui::Size{28, 28});
  warning_->SetAnchor(ui::Anchor::TopRight, {28, 0});
  name_ = &Add<ui::Label>("name", "", kit::Body());
  name_->SetMaxWidth(kTextWidth);
  name_->SetWrap(true);
  status_ = &Add<ui::Label>("status", "", kit::Body(kit::colour::kQuietText, kit::kSmallText));
  status_->SetMaxWidth(kTextWidth);
  status_->SetWrap(true);
  bar_ = &Add<kit::Bar>("bar", kGoodBar, ui::Size{kTextWidth - 2 * kit::kGap, 12});
  const Location newCamp{};
  picture_->SetPicture(BuildingPicture(newCamp, b));
  name_->SetText(BuildingTileName(newCamp, b, language));
}

void BuildingTile::Refresh(const GameManager& game, const Location& camp, const CharacterGroup& group,
                           bool open) {
  const std::size_t i = Index(building_);
  // An open tile keeps its accent border under the pointer too; only the fill changes there.
  SetSkin({.normal = Box(kit::colour::kRaised, open ? kit::colour::kAccent : kit::colour::kBorder),
           .hover = Box(kit::colour::kRaisedHover, open ? kit::colour::kAccent : kit::colour::kQuietText),
           .pressed = Box(kit::colour::kPanel, kit::colour::kAccent),
           .disabled = Box(kit::colour::kDisabled, kit::colour::kBorder)});
  picture_->SetPicture(BuildingPicture(camp, building_));
  name_->SetText(BuildingTileName(camp, building_, game.language()));
  name_->SetColor(open ? kOpenName : kit::colour::kText);
  // Hidden first because the two early returns below never decide it; only a standing building can
  // show it again.
  warning_->SetVisible(false);
  // A building that is neither standing nor begun is drawn at 35 percent opacity.
  picture_->SetTint(camp.hasThisBuilding[i] || camp.isBuildingThisBuilding[i]
                        ? engine::Color{1, 1, 1, 1}
                        : engine::Color{1, 1, 1, 0.35f});
  if (camp.isBuildingThisBuilding[i] != 0 && !camp.hasThisBuilding[i]) {
    const int turns = GetTurnsUntilConstructionComplete(group, camp, building_);
    // The missing builders are tested first, so a camp under attack with nobody building reads as
    // waiting, not as paused.
    const Text& text = !HasAtLeastOnePersonBuilding(group, building_) ? kConstructionWaiting
                       : camp.isUnderAttack                           ? kConstructionPaused
                                                                      : kConstructionRunning;
    status_->SetText(console_line::Format(game, text, {.n = turns}));
    status_->SetVisible(true);
    const int work = camp.timesToFinishBuilding[i];
    bar_->SetVisible(true);
    bar_->SetColor(kit::colour::kPlayer);
    // currentTimesBuildings counts down the work that is left: with 10 in all and 4 left the bar
    // stands at (10 - 4) / 10 = 0.6. A total of zero gives an empty bar instead of a division by
    // zero.
    bar_->SetFill(
        work > 0 ? static_cast<float>(work - camp.currentTimesBuildings[i]) / static_cast<float>(work) : 0);
    // Returning here keeps the condition code below from overwriting the progress bar.
    return;
  }
  status_->SetVisible(false);
  if (!camp.hasThisBuilding[i]) {
    bar_->SetVisible(false);
    return;
  }
  // The band sets the bar's colour and the warning together: any band but Good shows the badge,
  // and any but Good and Damaged takes the bad colour.
  const ConditionBand band = BandOfBuilding(camp, building_);
  bar_->SetVisible(true);
  bar_->SetColor(band == ConditionBand::Good      ? kGoodBar
                 : band == ConditionBand::Damaged ? kDamagedBar
                                                  : kBadBar);
  const int max = MaxCondition(camp, building_);
  // A condition of 30 out of 40 fills the bar to 0.75; a maximum of zero leaves it empty.
  bar_->SetFill(max > 0 ? static_cast<float>(camp.buildingCurrentCondition[i]) / static_cast<float>(max) : 0);
  warning_->SetVisible(band != ConditionBand::Good);
}

}  // namespace camp
