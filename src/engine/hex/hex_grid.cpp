/*
 * Stores a hexagon of cells row by row in one array and searches it in two ways: a flood bounded
 * by cost and A*. Both searches start with BeginSearch, then take cells from a shared heap and
 * widen through StepFrom, which leaves it to the caller to record and queue each neighbour. Their
 * state lives in mutable buffers of the grid, so a const search still writes to it: a callback
 * must not start another search on the same grid, nor may two threads search it at once.
 */
#include "engine/hex/hex_grid.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Rows are the points of equal y, from -radius at the bottom to +radius at the top.
int RowFirstX(int radius, int y) { return std::max(-radius, -radius - y); }
// The third cube coordinate, -x - y, must stay within the radius too, which trims the rows away
// from the middle. With radius 2, row 1 runs from x = -2 to 1 and row -2 from 0 to 2.
int RowLastX(int radius, int y) { return std::min(radius, radius - y); }

}  // namespace

HexGrid::HexGrid(int side) : side_(std::max(side, 1)) {
  const int radius = side_ - 1;
  const auto length = static_cast<std::size_t>(side_);
  // The exact cell count: side 3 gives 3 * 3 * 2 + 1 = 19, the rows being 3, 4, 5, 4 and 3 long.
  points_.reserve(3 * length * (length - 1) + 1);
  for (int y = -radius; y <= radius; ++y) {
    rowStart_.push_back(static_cast<int>(points_.size()));
    for (int x = RowFirstX(radius, y); x <= RowLastX(radius, y); ++x) points_.push_back({x, y});
  }
  const std::size_t count = points_.size();
  // Stamp 0 means never reached, since search numbers start at 1.
  stamp_.assign(count, 0);
  closed_.assign(count, 0);
  cost_.assign(count, 0);
  parent_.assign(count, -1);
  // A cell is closed at most once per search and then queues at most six neighbours; with the
  // start that bounds the pushes, so the heap does not grow during a search.
  open_.reserve(count * 6 + 1);
}

bool HexGrid::Contains(HexPoint p) const {
  const int radius = side_ - 1;
  const auto abs = [](int v) { return v < 0 ? -v : v; };
  return abs(p.x) <= radius && abs(p.y) <= radius && abs(p.x + p.y) <= radius;
}

int HexGrid::IndexOf(HexPoint p) const {
  if (!Contains(p)) return -1;
  const int radius = side_ - 1;
  const int row = p.y + radius;
  // With side 3, the point (1, 1) is in row 3, which starts at cell 12 with x = -2, so its number
  // is 12 + 3 = 15.
  return rowStart_[static_cast<std::size_t>(row)] + (p.x - RowFirstX(radius, p.y));
}

HexPoint HexGrid::PointAt(int index) const {
  if (index < 0 || index >= Count()) return {0, 0};
  return points_[static_cast<std::size_t>(index)];
}

HexNeighbours HexGrid::Neighbours(HexPoint p) const {
  HexNeighbours result;
  for (const HexPoint d : kHexDirections) {
    const HexPoint n = p + d;
    if (Contains(n)) result.points[static_cast<std::size_t>(result.count++)] = n;
  }
  return result;
}

// Raising the search number makes every slot stale at once, without clearing the buffers.
void HexGrid::BeginSearch() const {
  if (++search_ == 0) {  // the stamps wrapped: start them afresh
    std::fill(stamp_.begin(), stamp_.end(), 0);
    search_ = 1;
  }
  order_ = 0;
  open_.clear();
}

namespace {

// The open list is a min-heap on priority; equal priorities come out in the order they went in.
struct Later {
  template <class Open>
  bool operator()(const Open& a, const Open& b) const {
    // The standard heap keeps its greatest element in front, so calling the later entry the lesser
    // one brings out the lowest priority first.
    return a.priority != b.priority ? a.priority > b.priority : a.order > b.order;
  }
};

}  // namespace

void HexGrid::Push(float priority, int index) const {
  open_.push_back({priority, order_++, index});
  std::push_heap(open_.begin(), open_.end(), Later{});
}

