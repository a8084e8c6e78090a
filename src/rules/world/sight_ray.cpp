#include "rules/world/sight_ray.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/hex/hex_layout.h"
#include "model/map_generator.h"

using engine::HexPoint;
using engine::WorldPoint;

namespace {

// World units; far below the 80-unit cell, far above the rounding of the layout.
constexpr float kEpsilon = 1e-3f;
constexpr float kInradius = engine::kHexCellWidth / 2;

// The outward normals of a pointy-top hexagon's sides point at its six neighbours.
const std::array<WorldPoint, 6>& SideNormals() {
  static const std::array<WorldPoint, 6> normals = [] {
    std::array<WorldPoint, 6> n{};
    for (std::size_t i = 0; i < n.size(); ++i) {
      const WorldPoint to = engine::HexToWorld(engine::kHexDirections[i]);
      n[i] = {to.x / engine::kHexCellWidth, to.y / engine::kHexCellWidth};
    }
    return n;
  }();
  return normals;
}

float Dot(WorldPoint a, WorldPoint b) { return a.x * b.x + a.y * b.y; }

struct Segment {
  WorldPoint start;
  WorldPoint delta;
  WorldPoint At(float t) const { return {start.x + t * delta.x, start.y + t * delta.y}; }
};

// How the segment crosses one hexagon: over the parameters [enter, exit], through its inside or
// only along one of its sides.
struct Crossing {
  bool hit = false;
  bool alongSide = false;
  float enter = 0;
  float exit = 0;
};

// How far a point lies inside the hexagon around `centre`; 0 on its outline, negative outside.
float Depth(WorldPoint centre, WorldPoint p) {
  const WorldPoint d{p.x - centre.x, p.y - centre.y};
  float depth = kInradius;
  for (const WorldPoint& n : SideNormals()) depth = std::min(depth, kInradius - Dot(n, d));
  return depth;
}

// Clips the segment to the hexagon, side by side.
Crossing Cross(const Segment& ray, WorldPoint centre) {
  float enter = 0;
  float exit = 1;
  const float length = std::hypot(ray.delta.x, ray.delta.y);
  const WorldPoint offset{ray.start.x - centre.x, ray.start.y - centre.y};
  for (const WorldPoint& n : SideNormals()) {
    const float along = Dot(n, ray.delta);
    const float room = kInradius - Dot(n, offset);  // inside while along * t <= room
    // Parallel to this side, within the rounding of the layout.
    if (std::fabs(along) <= 1e-5f * length) {
      if (room < -kEpsilon) return {};
      continue;
    }
    const float t = room / along;
    if (along > 0) {
      exit = std::min(exit, t);
    } else {
      enter = std::max(enter, t);
    }
  }
  if ((exit - enter) * length <= kEpsilon) return {};  // missed, or only a corner touched
  const bool alongSide = Depth(centre, ray.At((enter + exit) / 2)) <= kEpsilon;
  return {true, alongSide, enter, exit};
}

struct Hit {
  const WalkableNodeCell* cell;
  Crossing crossing;
};

bool Blocks(const WalkableNodeCell& cell) { return cell.isForest || cell.isMountain; }

bool Overlap(const Crossing& a, const Crossing& b) {
  return std::min(a.exit, b.exit) - std::max(a.enter, b.enter) > 1e-6f;
}

}  // namespace

bool CheckIfCellCanBeTargetUsingRaycast(const MapGenerator& world, HexPoint fromCell, HexPoint toCell) {
  const WalkableNodeCell* target = world.Cell(toCell);
  if (!target || !world.Cell(fromCell)) return false;
  if (fromCell == toCell) return true;

  const WorldPoint from = engine::HexToWorld(fromCell);
  const WorldPoint to = engine::HexToWorld(toCell);
  const Segment ray{from, {to.x - from.x, to.y - from.y}};
  const float enterTarget = Cross(ray, to).enter;

  // Every cell that the segment touches lies within its length of both ends.
  const int reach = engine::HexDistance(fromCell, toCell);
  std::vector<Hit> between;
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      const HexPoint p = fromCell + HexPoint{dx, dy};
      if (p == fromCell || p == toCell || engine::HexDistance(p, fromCell) > reach) continue;
      const WalkableNodeCell* cell = world.Cell(p);
      if (!cell) continue;
      const Crossing crossing = Cross(ray, engine::HexToWorld(p));
      // A cell entered no earlier than the target is beyond what the target's viewer needs.
      if (crossing.hit && crossing.enter < enterTarget - 1e-6f) between.push_back({cell, crossing});
    }
  }

  if (Blocks(*target)) return false;
  for (const Hit& hit : between) {
    if (!Blocks(*hit.cell)) continue;
    if (!hit.crossing.alongSide) return false;
    // Running along a side: blocked only where the cell across it blocks too.
    for (const Hit& other : between) {
      if (&other != &hit && other.crossing.alongSide && Blocks(*other.cell) &&
          Overlap(hit.crossing, other.crossing)) {
        return false;
      }
    }
  }
  return true;
}
