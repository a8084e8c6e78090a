// The interface's canvas: the window divided by a scale, designed for 1920 x 1080 and never
// smaller than 1740 x 980, so that everything fits and stays reachable.
#pragma once

#include <algorithm>

#include "engine/ui/node.h"

namespace ui {

inline constexpr Size kDesignCanvas{1920, 1080};
inline constexpr Size kSmallestCanvas{1740, 980};

// The scale from canvas units to window pixels: the display's density (and the player's
// choice), shrunk where the window would otherwise hold less than the smallest canvas.
constexpr float CanvasScale(Size windowPixels, float preferred = 1) {
  if (windowPixels.w <= 0 || windowPixels.h <= 0) return preferred > 0 ? preferred : 1;
  const float fit = std::min(windowPixels.w / kSmallestCanvas.w, windowPixels.h / kSmallestCanvas.h);
  return std::min(preferred > 0 ? preferred : 1, fit);
}

constexpr Size CanvasSize(Size windowPixels, float scale) {
  return {windowPixels.w / scale, windowPixels.h / scale};
}

}  // namespace ui
