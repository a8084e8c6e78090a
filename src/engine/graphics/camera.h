// The orthographic camera over the map: world units with y up, seen on the canvas with y down.
// `zoom` is the orthographic size, half the height of the world shown, as the map's zoom limits
// are written.
#pragma once

#include <vector>

#include "engine/graphics/painter.h"

namespace engine {

struct Camera {
  Vec2 position{};                  // the world point at the middle of the viewport
  float zoom = 540;                 // half the viewport's height in world units
  Rect viewport{0, 0, 1920, 1080};  // where on the canvas the world is seen

  // Canvas units per world unit.
  float Scale() const { return zoom > 0 ? viewport.h / (2 * zoom) : 1; }
  Vec2 WorldToCanvas(Vec2 world) const;
  Vec2 CanvasToWorld(Vec2 canvas) const;
  // The world rectangle in view: x, y is its lower left corner.
  Rect VisibleWorld() const;
};

// Draws text that stands in the world: centred on `world` and sized with the zoom, so that a
// label keeps its size against the map. The style's size is in world units.
void DrawWorldText(Painter& painter, const Camera& camera, const std::vector<TextRun>& runs, Vec2 world,
                   TextStyle style);
// Draws a picture centred on a world point, `size` in world units.
void DrawWorldImage(Painter& painter, const Camera& camera, std::string_view name, Vec2 world, Vec2 size,
                    const ImageStyle& style = {});

}  // namespace engine
