// The camp manager and the location panel on the game screen: each is made when the interface
// state opens it, refreshed after every frame while open, and taken down when it closes.
#pragma once

#include <memory>

struct GameManager;

namespace ui {
class Node;
}

namespace camp {

class CampManagerPanel;
class LocationPanel;

class PlacePanels {
 public:
  PlacePanels(GameManager& game, ui::Node& parent);
  ~PlacePanels();
  void Update();

 private:
  GameManager& game_;
  ui::Node& parent_;
  std::unique_ptr<CampManagerPanel> camp_;
  std::unique_ptr<LocationPanel> location_;
};

}  // namespace camp
