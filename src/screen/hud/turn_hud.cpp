#include "screen/hud/turn_hud.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/turns/next_turn.h"
#include "rules/world/time_of_day.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "texts/hud/camp_countdown.h"
#include "texts/hud/hud_texts.h"

TurnHud::TurnHud(GameManager& game) : game_(game) {
  SetAnchor(ui::Anchor::Fill);
  auto& dayBox = Add<ui::Row>("day", kit::kGap + 4);
  dayBox_ = &dayBox;
  dayBox.SetAnchor(ui::Anchor::TopLeft, {kit::kPad, kit::kPad});
  dayBox.SetPadding(ui::Insets::Symmetric(kit::kPad, kit::kGap));
  dayBox.SetMinSize({208, 64});
  dayBox.SetBackground({kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  dayIcon_ = &dayBox.Add<ui::Image>("icon", "hud/day", ui::Size{40, 40});
  dayIcon_->SetAspect(1);
  day_ = &dayBox.Add<ui::Label>("label", "", kit::Title(kit::colour::kText, kit::kTitleText + 4));

  nextTurn_ = &Add<kit::Button>("nextTurn", "", kit::ButtonKind::Main, [this] { ClickOn_NextTurn(game_); });
  nextTurn_->GetLabel().SetStyle(kit::Title(kit::colour::kInk, kit::kBigText + 4));
  nextTurn_->SetMinSize({280, 96});
  nextTurn_->SetAnchor(ui::Anchor::BottomRight, {-kit::kPad, -kit::kPad});

  countdown_ = &Add<ui::Label>("campCountdown", "", kit::Title(kit::colour::kAccent, kit::kTitleText));
  countdown_->SetAnchor(ui::Anchor::Top, {0, kit::kPad + 8});
  countdown_->SetVisible(false);
}

void TurnHud::Refresh() {
  const Language language = game_.language();
  const int turn = game_.world.turnCounter;
  const bool night = IsNightTime(game_);
  dayIcon_->SetPicture(night ? "hud/night" : "hud/day");
  day_->SetText(DayLabel(language, turn / kTurnsPerDay));
  nextTurn_->SetLabel(kNextTurn.In(language));
  nextTurn_->SetSubtitle(TurnLabel(language, turn));
  nextTurn_->SetVisible(game_.ui.isNextTurnButtonShown);
  nextTurn_->SetEnabled(game_.ui.walkingGroups == 0);  // the protector while a group walks
  countdown_->SetVisible(game_.ui.isCampCountdownShown);
  if (game_.ui.isCampCountdownShown)
    countdown_->SetText(CampCountdownLine(language, game_.ui.campCountdownTurnsLeft));
}
