/*
 * Finds the cell under a world point by undoing the scaling and row shift of HexToWorld and
 * rounding to whole coordinates.
 */
#include "engine/hex/hex_layout.h"

#include <cmath>

namespace engine {

HexPoint WorldToHex(WorldPoint point) {
  // Fractional cube coordinates, rounded to the nearest cell.
  const double fy = point.y / static_cast<double>(kHexRowSpacing);
  const double fx = point.x / static_cast<double>(kHexCellWidth) - fy / 2;
  const double fz = -fx - fy;
  double rx = std::round(fx);
  double ry = std::round(fy);
  const double rz = std::round(fz);
  const double dx = std::abs(rx - fx);
  const double dy = std::abs(ry - fy);
  const double dz = std::abs(rz - fz);
  // Rounding can break the rule that the three sum to zero, so the one that moved furthest is
  // derived from the others: (0.4, 0.4, -0.8) rounds to (0, 0, -1) and becomes cell (0, 1).
  if (dx > dy && dx > dz) {
    rx = -ry - rz;
  } else if (dy > dz) {
    ry = -rx - rz;
  }
  return {static_cast<int>(rx), static_cast<int>(ry)};
}

}  // namespace engine
