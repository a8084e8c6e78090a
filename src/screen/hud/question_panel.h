// The yes-or-no question in the middle of the screen, over the map, while the interface state
// says one is open.
#pragma once

#include "engine/ui/node.h"
#include "screen/kit/game_ref.h"

struct GameManager;
namespace kit {
class Window;
}
namespace ui {
class Label;
}

class QuestionPanel final : public ui::Node {
 public:
  QuestionPanel(GameManager& game);
  void Refresh() const;

 private:
  kit::GameRef game_;
  kit::Window* window_;
  ui::Label* question_;
  ui::Node* yes_;
  ui::Node* no_;
  ui::Node* const self_ = this;  // the panel's own widget, which its redraw lays out
};
