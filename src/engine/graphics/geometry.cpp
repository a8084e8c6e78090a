#include "engine/graphics/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// Every corner turns the same way and the outline goes round only once (its edges turn back
// along x no more than twice): a fan from any corner covers it.
bool IsConvex(const std::vector<Vec2>& polygon) {
  const std::size_t n = polygon.size();
  bool left = false, right = false;
  int turnsBack = 0;
  float lastDx = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
    const float turn = Cross(a, b, c);
    left = left || turn > 0;
    right = right || turn < 0;
    const float dx = b.x - a.x;
    if (dx != 0) {
      if (lastDx != 0 && (dx > 0) != (lastDx > 0)) ++turnsBack;
      lastDx = dx;
    }
  }
  // The last edge with a sideways step against the first one closes the count.
  for (std::size_t i = 0; i < n; ++i) {
    const float dx = polygon[(i + 1) % n].x - polygon[i].x;
    if (dx != 0) {
      if (lastDx != 0 && (dx > 0) != (lastDx > 0)) ++turnsBack;
      break;
    }
  }
  return !(left && right) && turnsBack <= 2;
}

}  // namespace

std::vector<Vec2> RoundedOutline(Rect where, float radius, int points) {
  radius = std::clamp(radius, 0.0f, std::min(where.w, where.h) / 2);
  int perCorner = points > 0 ? std::max(1, points / 4)
                             : (radius <= 0 ? 1 : std::clamp(static_cast<int>(radius / 3) + 2, 2, 12));
  const Vec2 centres[4] = {{where.x + radius, where.y + radius},
                           {where.x + where.w - radius, where.y + radius},
                           {where.x + where.w - radius, where.y + where.h - radius},
                           {where.x + radius, where.y + where.h - radius}};
  std::vector<Vec2> outline;
  outline.reserve(static_cast<std::size_t>(perCorner) * 4);
  for (int corner = 0; corner < 4; ++corner) {
    const float start = kPi + corner * kPi / 2;
    for (int i = 0; i < perCorner; ++i) {
      const float t = perCorner == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(perCorner - 1);
      const float angle = start + t * kPi / 2;
      outline.push_back(
          {centres[corner].x + std::cos(angle) * radius, centres[corner].y + std::sin(angle) * radius});
    }
  }
  return outline;
}

std::vector<int> Triangulate(const std::vector<Vec2>& polygon) {
  const int n = static_cast<int>(polygon.size());
  std::vector<int> result;
  if (n < 3) return result;
  // Hexagons and ellipses, most of what is filled, need no search for ears.
  if (IsConvex(polygon)) {
    result.reserve(static_cast<std::size_t>(n - 2) * 3);
    for (int i = 1; i + 1 < n; ++i) result.insert(result.end(), {0, i, i + 1});
    return result;
  }
  float area = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  const float sign = area >= 0 ? 1.0f : -1.0f;
  std::vector<int> left(n);
  for (int i = 0; i < n; ++i) left[i] = i;
  int guard = 0;
  while (left.size() > 3 && guard < n * n) {
    ++guard;
    const int count = static_cast<int>(left.size());
    bool clipped = false;
    for (int i = 0; i < count; ++i) {
      const int ia = left[(i + count - 1) % count], ib = left[i], ic = left[(i + 1) % count];
      const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if (Cross(a, b, c) * sign <= 0) continue;  // a reflex or flat corner is no ear
      bool empty = true;
      for (const int other : left) {
        if (other == ia || other == ib || other == ic) continue;
        if (InTriangle(polygon[other], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      result.insert(result.end(), {ia, ib, ic});
      left.erase(left.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) {
      // Not a simple polygon: cover the rest with a fan rather than draw nothing.
      for (std::size_t i = 1; i + 1 < left.size(); ++i)
        result.insert(result.end(), {left[0], left[i], left[i + 1]});
      return result;
    }
  }
  if (left.size() == 3) result.insert(result.end(), {left[0], left[1], left[2]});
  return result;
}

ImageMesh BuildImageMesh(Rect where, const ImageStyle& style) {
  ImageMesh mesh;
  mesh.points = {{where.x, where.y},
                 {where.x + where.w, where.y},
                 {where.x + where.w, where.y + where.h},
                 {where.x, where.y + where.h}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  // The corners' own texture coordinates, exactly: worked out from the points they could come out
  // a hair past 1, and the renderer refuses a picture whose coordinates leave the texture.
  for (Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    if (style.mirrorX) uv.x = 1 - uv.x;
    mesh.uvs.push_back(uv);
  }
  if (style.rotationDegrees != 0) {
    const float r = style.rotationDegrees * kPi / 180;
    const float c = std::cos(r), s = std::sin(r);
    const Vec2 centre = where.Center();
    for (Vec2& p : mesh.points) {
      const Vec2 d = p - centre;
      p = {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
    }
  }
  return mesh;
}

}  // namespace engine
