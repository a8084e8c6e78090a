// The one-line tooltips of the heads-up buttons and bars, and the large help panel on exploring a
// place. Texts are written anew from the current language on every hover.
#pragma once

#include <string>

struct GameManager;

namespace ui {
class Label;
class Node;
}  // namespace ui

namespace tooltips {

class SmallTooltips {
 public:
  explicit SmallTooltips(const GameManager& game) : game_(game) {}

  // Hovering the node shows one-line text `number`; a number without a text shows the text last
  // shown, as the one tooltip box still holds it.
  void Bind(ui::Node& node, int number);
  const std::string& Shown() const { return shown_; }

 private:
  const GameManager& game_;
  std::string shown_;
};

// The large help panel, placed by its screen: a title and a body, shown while the node is hovered.
class LargeTooltip {
 public:
  LargeTooltip(const GameManager& game, ui::Node& parent);

  void Bind(ui::Node& node, int number);
  ui::Node& Panel() { return *panel_; }

 private:
  const GameManager& game_;
  ui::Node* panel_;
  ui::Label* title_;
  ui::Label* body_;
};

}  // namespace tooltips
