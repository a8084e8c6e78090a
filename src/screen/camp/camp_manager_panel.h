// The camp manager: the camp's name, stores, defence and head count, a tile for each of the
// seventeen buildings, and the open building beside them.
#pragma once

#include <array>
#include <memory>

#include "model/building.h"
#include "screen/kit/game_ref.h"

struct GameManager;

namespace ui {
class Label;
class Node;
class TextField;
class Button;
}  // namespace ui
namespace kit {
class Window;
}
namespace tooltips {
class TooltipScript;
}

namespace camp {

class BuildingPanel;
class BuildingTile;
class StorageTab;

class CampManagerPanel {
 public:
  CampManagerPanel(GameManager& game, ui::Node& parent);
  ~CampManagerPanel();
  CampManagerPanel(const CampManagerPanel&) = delete;
  CampManagerPanel& operator=(const CampManagerPanel&) = delete;
  void Refresh() const;
  // Closed, it stands hidden, its window kept ready for the opening.
  void SetShown(bool shown) const;

 private:
  kit::GameRef game_;
  ui::Node& parent_;
  std::unique_ptr<tooltips::TooltipScript> tips_;
  kit::Window* window_;
  ui::TextField* name_;
  ui::Button* packUp_;
  std::array<ui::Label*, 6> stores_{};
  ui::Label* defence_;
  ui::Label* headCount_;
  ui::Button* buildingsTab_;
  ui::Button* storageTab_;
  ui::Node* buildings_;
  ui::Node* open_;
  StorageTab* storage_;
  std::array<BuildingTile*, kBuildingCount> tiles_{};
  ui::Label* pickHint_;
  BuildingPanel* building_;
};

}  // namespace camp
