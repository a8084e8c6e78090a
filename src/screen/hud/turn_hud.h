// Where the game stands in time: the day box in the top left corner with its sun or moon and the
// rain, the next-turn button in the bottom right with the turn number under its label, and the
// countdown to the camp founded by force. The button is hidden while a turn runs, a turning
// hourglass in its place, and covered while a group walks.
#pragma once

#include <memory>

#include "engine/ui/node.h"
#include "screen/kit/game_ref.h"
#include "screen/kit/view_effects.h"

struct GameManager;
namespace kit {
class Button;
}
namespace ui {
class Image;
class Label;
}  // namespace ui
namespace tooltips {
class TooltipScript;
}

class TurnHud final : public ui::Node {
 public:
  static constexpr float kNextTurnWidth = 280;
  static constexpr float kNextTurnHeight = 96;

  TurnHud(GameManager& game);
  ~TurnHud() override;

  void Refresh() const;
  kit::Button& NextTurn() { return *nextTurn_; }

 private:
  kit::GameRef game_;
  ui::Node* dayBox_;
  ui::Image* dayIcon_;
  ui::Image* rainIcon_;
  ui::Label* day_;
  kit::Button* nextTurn_;
  ui::Image* turning_;
  mutable kit::ShownTimer turningShown_;
  ui::Label* countdown_;
  std::unique_ptr<tooltips::TooltipScript> tips_;
};
