#include "screen/kit/view_effects.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// One blink cycle: on for `on` seconds, then off for `off`.
bool Blink(double shown, double on, double off) {
  if (shown < 0) return false;
  return std::fmod(shown, on + off) < on;
}

// One axis of the drag's clamp: the flags as the window's corners lie against the canvas's, then
// the corrected position. A flag that clears waits a step before the other side is tested. A
// window flung from one edge past the other in one step holds to the new edge alone, so that it
// cannot jump back to the old one when it comes inside.
float ClampAxis(float position, float canvas, float panel, float pivot, bool& high, bool& low) {
  const float lowEdge = position - panel * pivot, highEdge = position + panel * (1 - pivot);
  if (highEdge > canvas / 2) {
    high = true;
    low = false;
  } else if (high) {
    high = false;
  } else {
    low = lowEdge < -canvas / 2;
  }
  if (high) return canvas * 0.5f - panel * (1 - pivot);
  if (low) return panel * pivot - canvas * 0.5f;
  return position;
}

}  // namespace

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float PingPong(double elapsed, double half) {
  if (half <= 0 || elapsed <= 0) return 0;
  const double phase = std::fmod(elapsed, 2 * half) / half;
  return static_cast<float>(phase < 1 ? phase : 2 - phase);
}

engine::Color ColorFlash::At(double now) const {
  if (!since_) return from_;
  return Mix(from_, to_, PingPong(now - *since_, kHalf));
}

float FadeInOutAlpha(double shown) { return 1 - 0.9f * PingPong(shown, 0.35); }
float FlashingAlpha(double shown) { return PingPong(shown, 0.5); }
float RedFlashingAlpha(double shown) { return 0.2f * PingPong(shown, 0.5); }

engine::Vec2 GreenArrowPosition(double shown) { return {-2.7f, 40 - 8 * PingPong(shown, 1)}; }

float TurningDegrees(double shown, double turn) {
  if (turn <= 0 || shown <= 0) return 0;
  return static_cast<float>(360 * std::fmod(shown, turn) / turn);
}

bool WarningSignOn(double shown) { return Blink(shown, 1, 0.5); }
bool RadioIconOn(double shown) { return Blink(shown, 1.5, 0.35); }

void FlashingScript::AnimationFadeIn(double now, bool parentShown) {
  since_.reset();
  if (parentShown) since_ = now;
}

engine::Color FlashingScript::At(double now) const {
  engine::Color green{0, 0.5f, 0, 0};
  if (!since_) return green;
  const double elapsed = now - *since_;
  // Each repeat is one way of the ping-pong: in, out, in...
  if (elapsed < speed_ * repeats_) green.a = PingPong(elapsed, speed_);
  return green;
}

engine::Vec2 DragWindow::OnDrag(engine::Vec2 pointer, const Frame& frame) {
  engine::Vec2 at = pointer - offset_;
  at.x = ClampAxis(at.x, frame.canvasSize.x, frame.panelSize.x, frame.pivot.x, right_, left_);
  at.y = ClampAxis(at.y, frame.canvasSize.y, frame.panelSize.y, frame.pivot.y, top_, bottom_);
  return at;
}

}  // namespace kit
