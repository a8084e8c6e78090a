// The text of the tooltip that a resting pointer brings up over a node of a bare interface root.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/root.h"

namespace test {

// Rests the pointer on the node and reads the tooltip's text plainly, then moves the pointer off;
// "(no node)" when the path finds nothing, "(none)" when no tooltip shows.
inline std::string RestedTooltipText(ui::Root& root, const std::string& path) {
  const ui::Node* node = root.Find(path);
  if (!node) return "(no node)";
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = node->Bounds().Center()});
  root.Update(1);
  root.Layout();
  std::string text = "(none)";
  if (!root.TooltipLayer().Children().empty()) {
    if (auto* label = root.TooltipLayer().Children().front()->FindAs<ui::Label>("text")) text = label->Text();
  }
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = {1, 1}});
  root.Update(1);
  return text;
}

}  // namespace test
