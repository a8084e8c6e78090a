/*
 * Draws one box for two countdowns, switching its label and bar colour by isChopperWait and
 * filling the bar from panel.fill. The constructor builds the widgets once; Refresh copies the
 * game's refuelPanel into them and changes nothing in the game.
 */
#include "screen/hud/rescue_countdown.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "screen/kit/bar.h"
#include "screen/kit/palette.h"
#include "texts/quests/quest_texts.h"

namespace {

const engine::Color kRefuelColour{0.5f, 0.25f, 0.25f, 1};
const engine::Color kChopperColour{1, 0.75f, 0, 1};
constexpr ui::Size kBarSize{360, 20};

}  // namespace

RescueCountdown::RescueCountdown(const GameManager& game, ui::Node& parent) : game_(game) {
  box_ = &parent.Add<ui::Column>("rescueCountdown", 6.0f, ui::Cross::Center);
  box_->SetAnchor(ui::Anchor::Top, {0, kit::kPad});
  box_->SetPadding(ui::Insets::All(kit::kGap));
  box_->SetBackground({kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  label_ = &box_->Add<ui::Label>("label", "", kit::Body());
  bar_ = &box_->Add<kit::Bar>("bar", kRefuelColour, kBarSize);
  // Stays hidden until a Refresh finds the panel shown.
  box_->SetVisible(false);
}

void RescueCountdown::Refresh() {
  const RefuelPanel& panel = game_.ui.refuelPanel;
  box_->SetVisible(panel.isShown && !game_.ui.isGameInterfaceHidden);
  // Tests only isShown, so with the interface hidden the text and bar are still kept up to date.
  if (!panel.isShown) return;
  const Language language = game_.language();
  label_->SetText(
      (panel.isChopperWait ? quest_text::kWaitingForChopper : quest_text::kRefueling).In(language));
  bar_->SetColor(panel.isChopperWait ? kChopperColour : kRefuelColour);
  bar_->SetFill(panel.fill);
}
