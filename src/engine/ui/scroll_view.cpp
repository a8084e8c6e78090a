/*
 * Shows part of a column taller than itself by arranging that column shifted up by the scroll
 * offset. Wheel and drag both go through one clamped setter, which asks for a new layout. The
 * content and viewport heights that bound the offset are refreshed at each arrange.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace ui {

ScrollView::ScrollView(Size viewport) {
  content_ = &Add<Column>("");
  SetMinSize(viewport);
  SetBlocksPointer(true);
}

float ScrollView::MaxOffset() const { return std::max(0.0f, contentHeight_ - viewportHeight_); }

void ScrollView::SetOffset(float offset) {
  const float clamped = std::clamp(offset, 0.0f, MaxOffset());
  // Set before the early return, so the flag is right even when the offset stays the same.
  if (stick_) toEnd_ = clamped >= MaxOffset();  // scrolling back to the end sticks again
  if (clamped == offset_) return;
  offset_ = clamped;
  Invalidate();
}

void ScrollView::ScrollToEnd(bool stick) {
  toEnd_ = true;
  stick_ = stick;
  Invalidate();
}

bool ScrollView::Wheel(float amount) {
  if (MaxOffset() <= 0) return false;  // nothing to scroll: let a scroller further out have it
  SetOffset(offset_ - amount * kWheelStep);
  return true;
}

void ScrollView::DragScroll(Vec2 delta) { SetOffset(offset_ - delta.y); }

Size ScrollView::MeasureContent(TextMeasurer& measurer, float availableWidth) {
  const Size content = content_->Measure(measurer, availableWidth);
  return {content.w, 0};  // as tall as it is made, never as its content
}

void ScrollView::ArrangeContent(TextMeasurer& measurer, Rect content) {
  contentHeight_ = content_->Measured().h;
  viewportHeight_ = content.h;
  // With stick set and the flag left from the last layout, content growing from 500 to 560 in a
  // 240 viewport moves the offset from 260 to 320.
  if (toEnd_) offset_ = MaxOffset();
  toEnd_ = stick_ && offset_ >= MaxOffset();
  offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  content_->Arrange(measurer, {content.x, content.y - offset_, content.w, contentHeight_});
}

void ScrollView::DrawChildren(Painter& painter) {
  painter.PushClip(ContentBounds());
  Node::DrawChildren(painter);
  painter.PopClip();
}

Node* ScrollView::HitTest(Vec2 point) {
  if (!IsVisible() || !Bounds().Contains(point)) return nullptr;
  if (ContentBounds().Contains(point)) {
    // The column's nodes come first; padding and empty space fall to the view itself.
    if (Node* hit = content_->HitTest(point)) return hit;
  }
  return this;
}

}  // namespace ui
