// The small "Action to take" menu of a press on the camp with another of the player's groups in
// it: split or join with that group, move the selected group in at once, store items at the
// camp, select that group, or cancel.
#pragma once

#include "screen/kit/game_ref.h"

struct GameManager;
namespace kit {
class Button;
class Window;
}  // namespace kit
namespace ui {
class Node;
}

namespace group {

class CampActionMenuPanel {
 public:
  CampActionMenuPanel(GameManager& game, ui::Node& parent);
  void Refresh() const;

 private:
  kit::GameRef game_;
  kit::Window* window_;
  kit::Button* moveAndJoin_;
};

}  // namespace group
