/*
 * Sizes and places children in two passes: measuring runs first and leaves results that arranging
 * reads. Line handles rows and columns with the same code, swapping width and height by its
 * direction, and relies on each child's Measured size. Grid stores its column widths and row
 * heights between the passes. Hidden children are left out of both, so they take neither space nor
 * gap.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace ui {
namespace {

std::vector<Node*> ShownChildren(const Node& node) {
  std::vector<Node*> shown;
  for (auto& child : node.Children()) {
    if (child->IsVisible()) shown.push_back(child.get());
  }
  return shown;
}

}  // namespace

Line& Line::SetMainAlign(engine::Align align) {
  main_ = align;
  Invalidate();
  return *this;
}

Size Line::MeasureContent(TextMeasurer& measurer, float availableWidth) {
  float along = 0, across = 0;
  const auto shown = ShownChildren(*this);
  for (Node* child : shown) {
    // In a row, each child may take what the ones before it left.
    const float width = horizontal_ ? std::max(0.0f, availableWidth - along) : availableWidth;
    const Size s = child->Measure(measurer, width);
    along += (horizontal_ ? s.w : s.h) + gap_;
    across = std::max(across, horizontal_ ? s.h : s.w);
  }
  // The loop adds a gap after every child, so the last one is taken off.
  if (!shown.empty()) along -= gap_;
  return horizontal_ ? Size{along, across} : Size{across, along};
}

void Line::ArrangeContent(TextMeasurer& measurer, Rect content) {
  const auto shown = ShownChildren(*this);
  if (shown.empty()) return;
  const float length = horizontal_ ? content.w : content.h;
  const float thickness = horizontal_ ? content.h : content.w;
  float used = gap_ * static_cast<float>(shown.size() - 1), grow = 0;
  for (Node* child : shown) {
    used += horizontal_ ? child->Measured().w : child->Measured().h;
    grow += child->Grow();
  }
  // Children longer than the line leave no spare rather than a negative one; they keep their
  // measured lengths and run past the end.
  const float spare = std::max(0.0f, length - used);
  float at = 0;
  if (grow == 0 && main_ == engine::Align::Center) at = spare / 2;
  if (grow == 0 && main_ == engine::Align::End) at = spare;
  for (Node* child : shown) {
    const Size s = child->Measured();
    float size = horizontal_ ? s.w : s.h;
    // Spare length is shared by weight on top of the measured size. With length 308, gap 8 and two
    // children of 100, 100 is spare; weights 1 and 3 make them 125 and 175, the second starting at
    // 133.
    if (grow > 0) size += spare * child->Grow() / grow;
    const Cross cross = child->CrossOverride().value_or(cross_);
    float width = horizontal_ ? s.h : s.w;
    if (cross == Cross::Stretch) width = std::max(width, thickness);
    float offset = 0;
    // A child thicker than the line gets a negative offset here and overhangs both sides equally.
    if (cross == Cross::Center) offset = (thickness - width) / 2;
    if (cross == Cross::End) offset = thickness - width;
    if (horizontal_) {
      child->Arrange(measurer, {content.x + at, content.y + offset, size, width});
    } else {
      // A column that stretches its children narrower than they asked keeps their width.
      child->Arrange(measurer, {content.x + offset, content.y + at, width, size});
    }
    at += size + gap_;
  }
}

Size Grid::MeasureContent(TextMeasurer& measurer, float availableWidth) {
  const auto shown = ShownChildren(*this);
  widths_.assign(static_cast<std::size_t>(columns_), 0);
  // Rounds up so that a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
  // rows.
  heights_.assign(
      (shown.size() + static_cast<std::size_t>(columns_) - 1) / static_cast<std::size_t>(columns_), 0);
  // Each child is offered an equal share after the gaps: 316 wide with 3 columns and gap 8 gives
  // 100. The constructor keeps columns_ at 1 or more, so the division holds.
  const float cellWidth =
      std::max(0.0f, (availableWidth - gap_ * static_cast<float>(columns_ - 1)) / columns_);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Size s = shown[i]->Measure(measurer, cellWidth);
    auto& width = widths_[i % static_cast<std::size_t>(columns_)];
    auto& height = heights_[i / static_cast<std::size_t>(columns_)];
    width = std::max(width, s.w);
    height = std::max(height, s.h);
  }
  float w = 0, h = 0;
  for (float v : widths_) w += v;
  for (float v : heights_) h += v;
  // Columns that no child reaches have zero width and must add no gap either: 2 children in 3
  // columns count one gap.
  const auto usedColumns = std::min(shown.size(), static_cast<std::size_t>(columns_));
  if (usedColumns > 1) w += gap_ * static_cast<float>(usedColumns - 1);
  if (heights_.size() > 1) h += gap_ * static_cast<float>(heights_.size() - 1);
  return {w, h};
}

void Grid::ArrangeContent(TextMeasurer& measurer, Rect content) {
  const auto shown = ShownChildren(*this);
  float y = content.y;
  for (std::size_t row = 0; row < heights_.size(); ++row) {
    float x = content.x;
    for (std::size_t column = 0; column < widths_.size(); ++column) {
      const std::size_t i = row * widths_.size() + column;
      // The last row may be short.
      if (i >= shown.size()) break;
      shown[i]->Arrange(measurer, {x, y, widths_[column], heights_[row]});
      x += widths_[column] + gap_;
    }
    y += heights_[row] + gap_;
  }
}

}  // namespace ui
