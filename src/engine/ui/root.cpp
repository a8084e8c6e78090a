#include "engine/ui/root.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/ui/text_field.h"

namespace ui {
namespace {

// A tooltip wraps at this width, and stands off the pointer so that the pointer hides none of it.
constexpr float kTooltipWidest = 480;
constexpr Vec2 kTooltipBelowPointer{16, 24};
constexpr float kTooltipAbovePointer = 8;

std::unique_ptr<Node> MakeLayer() {
  auto layer = std::make_unique<Node>();
  layer->SetAnchor(Anchor::Fill);
  return layer;
}

template <class Test>
Node* Nearest(Node* from, Test test) {
  for (Node* at = from; at; at = at->Parent()) {
    if (test(*at)) return at;
  }
  return nullptr;
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Root::Root(TextMeasurer& measurer)
    : measurer_(measurer), main_(MakeLayer()), drag_(MakeLayer()), tooltip_(MakeLayer()) {
  for (Node* layer : {main_.get(), drag_.get(), tooltip_.get()}) layer->root_ = this;
}

Root::~Root() {
  tearingDown_ = true;  // no handler runs for a tree that is going away
  for (Node* layer : {main_.get(), drag_.get(), tooltip_.get()}) layer->root_ = nullptr;
}

Node* Root::Find(std::string_view path) { return main_->Find(path); }

void Root::SetCanvasSize(Size size) {
  if (size == canvas_) return;
  canvas_ = size;
  dirty_ = true;
}

void Root::Layout() {
  CollectGarbage();
  if (!dirty_) return;
  dirty_ = false;
  const Rect canvas{0, 0, canvas_.w, canvas_.h};
  main_->Measure(measurer_, canvas_.w);
  main_->Arrange(measurer_, canvas);
  PlaceLayers();
  // Things may have moved under a pointer that stands still.
  if (pointerKnown_ && !dragging_) UpdateHover(pointer_);
}

void Root::PlaceLayers() {
  const Rect canvas{0, 0, canvas_.w, canvas_.h};
  const auto onCanvas = [&](Size s, Vec2 at) {
    at.x = std::max(0.0f, std::min(at.x, canvas_.w - s.w));
    at.y = std::max(0.0f, std::min(at.y, canvas_.h - s.h));
    return Rect{at.x, at.y, s.w, s.h};
  };
  const auto keepsClear = [&](const Rect& r) {
    return std::none_of(keepClear_.begin(), keepClear_.end(),
                        [&r](const Node* n) { return n->IsShown() && n->Bounds().Overlaps(r); });
  };
  drag_->Measure(measurer_, canvas_.w);
  drag_->Arrange(measurer_, canvas);
  for (auto& child : drag_->Children()) {
    const Size s = child->Measured();
    child->Arrange(measurer_, {pointer_.x - s.w / 2, pointer_.y - s.h / 2, s.w, s.h});
  }
  tooltip_->Measure(measurer_, std::min(canvas_.w, kTooltipWidest));
  tooltip_->Arrange(measurer_, canvas);
  for (auto& child : tooltip_->Children()) {
    // Below and right of the pointer; above it, or further left, where that leaves the canvas;
    // left of the pointer where the right side would lie on what must stay readable.
    const Size s = child->Measured();
    Vec2 at{pointer_.x + kTooltipBelowPointer.x, pointer_.y + kTooltipBelowPointer.y};
    if (at.y + s.h > canvas_.h) at.y = pointer_.y - kTooltipAbovePointer - s.h;
    Rect placed = onCanvas(s, at);
    if (!keepsClear(placed)) {
      // Left of the pointer, or, where the pointer is next to them, left of what must be read.
      float leftOfReadable = pointer_.x;
      for (const Node* n : keepClear_) {
        if (n->IsShown())
          leftOfReadable = std::min(leftOfReadable, n->Bounds().x - kTooltipBelowPointer.x / 4);
      }
      for (const float x : {pointer_.x - kTooltipBelowPointer.x - s.w, leftOfReadable - s.w}) {
        const Rect left = onCanvas(s, {x, at.y});
        if (keepsClear(left)) {
          placed = left;
          break;
        }
      }
    }
    child->Arrange(measurer_, placed);
  }
}

void Root::Draw(Painter& painter) {
  Layout();
  main_->Draw(painter);
  drag_->Draw(painter);
  tooltip_->Draw(painter);
}

void Root::PrepareHidden(Painter& painter, double budgetSeconds) {
  // Rested this many frames after finding them all ready: well within the renderer's keeping of
  // what was not drawn lately, so nothing it made is let go and made again.
  constexpr int kRestFrames = 60;
  if (restFrames_ > 0) {
    --restFrames_;
    return;
  }
  std::vector<Node*> hidden;
  const auto collect = [&hidden](auto& self, Node& node) -> void {
    for (auto& child : node.children_) {
      if (child->keptReady_ && !child->IsShown()) hidden.push_back(child.get());
      self(self, *child);
    }
  };
  collect(collect, *main_);
  if (hidden.empty() || !painter.BeginPreparing(budgetSeconds)) return;
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t tried = 0; tried < hidden.size(); ++tried) {
    PrepareOne(*hidden[prepareNext_ % hidden.size()], painter);
    // One node a frame, unless it was ready already and there is time for the next.
    const Painter::Prepared prepared = painter.EndPreparing();
    if (prepared == Painter::Prepared::Unfinished) return;  // the same one goes on next frame
    prepareNext_ = (prepareNext_ + 1) % hidden.size();
    readyInARow_ = prepared == Painter::Prepared::Ready ? readyInARow_ + 1 : 0;
    if (readyInARow_ >= hidden.size()) {
      readyInARow_ = 0;
      restFrames_ = kRestFrames;
      return;
    }
    const double left =
        budgetSeconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (prepared == Painter::Prepared::Made || left <= 0 || !painter.BeginPreparing(left)) return;
  }
}

void Root::PrepareOne(Node& node, Painter& painter) {
  // Shown for the length of a layout and a drawing that reaches no pixel, then put back as it was,
  // laid out again before anything reads it. No handler runs and hover stays where it was.
  struct Hidden {
    Node* node;
    Size measured;
    Rect bounds;
  };
  std::vector<Hidden> hidden;
  for (Node* at = &node; at; at = at->parent_) {
    if (!at->visible_) {
      hidden.push_back({at, at->measured_, at->bounds_});
      at->visible_ = true;
    }
  }
  const Rect canvas{0, 0, canvas_.w, canvas_.h};
  main_->Measure(measurer_, canvas_.w);
  main_->Arrange(measurer_, canvas);
  node.Draw(painter);
  for (const Hidden& h : hidden) {
    h.node->visible_ = false;
    h.node->measured_ = h.measured;
    h.node->bounds_ = h.bounds;
  }
  main_->Measure(measurer_, canvas_.w);
  main_->Arrange(measurer_, canvas);
}

void Root::Update(float seconds) {
  Layout();
  if (tooltipOwner_ && !tooltipShown_ && !pressed_) {
    tooltipWait_ += seconds;
    const float delay = tooltipOwner_->TooltipDelay() >= 0 ? tooltipOwner_->TooltipDelay() : kTooltipDelay;
    if (tooltipWait_ >= delay) ShowTooltip();
  }
  if (dirty_) Layout();
}

void Root::CollectGarbage() {
  // Nodes removed during an event live until it is over, so that a handler may remove its own widget.
  while (!graveyard_.empty()) {
    auto dead = std::exchange(graveyard_, {});
    dead.clear();
  }
}

Node* Root::HitTest(Vec2 point) { return main_->HitTest(point); }

bool Root::IsPointerOverInterface() const {
  if (pressed_) return true;
  return pointerKnown_ && hit_;
}

void Root::UpdateHover(Vec2 point) {
  Node* hit = HitTest(point);
  hit_ = hit;
  std::vector<Node*> chain;
  for (Node* at = hit; at && at->Parent(); at = at->Parent()) chain.push_back(at);  // the layers never hover
  const auto inChain = [&](Node* node) { return std::find(chain.begin(), chain.end(), node) != chain.end(); };
  // Leaves first, innermost first; each handler may change the tree, so read the chain afresh.
  for (;;) {
    const auto it =
        std::find_if(hoverChain_.begin(), hoverChain_.end(), [&](Node* n) { return !inChain(n); });
    if (it == hoverChain_.end()) break;
    Node* left = *it;
    hoverChain_.erase(it);
    left->hovered_ = false;
    if (left->onLeave) left->onLeave();
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Node* entered = *it;
    if (entered->hovered_ || entered->GetRoot() != this) continue;
    entered->hovered_ = true;
    hoverChain_.insert(hoverChain_.begin(), entered);
    if (entered->onEnter) entered->onEnter();
  }
  // Keep the chain in order, hit node first, whatever the handlers did.
  std::vector<Node*> ordered;
  for (Node* node : chain) {
    if (std::find(hoverChain_.begin(), hoverChain_.end(), node) != hoverChain_.end()) ordered.push_back(node);
  }
  hoverChain_ = std::move(ordered);

  Node* owner = Nearest(hit_, [](Node& n) { return n.HasTooltip(); });
  if (owner != tooltipOwner_) {
    HideTooltip();
    tooltipOwner_ = owner;
  }
}

void Root::ShowTooltip() {
  tooltip_->Clear();
  tooltipShown_ = true;
  tooltipOwner_->BuildTooltip(*tooltip_);
  dirty_ = true;
}

void Root::HideTooltip() {
  tooltipWait_ = 0;
  if (tooltipShown_) {
    tooltipShown_ = false;
    tooltip_->Clear();
  }
  tooltipOwner_ = nullptr;
}

bool Root::HandlePointer(const engine::PointerEvent& event) {
  Layout();
  pointer_ = event.position;
  pointerKnown_ = true;
  bool taken = false;
  switch (event.kind) {
    case engine::PointerEvent::Kind::Move:
      taken = pressed_;
      PointerMove(event);
      taken = taken || hit_;
      break;
    case engine::PointerEvent::Kind::Down:
      PointerDown(event);
      taken = pressed_ || hit_;
      break;
    case engine::PointerEvent::Kind::Up:
      taken = pressed_ || hit_;
      PointerUp(event);
      break;
    case engine::PointerEvent::Kind::Wheel: {
      Node* hit = HitTest(event.position);
      for (Node* at = hit; at; at = at->Parent()) {
        if (at->Wheel(event.wheel)) break;
      }
      taken = hit != nullptr;
      break;
    }
  }
  if (dirty_) Layout();
  return taken;
}

void Root::CancelPress() {
  if (!pressed_) return;
  Node* source = dragging_ && !scrolling_ ? dragSource_ : nullptr;
  ResetPress();
  drag_->Clear();
  if (source && source->onDragEnd) source->onDragEnd(false);
}

void Root::PointerDown(const engine::PointerEvent& event) {
  // The same button down again: its release was lost (the window lost the pointer).
  if (pressed_ && event.button == pressButton_) CancelPress();
  UpdateHover(event.position);
  HideTooltip();
  Node* hit = HitTest(event.position);
  if (focus_ && !(hit && hit->IsWithin(*focus_))) focus_->EndEdit();
  if (pressed_ || !hit) return;
  pressed_ = true;
  pressTouch_ = event.touch;
  pressButton_ = event.button;
  downAt_ = lastDrag_ = event.position;
  pressTarget_ = hit;
  pressHandler_ = Nearest(hit, [](Node& n) { return n.Clickable(); });
  if (pressHandler_ && !pressHandler_->IsEnabled()) pressHandler_ = nullptr;
  if (!pressHandler_) return;
  pressHandler_->pressed_ = true;
  Node* handler = pressHandler_;
  handler->PointerDown(event.position, event.button);
  if (handler == pressHandler_ && handler->onPress) handler->onPress(event.button);
}

void Root::PointerMove(const engine::PointerEvent& event) {
  if (!pressed_) {
    UpdateHover(event.position);
    return;
  }
  if (dragging_) {
    if (scrolling_ && dragSource_) {
      dragSource_->DragScroll(event.position - lastDrag_);
    } else {
      dirty_ = true;  // the dragged picture follows the pointer
    }
    lastDrag_ = event.position;
    if (!scrolling_) UpdateHover(event.position);
    return;
  }
  if (pressHandler_ && pressHandler_->TracksPointer()) {
    pressHandler_->PointerMove(event.position);
    return;
  }
  const float threshold = pressTouch_ ? kTouchDragThreshold : kDragThreshold;
  if (pressTarget_ && pressButton_ == PointerButton::Primary &&
      Distance(event.position, downAt_) > threshold) {
    Node* source = Nearest(pressTarget_, [](Node& n) { return n.Draggable() && n.IsEnabled(); });
    if (source) {
      dragging_ = true;
      dragSource_ = source;
      scrolling_ = source->ScrollsByDrag();
      if (pressHandler_) pressHandler_->pressed_ = false;
      pressHandler_ = nullptr;  // no click after a drag
      HideTooltip();
      if (scrolling_) {
        source->DragScroll(event.position - lastDrag_);
      } else if (source->onDragBegin) {
        source->onDragBegin();
      }
      lastDrag_ = event.position;
      if (!scrolling_) UpdateHover(event.position);
      return;
    }
  }
  UpdateHover(event.position);
}

void Root::PointerUp(const engine::PointerEvent& event) {
  if (!pressed_) {
    UpdateHover(event.position);
    return;
  }
  if (event.button != pressButton_ && pressTarget_) return;  // another button went up
  if (dragging_) {
    EndDrag(event.position);
  } else if (Node* handler = pressHandler_) {
    handler->pressed_ = false;
    Node* hit = HitTest(event.position);
    if (hit && hit->IsWithin(*handler) && handler->IsEnabled()) handler->Clicked(event.button);
  }
  ResetPress();
  if (event.touch) {
    // A lifted finger hovers over nothing.
    UpdateHover({-kUnbounded, -kUnbounded});
    pointerKnown_ = false;
  } else {
    UpdateHover(event.position);
  }
}

void Root::EndDrag(Vec2 point) {
  Node* source = dragSource_;
  const bool scrolled = scrolling_;
  dragging_ = scrolling_ = false;
  dragSource_ = nullptr;
  if (scrolled || !source) return;
  drag_->Clear();
  Node* hit = HitTest(point);
  Node* target = Nearest(hit, [&](Node& n) {
    return n.onDrop && &n != source && n.IsEnabled() && (!n.acceptsDrop || n.acceptsDrop(*source));
  });
  if (target) target->onDrop(*source);
  if (source->GetRoot() == this && source->onDragEnd) source->onDragEnd(target != nullptr);
}

void Root::ResetPress() {
  if (pressHandler_) pressHandler_->pressed_ = false;
  pressed_ = dragging_ = scrolling_ = false;
  pressTarget_ = pressHandler_ = dragSource_ = nullptr;
}

bool Root::HandleKey(const engine::KeyEvent& event) {
  Layout();
  if (focus_) {
    const bool taken = focus_->Key(event);
    if (dirty_) Layout();
    return taken;
  }
  return false;
}

bool Root::HandleText(const engine::TextInputEvent& event) {
  if (!focus_) return false;
  focus_->Type(event.utf8);
  if (dirty_) Layout();
  return true;
}

void Root::Focus(TextField& field) {
  if (focus_ == &field) return;
  if (focus_) focus_->EndEdit();
  focus_ = &field;
  field.BeginEdit();
}

void Root::ClearFocus() {
  TextField* field = focus_;
  focus_ = nullptr;
  if (field) field->EndEdit();
}

void Root::Withdraw(Node& subtree) {
  if (tearingDown_) return;
  const auto inside = [&](const Node* node) { return node && node->IsWithin(subtree); };
  for (;;) {
    const auto it = std::find_if(hoverChain_.begin(), hoverChain_.end(), inside);
    if (it == hoverChain_.end()) break;
    Node* left = *it;
    hoverChain_.erase(it);
    left->hovered_ = false;
    if (left->onLeave) left->onLeave();
  }
  if (inside(hit_)) hit_ = nullptr;
  if (inside(tooltipOwner_)) HideTooltip();
  if (inside(focus_)) focus_->EndEdit();
  if (dragSource_ && inside(dragSource_)) CancelPress();
  if (inside(pressTarget_) || inside(pressHandler_)) {
    if (pressHandler_) pressHandler_->pressed_ = false;
    pressTarget_ = pressHandler_ = nullptr;  // the press stays captured until the pointer goes up
  }
}

}  // namespace ui
