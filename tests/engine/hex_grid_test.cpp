#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <unordered_set>
#include <vector>

#include "engine/hex/hex_grid.h"
#include "engine/hex/hex_layout.h"

using engine::HexDistance;
using engine::HexGrid;
using engine::HexPoint;

namespace {

const auto kEveryCell = [](HexPoint) { return true; };
const auto kStepOne = [](HexPoint, HexPoint) { return 1.0f; };
const auto kDistance = [](HexPoint a, HexPoint b) { return static_cast<float>(HexDistance(a, b)); };

}  // namespace

TEST(HexGrid, EnumeratesRowByRowWithTheMiddleCellInTheMiddle) {
  const std::vector<std::pair<int, int>> sizes{{18, 919}, {25, 1801}, {35, 3571}, {45, 5941}};
  for (const auto& [side, count] : sizes) {
    const HexGrid grid(side);
    ASSERT_EQ(grid.Count(), count);
    EXPECT_EQ(grid.PointAt(count / 2), (HexPoint{0, 0}));
    // Row lengths: side, side + 1, ... 2 side - 1, ... side.
    std::vector<int> rows;
    int previousY = grid.PointAt(0).y - 1;
    for (int i = 0; i < count; ++i) {
      const HexPoint p = grid.PointAt(i);
      ASSERT_EQ(grid.IndexOf(p), i);
      if (p.y != previousY) {
        rows.push_back(0);
        previousY = p.y;
      } else {
        EXPECT_EQ(p.x, grid.PointAt(i - 1).x + 1);  // west to east within a row
      }
      ++rows.back();
    }
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(2 * side - 1));
    for (int r = 0; r < 2 * side - 1; ++r) EXPECT_EQ(rows[r], 2 * side - 1 - std::abs(side - 1 - r));
  }
  const HexGrid grid(18);
  EXPECT_EQ(grid.IndexOf({18, 0}), -1);
  EXPECT_EQ(grid.IndexOf({9, 9}), -1);  // hex distance 18 from the middle
  EXPECT_TRUE(grid.Contains({-17, 17}));
}

TEST(HexGrid, NeighboursInsideTheGridInDirectionOrder) {
  const HexGrid grid(3);
  const auto middle = grid.Neighbours({0, 0});
  EXPECT_EQ(std::vector<HexPoint>(middle.begin(), middle.end()),
            (std::vector<HexPoint>{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}));
  const auto corner = grid.Neighbours({2, 0});  // the east corner
  EXPECT_EQ(std::vector<HexPoint>(corner.begin(), corner.end()),
            (std::vector<HexPoint>{{1, 1}, {1, 0}, {2, -1}}));
}

TEST(HexLayout, PointyTopCellsEightyWideWithTheMiddleAtTheOrigin) {
  EXPECT_EQ(engine::HexToWorld({0, 0}), (engine::WorldPoint{0, 0}));
  EXPECT_FLOAT_EQ(engine::HexToWorld({1, 0}).x, 80);
  EXPECT_FLOAT_EQ(engine::HexToWorld({0, 1}).x, 40);
  EXPECT_NEAR(engine::HexToWorld({0, 1}).y, 69.28f, 0.01f);  // north-east is up and right
  EXPECT_NEAR(engine::HexToWorld({-1, 1}).x, -40, 0.01f);

  const HexGrid grid(18);
  for (const HexPoint p : grid.Points()) {
    const auto centre = engine::HexToWorld(p);
    ASSERT_EQ(grid.IndexAtWorld(centre), grid.IndexOf(p));
    // Just inside the hexagon, towards each corner and each edge.
    for (const auto& [dx, dy] :
         std::vector<std::pair<float, float>>{{0, 45}, {0, -45}, {39, 0}, {-39, 0}, {34, 22}}) {
      ASSERT_EQ(engine::WorldToHex({centre.x + dx, centre.y + dy}), p) << p.x << "," << p.y;
    }
  }
  EXPECT_EQ(grid.IndexAtWorld({80.0f * 18, 0}), -1);
}

