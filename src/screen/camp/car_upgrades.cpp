/*
 * Shows the car upgrades side by side and takes a pick to the rules. Presses change just open_ and
 * picked_, and RefreshUpgradeCarPanel turns those into what is visible and highlighted, so it has
 * to run after a press for the press to show. PressAccept hands the pick to AcceptUpgradeCar and
 * closes the panel once that agrees.
 */
#include "screen/camp/car_upgrades.h"

#include <string>

#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_manager.h"
#include "screen/camp/cost_row.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "texts/camp/camp_controls.h"

namespace camp {
namespace {

// These three arrays are read by the value of CarUpgrade, as are the widget arrays, so their order
// must follow the enum.
constexpr std::array<std::string_view, 2> kNames{"armoured", "spiked"};
constexpr std::array<const Text*, 2> kTitles{&kArmouredTitle, &kSpikedTitle};
constexpr std::array<const Text*, 2> kDescriptions{&kArmouredDesc, &kSpikedDesc};

void Click(GameManager& game) { game.cues.Push(cue::Sound{std::string(sound::kClick)}); }

}  // namespace

CarUpgrades::CarUpgrades(GameManager& game) : ui::Column(kit::kGap, ui::Cross::Stretch), game_(game) {
  SetBackground({kit::colour::kRaised, kit::colour::kAccent, kit::kBorderWidth, kit::kRadius});
  SetPadding(ui::Insets::All(kit::kGap));
  auto& row = Add<ui::Row>("blocks", kit::kGap, ui::Cross::Stretch);
  for (std::size_t u = 0; u < blocks_.size(); ++u) {
    auto& block = row.Add<ui::Column>(kNames[u], 4, ui::Cross::Start);
    block.SetPadding(ui::Insets::All(kit::kGap));
    blocks_[u] = &block;
    titles_[u] = &block.Add<ui::Label>("title", "", kit::Body(kit::colour::kAccent));
    descriptions_[u] =
        &block.Add<ui::Label>("description", "", kit::Body(kit::colour::kText, kit::kSmallText));
    descriptions_[u]->SetWrap(true);
    descriptions_[u]->SetMaxWidth(200);
    costs_[u] = &block.Add<CostRow>("cost");
    fitted_[u] = &block.Add<ui::Label>("fitted", "", kit::Body(kit::colour::kGood));
    const auto upgrade = static_cast<CarUpgrade>(u);
    picks_[u] = &block.Add<kit::Button>("pick", "", [this, upgrade] { PressUpgradeCarItem(upgrade); });
  }
  auto& buttons = Add<ui::Row>("buttons", kit::kGap);
  accept_ = &buttons.Add<kit::Button>("accept", "", kit::ButtonKind::Main, [this] { PressAccept(); });
  buttons.Add<kit::Button>("close", kCloseButton.In(game.language()), [this] {
    Click(*game_);
    Close();
  });
  // Matches open_, which is false until the panel is asked for.
  SetVisible(false);
}

void CarUpgrades::PressUpgradeCarButton() {
  Click(*game_);
  open_ = true;
  picked_ = -1;
}

// Makes no sound itself; the close button and PressAccept play the click.
void CarUpgrades::Close() {
  open_ = false;
  picked_ = -1;
}

void CarUpgrades::PressUpgradeCarItem(CarUpgrade upgrade) {
  Click(*game_);
  picked_ = static_cast<int>(upgrade);
}

// The pick is -1 until a block is chosen, and that must not reach the cast. On a refusal the panel
// stays open with its pick and no click is played from here.
void CarUpgrades::PressAccept() {
  Location* camp = PanelPlace(*game_);
  if (!camp || picked_ < 0) return;
  if (AcceptUpgradeCar(*game_, *camp, static_cast<CarUpgrade>(picked_))) {
    Click(*game_);
    Close();
  }
}

// A const method can't call SetVisible on itself, so it goes through self_, a pointer to
// non-const. While closed, the rest is left as last drawn.
void CarUpgrades::RefreshUpgradeCarPanel(const Location& camp, const CarScript& car) const {
  self_->SetVisible(open_);
  if (!open_) return;
  const Language lang = game_->language();
  for (std::size_t u = 0; u < blocks_.size(); ++u) {
    const auto upgrade = static_cast<CarUpgrade>(u);
    const bool has = HasCarUpgrade(car, upgrade);
    const bool picked = picked_ == static_cast<int>(u);
    blocks_[u]->SetBackground({picked ? kit::colour::kRaisedHover : kit::colour::kPanel,
                               picked ? kit::colour::kAccent : kit::colour::kBorder, kit::kBorderWidth,
                               kit::kRadius});
    titles_[u]->SetText(kTitles[u]->In(lang));
    descriptions_[u]->SetText(kDescriptions[u]->In(lang));
    // A fitted upgrade shows its mark in place of the cost.
    costs_[u]->SetVisible(!has);
    costs_[u]->Set(CarUpgradeCost(upgrade), camp.stored);
    fitted_[u]->SetVisible(has);
    fitted_[u]->SetText(kFitted.In(lang));
    picks_[u]->SetLabel(kTitles[u]->In(lang));
  }
  accept_->SetLabel(kAcceptButton.In(lang));
  // The test for a pick comes first, so CanUpgradeCar is not asked about -1.
  accept_->SetVisible(picked_ >= 0 && CanUpgradeCar(camp, car, static_cast<CarUpgrade>(picked_)));
}

}  // namespace camp
