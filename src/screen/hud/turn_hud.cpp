/*
 * Builds the day box, the next-turn button, the hourglass and the camp countdown once, then
 * redraws them from the game's state in Refresh. The day and the number on the button both come
 * from turnCounter, and the sun or moon from IsNightTime. A click only calls ClickOn_NextTurn;
 * what shows afterwards follows from the interface flags that Refresh reads.
 */
#include "screen/hud/turn_hud.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/turns/next_turn.h"
#include "rules/world/time_of_day.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/tooltips/stat_tooltips.h"
#include "texts/hud/camp_countdown.h"
#include "texts/hud/hud_texts.h"
#include "texts/tooltips/stat_tooltips.h"

namespace {

// Indexed by RainView::Slot, so the order from light to heavy must match the slots.
constexpr std::array<std::string_view, 3> kRainPictures{"hud/rain_light", "hud/rain_medium",
                                                        "hud/rain_heavy"};

// While the turn plays an hourglass turns in the next-turn button's place.
constexpr float kTurningSide = 64;
constexpr double kTurningSeconds = 2;

}  // namespace

TurnHud::TurnHud(GameManager& game)
    : game_(game), tips_(std::make_unique<tooltips::TooltipScript>(game, nullptr)) {
  // The node fills its parent so that the children's anchors below refer to the parent's corners
  // and top edge.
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
  // By day the sun says nothing; at night the moon tells what the dark costs.
  tips_->Bind(*dayIcon_, [this] { return IsNightTime(*game_) ? tip::kNight : -1; });
  rainIcon_ = &dayBox.Add<ui::Image>("rain", std::string(kRainPictures[0]), ui::Size{40, 40});
  rainIcon_->SetAspect(1);
  rainIcon_->SetVisible(false);
  tips_->Bind(*rainIcon_, tip::kRain);

  nextTurn_ = &Add<kit::Button>("nextTurn", "", kit::ButtonKind::Main, [this] { ClickOn_NextTurn(*game_); });
  nextTurn_->GetLabel().SetStyle(kit::Title(kit::colour::kInk, kit::kBigText + 4));
  nextTurn_->SetMinSize({kNextTurnWidth, kNextTurnHeight});
  nextTurn_->SetAnchor(ui::Anchor::BottomRight, {-kit::kPad, -kit::kPad});
  turning_ = &Add<ui::Image>("hourglass", "hud/hourglass", ui::Size{kTurningSide, kTurningSide});
  turning_->SetAspect(1);
  // Centres the hourglass where the button stands: beyond the usual padding it moves (280 - 64) /
  // 2 = 108 to the left and (96 - 64) / 2 = 16 upwards.
  turning_->SetAnchor(ui::Anchor::BottomRight, {-kit::kPad - (kNextTurnWidth - kTurningSide) / 2,
                                                -kit::kPad - (kNextTurnHeight - kTurningSide) / 2});
  turning_->SetVisible(false);

  countdown_ = &Add<ui::Label>("campCountdown", "", kit::Title(kit::colour::kAccent, kit::kTitleText));
  countdown_->SetAnchor(ui::Anchor::Top, {0, kit::kPad + 8});
  countdown_->SetVisible(false);
}

// Defined here because unique_ptr needs the complete TooltipScript to delete it, and the header
// only declares that class.
TurnHud::~TurnHud() = default;

void TurnHud::Refresh() const {
  const Language language = game_->language();
  const int turn = game_->world.turnCounter;
  const bool night = IsNightTime(*game_);
  dayIcon_->SetPicture(night ? "hud/night" : "hud/day");
  const RainView& rain = game_->world.weather.view;
  rainIcon_->SetVisible(rain.iconShown);
  // The level is turned into a slot only while the icon is shown.
  if (rain.iconShown) rainIcon_->SetPicture(std::string(kRainPictures[RainView::Slot(rain.iconLevel)]));
  day_->SetText(DayLabel(language, turn / kTurnsPerDay));
  nextTurn_->SetLabel(kNextTurn.In(language));
  nextTurn_->SetSubtitle(TurnLabel(language, turn));
  nextTurn_->SetVisible(game_->ui.isNextTurnButtonShown);
  // Both flags are needed: the hourglass takes the button's own place, so it must not show while
  // the button does.
  const bool running = game_->ui.isTurnRunning && !game_->ui.isNextTurnButtonShown;
  turning_->SetVisible(running);
  // Update runs on every Refresh, also with running false, so the timer is told of a stop as well
  // as a start.
  turning_->SetRotation(
      kit::TurningDegrees(turningShown_.Update(running, game_->clock.RealNow().count()), kTurningSeconds));
  nextTurn_->SetEnabled(game_->ui.walkingGroups == 0);  // the protector while a group walks
  countdown_->SetVisible(game_->ui.isCampCountdownShown);
  if (game_->ui.isCampCountdownShown)
    countdown_->SetText(CampCountdownLine(language, game_->ui.campCountdownTurnsLeft));
}
