// The camp manager, the location panel and the two farm panels on the game screen: each is made
// when the interface state opens it, refreshed after every frame while open, and taken down when
// it closes.
#pragma once

#include <memory>

#include "screen/kit/game_ref.h"

struct GameManager;

namespace ui {
class Node;
}

namespace camp {

class CampManagerPanel;
class FarmPanel;
class FarmPurchasePanel;
class LocationPanel;

class PlacePanels {
 public:
  PlacePanels(GameManager& game, ui::Node& parent);
  ~PlacePanels();
  void Update();

 private:
  kit::GameRef game_;
  ui::Node& parent_;
  std::unique_ptr<CampManagerPanel> camp_;
  std::unique_ptr<LocationPanel> location_;
  std::unique_ptr<FarmPurchasePanel> farmPurchase_;
  std::unique_ptr<FarmPanel> farm_;
};

}  // namespace camp
