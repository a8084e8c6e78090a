// The garage's upgrade panel: armoured plates and a spiked bumper for the car in the camp, each
// with its description and cost or its fitted mark, and the accept button of a covered pick.
#pragma once

#include <array>

#include "engine/ui/layout.h"
#include "rules/locations/garage.h"
#include "screen/kit/game_ref.h"

struct CarScript;
struct GameManager;
struct Location;

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace camp {

class CostRow;

class CarUpgrades : public ui::Column {
 public:
  explicit CarUpgrades(GameManager& game);
  void PressUpgradeCarButton();
  bool IsOpen() const { return open_; }
  void Close();
  void RefreshUpgradeCarPanel(const Location& camp, const CarScript& car) const;

 private:
  void PressUpgradeCarItem(CarUpgrade upgrade);
  void PressAccept();

  kit::GameRef game_;
  bool open_ = false;
  int picked_ = -1;
  std::array<ui::Column*, 2> blocks_{};
  std::array<ui::Label*, 2> titles_{};
  std::array<ui::Label*, 2> descriptions_{};
  std::array<CostRow*, 2> costs_{};
  std::array<ui::Label*, 2> fitted_{};
  std::array<ui::Button*, 2> picks_{};
  ui::Button* accept_;
  ui::Node* const self_ = this;  // the panel's own widget, which its redraw lays out
};

}  // namespace camp
