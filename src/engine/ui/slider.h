// A value picked by sliding a thumb along a track, and an on-off toggle.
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
  Slider& SetWholeNumbers(bool whole);
  Slider& SetStyle(const SliderStyle& style);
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

  bool whole_ = false;  // before the value, which is clamped by it
  float min_, max_, value_;
  SliderStyle style_;
};

class Toggle : public Node {
 public:
  explicit Toggle(bool on = false, std::function<void(bool)> onChange = {});

  Toggle& Set(bool on);  // from code, it calls no handler
  bool IsOn() const { return on_; }

  std::function<void(bool)> onChange;
  Color boxColor = Color::Hex("#16150f"), borderColor = Color::Hex("#4a5049"),
        checkColor = Color::Hex("#f2b632");

  bool Clickable() const override { return true; }
  void Clicked(PointerButton button) override;

 protected:
  void DrawContent(Painter& painter) override;

 private:
  bool on_;
};

}  // namespace ui
