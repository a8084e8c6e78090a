/*
 * Checks the camera's mapping between world and canvas, then the shapes that the geometry
 * functions make from polygons and rectangles. The camera cases compare both directions of the
 * mapping with points worked out by hand. The polygon cases put the triangles through Area, so
 * they hold whichever way a polygon is cut, and the outline cases test the points against the
 * rectangle's bounds.
 */
#include "engine/graphics/camera.h"

#include <gtest/gtest.h>

#include "engine/graphics/geometry.h"

namespace engine {
namespace {

TEST(CameraTest, MapsWorldToCanvasWithYUpAndBack) {
  const Camera camera{.position = {100, 200}, .zoom = 540, .viewport = {0, 0, 1920, 1080}};
  EXPECT_EQ(camera.WorldToCanvas({100, 200}), (Vec2{960, 540}));
  EXPECT_EQ(camera.WorldToCanvas({110, 210}), (Vec2{970, 530}));  // up in the world is up on the canvas
  const Camera zoomedOut{.position = {0, 0}, .zoom = 1080, .viewport = {0, 0, 1920, 1080}};
  // Zoom is half the world height in view: 1080 canvas units over 2 * 1080 world units give 0.5.
  EXPECT_FLOAT_EQ(zoomedOut.Scale(), 0.5f);
  const Vec2 back = zoomedOut.CanvasToWorld(zoomedOut.WorldToCanvas({-333, 77}));
  EXPECT_NEAR(back.x, -333, 1e-3);
  EXPECT_NEAR(back.y, 77, 1e-3);
  const Rect seen = zoomedOut.VisibleWorld();
  EXPECT_FLOAT_EQ(seen.h, 2160);
  EXPECT_FLOAT_EQ(seen.x, -1920);
}

// Overlapping triangles raise the sum and gaps lower it; the absolute value makes their winding
// irrelevant.
float Area(const std::vector<Vec2>& points, const std::vector<int>& triangles) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < triangles.size() + 0; i += 3) {
    const Vec2 a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return area;
}

TEST(GeometryTest, PolygonsAreCoveredExactly) {
  // An L of three unit squares, both windings, and an arrow head.
  std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_FLOAT_EQ(Area(ell, Triangulate(ell)), 3);
  std::reverse(ell.begin(), ell.end());
  EXPECT_FLOAT_EQ(Area(ell, Triangulate(ell)), 3);
  const std::vector<Vec2> arrow{{0, 0}, {4, 2}, {0, 4}, {1, 2}};
  // The corner at (1, 2) bends inwards: the outer triangle of 8 loses a notch of 2.
  EXPECT_FLOAT_EQ(Area(arrow, Triangulate(arrow)), 6);
  EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
  // Convex ones, one with a corner that does not turn.
  const std::vector<Vec2> hexagon{{1, 0}, {3, 0}, {4, 2}, {3, 4}, {1, 4}, {0, 2}};
  EXPECT_FLOAT_EQ(Area(hexagon, Triangulate(hexagon)), 12);
  const std::vector<Vec2> flatSide{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_FLOAT_EQ(Area(flatSide, Triangulate(flatSide)), 4);
}

TEST(GeometryTest, RoundedOutlinesStayInsideTheirRectangle) {
  const Rect r{10, 20, 100, 40};
  // 500 is far over half the height of 40, so the radius has to be limited for the points to stay
  // inside.
  for (const float radius : {0.0f, 8.0f, 500.0f}) {
    const auto outline = RoundedOutline(r, radius);
    EXPECT_EQ(outline.size() % 4, 0u);
    for (const Vec2 p : outline) {
      EXPECT_GE(p.x, r.x - 1e-3f);
      EXPECT_LE(p.x, r.x + r.w + 1e-3f);
      EXPECT_GE(p.y, r.y - 1e-3f);
      EXPECT_LE(p.y, r.y + r.h + 1e-3f);
    }
  }
  EXPECT_EQ(RoundedOutline(r, 0).front(), (Vec2{10, 20}));
  EXPECT_EQ(RoundedOutline(r, 4, 24).size(), 24u);
}

}  // namespace
}  // namespace engine
