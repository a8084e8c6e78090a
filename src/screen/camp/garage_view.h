// The garage in the camp manager: the car standing in the camp with its condition, fuel or
// battery and seats, whether the electric car charges, the mechanics repairing it, and its
// upgrades.
#pragma once

#include "engine/ui/layout.h"
#include "screen/kit/game_ref.h"

struct CharacterGroup;
struct GameManager;
struct Location;

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace camp {

class CarUpgrades;
class JobCardList;

class GarageView : public ui::Column {
 public:
  explicit GarageView(GameManager& game);
  void RefreshGaragePanel(const Location& camp, const CharacterGroup& group) const;
  // Another building opened: the upgrades close.
  void CloseUpgrades();

 private:
  kit::GameRef game_;
  ui::Label* message_;
  ui::Node* car_;
  ui::Image* picture_;
  ui::Label* name_;
  ui::Label* condition_;
  ui::Label* fuel_;
  ui::Label* seats_;
  ui::Label* charging_;
  ui::Label* cost_;
  JobCardList* repairers_;
  ui::Button* upgradeButton_;
  CarUpgrades* upgrades_;
};

}  // namespace camp
