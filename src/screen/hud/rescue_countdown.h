// The countdown of a rescue: the refuelling of the plane or the wait for the chopper, a label
// over a bar that fills as the turns go by.
#pragma once

struct GameManager;

namespace kit {
class Bar;
}
namespace ui {
class Column;
class Label;
class Node;
}  // namespace ui

class RescueCountdown {
 public:
  RescueCountdown(const GameManager& game, ui::Node& parent);
  void Refresh();

 private:
  const GameManager& game_;
  ui::Column* box_;
  ui::Label* label_;
  kit::Bar* bar_;
};