TEST(HexGrid, RangeSearchReachesWithinItsRangeNearestFirstFromTheStart) {
  const HexGrid grid(18);
  const HexPoint start{3, -2};
  const auto reached = grid.PointsInRange(start, kEveryCell, kStepOne, 4);
  ASSERT_FALSE(reached.empty());
  EXPECT_EQ(reached.front(), start);
  EXPECT_EQ(reached.size(), 61u);  // every cell within distance 4
  for (std::size_t i = 1; i < reached.size(); ++i) {
    EXPECT_LE(HexDistance(start, reached[i - 1]), HexDistance(start, reached[i]));
  }
  EXPECT_EQ(std::unordered_set<HexPoint>(reached.begin(), reached.end()).size(), reached.size());

  // A wall of inaccessible cells around the start; the start itself is not tested.
  const auto onlyStart = grid.PointsInRange(
      start, [&](HexPoint p) { return p == start; }, kStepOne, 5);
  EXPECT_EQ(onlyStart, std::vector<HexPoint>{start});
  // Costs count: two-point steps halve the reach.
  EXPECT_EQ(grid.PointsInRange(
                    start, kEveryCell, [](HexPoint, HexPoint) { return 2.0f; }, 4)
                .size(),
            19u);
  // At the edge the grid cuts the range.
  EXPECT_EQ(grid.PointsInRange({17, 0}, kEveryCell, kStepOne, 1).size(), 4u);
  EXPECT_TRUE(grid.PointsInRange({40, 0}, kEveryCell, kStepOne, 1).empty());
}

TEST(HexGrid, FindPathGoesAroundWallsAndIncludesBothEnds) {
  const HexGrid grid(18);
  const auto straight = grid.FindPath({0, 0}, {5, -2}, kDistance, kEveryCell, kStepOne);
  ASSERT_EQ(straight.size(), 6u);
  EXPECT_EQ(straight.front(), (HexPoint{0, 0}));
  EXPECT_EQ(straight.back(), (HexPoint{5, -2}));
  for (std::size_t i = 1; i < straight.size(); ++i) EXPECT_EQ(HexDistance(straight[i - 1], straight[i]), 1);

  EXPECT_EQ(grid.FindPath({2, 2}, {2, 2}, kDistance, kEveryCell, kStepOne), (std::vector<HexPoint>{{2, 2}}));

  // A wall on x == 2 from y -5 to 5 makes the path walk around it.
  const auto open = [](HexPoint p) { return !(p.x == 2 && p.y >= -5 && p.y <= 5); };
  const auto around = grid.FindPath({0, 0}, {4, 0}, kDistance, open, kStepOne);
  ASSERT_FALSE(around.empty());
  EXPECT_GT(around.size(), 5u);
  EXPECT_TRUE(std::all_of(around.begin(), around.end(), open));

  // The start is not tested, the goal is.
  const auto notStart = [](HexPoint p) { return p != HexPoint{0, 0}; };
  EXPECT_EQ(grid.FindPath({0, 0}, {1, 0}, kDistance, notStart, kStepOne).size(), 2u);
  const auto notGoal = [](HexPoint p) { return p != HexPoint{1, 0}; };
  EXPECT_TRUE(grid.FindPath({0, 0}, {1, 0}, kDistance, notGoal, kStepOne).empty());
  // A goal shut in, or off the grid, has no path.
  const auto shutIn = [](HexPoint p) { return HexDistance(p, {6, 6}) != 1; };
  EXPECT_TRUE(grid.FindPath({0, 0}, {6, 6}, kDistance, shutIn, kStepOne).empty());
  EXPECT_TRUE(grid.FindPath({0, 0}, {30, 0}, kDistance, kEveryCell, kStepOne).empty());
  // The buffers are reused: the same search gives the same path again.
  EXPECT_EQ(grid.FindPath({0, 0}, {4, 0}, kDistance, open, kStepOne), around);
}

TEST(HexGrid, FindPathPrefersCheapSteps) {
  const HexGrid grid(6);
  // Cells of y == 0 between the ends are swamp: four points a step.
  const auto cost = [](HexPoint, HexPoint to) { return to.y == 0 && to.x > -3 && to.x < 3 ? 4.0f : 1.0f; };
  const auto path = grid.FindPath({-3, 0}, {3, 0}, kDistance, kEveryCell, cost);
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(std::none_of(path.begin() + 1, path.end() - 1, [](HexPoint p) { return p.y == 0; }));
}
