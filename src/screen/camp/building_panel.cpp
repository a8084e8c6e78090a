/*
 * Builds the parts of the open building's panel once, in the constructor, and from then on only
 * fills, shows or hides them. Refresh asks ViewOfBuilding for the building's state, shows the part
 * that fits it, and leaves the building's own panel to RefreshOwnPanel and the training rows to
 * RefreshEncampmentTrainStatPanel. Presses and drops go the other way: the callbacks look up the
 * current place or group when they run and hand the work to the rules, keeping no pointer from the
 * last Refresh. What they change is seen here at the next Refresh. The building that a press acts
 * on comes from the game's ui state, not from shown_.
 */
#include "screen/camp/building_panel.h"

#include <string>

#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "rules/locations/build_actions.h"
#include "rules/locations/building_costs.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/job_assignment.h"
#include "rules/locations/locations.h"
#include "rules/locations/radio.h"
#include "screen/camp/cost_row.h"
#include "screen/camp/garage_view.h"
#include "screen/camp/job_card.h"
#include "screen/camp/radio_view.h"
#include "screen/camp/workshop_view.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "texts/camp/building_texts.h"
#include "texts/camp/camp_controls.h"
#include "texts/camp/location_texts.h"
#include "texts/console/line_format.h"

namespace camp {
namespace {

// The builders' list and the workers' list share this number; each training row passes 3 instead.
constexpr int kWorkerCards = 6;
// The position in this table is also the training row, the Attribute that the constructor casts
// from it, and the number a trainee keeps in currentBuildingWorking. Reordering the names alone
// would put them on the wrong rows.
constexpr std::array<Text, 5> kStatNames{{
    {"STRENGTH", "FUERZA", "FORÇA"},
    {"Speed", "Velocidad", "Rapidez"},
    {"FOCUS", "CONCENTRACIÓN", "FOCO"},
    {"Endurance", "Resistencia", "Resistência"},
    {"Intelligence", "Inteligencia", "Inteligência"},
}};
const engine::Color kPoweredColour{1, 216 / 255.0f, 0, 1};
const engine::Color kUnpoweredColour{161 / 255.0f, 0, 0, 1};

// The text starts empty because Refresh sets it in the current language. The name matters where no
// pointer is kept: Refresh finds "hint" and "heading" again by it.
ui::Label& Wrapped(ui::Node& parent, std::string_view name, engine::TextStyle style) {
  auto& label = parent.Add<ui::Label>(name, "", style);
  label.SetWrap(true);
  label.SetMaxWidth(kOpenBuildingWidth);
  return label;
}

// A section starts hidden, so nothing of it is seen before Refresh has chosen the view.
ui::Column& Section(ui::Node& parent, std::string_view name) {
  auto& column = parent.Add<ui::Column>(name, kit::kGap, ui::Cross::Start);
  column.SetVisible(false);
  return column;
}

}  // namespace

// Refresh uses the child pointers without a null check, so each one has to be set here.
BuildingPanel::BuildingPanel(GameManager& game) : ui::Column(kit::kGap, ui::Cross::Stretch), game_(game) {
  SetMinSize({kOpenBuildingWidth, 0});
  title_ = &Add<ui::Label>("title", "", kit::Title(kit::colour::kAccent));
  description_ = &Wrapped(*this, "description", kit::Body());
  power_ = &Add<ui::Label>("power", "", kit::Body());
  // This button needs only the place, while the one inside the upgrade panel goes through
  // PressUpgrade and needs the group as well. A negative index means that no building is open, and
  // it is ruled out before the cast to Building.
  upgrade_ = &Add<kit::Button>("upgrade", "", [this] {
    Location* camp = PanelPlace(*game_);
    if (camp && game_->ui.currentEncampmentBuildingOpen >= 0)
      PressUpgradeBuilding(*game_, *camp, static_cast<Building>(game_->ui.currentEncampmentBuildingOpen));
  });
  upgrade_->SetCross(ui::Cross::Start);

  build_ = &Section(*this, "build");
  buildCost_ = &build_->Add<CostRow>("cost");
  buildButton_ = &build_->Add<kit::Button>("button", "", kit::ButtonKind::Main, [this] { PressBuild(); });

  builders_ = &Section(*this, "builders");
  Wrapped(*builders_, "hint", kit::Body(kit::colour::kQuietText));
  // Refresh adds each card with the member's index in the group's list, and TakeOff expects that
  // same index.
  builderCards_ = &builders_->Add<JobCardList>("cards", kWorkerCards, [this](int m) { TakeOff(m); });
  // The whole section takes the drop, not just the card list, so a member can also be dropped on
  // the hint or when there are no cards yet.
  TakeMemberCardDrops(*builders_, [this](int m) { AssignByDrop(*game_, m); });

  repair_ = &Section(*this, "repair");
  Wrapped(*repair_, "heading", kit::Body(kit::colour::kDanger));
  repairCost_ = &repair_->Add<CostRow>("cost");
  repairButton_ = &repair_->Add<kit::Button>("button", "", kit::ButtonKind::Main, [this] { PressRepair(); });

  upgradePanel_ = &Section(*this, "upgradePanel");
  upgradePanel_->SetBackground({kit::colour::kRaised, kit::colour::kAccent, kit::kBorderWidth, kit::kRadius});
  upgradePanel_->SetPadding(ui::Insets::All(kit::kPad));
  upgradeTitle_ = &upgradePanel_->Add<ui::Label>("title", "", kit::Title());
  upgradeDescription_ = &Wrapped(*upgradePanel_, "description", kit::Body());
  upgradeCost_ = &upgradePanel_->Add<CostRow>("cost");
  upgradeButton_ =
      &upgradePanel_->Add<kit::Button>("button", "", kit::ButtonKind::Main, [this] { PressUpgrade(); });

  workers_ = &Section(*this, "workers");
  workers_->Add<ui::Label>("hint", "", kit::Body(kit::colour::kQuietText));
  workerCards_ = &workers_->Add<JobCardList>("cards", kWorkerCards, [this](int m) { TakeOff(m); });
  TakeMemberCardDrops(*workers_, [this](int m) { AssignByDrop(*game_, m); });

  training_ = &Section(*this, "training");
  Wrapped(*training_, "hint", kit::Body(kit::colour::kQuietText));
  // Five rows are made for both training buildings; which of them are seen is decided at each
  // refresh.
  for (std::size_t s = 0; s < trainingRows_.size(); ++s) {
    auto& row = training_->Add<ui::Row>("row" + std::to_string(s), kit::kGap);
    // The fixed least width keeps the cards of the rows in line although the stat names differ in
    // length.
    row.Add<ui::Label>("stat", "", kit::Body()).SetMinSize({136, 0});
    trainingCards_[s] = &row.Add<JobCardList>("cards", 3, [this](int m) { TakeOff(m); });
    trainingRows_[s] = &row;
    // The lambda below copies this value, so each row goes on assigning to its own stat after the
    // loop has ended.
    const auto stat = static_cast<Attribute>(s);
    TakeMemberCardDrops(row, [this, stat](int m) { AssignToTraining(*game_, m, stat); });
  }

  workshop_ = &Add<WorkshopView>("workshop", game);
  workshop_->SetVisible(false);
  radio_ = &Add<RadioView>("radio", game);
  radio_->SetVisible(false);
  garage_ = &Add<GarageView>("garage", game);
  garage_->SetVisible(false);
  kills_ = &Add<ui::Label>("kills", "", kit::Title(kit::colour::kText, kit::kBodyText + 4));
  auto& fence = Add<ui::Row>("fence", kit::kGap);
  fence_ = &fence;
  fenceState_ = &fence.Add<ui::Label>("state", "", kit::Body());
  // Each button passes the state it wants instead of flipping the current one, so pressing "on"
  // twice asks for "on" both times.
  fenceOn_ = &fence.Add<kit::Button>("on", "", [this] {
    if (Location* camp = PanelPlace(*game_)) PressElectricFenceButton(*game_, *camp, true);
  });
  fenceOff_ = &fence.Add<kit::Button>("off", "", [this] {
    if (Location* camp = PanelPlace(*game_)) PressElectricFenceButton(*game_, *camp, false);
  });
}

// It can be const because it changes the widgets behind the pointers and not the pointers
// themselves; shown_ is mutable for the same reason of use. Texts and costs are set for hidden
// sections too, so a section is up to date whenever it appears.
void BuildingPanel::Refresh(const Location& camp, const CharacterGroup& group, Building b) const {
  // Lists left open in the workshop or the garage close only when another building is shown.
  // Closing them at each refresh would shut a list while the player is using it.
  if (b != shown_) {
    workshop_->CloseLists();
    garage_->CloseUpgrades();
    shown_ = b;
  }
  const Language lang = game_->language();
  const BuildingView view = ViewOfBuilding(camp, b);
  const bool architect = HasArchitect(group);
  title_->SetText(BuildingTitle(camp, b, lang));
  description_->SetText(BuildingDescription(camp, b, lang));
  power_->SetVisible(b == Building::ElectricFence);
  const bool powered = GetIsPoweredEncampment(camp);
  power_->SetText((powered ? kPowered : kRequiresPower).In(lang));
  power_->SetColor(powered ? kPoweredColour : kUnpoweredColour);
  // The button and the upgrade panel below share their conditions except for isUpgradePanelShown,
  // which they read in opposite ways, so at most one of them is visible.
  upgrade_->SetVisible(view == BuildingView::Own && CanUpgradeBuilding(camp, b) &&
                       !game_->ui.isUpgradePanelShown);
  upgrade_->SetLabel(kUpgradeButton.In(lang));

  // The architect flag picks this title and also goes into the cost calls below, so the heading
  // and the amounts agree.
  const std::string_view costTitle = (architect ? kCostWithArchitect : kCostTitle).In(lang);
  buildCost_->SetTitle(costTitle);
  repairCost_->SetTitle(costTitle);
  upgradeCost_->SetTitle(costTitle);
  build_->SetVisible(view == BuildingView::Build);
  buildCost_->Set(ConstructionCost(b, architect), camp.stored);
  buildButton_->SetLabel(kBuildButton.In(lang));
  // A press with short stores does nothing, so the button says as much.
  buildButton_->SetEnabled(game_->world.isTestMode || CanPay(camp, ConstructionCost(b, architect)));

  builders_->SetVisible(view == BuildingView::Builders);
  builders_->FindAs<ui::Label>("hint")->SetText(kBuildersHint.In(lang));
  // The cards are rebuilt from the group at each refresh; without the clearing, every builder
  // would be added again each time.
  builderCards_->Clear();
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    const CharacterStats& c = group.listOfCharacters[i];
    // Builders of other buildings are left out by the last condition. The index compared here
    // means a building only because the job is Building; for a trainee the same field holds a
    // stat.
    if (c.currentJob == Job::Building && c.IsAlive() &&
        c.currentBuildingWorking == static_cast<int>(Index(b)))
      builderCards_->Add(static_cast<int>(i), c.characterID, kBuildingJob.In(lang));
  }

