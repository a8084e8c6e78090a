// Easing curves for tweens: each maps the share of a tween's time, 0 to 1, to the share of its way.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// Back and elastic curves overshoot: their value leaves 0..1 on the way.
float Eased(Ease ease, float t);

}  // namespace engine
