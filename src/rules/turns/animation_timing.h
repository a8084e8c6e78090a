// How long the token animations last, and the curve of a hop. A rule that waits for an animation
// waits these same durations, so that the screen's animation and the rule end together.
#pragma once

#include <cmath>

#include "engine/time/clock.h"

namespace animation_timing {

using engine::Seconds;

// A token's hop onto the next cell of its walk.
inline constexpr Seconds kHop{0.18};
// The walk rests on every cell this long, in real time.
inline constexpr Seconds kPauseOnCell{0.3};
// A melee weapon swings there and back.
inline constexpr Seconds kMeleeSwing{0.25};
// Bare hands: the fist fades and grows.
inline constexpr Seconds kUnarmedBlow{0.4};
// The token rocks there and back while it strikes.
inline constexpr Seconds kBlowRock{0.2};
// After the weapon's tween the weapon stays this long (real time) before the group may act again.
inline constexpr Seconds kBlowLinger{0.1};
inline constexpr Seconds kShotLinger{0.8};
// A struck token rocks there and back.
inline constexpr Seconds kStruckRock{0.15};
// A floating number rises and fades.
inline constexpr Seconds kFloatingText{0.75};
inline constexpr float kFloatingTextStartY = 50;
inline constexpr float kFloatingTextEndY = 85;
// A token leaving the map waits, darkens and fades.
inline constexpr Seconds kFadeOutDelay{0.25};
inline constexpr Seconds kFadeOutDarken{0.1};
inline constexpr Seconds kFadeOut{0.75};
// A token fading into or out of a place: a wait in real time, then the fade.
inline constexpr Seconds kPlaceFadeDelay{0.2};
inline constexpr Seconds kPlaceFade{0.2};

// The hop's curve rises by the straight distance over this.
inline constexpr int kHopRise = 6;

struct BezierPoint {
  float x = 0;
  float y = 0;
};

// The control point near the end: b raised by the distance from a to b over k.
inline BezierPoint GetFirstBezierPoint(int k, BezierPoint a, BezierPoint b) {
  const float d = std::hypot(b.x - a.x, b.y - a.y);
  return {b.x, b.y + d / static_cast<float>(k)};
}
// The control point near the start: a raised the same.
inline BezierPoint GetSecondBezierPoint(int k, BezierPoint a, BezierPoint b) {
  const float d = std::hypot(b.x - a.x, b.y - a.y);
  return {a.x, a.y + d / static_cast<float>(k)};
}
// The point of the hop from p to t at a share s of its time, 0 to 1: a cubic curve whose second
// control point is p raised and whose third is t raised.
inline BezierPoint HopPoint(BezierPoint p, BezierPoint t, float s) {
  const BezierPoint c1 = GetSecondBezierPoint(kHopRise, p, t);
  const BezierPoint c2 = GetFirstBezierPoint(kHopRise, p, t);
  const float u = 1 - s;
  const float a = u * u * u, b = 3 * u * u * s, c = 3 * u * s * s, d = s * s * s;
  return {a * p.x + b * c1.x + c * c2.x + d * t.x, a * p.y + b * c1.y + c * c2.y + d * t.y};
}

}  // namespace animation_timing