  repair_->SetVisible(view == BuildingView::Repair);
  repair_->FindAs<ui::Label>("heading")->SetText(kRepairHeading.In(lang));
  repairCost_->Set(RepairCost(camp, b, architect), camp.stored);
  repairButton_->SetLabel(kRepairButton.In(lang));

  upgradePanel_->SetVisible(view == BuildingView::Own && game_->ui.isUpgradePanelShown &&
                            CanUpgradeBuilding(camp, b));
  upgradeTitle_->SetText(GetUpgradeBuildingName(b, lang));
  upgradeDescription_->SetText(GetUpgradeBuildingDesc(b, lang));
  upgradeCost_->Set(UpgradeCost(b, architect), camp.stored);
  upgradeButton_->SetLabel(kUpgradeBuilding.In(lang));

  // This runs for every view and must come before the hiding below, since it sets visibility from
  // the building alone. For houses still being built it shows the workers section, and the block
  // after it hides that section again.
  RefreshOwnPanel(camp, group, b);
  if (view != BuildingView::Own) {
    workers_->SetVisible(false);
    training_->SetVisible(false);
    kills_->SetVisible(false);
    fence_->SetVisible(false);
    workshop_->SetVisible(false);
    radio_->SetVisible(false);
    garage_->SetVisible(false);
  }
}

