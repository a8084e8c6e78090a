// Where a cell lies in the world: a regular pointy-top hexagon 80 units wide, rows 69.28 units
// apart, y up, the cell (0, 0) at the origin.
#pragma once

#include "engine/hex/hex_point.h"

namespace engine {

struct WorldPoint {
  float x = 0;
  float y = 0;
  friend constexpr bool operator==(WorldPoint, WorldPoint) = default;
};

inline constexpr float kHexCellWidth = 80.0f;
inline constexpr float kHexRowSpacing = 69.2820323f;  // 80 * sqrt(3) / 2

// The centre of the cell.
constexpr WorldPoint HexToWorld(HexPoint p) {
  return {kHexCellWidth * (static_cast<float>(p.x) + static_cast<float>(p.y) / 2),
          kHexRowSpacing * static_cast<float>(p.y)};
}

// The cell whose hexagon holds the point.
HexPoint WorldToHex(WorldPoint point);

}  // namespace engine
