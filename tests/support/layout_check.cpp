/*
 * Lays an interface out, then walks its node tree depth first and gathers a fault for each rule on
 * size, place or text that a node breaks. FindLayoutFaults runs one Checker from the top node;
 * Visit passes a label that has text to CheckLabel and compares a node's child labels before it
 * descends. FindOverlaps does not walk the tree but compares the boxes of named nodes pair by
 * pair. Both lay the root out first, because the checks read the bounds that layout sets.
 */
#include "support/layout_check.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_view.h"

namespace ui {
namespace {

constexpr float kSlack = 0.5f;
constexpr float kFinger = 48;

// The slack keeps touching edges from counting: with a from x 0 to 10, a b that starts at 9.5 is
// clear of it (10 < 10 fails), while one that starts at 9 overlaps.
bool Overlap(Rect a, Rect b) {
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
         b.y + kSlack < a.y + a.h;
}

bool Inside(Rect inner, Rect outer) {
  return inner.x + kSlack >= outer.x && inner.y + kSlack >= outer.y &&
         inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// Climbs to the nearest node with a name, so a nameless label is reported under the path of what
// holds it.
std::string Where(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (!at->Name().empty()) return at->Path();
  }
  return "(top)";
}

class Checker {
 public:
  Checker(TextMeasurer& measurer, Size canvas) : measurer_(measurer), canvas_(canvas) {}

  void Visit(const Node& node, bool scrolled) {
    // A hidden node ends the walk here, so its children are not judged either.
    if (!node.IsVisible()) return;
    const Rect box = node.Bounds();
    const Size wanted = node.Measured();
    // The layers are the canvas; what overflows them shows on their children.
    const bool layer = node.Parent() == nullptr;
    if (!layer && (box.w + kSlack < wanted.w || box.h + kSlack < wanted.h)) {
      Fault(node, "squeezed below the size it needs");
    }
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->Runs().empty()) {
      CheckLabel(*label, scrolled);
    }
    if (node.Clickable() && (box.w + kSlack < kFinger || box.h + kSlack < kFinger))
      Fault(node, "smaller than a finger");
    if (!scrolled && node.Clickable() && !Inside(box, {0, 0, canvas_.w, canvas_.h}))
      Fault(node, "off the canvas");
    // Takes effect from the children down: the scroll view itself must still lie on the canvas,
    // while what is under it, at any depth, may be scrolled out of sight.
    const bool scrolls = dynamic_cast<const ScrollView*>(&node) != nullptr;
    CheckSiblingLabels(node);
    for (const auto& child : node.Children()) Visit(*child, scrolled || scrolls);
  }

  std::vector<LayoutFault> faults;

 private:
  void Fault(const Node& node, std::string what) { faults.push_back({Where(node), std::move(what)}); }

  void CheckLabel(const Label& label, bool scrolled) {
    const Rect box = label.Bounds();
    if (!scrolled && !Inside(box, {0, 0, canvas_.w, canvas_.h})) Fault(label, "text off the canvas");
    // Stops short of the parentless layer, and only the nearest ancestor with a fill is judged.
    for (const Node* at = label.Parent(); at && at->Parent(); at = at->Parent()) {
      // A line scrolled out of its view is hidden there, not spilling out of the box around it.
      if (dynamic_cast<const ScrollView*>(at)) break;
      if (!at->GetSkin().normal.fill) continue;
      if (!Inside(box, at->Bounds())) Fault(label, "text outside its box");
      break;
    }
    const Rect content = label.ContentBounds();
    engine::TextStyle style = label.Style();
    // Wrapping gets the same slack as the test below, so a line that just fits is not broken in
    // two by rounding.
    style.wrapWidth = label.Wraps() ? content.w + kSlack : 0;
    const engine::TextExtent extent = measurer_.Measure(label.Runs(), style);
    if (extent.width > content.w + kSlack || extent.height > content.h + kSlack) Fault(label, "text cut off");
  }

  void CheckSiblingLabels(const Node& parent) {
    std::vector<const Label*> labels;
    for (const auto& child : parent.Children()) {
      const auto* label = dynamic_cast<const Label*>(child.get());
      if (label && label->IsVisible() && !label->Runs().empty()) labels.push_back(label);
    }
    // Starting j after i takes each pair once and puts the fault on the later child.
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        if (Overlap(labels[i]->Bounds(), labels[j]->Bounds()))
          Fault(*labels[j], "text over " + Where(*labels[i]));
      }
    }
  }

  TextMeasurer& measurer_;
  Size canvas_;
};

}  // namespace

std::vector<LayoutFault> FindLayoutFaults(Root& root) {
  root.Layout();
  Checker checker(root.Measurer(), root.CanvasSize());
  checker.Visit(root.Top(), false);
  // A member of a local is not moved implicitly, so without std::move the list would be copied.
  return std::move(checker.faults);
}

std::vector<LayoutFault> FindOverlaps(Root& root, const std::vector<std::string>& first,
                                      const std::vector<std::string>& second) {
  root.Layout();
  const auto shown = [&root](const std::string& path) -> const Node* {
    const Node* node = root.Find(path);
    // Overlap alone would count a box of no size that lies well inside another.
    return node && node->IsShown() && node->Bounds().w > 0 && node->Bounds().h > 0 ? node : nullptr;
  };
  std::vector<LayoutFault> faults;
  for (const std::string& a : first) {
    const Node* over = shown(a);
    if (!over) continue;
    for (const std::string& b : second) {
      const Node* under = shown(b);
      // A path in both lists is not held against itself, but two such paths are reported once in
      // each direction.
      if (under && under != over && Overlap(over->Bounds(), under->Bounds()))
        faults.push_back({over->Path(), "lies on " + under->Path()});
    }
  }
  return faults;
}

}  // namespace ui