// Each part is set to shown or hidden on every call, so nothing of the building opened before
// stays on screen.
void BuildingPanel::RefreshOwnPanel(const Location& camp, const CharacterGroup& group, Building b) const {
  const Language lang = game_->language();
  const bool watch = b == Building::WatchTower;
  // One section serves both buildings: the tower lists those on watch with their bonus, the houses
  // list those at rest with their recovery level.
  workers_->SetVisible(watch || b == Building::Houses);
  workers_->FindAs<ui::Label>("hint")->SetText((watch ? kGuardsHint : kRestHint).In(lang));
  workerCards_->Clear();
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    const CharacterStats& c = group.listOfCharacters[i];
    if (!c.IsAlive()) continue;
    if (watch && c.currentJob == Job::Watching)
      workerCards_->Add(static_cast<int>(i), c.characterID, WatchDutyBonusLabel(WatchDutyBonusPercent(c)));
    if (!watch && c.currentJob == Job::Resting)
      workerCards_->Add(static_cast<int>(i), c.characterID,
                        console_line::Format(*game_, kRestingCard, {.n = c.recoveringLevel}));
  }
  RefreshEncampmentTrainStatPanel(group, b);
  const bool crafts = b == Building::Workshop || b == Building::Laboratory;
  workshop_->SetVisible(crafts);
  // One view serves both buildings, and the last argument tells it which. Like the radio and the
  // garage, it is refreshed only when it is shown.
  if (crafts) workshop_->Refresh(camp, group, b == Building::Laboratory);
  radio_->SetVisible(b == Building::RadioTower);
  if (b == Building::RadioTower) radio_->RefreshRadioPanel(camp);
  garage_->SetVisible(b == Building::Garage);
  if (b == Building::Garage) garage_->RefreshGaragePanel(camp, group);

  // The traps' count is also the fallback for buildings that have no counter; the visibility below
  // keeps it from being seen there.
  const int kills = b == Building::SpikedWall      ? camp.spikedWallKills
                    : b == Building::ElectricFence ? camp.electricFenceKills
                                                   : camp.trapsKills;
  kills_->SetVisible(b == Building::SpikedWall || b == Building::ElectricFence || b == Building::GroundTraps);
  kills_->SetText(console_line::Format(*game_, kKills, {.n = kills}));
  fence_->SetVisible(b == Building::ElectricFence);
  // The pattern is chosen by language at run time, so fmt cannot check it at compile time and
  // needs fmt::runtime. ON and OFF are the same in every language.
  fenceState_->SetText(
      fmt::format(fmt::runtime(kFenceState.In(lang)), fmt::arg("n", camp.isElectricFenceOn ? "ON" : "OFF")));
  fenceState_->SetColor(camp.isElectricFenceOn ? kit::colour::kGood : kit::colour::kText);
  fenceOn_->SetLabel(kSwitchOn.In(lang));
  fenceOff_->SetLabel(kSwitchOff.In(lang));
  // The two buttons read as one choice, with the fence's present state marked.
  fenceOn_->SetStyle(kit::ChoiceStyleFor(camp.isElectricFenceOn));
  fenceOff_->SetStyle(kit::ChoiceStyleFor(!camp.isElectricFenceOn));
}

