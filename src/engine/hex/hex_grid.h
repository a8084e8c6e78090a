// The hexagon-shaped map grid: its cells in their fixed order, neighbours inside the grid,
// the points within reach of a cell, and A* paths. Cells are numbered row by row from the
// bottom: a first row of `side` cells, each next row one longer up to the middle row of
// 2 * side - 1 cells, then one shorter each row. The middle cell is (0, 0), number Count() / 2.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/hex/function_ref.h"
#include "engine/hex/hex_layout.h"
#include "engine/hex/hex_point.h"

namespace engine {

// Up to six neighbours, in the order of kHexDirections.
struct HexNeighbours {
  std::array<HexPoint, 6> points{};
  int count = 0;
  const HexPoint* begin() const { return points.data(); }
  const HexPoint* end() const { return points.data() + count; }
  int size() const { return count; }
};

using HexAccessible = FunctionRef<bool(HexPoint)>;
using HexStepCost = FunctionRef<float(HexPoint from, HexPoint to)>;
using HexEstimate = FunctionRef<float(HexPoint from, HexPoint goal)>;

class HexGrid {
 public:
  // A grid of side 1 is one cell; a side below 1 counts as 1.
  explicit HexGrid(int side);

  int Side() const { return side_; }
  int Count() const { return static_cast<int>(points_.size()); }
  bool Contains(HexPoint p) const;
  // The cell's number, or -1 for a point outside the grid.
  int IndexOf(HexPoint p) const;
  // The point of cell `index`; (0, 0) for a number outside the grid.
  HexPoint PointAt(int index) const;
  std::span<const HexPoint> Points() const { return points_; }
  HexPoint Middle() const { return {0, 0}; }

  HexNeighbours Neighbours(HexPoint p) const;
  // The number of the cell under a world point, or -1 off the grid.
  int IndexAtWorld(WorldPoint point) const { return IndexOf(WorldToHex(point)); }

  // Every point that a walk from `start` reaches with a total cost within `range`, stepping
  // only onto accessible cells: `start` first, then the others nearest first. The start itself
  // is not tested. Empty for a start outside the grid.
  std::vector<HexPoint> PointsInRange(HexPoint start, HexAccessible accessible, HexStepCost stepCost,
                                      float range) const;

  // The cheapest path from `start` to `goal`, both included, over accessible cells (the start is
  // not tested, the goal is); empty when there is none. The search reuses the grid's own buffers,
  // so it allocates nothing but the path it returns.
  std::vector<HexPoint> FindPath(HexPoint start, HexPoint goal, HexEstimate estimate,
                                 HexAccessible accessible, HexStepCost stepCost) const;

 private:
  struct Open {
    float priority;
    std::uint32_t order;
    int index;
  };
  void BeginSearch() const;
  void Push(float priority, int index) const;
  Open Pop() const;
  // Marks cell `index` reached at `cost` in this search, from `parent`.
  void Reach(int index, float cost, int parent) const;
  // The step of both searches from the cell `index` just closed: each accessible neighbour not
  // closed yet that it reaches at a total cost within `limit` and below the cost it was reached
  // at before is passed on as `reached(neighbourIndex, neighbour, cost)`.
  template <class Reached>
  void StepFrom(int index, HexAccessible accessible, HexStepCost stepCost, float limit,
                Reached&& reached) const;

  int side_;
  std::vector<HexPoint> points_;
  std::vector<int> rowStart_;  // number of the first cell of each row

  // Search buffers, one slot per cell; a slot counts only when its stamp is the current search's.
  mutable std::vector<std::uint32_t> stamp_;
  mutable std::vector<std::uint8_t> closed_;
  mutable std::vector<float> cost_;
  mutable std::vector<int> parent_;
  mutable std::vector<Open> open_;
  mutable std::uint32_t search_ = 0;
  mutable std::uint32_t order_ = 0;
};

// The map side of each map size setting, 0 to 3.
inline constexpr std::array<int, 4> kMapSides{18, 25, 35, 45};

}  // namespace engine
