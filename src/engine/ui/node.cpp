/*
 * Implements the widget tree: ownership and lookup by name, state, layout, drawing and hit
 * testing. Layout runs Measure and then Arrange from parent to child, since placing children uses
 * the sizes that measuring stored. Setters that affect layout call Invalidate, which walks up to
 * the top node to reach the Root; in a tree without a Root it does nothing. Drawing and hit
 * testing then read the bounds that Arrange set, in opposite child orders, so the node drawn last
 * is hit first.
 */
#include "engine/ui/node.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/root.h"

namespace ui {
namespace {

// The small tolerance keeps rounding noise from costing a whole step: 48.0001 stays 48, while 49
// becomes 56.
float SnapUp(float v) { return std::ceil(v / 8.0f - 1e-4f) * 8.0f; }

}  // namespace

const BoxStyle& Skin::For(Look look) const {
  switch (look) {
    case Look::Hover: return hover;
    case Look::Pressed: return pressed;
    case Look::Disabled: return disabled;
    case Look::Normal: break;
  }
  return normal;
}

Node::~Node() = default;

void Node::Adopt(std::unique_ptr<Node> child, std::string_view name) {
  child->name_ = std::string(name);
  child->parent_ = this;
  children_.push_back(std::move(child));
  Invalidate();
}

void Node::Remove(Node& child) {
  const auto it =
      std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
  if (it == children_.end()) return;
  // Fetched while the child is still attached, and kept for Discard after it has left the tree.
  Root* root = GetRoot();
  if (root) root->Withdraw(child);
  // Withdrawing may run handlers that change the children, so look again.
  const auto at =
      std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
  if (at == children_.end()) return;
  std::unique_ptr<Node> owned = std::move(*at);
  children_.erase(at);
  owned->parent_ = nullptr;
  Invalidate();
  // The root takes over ownership, so a handler still running on the child does not lose its node.
  // Without a root, the child is destroyed when this method returns.
  if (root) root->Discard(std::move(owned));
}

// Asks for the last child anew each round instead of iterating, because Remove may run handlers
// that change the list.
void Node::Clear() {
  while (!children_.empty()) Remove(*children_.back());
}

// Direct children win over deeper ones, and the search goes down only through unnamed nodes. A
// named child hides its descendants: "slot3" inside "inventory" is not found by "slot3" alone from
// above.
Node* Node::FindNamed(std::string_view name) {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  for (auto& child : children_) {
    if (child->name_.empty()) {
      if (Node* found = child->FindNamed(name)) return found;
    }
  }
  return nullptr;
}

// Takes one name per round: "inventory/slot3" finds "inventory" here, then "slot3" from there. An
// empty path returns this node, and a name that is not found ends the loop with null.
Node* Node::Find(std::string_view path) {
  Node* at = this;
  while (at && !path.empty()) {
    const auto slash = path.find('/');
    at = at->FindNamed(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* at = parent_; at; at = at->parent_) {
    // NOLINTNEXTLINE(performance-inefficient-string-concatenation): a short path, built once
    if (!at->name_.empty()) path = at->name_ + "/" + path;
  }
  return path;
}

// Only top nodes carry root_, so the walk must reach the end of the parent chain; a detached tree
// yields null.
Root* Node::GetRoot() const {
  const Node* at = this;
  while (at->parent_) at = at->parent_;
  return at->root_;
}

bool Node::IsWithin(const Node& ancestor) const {
  for (const Node* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

void Node::SetVisible(bool visible) {
  if (visible_ == visible) return;
  if (!visible) {
    // Withdrawn before visible_ changes, so handlers run by it still see the node as visible.
    if (Root* root = GetRoot()) root->Withdraw(*this);
  }
  visible_ = visible;
  Invalidate();
}

bool Node::IsShown() const {
  for (const Node* at = this; at; at = at->parent_) {
    if (!at->visible_) return false;
  }
  return true;
}

// Needs no new layout: the look is worked out from the parent chain at each Draw.
void Node::SetEnabled(bool enabled) { enabled_ = enabled; }

bool Node::IsEnabled() const {
  for (const Node* at = this; at; at = at->parent_) {
    if (!at->enabled_) return false;
  }
  return true;
}

Look Node::CurrentLook() const {
  if (!IsEnabled()) return Look::Disabled;
  // A press shows only while the pointer is over the node; once it slides off, the look returns to
  // normal though pressed_ may still be set.
  if (pressed_ && hovered_) return Look::Pressed;
  if (hovered_) return Look::Hover;
  return Look::Normal;
}

Node& Node::SetMinSize(Size size) {
  min_ = size;
  Invalidate();
  return *this;
}
Node& Node::SetPadding(Insets padding) {
  padding_ = padding;
  Invalidate();
  return *this;
}
Node& Node::SetMaxWidth(float width) {
  maxWidth_ = width;
  Invalidate();
  return *this;
}
Node& Node::SetGrow(float grow) {
  grow_ = grow;
  Invalidate();
  return *this;
}
Node& Node::SetCross(Cross cross) {
  cross_ = cross;
  Invalidate();
  return *this;
}
Node& Node::SetAnchor(Anchor anchor, Vec2 offset) {
  if (anchor_ == anchor && anchorOffset_ == offset) return *this;  // laid out where it was
  anchor_ = anchor;
  anchorOffset_ = offset;
  Invalidate();
  return *this;
}
Node& Node::SetGridSnap(bool snap) {
  snap_ = snap;
  Invalidate();
  return *this;
}
Node& Node::SetSkin(const Skin& skin) {
  skin_ = skin;
  return *this;
}
Node& Node::SetBlocksPointer(bool blocks) {
  blocks_ = blocks;
  return *this;
}
Node& Node::SetTooltip(std::function<void(Node&)> build) {
  tooltip_ = std::move(build);
  return *this;
}

void Node::Invalidate() {
  if (Root* root = GetRoot()) root->Invalidate();
}

Rect Node::ContentBounds() const {
  return {bounds_.x + padding_.left, bounds_.y + padding_.top,
          std::max(0.0f, bounds_.w - padding_.left - padding_.right),
          std::max(0.0f, bounds_.h - padding_.top - padding_.bottom)};
}

// A node with none of these lets the pointer through to what lies behind it. Only the normal
// look's fill counts, so a hit does not depend on the current look.
bool Node::TakesHits() const {
  return blocks_ || skin_.normal.fill || Clickable() || Draggable() || onDrop || onEnter || onLeave ||
         tooltip_;
}

Size Node::Measure(TextMeasurer& measurer, float availableWidth) {
  if (!visible_) return measured_ = {};
  const float horizontal = padding_.left + padding_.right;
  // The maximum width includes the padding and limits what the content is offered, not the result.
  // With 300 available, a maximum of 200 and padding 4 all round, the content gets 192; if it
  // wants 100 x 20, the node is 108 x 28, or 112 x 32 when snapped.
  const float inner = std::max(0.0f, std::min(availableWidth, maxWidth_) - horizontal);
  const Size content = MeasureContent(measurer, inner);
  Size size{std::max(min_.w, content.w + horizontal),
            std::max(min_.h, content.h + padding_.top + padding_.bottom)};
  if (snap_) size = {SnapUp(size.w), SnapUp(size.h)};
  return measured_ = size;
}

Size Node::MeasureAsShown(TextMeasurer& measurer, float availableWidth) {
  if (visible_) return Measure(measurer, availableWidth);
  // Measure gives zero for a hidden node, so it is shown for the length of the call. Setting the
  // flag directly avoids the withdrawal and new layout that SetVisible would cause, and measured_
  // goes back to zero as for any hidden node.
  visible_ = true;
  const Size size = Measure(measurer, availableWidth);
  visible_ = false;
  measured_ = {};
  return size;
}

void Node::Arrange(TextMeasurer& measurer, Rect where) {
  bounds_ = where;
  if (visible_) ArrangeContent(measurer, ContentBounds());
}

Size Node::MeasureContent(TextMeasurer& measurer, float availableWidth) {
  Size size{};
  for (auto& child : children_) {
    if (!child->visible_) continue;
    const Size s = child->Measure(measurer, availableWidth);
    if (child->anchor_ == Anchor::Fill) {
      size = {std::max(size.w, s.w), std::max(size.h, s.h)};
    } else {
      // The offset counts by its size whatever its sign, so a child 100 wide moved by -10 from the
      // right edge asks for 110.
      size = {std::max(size.w, s.w + std::abs(child->anchorOffset_.x)),
              std::max(size.h, s.h + std::abs(child->anchorOffset_.y))};
    }
  }
  return size;
}

void Node::ArrangeContent(TextMeasurer& measurer, Rect content) {
  for (auto& child : children_) {
    if (!child->visible_) continue;
    if (child->anchor_ == Anchor::Fill) {
      child->Arrange(measurer, content);
      continue;
    }
    const Size s = child->measured_;
    // Relies on the order of Anchor, three to a row: Right is 5, so column 2 and row 1. Fill lies
    // outside that grid and has to be handled first.
    const int column = static_cast<int>(child->anchor_) % 3;  // left, middle, right
    const int row = static_cast<int>(child->anchor_) / 3;     // top, middle, bottom
    const float x = column == 0   ? content.x
                    : column == 1 ? content.x + (content.w - s.w) / 2
                                  : content.x + content.w - s.w;
    const float y = row == 0   ? content.y
                    : row == 1 ? content.y + (content.h - s.h) / 2
                               : content.y + content.h - s.h;
    child->Arrange(measurer, {x + child->anchorOffset_.x, y + child->anchorOffset_.y, s.w, s.h});
  }
}

void Node::Draw(Painter& painter) {
  if (!visible_) return;
  const BoxStyle& box = skin_.For(CurrentLook());
  if (box.fill) painter.FillRect(bounds_, *box.fill, box.radius);
  if (box.border && box.borderWidth > 0)
    painter.StrokeRect(bounds_, *box.border, box.borderWidth, box.radius);
  // Content goes over the node's own box and children over both, later children on top of earlier
  // ones.
  DrawContent(painter);
  DrawChildren(painter);
}

void Node::DrawChildren(Painter& painter) {
  for (auto& child : children_) child->Draw(painter);
}

Node* Node::HitTest(Vec2 point) {
  // A point outside the bounds ends the search here, so a child that overhangs its parent is not
  // hit on the overhanging part.
  if (!visible_ || !bounds_.Contains(point)) return nullptr;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if (Node* hit = (*it)->HitTest(point)) return hit;
  }
  // Reached only when no child took the hit, which makes the deepest taker win.
  return TakesHits() ? this : nullptr;
}

}  // namespace ui