void BuildingPanel::RefreshEncampmentTrainStatPanel(const CharacterGroup& group, Building b) const {
  const bool gym = b == Building::Gym;
  training_->SetVisible(gym || b == Building::Library);
  training_->FindAs<ui::Label>("hint")->SetText(kTrainersHint.In(game_->language()));
  for (std::size_t s = 0; s < trainingRows_.size(); ++s) {
    // Rows 0, 1 and 3 (strength, speed, endurance) belong to the gym, rows 2 and 4 (focus,
    // intelligence) to the library.
    const bool gymRow = s == 0 || s == 1 || s == 3;
    // A row shows when both flags agree. In the library gym is false, so row 2 with gymRow false
    // appears and row 0 with gymRow true does not.
    trainingRows_[s]->SetVisible(gym == gymRow);
    trainingRows_[s]->FindAs<ui::Label>("stat")->SetText(kStatNames[s].In(game_->language()));
    trainingCards_[s]->Clear();
  }
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    const CharacterStats& c = group.listOfCharacters[i];
    // For a member in training this field holds the stat, 0 to 4. The range is tested before
    // IsCharacterFullInStat and before the indexing below, so a value such as -1 reaches neither.
    // A member whose stat is already full gets no card.
    const int s = c.currentBuildingWorking;
    if (c.currentJob != Job::Training || !c.IsAlive() || s < 0 || s > 4 || c.IsCharacterFullInStat(s))
      continue;
    trainingCards_[static_cast<std::size_t>(s)]->Add(
        static_cast<int>(i), c.characterID,
        console_line::Format(*game_, kTrainingCard, {.n = c.TrainingCounter(static_cast<Attribute>(s))}));
  }
}

// The place, the group and the open building are read at the moment of the press; if one of them
// is gone, the press does nothing.
void BuildingPanel::PressBuild() {
  Location* camp = PanelPlace(*game_);
  CharacterGroup* group = PanelGroup(*game_);
  if (!camp || !group || game_->ui.currentEncampmentBuildingOpen < 0) return;
  PressBuildOnEncampment(*game_, *camp, *group,
                         static_cast<Building>(game_->ui.currentEncampmentBuildingOpen));
}

void BuildingPanel::PressRepair() {
  Location* camp = PanelPlace(*game_);
  CharacterGroup* group = PanelGroup(*game_);
  if (!camp || !group || game_->ui.currentEncampmentBuildingOpen < 0) return;
  PressRepairOnEncampment(*game_, *camp, *group,
                          static_cast<Building>(game_->ui.currentEncampmentBuildingOpen));
}

void BuildingPanel::PressUpgrade() {
  Location* camp = PanelPlace(*game_);
  CharacterGroup* group = PanelGroup(*game_);
  if (!camp || !group || game_->ui.currentEncampmentBuildingOpen < 0) return;
  PressUpgradeBuildingButton(*game_, *camp, *group,
                             static_cast<Building>(game_->ui.currentEncampmentBuildingOpen));
}

// The callback of all the card lists: builders, guards, resting members and trainees. It needs no
// building, only the member's index, and does nothing without a group.
void BuildingPanel::TakeOff(int memberIndex) {
  if (CharacterGroup* group = PanelGroup(*game_)) RemoveCharacterFromBuildingThis(*group, memberIndex);
}

}  // namespace camp
