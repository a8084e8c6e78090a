// What the tutorial lays over the screen around its box: the cover that keeps the map and the
// panels from the pointer, the covers over the group panel's buttons, and the highlights, with
// bobbing arrows, that show what a box talks about. It finds the widgets it covers by their
// paths, so it follows them wherever the layout puts them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/node.h"
#include "screen/kit/view_effects.h"

struct GameManager;

namespace tutorial {

class TutorialCovers final : public ui::Node {
 public:
  // `interface` is the tree that holds the widgets covered and pointed at.
  TutorialCovers(const GameManager& game, ui::Node& interface);

  Node* HitTest(ui::Vec2 point) override;

  // The rectangles on the canvas that take the pointer now, and those that are highlighted.
  std::vector<ui::Rect> ButtonCovers();
  std::vector<ui::Rect> Highlights();
  // The highlights of what a box points at, each of which has its arrow.
  std::vector<ui::Rect> Pointed();

 protected:
  void DrawContent(ui::Painter& painter) override;

 private:
  bool IsBlockShown() const;
  // The shown widgets at these paths, each as its rectangle.
  std::vector<ui::Rect> Shown(const std::vector<std::string_view>& paths);
  // The shown buttons of the group panel's action column.
  std::vector<ui::Rect> ActionButtons(bool butInventory);

  const GameManager& game_;
  ui::Node& interface_;
  kit::ShownTimer arrowsShown_;  // the green arrows bob over the highlights while they show
};

}  // namespace tutorial
