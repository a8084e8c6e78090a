// A window onto a taller column of content, scrolled by the wheel or by dragging, that draws
// and takes hits only inside itself.
#pragma once

#include "engine/ui/node.h"

namespace ui {

class ScrollView : public Node {
 public:
  // Its height comes from its minimum size or from what its parent stretches it to.
  explicit ScrollView(Size viewport = {240, 240});

  // The single child that scrolls; add the content to it.
  Node& Content() { return *content_; }
  void SetOffset(float offset);
  float Offset() const { return offset_; }
  float MaxOffset() const;
  // Scrolls to the end at the next layout; with stick set, it stays there as content is added,
  // as a message log does, until the player scrolls away.
  void ScrollToEnd(bool stick = false);

  static constexpr float kWheelStep = 48;

  bool Wheel(float amount) override;
  bool ScrollsByDrag() const override { return true; }
  bool Draggable() const override { return true; }
  void DragScroll(Vec2 delta) override;
  Node* HitTest(Vec2 point) override;

 protected:
  Size MeasureContent(TextMeasurer& measurer, float availableWidth) override;
  void ArrangeContent(TextMeasurer& measurer, Rect content) override;
  void DrawChildren(Painter& painter) override;

 private:
  Node* content_;
  float offset_ = 0;
  bool toEnd_ = false, stick_ = false;
  float contentHeight_ = 0, viewportHeight_ = 0;
};

}  // namespace ui
