// The eight one-time tooltip boxes that explain a feature the first time the player meets it: a
// place, a camp, a building's jobs, an amputation, a forest, a location, a car and driving. Each
// shows while the rules say so and, for those of a panel, while that panel is open.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/node.h"
#include "screen/hud/turn_hud.h"
#include "screen/kit/game_ref.h"
#include "screen/kit/palette.h"

struct GameManager;
class LocalizationManager;

namespace kit {
class Window;
}  // namespace kit

namespace tutorial {

inline constexpr int kTooltipCount = 8;
// In the bottom right corner, over the console and just above the next turn button: the camp and
// place panels in the middle keep their controls clear, and the cards below stay in reach.
inline constexpr float kTooltipsBottom = kit::kPad + TurnHud::kNextTurnHeight + kit::kGap;
inline constexpr ui::Vec2 kTooltipsOffset{-kit::kPad, -kTooltipsBottom};
// The widths of their texts, in the order they are tried beside an open panel: as they stand,
// narrow enough to stand beside it over the console, wide enough to fit under it.
inline constexpr std::array<float, 3> kTooltipTextWidths{340, 250, 440};

class TutorialTooltips {
 public:
  TutorialTooltips(GameManager& game, const LocalizationManager& texts, ui::Node& parent);

  void Refresh() const;
  // The column of the boxes, at the bottom right over the console.
  ui::Node& Layer() { return *layer_; }
  // How wide their texts run: wider makes them shorter, narrower lets them stand beside a panel.
  void SetTextWidth(float width);

 private:
  bool IsShown(int tooltip) const;

  kit::GameRef game_;
  ui::Node* layer_;
  std::vector<ui::Node*> texts_;  // each box's column of texts and its lines
  float textWidth_ = kTooltipTextWidths[0];
  std::array<kit::Window*, kTooltipCount> boxes_{};
};

}  // namespace tutorial
