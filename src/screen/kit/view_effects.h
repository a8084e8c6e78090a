// Small behaviours of screen elements, each a function of the real time since it began: colour
// flashes, fades that go to and fro, blinks, a bobbing arrow, a turning icon, a label that
// flashes a few times, and the drag of a window that keeps it inside the canvas. An element asks
// its behaviour for the value of this frame; nothing here touches the game.
#pragma once

#include <optional>

#include "engine/graphics/color.h"
#include "engine/graphics/painter.h"

namespace kit {

// A share 0..1 that goes to 1 in `half` seconds and back, over and over.
float PingPong(double elapsed, double half);
// The colour `t` of the way from a to b.
engine::Color Mix(engine::Color a, engine::Color b, float t);

// An image that flashes between its own colour and another until stopped.
class ColorFlash {
 public:
  explicit ColorFlash(engine::Color own, engine::Color flashTo) : from_(own), to_(flashTo) {}
  void StartFlashingColor(double now) { since_ = now; }
  void StopFlashingColor() { since_.reset(); }  // back to its own colour at once
  bool IsFlashing() const { return since_.has_value(); }
  engine::Color At(double now) const;

  static constexpr double kHalf = 0.5;

 private:
  engine::Color from_, to_;
  std::optional<double> since_;
};

// The values of the element behaviours that run while their element is shown, `shown` seconds
// after it was shown.
float FadeInOutAlpha(double shown);               // 1 to 0.1 in 0.35 s and back
float FlashingAlpha(double shown);                // white, 0 to 1 in 0.5 s and back
float RedFlashingAlpha(double shown);             // red, 0 to 0.2 in 0.5 s and back
engine::Vec2 GreenArrowPosition(double shown);    // bobs from (-2.7, 40) to (-2.7, 32) in 1 s
float TurningDegrees(double shown, double turn);  // a full turn every `turn` seconds
bool WarningSignOn(double shown);                 // on 1 s, off 0.5 s
bool RadioIconOn(double shown);                   // on 1.5 s, off 0.35 s

// The seconds since an element was last shown, for the behaviours that begin when it shows and
// are cancelled when it hides.
class ShownTimer {
 public:
  double Update(bool shown, double now) {
    if (!shown) {
      since_.reset();
      return 0;
    }
    if (!since_) since_ = now;
    return now - *since_;
  }

 private:
  std::optional<double> since_;
};

// A label that flashes in green a few times (health and hunger after a meal) and then stays
// invisible until flashed again.
class FlashingScript {
 public:
  FlashingScript(int repeatTimes, double speedTime) : repeats_(repeatTimes), speed_(speedTime) {}
  // Starts the flash, but only when the label's parent is shown; otherwise the label stays clear.
  void AnimationFadeIn(double now, bool parentShown);
  void StopAnimation() { since_.reset(); }
  engine::Color At(double now) const;  // green, its alpha flashing

 private:
  int repeats_;
  double speed_;
  std::optional<double> since_;
};

// A window dragged by its handle and kept inside the canvas, in canvas units with y up and the
// origin in the middle, as the window's local position is kept.
class DragWindow {
 public:
  struct Frame {
    engine::Vec2 canvasSize;
    engine::Vec2 panelSize;
    engine::Vec2 pivot{0.5f, 0.5f};
  };
  // The press caught the panel `offset` from its position.
  void OnBeginDrag(engine::Vec2 offset) { offset_ = offset; }
  // The panel's new position for the pointer at `pointer`.
  engine::Vec2 OnDrag(engine::Vec2 pointer, const Frame& frame);
  bool ClampedRight() const { return right_; }
  bool ClampedLeft() const { return left_; }
  bool ClampedTop() const { return top_; }
  bool ClampedBottom() const { return bottom_; }

 private:
  engine::Vec2 offset_{};
  bool right_ = false, left_ = false, top_ = false, bottom_ = false;
};

}  // namespace kit
