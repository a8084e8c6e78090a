// The camp manager, the location panel and the two farm panels on the game screen: each is
// refreshed after every frame while the interface state has it open. The farm panels are made
// when they open and taken down when they close; the camp manager and the location panel stand
// hidden while closed, and are made afresh after each closing.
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
  bool campOpened_ = false, locationOpened_ = false;  // shown since they were built
  std::unique_ptr<FarmPurchasePanel> farmPurchase_;
  std::unique_ptr<FarmPanel> farm_;
};

}  // namespace camp
