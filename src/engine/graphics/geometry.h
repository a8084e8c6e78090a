// The shapes the renderer draws, as triangles: rounded rectangles, polygons cut into triangles,
// and a picture's rectangle. Plain maths, so it is tested on its own.
#pragma once

#include <vector>

#include "engine/graphics/painter.h"

namespace engine {

// The outline of a rectangle with rounded corners, clockwise on screen from the top left. With
// `points` > 0 the outline has exactly that many points (a multiple of 4).
std::vector<Vec2> RoundedOutline(Rect where, float radius, int points = 0);

// Indices of triangles that cover a simple polygon, convex or not, in either winding.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon);

struct ImageMesh {
  std::vector<Vec2> points;  // canvas units
  std::vector<Vec2> uvs;     // 0..1 over the picture
  std::vector<int> indices;
};
// The triangles that show a picture on its rectangle: mirror and rotation applied.
ImageMesh BuildImageMesh(Rect where, const ImageStyle& style);

}  // namespace engine
