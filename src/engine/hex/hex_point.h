// A cell coordinate on the pointy-top hexagonal grid, in axial form.
#pragma once

#include <array>
#include <cstdlib>
#include <functional>

namespace engine {

struct HexPoint {
  int x = 0;
  int y = 0;

  friend constexpr HexPoint operator+(HexPoint a, HexPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr HexPoint operator-(HexPoint a, HexPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(HexPoint, HexPoint) = default;
};

// The six directions in the grid's own order: east, north-east, north-west, west, south-west,
// south-east. Every list of neighbours follows it.
inline constexpr std::array<HexPoint, 6> kHexDirections{{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};

constexpr int HexDistance(HexPoint a, HexPoint b) {
  const int dx = a.x - b.x;
  const int dy = a.y - b.y;
  const auto abs = [](int v) { return v < 0 ? -v : v; };
  return (abs(dx) + abs(dy) + abs(dx + dy)) / 2;
}

}  // namespace engine

template <>
struct std::hash<engine::HexPoint> {
  std::size_t operator()(engine::HexPoint p) const noexcept {
    return std::hash<long long>{}((static_cast<long long>(p.x) << 32) ^ static_cast<unsigned>(p.y));
  }
};
