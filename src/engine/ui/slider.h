// A value picked by sliding a thumb along a track.
#pragma once

#include <functional>

#include "engine/ui/node.h"

namespace ui {

struct SliderStyle {
  Color track = Color::Hex("#16150f"), fill = Color::Hex("#f2b632"), thumb = Color::Hex("#e9e2cf");
  Color disabled = Color::Hex("#4a5049");
  float trackHeight = 8, thumbSize = 24;
};

class Slider : public Node {
 public:
  Slider(float min, float max, float value, std::function<void(float)> onChange = {});

  // Set from code, it calls no handler.
  Slider& SetValue(float value);
  // A new range keeps the value within it, and calls no handler.
  Slider& SetRange(float min, float max);
  float Max() const { return max_; }
  float Value() const { return value_; }

  std::function<void(float)> onChange;

  bool Clickable() const override { return true; }
  bool TracksPointer() const override { return true; }
  void PointerDown(Vec2 at, PointerButton button) override;
  void PointerMove(Vec2 at) override;

 protected:
  void DrawContent(Painter& painter) override;

 private:
  float Clamp(float value) const;
  Rect Track() const;

  float min_, max_, value_;
  SliderStyle style_;
};

}  // namespace ui
