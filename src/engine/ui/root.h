// Owns an interface tree, lays it out for the canvas, draws it and turns input into the
// tree's events: hover, press, click, drag and drop, scrolling, text editing and tooltips.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace ui {

class TextField;

class Root {
 public:
  explicit Root(TextMeasurer& measurer);
  ~Root();
  Root(const Root&) = delete;
  Root& operator=(const Root&) = delete;

  Node& Top() { return *main_; }
  // What follows the pointer while dragging, centred on it.
  Node& DragLayer() { return *drag_; }
  Node* Find(std::string_view path);
  template <class T>
  T* FindAs(std::string_view path) {
    return dynamic_cast<T*>(Find(path));
  }
  TextMeasurer& Measurer() { return measurer_; }

  void SetCanvasSize(Size size);
  Size CanvasSize() const { return canvas_; }
  void Layout();  // only does work when something changed
  void Draw(Painter& painter);
  void Update(float seconds);  // tooltips wait a moment before they show
  // Prepares, within the time given, what the hidden nodes kept ready (Node::SetKeptReady) will
  // need drawn: each in turn is laid out as if it were shown and drawn to the painter while it
  // prepares (Painter::BeginPreparing), which makes its pictures and texts and draws nothing.
  // Called after Draw, on every frame: once all of them were found ready it rests a while, and
  // only goes round again to keep what it made from being let go as unused.
  void PrepareHidden(Painter& painter, double budgetSeconds);

  // Each returns true when the interface took the event, so the map must not have it.
  bool HandlePointer(const engine::PointerEvent& event);
  bool HandleKey(const engine::KeyEvent& event);
  bool HandleText(const engine::TextInputEvent& event);

  // Lets go of a press or drag as if it never happened (the window lost the pointer); a drag
  // ends on its source without a drop.
  void CancelPress();

  bool IsPointerOverInterface() const;
  // A press or a drag began on a widget and has not ended: the map must not pan.
  bool IsPointerCaptured() const { return pressed_; }
  bool IsDragging() const { return dragging_ && !scrolling_; }
  Node* Hovered() const { return hit_; }  // the node under the pointer that takes hits
  Node* TooltipOwner() const { return tooltipShown_ ? tooltipOwner_ : nullptr; }
  // Takes the shown tooltip away; resting on a node again brings it back.
  void HideTooltip();
  const Node& TooltipLayer() const { return *tooltip_; }
  // Nodes that a tooltip stays off where the canvas leaves it room: what must always be read.
  void SetTooltipKeepClear(std::vector<const Node*> nodes) { keepClear_ = std::move(nodes); }

  void Focus(TextField& field);
  void ClearFocus();
  TextField* Focused() const { return focus_; }
  bool WantsTextInput() const { return focus_ != nullptr; }

  static constexpr float kDragThreshold = 8, kTouchDragThreshold = 16;
  static constexpr float kTooltipDelay = 0.35f;

 private:
  friend class Node;
  void Invalidate() { dirty_ = true; }
  // A subtree leaves the screen: hover, press, drag, focus and tooltip let go of it.
  void Withdraw(Node& subtree);
  void Discard(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
  void CollectGarbage();
  Node* HitTest(Vec2 point);
  void UpdateHover(Vec2 point);
  void ShowTooltip();
  void PlaceLayers();
  void PointerDown(const engine::PointerEvent& event);
  void PointerMove(const engine::PointerEvent& event);
  void PointerUp(const engine::PointerEvent& event);
  void EndDrag(Vec2 point);
  void ResetPress();
  // Lays the node out as if it and its hidden ancestors were shown, and draws it to the painter.
  void PrepareOne(Node& node, Painter& painter);

  TextMeasurer& measurer_;
  std::vector<const Node*> keepClear_;
  std::unique_ptr<Node> main_, drag_, tooltip_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  Size canvas_{1920, 1080};
  bool dirty_ = true, tearingDown_ = false;

  Vec2 pointer_{};
  bool pointerKnown_ = false;
  std::vector<Node*> hoverChain_;  // the node hit first, then its parents
  Node* hit_ = nullptr;
  bool pressed_ = false, dragging_ = false, scrolling_ = false, pressTouch_ = false;
  PointerButton pressButton_ = PointerButton::Primary;
  Vec2 downAt_{}, lastDrag_{};
  Node* pressTarget_ = nullptr;   // the node hit by the press
  Node* pressHandler_ = nullptr;  // the one that takes its press and click
  Node* dragSource_ = nullptr;
  TextField* focus_ = nullptr;
  Node* tooltipOwner_ = nullptr;
  bool tooltipShown_ = false;
  float tooltipWait_ = 0;
  std::size_t prepareNext_ = 0;  // the kept-ready node prepared next, by its place among them
  std::size_t readyInARow_ = 0;  // found ready with nothing made, one after the other
  int restFrames_ = 0;           // before they are gone round again
};

}  // namespace ui
