// The eight one-time tooltip boxes that explain a feature the first time the player meets it: a
// place, a camp, a building's jobs, an amputation, a forest, a location, a car and driving. Each
// shows while the rules say so and, for those of a panel, while that panel is open.
#pragma once

#include <array>

struct GameManager;
class LocalizationManager;

namespace kit {
class Window;
}  // namespace kit
namespace ui {
class Node;
}  // namespace ui

namespace tutorial {

inline constexpr int kTooltipCount = 8;

class TutorialTooltips {
 public:
  TutorialTooltips(GameManager& game, const LocalizationManager& texts, ui::Node& parent);

  void Refresh();

 private:
  bool IsShown(int tooltip) const;

  GameManager& game_;
  std::array<kit::Window*, kTooltipCount> boxes_{};
};

}  // namespace tutorial
