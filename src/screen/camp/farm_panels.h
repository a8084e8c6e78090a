// The farm's two windows: buying a farm on the group's cell beside the camp, with its cost and
// the water tower it needs, and the farm under the group, with its harvest countdown and growth,
// its description and automatic upgrade, and the survivors who farm it.
#pragma once

#include "screen/kit/game_ref.h"

struct GameManager;

namespace ui {
class Button;
class Label;
class Node;
}  // namespace ui
namespace kit {
class Bar;
class Window;
}  // namespace kit

namespace camp {

class CostRow;
class JobCardList;

class FarmPurchasePanel {
 public:
  FarmPurchasePanel(GameManager& game, ui::Node& parent);
  ~FarmPurchasePanel();
  FarmPurchasePanel(const FarmPurchasePanel&) = delete;
  FarmPurchasePanel& operator=(const FarmPurchasePanel&) = delete;
  void Refresh() const;

 private:
  kit::GameRef game_;
  ui::Node& parent_;
  kit::Window* window_;
  ui::Label* title_;
  ui::Label* description_;
  CostRow* cost_;
  ui::Label* water_;
  ui::Button* buy_;
};

class FarmPanel {
 public:
  FarmPanel(GameManager& game, ui::Node& parent);
  ~FarmPanel();
  FarmPanel(const FarmPanel&) = delete;
  FarmPanel& operator=(const FarmPanel&) = delete;
  void Refresh() const;

 private:
  kit::GameRef game_;
  ui::Node& parent_;
  kit::Window* window_;
  ui::Label* title_;
  ui::Label* countdown_;
  kit::Bar* growth_;
  ui::Node* information_;
  ui::Label* infoTitle_;
  ui::Label* infoDescription_;
  ui::Node* upgrade_;
  CostRow* upgradeCost_;
  ui::Button* upgradeButton_;
  ui::Label* workersHint_;
  JobCardList* workers_;
};

}  // namespace camp
