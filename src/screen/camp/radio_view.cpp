/*
 * Builds the radio tower's widgets once, in the constructor, and afterwards only changes their
 * text, colour, visibility and enabled state from the camp that each redraw is given. Clicks do
 * not use that camp: the switch and the upgrade ask PanelPlace for it at the moment of the press
 * and leave the work to the radio's rules, so the result shows with the next redraw. The needs
 * block and the advanced mark with its call button exclude each other, both following
 * hasAdvancedRadioTower.
 */
#include "screen/camp/radio_view.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "rules/events/military_quest.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/camp_stores.h"
#include "rules/locations/radio.h"
#include "screen/camp/building_panel.h"
#include "screen/hud/item_icons.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/tooltips/stat_tooltips.h"
#include "texts/camp/building_texts.h"
#include "texts/camp/camp_controls.h"
#include "texts/quests/quest_texts.h"
#include "texts/tooltips/stat_tooltips.h"

namespace camp {
namespace {

// The tooltip of each of the upgrade's needs, in their order.
constexpr std::array<int, kAdvancedRadioNeeds.size()> kNeedTips{tip::kSatelliteDish, tip::kRadioTransmitter,
                                                                tip::kMilitaryCodes};
const engine::Color kShort{0.75f, 0, 0, 1};

}  // namespace

RadioView::RadioView(GameManager& game)
    : ui::Column(kit::kGap, ui::Cross::Start),
      game_(game),
      tips_(std::make_unique<tooltips::TooltipScript>(game, nullptr)) {
  Add<ui::Label>("title", kRadioTitle.In(game.language()), kit::Title(kit::colour::kAccent));
  auto& state = Add<ui::Row>("", kit::kGap);
  state_ = &state.Add<ui::Label>("state", "", kit::Title(kit::colour::kText, kit::kBodyText + 4));
  onAir_ = &state.Add<ui::Image>("onAir", "buildings/radio_tower", ui::Size{40, 40});
  onAir_->SetAspect(1);
  auto& power = Add<ui::Row>("power", kit::kPad);
  on_ = &power.Add<kit::Button>("on", kSwitchOn.In(game.language()), [this] {
    // The camp is looked up at the click rather than captured; with no place to act on, the press
    // does nothing.
    if (Location* camp = PanelPlace(*game_)) PressRadioButton(*game_, *camp, true);
  });
  off_ = &power.Add<kit::Button>("off", kSwitchOff.In(game.language()), [this] {
    if (Location* camp = PanelPlace(*game_)) PressRadioButton(*game_, *camp, false);
  });
  auto& needs = Add<ui::Column>("upgrade", 4, ui::Cross::Start);
  needs_ = &needs;
  auto& caption = needs.Add<ui::Label>("caption", "", kit::Body(kit::colour::kQuietText));
  caption.SetWrap(true);
  caption.SetMaxWidth(kOpenBuildingInnerWidth);
  auto& row = needs.Add<ui::Row>("items", kit::kPad);
  for (std::size_t i = 0; i < kAdvancedRadioNeeds.size(); ++i) {
    const RadioUpgradeNeed& need = kAdvancedRadioNeeds[i];
    auto& cell = row.Add<ui::Row>("need" + std::to_string(i), 4);
    cell.Add<ui::Image>("picture", ItemPicture(need.item), ui::Size{40, 40});
    // This is the amount needed, not the amount in store. It is written once, and the redraw
    // changes only its colour.
    counts_[i] = &cell.Add<ui::Label>("count", std::to_string(need.count), kit::Body());
    // The index ties a need to its tooltip. A need added to kAdvancedRadioNeeds without an entry
    // in kNeedTips still compiles and gets id 0, since an array's missing entries are zero.
    tips_->Bind(cell, kNeedTips[i]);
  }
  upgrade_ = &needs.Add<kit::Button>("button", kUpgradeTower.In(game.language()), [this] {
    if (Location* camp = PanelPlace(*game_)) PressUpgradeRadioTower(*game_, *camp);
  });
  advanced_ = &Add<ui::Label>("advanced", "", kit::Body(kit::colour::kAccent));
  contact_ = &Add<kit::Button>("contact", quest_text::kContactTheMilitary.In(game.language()),
                               [this] { PressContactMilitaryRadioTower(*game_); });
}

// Defined here because the header only declares TooltipScript, and the unique_ptr needs the
// complete type to delete it.
RadioView::~RadioView() = default;

void RadioView::RefreshRadioPanel(const Location& camp) const {
  const Language lang = game_->language();
  state_->SetText(camp.isRadioOn ? "ON" : "OFF");
  state_->SetColor(camp.isRadioOn ? kit::colour::kGood : kit::colour::kQuietText);
  onAir_->SetVisible(camp.isRadioOn);
  // The timer is told the switch's state on every redraw, off included, so that it sees both
  // changes. The blink goes through the tint's alpha, which leaves the icon's visibility to the
  // switch alone.
  const double onAir = onAirShown_.Update(camp.isRadioOn, game_->clock.RealNow().count());
  onAir_->SetTint(engine::Color{}.WithAlpha(kit::RadioIconOn(onAir) ? 1.0f : 0.0f));
  on_->SetStyle(kit::ChoiceStyleFor(camp.isRadioOn));
  off_->SetStyle(kit::ChoiceStyleFor(!camp.isRadioOn));
  needs_->SetVisible(!camp.hasAdvancedRadioTower);
  needs_->FindAs<ui::Label>("caption")->SetText(kRadioUpgradeNeeds.In(lang));
  for (std::size_t i = 0; i < kAdvancedRadioNeeds.size(); ++i) {
    const RadioUpgradeNeed& need = kAdvancedRadioNeeds[i];
    // Exactly enough counts as enough: for a need of 2, two stored items give the plain colour and
    // one gives kShort.
    counts_[i]->SetColor(CountStoredItems(camp, need.item) >= need.count ? kit::colour::kText : kShort);
  }
  // The rule decides whether the button works, not the colours set above.
  upgrade_->SetEnabled(CanUpgradeRadioTower(camp));
  advanced_->SetVisible(camp.hasAdvancedRadioTower);
  advanced_->SetText(kRadioInstalled.In(lang));
  contact_->SetVisible(camp.hasAdvancedRadioTower);
}

}  // namespace camp