HexGrid::Open HexGrid::Pop() const {
  std::pop_heap(open_.begin(), open_.end(), Later{});
  const Open top = open_.back();
  open_.pop_back();
  return top;
}

// Also called again when a cheaper way to an open cell turns up. The older heap entry stays behind
// and is skipped when it comes out.
void HexGrid::Reach(int index, float cost, int parent) const {
  const auto at = static_cast<std::size_t>(index);
  stamp_[at] = search_;
  closed_[at] = 0;
  cost_[at] = cost;
  parent_[at] = parent;
}

template <class Reached>
void HexGrid::StepFrom(int index, HexAccessible accessible, HexStepCost stepCost, float limit,
                       Reached&& reached) const {
  const auto at = static_cast<std::size_t>(index);
  const HexPoint p = points_[at];
  for (const HexPoint n : Neighbours(p)) {
    const int ni = IndexOf(n);
    const auto nat = static_cast<std::size_t>(ni);
    const bool seen = stamp_[nat] == search_;
    // The closed flag and the cost may be left over from an earlier search, so they count only
    // once the stamp matches.
    if (seen && closed_[nat]) continue;
    // A negative step counts as free; otherwise a closed cell could later turn out cheaper.
    const float cost = cost_[at] + std::max(0.0f, stepCost(p, n));
    // An equal cost does not replace the first way found, which keeps results repeatable. The
    // `accessible` callback is asked only about steps that would improve a cell.
    if (cost > limit || (seen && cost >= cost_[nat])) continue;
    if (!accessible(n)) continue;
    reached(ni, n, cost);
  }
}

std::vector<HexPoint> HexGrid::PointsInRange(HexPoint start, HexAccessible accessible, HexStepCost stepCost,
                                             float range) const {
  std::vector<HexPoint> reached;
  const int startIndex = IndexOf(start);
  if (startIndex < 0) return reached;
  BeginSearch();
  Reach(startIndex, 0, -1);
  Push(0, startIndex);
  while (!open_.empty()) {
    const Open top = Pop();
    const auto at = static_cast<std::size_t>(top.index);
    // Drops leftover entries: a cell queued at 5 and again at 3 is closed at 3, and the entry at 5
    // is passed over.
    if (closed_[at] || top.priority > cost_[at]) continue;
    closed_[at] = 1;
    reached.push_back(points_[at]);
    StepFrom(top.index, accessible, stepCost, range, [&](int ni, HexPoint, float cost) {
      Reach(ni, cost, top.index);
      Push(cost, ni);
    });
  }
  return reached;
}

std::vector<HexPoint> HexGrid::FindPath(HexPoint start, HexPoint goal, HexEstimate estimate,
                                        HexAccessible accessible, HexStepCost stepCost) const {
  std::vector<HexPoint> path;
  const int startIndex = IndexOf(start);
  const int goalIndex = IndexOf(goal);
  if (startIndex < 0 || goalIndex < 0) return path;
  BeginSearch();
  Reach(startIndex, 0, -1);
  Push(estimate(start, goal), startIndex);
  bool found = false;
  while (!open_.empty()) {
    const Open top = Pop();
    const auto at = static_cast<std::size_t>(top.index);
    // Priorities here include the estimate and cannot be compared with the cost, so the closed
    // flag alone weeds out leftovers.
    if (closed_[at]) continue;
    // The goal counts when taken from the heap, not when first reached, as a cheaper way may still
    // be open. Closed cells are not reopened, so the path is sure to be cheapest only if the
    // estimate drops by no more than the step cost from one cell to the next.
    if (top.index == goalIndex) {
      found = true;
      break;
    }
    closed_[at] = 1;
    StepFrom(top.index, accessible, stepCost, std::numeric_limits<float>::infinity(),
             [&](int ni, HexPoint n, float cost) {
               Reach(ni, cost, top.index);
               Push(cost + estimate(n, goal), ni);
             });
  }
  if (!found) return path;
  // Walks back from the goal until the start, whose parent is -1. A start that is also the goal
  // gives a path of one cell.
  for (int i = goalIndex; i >= 0; i = parent_[static_cast<std::size_t>(i)]) {
    path.push_back(points_[static_cast<std::size_t>(i)]);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace engine
