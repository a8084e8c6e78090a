// The notification icons as the player sees them: round icons in a narrow block under the top
// right corner, which grows by rows when many are raised in one turn. Resting the pointer on one shows its
// text; the primary button takes the map to what it is about and dismisses it, any other button only
// dismisses it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/hex/hex_point.h"
#include "screen/kit/game_ref.h"

struct GameManager;
struct Notification;

namespace ui {
class Grid;
class Image;
class Node;
}  // namespace ui

class NotificationBar {
 public:
  static constexpr int kIconsPerRow = 3;
  static constexpr float kIconSide = 56;

  // `moveCamera` centres the map on a cell.
  NotificationBar(GameManager& game, ui::Node& parent, std::function<void(engine::HexPoint)> moveCamera);

  void Refresh() const;

 private:
  struct Icon {
    ui::Node* button;
    ui::Image* picture;
    ui::Image* portrait;
    ui::Image* warning;
    ui::Node* highlight;
  };
  void AddIcon();
  void Press(std::size_t index, bool primary);
  std::string PictureOf(const Notification& notification) const;

  kit::GameRef game_;
  std::function<void(engine::HexPoint)> moveCamera_;
  ui::Grid* row_;
  std::vector<Icon> icons_;
  std::function<void()> addIcon_;  // what the redraw makes another icon with
};
