/*
 * Shows the state of the car standing on the camp's hex. The constructor builds the labels,
 * picture and buttons once, and each refresh looks the car up again and refills them. With no car
 * there, or one whose model number is out of range, a message takes the place of the rest. The
 * nested upgrades panel keeps its own open state, which also decides whether the button that opens
 * it shows.
 */
#include "screen/camp/garage_view.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "rules/locations/build_actions.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/locations.h"
#include "rules/world/map_queries.h"
#include "screen/camp/building_panel.h"
#include "screen/camp/car_upgrades.h"
#include "screen/camp/job_card.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "texts/camp/building_texts.h"
#include "texts/camp/camp_controls.h"

namespace camp {
namespace {

// Indexed by carID, so the order must follow the numbering of the car models: carID 3 gives the
// van. RefreshGaragePanel checks the range before it indexes.
constexpr std::array<std::string_view, kCarModelCount> kCarPictures{
    "pickup_truck", "sedan", "coupe", "van", "electric", "camper", "military_truck"};

std::string Filled(const Text& text, Language lang, std::string_view value) {
  return fmt::format(fmt::runtime(text.In(lang)), fmt::arg("n", value));
}

}  // namespace

GarageView::GarageView(GameManager& game) : ui::Column(kit::kGap, ui::Cross::Start), game_(game) {
  message_ = &Add<ui::Label>("message", "", kit::Body(kit::colour::kQuietText));
  message_->SetWrap(true);
  message_->SetMaxWidth(kOpenBuildingInnerWidth);
  auto& car = Add<ui::Row>("car", kit::kPad, ui::Cross::Start);
  car_ = &car;
  picture_ = &car.Add<ui::Image>("picture", "", ui::Size{160, 96});
  picture_->SetAspect(5.0f / 3.0f);
  auto& facts = car.Add<ui::Column>("facts", 4, ui::Cross::Start);
  name_ = &facts.Add<ui::Label>("name", "", kit::Title(kit::colour::kText, kit::kBodyText + 4));
  condition_ = &facts.Add<ui::Label>("condition", "", kit::Body());
  fuel_ = &facts.Add<ui::Label>("fuel", "", kit::Body());
  seats_ = &facts.Add<ui::Label>("seats", "", kit::Body());
  charging_ = &facts.Add<ui::Label>("charging", "", kit::Body(kit::colour::kQuietText));
  cost_ = &Add<ui::Label>("cost", "", kit::Body(kit::colour::kQuietText));
  cost_->SetWrap(true);
  cost_->SetMaxWidth(kOpenBuildingInnerWidth);
  repairers_ = &Add<JobCardList>("repairers", 6, [this](int m) {
    if (CharacterGroup* group = PanelGroup(*game_)) RemoveCharacterFromBuildingThis(*group, m);
  });
  // The button is added before the panel it opens, so it comes first in the column. upgrades_ is
  // not set yet at this point; the callback reads it only when pressed.
  upgradeButton_ = &Add<kit::Button>("upgrade", "", [this] { upgrades_->PressUpgradeCarButton(); });
  upgrades_ = &Add<CarUpgrades>("upgrades", game);
}

void GarageView::CloseUpgrades() { upgrades_->Close(); }

void GarageView::RefreshGaragePanel(const Location& camp, const CharacterGroup& group) const {
  const Language lang = game_->language();
  const CarScript* car = GetCarPlaceWithThePoint(game_->world, camp.myHexPoint);
  // Guards the index into kCarPictures below. A car that fails the range check gets the error
  // message, and a null car the empty one.
  const bool drivable = car && car->carID >= 0 && car->carID < kCarModelCount;
  message_->SetVisible(!drivable);
  message_->SetText((car ? kGarageErrorCar : kGarageEmpty).In(lang));
  car_->SetVisible(drivable);
  cost_->SetVisible(drivable);
  repairers_->SetVisible(drivable);
  // Cleared before the early return, so cards from an earlier car never linger.
  repairers_->Clear();
  upgradeButton_->SetVisible(drivable && !upgrades_->IsOpen());
  upgradeButton_->SetLabel(kCarUpgradesButton.In(lang));
  if (!drivable) {
    upgrades_->Close();
    upgrades_->SetVisible(false);
    return;
  }
  upgrades_->RefreshUpgradeCarPanel(camp, *car);
  picture_->SetPicture("cars/" + std::string(kCarPictures[static_cast<std::size_t>(car->carID)]));
  name_->SetText(car->Model().name.In(lang));
  condition_->SetText(
      Filled(kGarageCarCondition, lang, fmt::format("{}/{}", car->condition, car->GetMaxCondition())));
  fuel_->SetText(Filled(car->IsElectric() ? kGarageCarBattery : kGarageCarFuel, lang,
                        fmt::format("{}/{}", car->fuelRemaining, car->maxFuel)));
  seats_->SetText(
      Filled(kGarageCarSeats, lang, fmt::format("{}/{}", car->carryCapacity, car->Model().seats)));
  // A car at condition 0 reads as not charging even when the camp has solar panels.
  const bool charging = camp.GetHasThisBuilding(Building::SolarPanels) && car->condition > 0;
  charging_->SetVisible(car->IsElectric());
  charging_->SetText((charging ? kCharging : kNotCharging).In(lang));
  cost_->SetText(kRepairCostTurn.In(lang));
  // The position in listOfCharacters goes on the card, because the cancel callback hands that same
  // index to the group.
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    const CharacterStats& c = group.listOfCharacters[i];
    if (c.IsAlive() && c.currentJob == Job::Repairing)
      repairers_->Add(static_cast<int>(i), c.characterID, kRepairingJob.In(lang));
  }
}

}  // namespace camp
