// A retained tree of named widgets: each node lays itself out in canvas units, draws itself
// through the Painter and answers the pointer events that its Root hands it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/input/events.h"

namespace ui {

using engine::Color;
using engine::Painter;
using engine::PointerButton;
using engine::Rect;
using engine::TextMeasurer;
using engine::Vec2;

class Root;

struct Size {
  float w = 0, h = 0;
  friend constexpr bool operator==(Size, Size) = default;
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  static constexpr Insets All(float v) { return {v, v, v, v}; }
  static constexpr Insets Symmetric(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
};

// Where a child of an anchored node sits; Fill takes the whole content area.
enum class Anchor : std::uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  Fill
};
// Where a child sits across a row or column.
enum class Cross : std::uint8_t { Start, Center, End, Stretch };
enum class Look : std::uint8_t { Normal, Hover, Pressed, Disabled };

struct BoxStyle {
  std::optional<Color> fill;
  std::optional<Color> border;
  float borderWidth = 0;
  float radius = 0;
};

// The box of a node in each of its looks.
struct Skin {
  BoxStyle normal, hover, pressed, disabled;
  static Skin Plain(const BoxStyle& box) { return {box, box, box, box}; }
  const BoxStyle& For(Look look) const;
};

// A width that nothing reaches: the node may be as wide as its content.
inline constexpr float kUnbounded = 1e9f;

class Node {
 public:
  Node() = default;
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Adds a child built from args; an empty name makes a node that paths look through.
  template <class T, class... Args>
  T& Add(std::string_view name, Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *child;
    Adopt(std::move(child), name);
    return added;
  }
  // Takes the child out of the tree. It ends its hover, press, drag and editing first, and is
  // destroyed once the event that removed it is over.
  void Remove(Node& child);
  void Clear();

  // "inventory/slot3": named nodes separated by '/', looking through unnamed ones.
  Node* Find(std::string_view path);
  template <class T>
  T* FindAs(std::string_view path) {
    return dynamic_cast<T*>(Find(path));
  }
  const std::string& Name() const { return name_; }
  std::string Path() const;
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Root* GetRoot() const;
  bool IsWithin(const Node& ancestor) const;

  void SetVisible(bool visible);
  bool IsVisible() const { return visible_; }
  bool IsShown() const;  // it and all its parents are visible
  void SetEnabled(bool enabled);
  bool IsEnabled() const;  // it and all its parents are enabled
  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return pressed_; }
  Look CurrentLook() const;

  Node& SetMinSize(Size size);
  Node& SetPadding(Insets padding);
  Node& SetMaxWidth(float width);  // wrapping text inside keeps to it
  Node& SetGrow(float grow);       // share of a row's or column's spare length
  Node& SetCross(Cross cross);     // overrides the parent's cross alignment for this child
  Node& SetAnchor(Anchor anchor, Vec2 offset = {});
  Node& SetGridSnap(bool snap);  // rounds its size up to the 8-unit grid
  Node& SetSkin(const Skin& skin);
  Node& SetBackground(const BoxStyle& box) { return SetSkin(Skin::Plain(box)); }
  Node& SetBlocksPointer(bool blocks);
  // Builds the tooltip's content into the tooltip layer when the pointer rests on it.
  Node& SetTooltip(std::function<void(Node& into)> build);
  // How long the pointer rests before the tooltip shows; below zero the interface's own wait.
  Node& SetTooltipDelay(float seconds) {
    tooltipDelay_ = seconds;
    return *this;
  }
  float TooltipDelay() const { return tooltipDelay_; }
  // While it is hidden, what it will need drawn is prepared on the frames before it shows (see
  // Root::PrepareHidden), so that its first frame costs no more than the next.
  Node& SetKeptReady(bool ready) {
    keptReady_ = ready;
    return *this;
  }
  bool IsKeptReady() const { return keptReady_; }

  const Skin& GetSkin() const { return skin_; }
  Size MinSize() const { return min_; }
  Insets Padding() const { return padding_; }
  float Grow() const { return grow_; }
  std::optional<Cross> CrossOverride() const { return cross_; }
  Anchor GetAnchor() const { return anchor_; }
  Vec2 AnchorOffset() const { return anchorOffset_; }
  Rect Bounds() const { return bounds_; }
  Rect ContentBounds() const;
  Size Measured() const { return measured_; }
  bool HasTooltip() const { return static_cast<bool>(tooltip_); }

  // Layout: Measure finds the size wanted within an available width, Arrange places it.
  Size Measure(TextMeasurer& measurer, float availableWidth);
  // The size it would want if it were shown, hidden or not.
  Size MeasureAsShown(TextMeasurer& measurer, float availableWidth);
  void Arrange(TextMeasurer& measurer, Rect where);
  void Draw(Painter& painter);
  // The deepest shown node under the point that takes hits, or none.
  virtual Node* HitTest(Vec2 point);

  // Handlers; each event goes to the nearest node, from the one hit upwards, that handles it.
  std::function<void()> onEnter, onLeave;
  std::function<void(PointerButton)> onPress, onClick;
  std::function<void()> onDragBegin;
  std::function<void(bool dropped)> onDragEnd;
  std::function<bool(Node& source)> acceptsDrop;  // none: every drop is taken
  std::function<void(Node& source)> onDrop;

  virtual bool TakesHits() const;
  virtual bool Clickable() const { return onClick || onPress; }
  virtual bool Draggable() const { return static_cast<bool>(onDragBegin); }
  // Moves while pressed are its own (a slider's thumb): never a drag, never a scroll.
  virtual bool TracksPointer() const { return false; }
  virtual bool ScrollsByDrag() const { return false; }
  virtual bool Wheel(float) { return false; }
  virtual void DragScroll(Vec2) {}
  virtual void PointerDown(Vec2, PointerButton) {}
  virtual void PointerMove(Vec2) {}
  virtual void Clicked(PointerButton button) {
    if (onClick) onClick(button);
  }
  void BuildTooltip(Node& into) { tooltip_(into); }

 protected:
  virtual Size MeasureContent(TextMeasurer& measurer, float availableWidth);
  virtual void ArrangeContent(TextMeasurer& measurer, Rect content);
  virtual void DrawContent(Painter&) {}
  virtual void DrawChildren(Painter& painter);
  // Tells the root that the layout must be done again.
  void Invalidate();

 private:
  friend class Root;
  void Adopt(std::unique_ptr<Node> child, std::string_view name);
  Node* FindNamed(std::string_view name);

  std::string name_;
  Node* parent_ = nullptr;
  Root* root_ = nullptr;  // set on the top nodes that a root owns
  std::vector<std::unique_ptr<Node>> children_;
  bool visible_ = true, enabled_ = true, hovered_ = false, pressed_ = false, blocks_ = false, snap_ = false;
  bool keptReady_ = false;
  Size min_{};
  Insets padding_{};
  float maxWidth_ = kUnbounded;
  float grow_ = 0;
  std::optional<Cross> cross_;
  Anchor anchor_ = Anchor::TopLeft;
  Vec2 anchorOffset_{};
  Skin skin_{};
  std::function<void(Node&)> tooltip_;
  float tooltipDelay_ = -1;
  Size measured_{};
  Rect bounds_{};
};

// A node whose children sit by their anchors; the plain Node already does this.
using Anchored = Node;
using Stack = Node;

}  // namespace ui
