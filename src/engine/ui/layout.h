// Containers that place their children in a row, a column or a grid, without coordinates.
#pragma once

#include "engine/ui/node.h"

namespace ui {

// Children one after another along one axis; spare length goes to those that grow.
class Line : public Node {
 public:
  Line(bool horizontal, float gap, Cross cross) : horizontal_(horizontal), gap_(gap), cross_(cross) {}
  Line& SetMainAlign(engine::Align align);  // where the children sit when none grows

 protected:
  Size MeasureContent(TextMeasurer& measurer, float availableWidth) override;
  void ArrangeContent(TextMeasurer& measurer, Rect content) override;

 private:
  bool horizontal_;
  float gap_;
  Cross cross_;
  engine::Align main_ = engine::Align::Start;
};

class Row : public Line {
 public:
  explicit Row(float gap = 8, Cross cross = Cross::Center) : Line(true, gap, cross) {}
};

class Column : public Line {
 public:
  explicit Column(float gap = 8, Cross cross = Cross::Stretch) : Line(false, gap, cross) {}
};

// Children in reading order, a fixed number to a row; each column is as wide as its widest
// child and each row as tall as its tallest.
class Grid : public Node {
 public:
  explicit Grid(int columns, float gap = 8) : columns_(columns < 1 ? 1 : columns), gap_(gap) {}

 protected:
  Size MeasureContent(TextMeasurer& measurer, float availableWidth) override;
  void ArrangeContent(TextMeasurer& measurer, Rect content) override;

 private:
  int columns_;
  float gap_;
  std::vector<float> widths_, heights_;
};

}  // namespace ui
