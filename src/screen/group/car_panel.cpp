/*
 * Shows the car that a group is driving: its picture, name, condition, fuel and seats, with a
 * button to refuel. The constructor lays out empty labels, and each refresh looks the car up by
 * the group's index and fills them, or hides the panel when there is no such car. Nothing about
 * the car is kept between refreshes.
 */
#include "screen/group/car_panel.h"

#include <fmt/format.h>

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/group_redraw.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/tooltips/button_tooltip.h"
#include "texts/hud/hud_texts.h"

namespace {

// Indexed by carID, so the order matters: carID 3 shows "cars/van".
constexpr std::array<std::string_view, kCarModelCount> kCarPictures{
    "cars/pickup_truck", "cars/sedan",  "cars/coupe",         "cars/van",
    "cars/electric",     "cars/camper", "cars/military_truck"};

// Adds one row of a quiet caption and a value, both empty. The value label is returned and the
// caption handed back through the reference, since a refresh words the two separately.
ui::Label& Reading(ui::Node& parent, std::string_view name, ui::Label*& caption) {
  auto& row = parent.Add<ui::Row>(name, kit::kGap);
  caption = &row.Add<ui::Label>("caption", "", kit::Body(kit::colour::kQuietText, kit::kSmallText));
  return row.Add<ui::Label>("value", "", kit::Body());
}

}  // namespace

CarPanel::CarPanel(GameManager& game) : ui::Column(kit::kGap / 2, ui::Cross::Start), game_(game) {
  SetPadding(ui::Insets::All(kit::kGap * 1.5f));
  SetBackground({kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  auto& head = Add<ui::Row>("", kit::kGap);
  picture_ = &head.Add<ui::Image>("picture", "", ui::Size{96, 56});
  picture_->SetAspect(0);
  name_ = &head.Add<ui::Label>("name", "", kit::Title(kit::colour::kText, kit::kTitleText - 4));
  // The captions are worded on each redraw, in the language of the moment.
  condition_ = &Reading(*this, "condition", conditionName_);
  fuel_ = &Reading(*this, "fuel", fuelName_);
  seats_ = &Reading(*this, "seats", seatsName_);
  // The redraw follows the press so that it reads the state the refuelling left.
  refuel_ = &Add<kit::Button>("refuel", "", [this] {
    PressRefuelCar(*game_);
    ShowAndRefreshCharacterGroupInfo(*game_);
  });
  refuel_->SetMinSize({200, kit::kTouch});
  tooltips::BindButtonTooltip(*refuel_, *game_, ButtonTip::RefuelCar);
}

void CarPanel::RefreshCarPanel(const CharacterGroup* group) const {
  const auto& cars = game_->world.listOfUsableCars;
  // The index must lie inside the list: with three cars, 0 to 2 pass, while -1 or 3 hides the
  // panel, as does a null group.
  const bool driving = group && group->isInsideCar && group->currentIndexOfCarDriving >= 0 &&
                       group->currentIndexOfCarDriving < static_cast<int>(cars.size());
  self_->SetVisible(driving);
  if (!driving) return;
  const CarScript& car = cars[static_cast<std::size_t>(group->currentIndexOfCarDriving)];
  const Language language = game_->language();
  // A carID outside the table falls back to picture 0, the pickup truck.
  const int model = car.carID >= 0 && car.carID < kCarModelCount ? car.carID : 0;
  picture_->SetPicture(kCarPictures[static_cast<std::size_t>(model)]);
  name_->SetText(car.Model().name.In(language));
  conditionName_->SetText(kCarCondition.In(language));
  seatsName_->SetText(kCarSeats.In(language));
  condition_->SetLiteral(fmt::format("{}/{}", car.condition, car.GetMaxCondition()));
  fuelName_->SetText((car.IsElectric() ? kCarBattery : kCarFuel).In(language));
  // At zero fuel the caption and the reading both turn to the danger colour.
  const engine::Color fuelColour = car.fuelRemaining > 0 ? kit::colour::kText : kit::colour::kDanger;
  fuel_->SetLiteral(fmt::format("{}/{}", car.fuelRemaining, car.maxFuel));
  fuel_->SetColor(fuelColour);
  fuelName_->SetColor(car.fuelRemaining > 0 ? kit::colour::kQuietText : kit::colour::kDanger);
  seats_->SetLiteral(fmt::format("{}/{}", group->GetNumberOfAliveCharacters(), car.maxCarryCapacity));
  refuel_->SetVisible(!car.IsElectric());
  // The group can be dereferenced here because driving is false for a null one.
  const bool hasCan = HasItemWithId(*group, ItemId::JerryCan);
  refuel_->SetLabel(kCarRefuel.In(language));
  refuel_->SetSubtitle(kCarRefuelRequires.In(language));
  refuel_->SetEnabled(hasCan);
}
