/*
 * Maps a pointer position along a track to a value in a range, and draws that value back as a
 * filled part and a thumb. Press and move share one path, which reports a change to the handler,
 * while setters called from code only clamp and store.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace ui {

Slider::Slider(float min, float max, float value, std::function<void(float)> change)
    : onChange(std::move(change)), min_(std::min(min, max)), max_(std::max(min, max)), value_(Clamp(value)) {
  SetMinSize({240, 48});
  SetPadding(Insets::Symmetric(12, 0));
}

float Slider::Clamp(float value) const { return std::clamp(value, min_, max_); }

Slider& Slider::SetValue(float value) {
  value_ = Clamp(value);
  return *this;
}

Slider& Slider::SetRange(float min, float max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  value_ = Clamp(value_);
  return *this;
}

Rect Slider::Track() const {
  const Rect content = ContentBounds();
  return {content.x, content.y + (content.h - style_.trackHeight) / 2, content.w, style_.trackHeight};
}

void Slider::PointerDown(Vec2 at, PointerButton button) {
  if (button == PointerButton::Primary) PointerMove(at);
}

void Slider::PointerMove(Vec2 at) {
  const Rect track = Track();
  // On a track 200 wide starting at x 50, a press at 100 gives 0.25, which is 25 in a range of 0
  // to 100. Positions past either end clamp to that end.
  const float t = track.w > 0 ? std::clamp((at.x - track.x) / track.w, 0.0f, 1.0f) : 0;
  const float value = Clamp(min_ + t * (max_ - min_));
  if (value == value_) return;
  // Stored first, so a handler that reads the slider sees the new value.
  value_ = value;
  if (onChange) onChange(value_);
}

void Slider::DrawContent(Painter& painter) {
  const Rect track = Track();
  // An empty range would divide by zero; it draws at the start.
  const float t = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  const bool enabled = IsEnabled();
  painter.FillRect(track, style_.track, style_.trackHeight / 2);
  painter.FillRect({track.x, track.y, track.w * t, track.h}, enabled ? style_.fill : style_.disabled,
                   style_.trackHeight / 2);
  const float side = style_.thumbSize;
  const Rect thumb{track.x + track.w * t - side / 2, track.y + track.h / 2 - side / 2, side, side};
  painter.FillRect(thumb, enabled ? style_.thumb : style_.disabled, side / 2);
}

}  // namespace ui
