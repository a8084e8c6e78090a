// The location panel: the place's name and its areas, each with its picture, how far it is
// explored, the kinds of loot it gives and who of the group explores it; the airport's runway
// while the plane waits. Pressing an area chooses it for the next survivor clicked.
#pragma once

#include <array>
#include <memory>

#include "screen/kit/game_ref.h"

struct GameManager;

namespace ui {
class Column;
class Image;
class Label;
class Node;
class Row;
}  // namespace ui
namespace kit {
class Window;
}
namespace tooltips {
class LargeTooltip;
class TooltipScript;
}  // namespace tooltips

namespace camp {

class JobCardList;

class LocationPanel {
 public:
  LocationPanel(GameManager& game, ui::Node& parent);
  ~LocationPanel();
  LocationPanel(const LocationPanel&) = delete;
  LocationPanel& operator=(const LocationPanel&) = delete;
  void Refresh() const;
  // Closed, it stands hidden, its window kept ready for the opening.
  void SetShown(bool shown) const;

 private:
  struct Tile {
    ui::Column* box;
    ui::Image* picture;
    ui::Label* name;
    ui::Label* explored;
    ui::Row* loot;
    JobCardList* cards;
  };
  kit::GameRef game_;
  ui::Node& parent_;
  std::unique_ptr<tooltips::TooltipScript> tips_;
  std::unique_ptr<tooltips::LargeTooltip> help_;
  kit::Window* window_;
  std::array<Tile, 5> tiles_{};   // the four areas, then the runway
  ui::Image* quest_;              // a quest event waits here; a press opens it
  mutable int questNumber_ = -1;  // the quest shown, which its icon's press opens
};

}  // namespace camp
