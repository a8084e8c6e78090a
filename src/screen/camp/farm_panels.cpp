/*
 * Draws two windows: one offers the farm extension for sale, the other runs a farm already there.
 * Both build their widgets in the constructor and fill them in Refresh, and their buttons act
 * through rules functions, so a change is seen after the next Refresh. The first looks for a camp
 * near the group, the second for one near the farm itself. If the sale finds no camp, or the other
 * no farm or group, Refresh returns and leaves the window as it was.
 */
#include "screen/camp/farm_panels.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/locations/build_actions.h"
#include "rules/locations/building_costs.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/farm_panels.h"
#include "rules/locations/farms.h"
#include "rules/locations/job_assignment.h"
#include "rules/locations/locations.h"
#include "rules/world/map_queries.h"
#include "screen/camp/cost_row.h"
#include "screen/camp/job_card.h"
#include "screen/kit/bar.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "texts/camp/camp_controls.h"
#include "texts/console/line_format.h"

namespace camp {
namespace {

constexpr float kWidth = 440;
constexpr int kFarmWorkerCards = 4;

// The label belongs to the parent's tree; callers keep its address. Its width limit equals the
// body's minimum width, so that long wordings break into lines instead of stretching the window.
ui::Label& Wrapped(ui::Node& parent, std::string_view name, engine::TextStyle style) {
  auto& label = parent.Add<ui::Label>(name, "", style);
  label.SetWrap(true);
  label.SetMaxWidth(kWidth);
  return label;
}

// The group's own camp within reach of its cell.
const Location* NearCamp(const GameManager& game) {
  const CharacterGroup* group = PanelGroup(game);
  return group ? GetEncampmentNear(game.world, group->currentPositionCell) : nullptr;
}

}  // namespace

FarmPurchasePanel::FarmPurchasePanel(GameManager& game, ui::Node& parent) : game_(game), parent_(parent) {
  window_ = &parent.Add<kit::Window>("farmPurchase", kExtensionsTitle.In(game.language()),
                                     [this] { PressClose_BuildStuff(*game_); });
  window_->SetAnchor(ui::Anchor::Top, {0, 120});
  auto& body = window_->Add<ui::Column>("body", kit::kGap, ui::Cross::Start);
  body.SetMinSize({kWidth, 0});
  title_ = &body.Add<ui::Label>("title", "", kit::Title(kit::colour::kAccent, kit::kBodyText + 4));
  description_ = &Wrapped(body, "description", kit::Body());
  cost_ = &body.Add<CostRow>("cost");
  water_ = &Wrapped(body, "water", kit::Body(kit::colour::kQuietText));
  buy_ = &body.Add<kit::Button>("buy", "", kit::ButtonKind::Main,
                                [this] { PressBuyEncampmentExtension(*game_, 0); });
}

FarmPurchasePanel::~FarmPurchasePanel() { parent_.Remove(*window_); }

void FarmPurchasePanel::Refresh() const {
  const Location* camp = NearCamp(*game_);
  if (!camp) return;
  const Language lang = game_->language();
  window_->SetTitle(kExtensionsTitle.In(lang));
  title_->SetText(kFarmExtensionName.In(lang));
  description_->SetText(kProducesFood.In(lang));
  cost_->Set(kFarmExtensionCost, camp->stored);
  // The requirement stands as part of the entry; it turns red when the camp lacks it.
  const bool watered = HasWaterTower(*camp);
  water_->SetColor(watered ? kit::colour::kQuietText : kit::colour::kDanger);
  water_->SetText(kRequiresWaterTower.In(lang));
  buy_->SetLabel(kBuildExtension.In(lang));
  // Test mode waives the price but not the water tower: without the tower the button is hidden
  // whatever the stores hold.
  buy_->SetVisible(watered && (game_->world.isTestMode || CanPay(*camp, kFarmExtensionCost)));
}

FarmPanel::FarmPanel(GameManager& game, ui::Node& parent) : game_(game), parent_(parent) {
  window_ = &parent.Add<kit::Window>("farm", kExtensionManagerTitle.In(game.language()),
                                     [this] { OnClick_CloseManageEncampmentExtension(*game_); });
  window_->SetAnchor(ui::Anchor::Top, {0, 120});
  auto& body = window_->Add<ui::Column>("body", kit::kGap, ui::Cross::Stretch);
  body.SetMinSize({kWidth, 0});
  auto& tile = body.Add<ui::Column>("tile", 4, ui::Cross::Start);
  tile.SetBackground({kit::colour::kRaised, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  tile.SetPadding(ui::Insets::All(kit::kGap));
  // The pointer button is ignored, so each of them works here, unlike in the craft list, where the
  // primary one alone picks.
  tile.onClick = [this](engine::PointerButton) { PressEncampmentExtensionManagerBuilding(*game_, 0); };
  title_ = &tile.Add<ui::Label>("title", "", kit::Title(kit::colour::kAccent, kit::kBodyText + 4));
  countdown_ = &tile.Add<ui::Label>("countdown", "", kit::Body());
  growth_ = &tile.Add<kit::Bar>("growth", kit::colour::kGood, ui::Size{kWidth - 2 * kit::kGap, 16});

  auto& information = body.Add<ui::Column>("information", kit::kGap, ui::Cross::Start);
  information_ = &information;
  infoTitle_ = &information.Add<ui::Label>("title", "", kit::Body(kit::colour::kAccent));
  infoDescription_ = &Wrapped(information, "description", kit::Body());
  auto& upgrade = information.Add<ui::Column>("upgrade", kit::kGap, ui::Cross::Start);
  upgrade_ = &upgrade;
  upgradeCost_ = &upgrade.Add<CostRow>("cost");
  upgradeButton_ =
      &upgrade.Add<kit::Button>("button", "", kit::ButtonKind::Main, [this] { PressUpgradeFarm(*game_); });

  auto& workers = body.Add<ui::Column>("workers", kit::kGap, ui::Cross::Start);
  workersHint_ = &Wrapped(workers, "hint", kit::Body(kit::colour::kQuietText));
  workers_ = &workers.Add<JobCardList>("cards", kFarmWorkerCards, [this](int m) {
    // Refresh makes the cards with the member's place in the group's list, and that is the number
    // expected back here.
    if (CharacterGroup* group = PanelGroup(*game_)) RemoveCharacterFromBuildingThis(*group, m);
  });
  // Drops are taken on the whole column, hint included, so a worker can be dropped while there are
  // no cards yet.
  TakeMemberCardDrops(workers, [this](int m) { AssignByDrop(*game_, m); });
}

FarmPanel::~FarmPanel() { parent_.Remove(*window_); }

void FarmPanel::Refresh() const {
  const TempLocation* farm = PanelFarm(*game_);
  const CharacterGroup* group = PanelGroup(*game_);
  if (!farm || !group) return;
  const Language lang = game_->language();
  const bool automatic = farm->hasAutoFarm;
  window_->SetTitle(kExtensionManagerTitle.In(lang));
  title_->SetText((automatic ? kAutomaticFarmTitle : kFarmTitle).In(lang));
  countdown_->SetText(console_line::Format(*game_, kHarvestReadyIn,
                                           {.n = GetNumberOfTurnsUntilFoodIsCompleted(game_->world, *farm)}));
  // A farm at 3 of 8 fills 0.375 of the bar. A length of 0 or less draws it full and avoids the
  // division by zero.
  growth_->SetFill(farm->farmReadyInValue > 0 ? static_cast<float>(farm->readyToBeLooted) /
                                                    static_cast<float>(farm->farmReadyInValue)
                                              : 1.0f);
  information_->SetVisible(game_->ui.isFarmInformationShown);
  infoTitle_->SetText((automatic ? kAutomaticFarmInfoTitle : kFarmInfoTitle).In(lang));
  infoDescription_->SetText(kProducesFood.In(lang));
  upgrade_->SetVisible(!automatic);
  // May be null; the cost is then drawn against default amounts and the button is disabled.
  const Location* camp = GetEncampmentNear(game_->world, farm->myHexPoint);
  upgradeCost_->Set(kAutomaticFarmCost, camp ? camp->stored : ResourceAmounts{});
  upgradeButton_->SetLabel(kMakeAutomatic.In(lang));
  // Unlike the sale's button, this one stays in view and is just disabled when the price isn't
  // covered. Test mode waives the price, but a camp is still needed.
  upgradeButton_->SetEnabled(camp && (game_->world.isTestMode || CanPay(*camp, kAutomaticFarmCost)));
  workersHint_->SetText(kFarmWorkersHint.In(lang));
  // The cards are made anew each time, so members who took up or left farming since the last
  // refresh come out right.
  workers_->Clear();
  // i counts all members, not the farmers alone: if members 1 and 4 farm, their cards carry 1 and
  // 4, as removal by place needs.
  for (std::size_t i = 0; i < group->listOfCharacters.size(); ++i) {
    const CharacterStats& c = group->listOfCharacters[i];
    // A dead member may still have the farming job, hence the health test.
    if (c.currentJob == Job::Farming && c.currentHealth > 0)
      workers_->Add(static_cast<int>(i), c.characterID, kFarmingJob.In(lang));
  }
}

}  // namespace camp
