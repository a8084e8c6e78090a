/*
 * Maps points between the y-up world and the y-down canvas around the camera's position, and draws
 * text and pictures at world points, sized by that same scale.
 */
#include "engine/graphics/camera.h"

namespace engine {

Vec2 Camera::WorldToCanvas(Vec2 world) const {
  const float k = Scale();
  const Vec2 centre = viewport.Center();
  // Subtracting y flips the axis: with the default zoom and viewport the scale is 1, so from a
  // camera at (0, 0) world (100, 50) lands on canvas (1060, 490).
  return {centre.x + (world.x - position.x) * k, centre.y - (world.y - position.y) * k};
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
  const float k = Scale();
  const Vec2 centre = viewport.Center();
  return {position.x + (canvas.x - centre.x) / k, position.y - (canvas.y - centre.y) / k};
}

Rect Camera::VisibleWorld() const {
  const float k = Scale();
  const float w = viewport.w / k, h = viewport.h / k;
  return {position.x - w / 2, position.y - h / 2, w, h};
}

void DrawWorldText(Painter& painter, const Camera& camera, const std::vector<TextRun>& runs, Vec2 world,
                   TextStyle style) {
  const float k = camera.Scale();
  style.size *= k;
  // Scaled along with the size, so that zooming does not change how much text fits a line.
  style.wrapWidth *= k;
  style.align = Align::Center;
  style.verticalAlign = Align::Center;
  const Vec2 at = camera.WorldToCanvas(world);
  painter.Text(runs, {at.x, at.y, 0, 0}, style);
}

void DrawWorldImage(Painter& painter, const Camera& camera, std::string_view name, Vec2 world, Vec2 size,
                    const ImageStyle& style) {
  const float k = camera.Scale();
  const Vec2 at = camera.WorldToCanvas(world);
  painter.Image(name, {at.x - size.x * k / 2, at.y - size.y * k / 2, size.x * k, size.y * k}, style);
}

}  // namespace engine
