/*
 * Turns the laid roads into picture numbers: the sides of a cell that hold road, and those off the
 * grid, become bit sets that are matched against two rule tables, where the first fitting rule
 * wins. SetRoadTiles needs both road lists complete; it gives the road ends a first piece by the
 * border table, then runs ends and other road cells through the general table, which may replace
 * it. Its choices read the road and place flags but no piece already set, so the order of cells
 * within a pass does not matter.
 */
#include "rules/world/road_pieces.h"

#include <array>
#include <string_view>
#include <vector>

#include "model/map_generator.h"

namespace {

// A rule reads in the direction order E NE NW W SW SE: R a road neighbour, O off the grid,
// - not looked at.
struct PieceRule {
  Arms road;
  Arms offGrid;
  int piece;
};

// Needs six marks, one for each bit: "ROO---" gives road 1 (east) and offGrid 2 + 4 = 6.
constexpr PieceRule Rule(std::string_view marks, int piece) {
  PieceRule rule{0, 0, piece};
  for (std::size_t d = 0; d < 6; ++d) {
    if (marks[d] == 'R') rule.road = static_cast<Arms>(rule.road | (1u << d));
    if (marks[d] == 'O') rule.offGrid = static_cast<Arms>(rule.offGrid | (1u << d));
  }
  return rule;
}

// Each joins the road neighbour with one of the two directions off the border.
// clang-format off
constexpr std::array<PieceRule, 24> kRoadEndRules{{
    Rule("ROO---", 6), Rule("-OO--R", 0), Rule("-OO-R-", 1), Rule("-OOR--", 4),
    Rule("OOR---", 6), Rule("OO-R--", 2), Rule("OO--R-", 1), Rule("OO---R", 7),
    Rule("OR---O", 7), Rule("O-R--O", 6), Rule("O--R-O", 2), Rule("O---RO", 5),
    Rule("--ROO-", 8), Rule("-R-OO-", 1), Rule("R--OO-", 2), Rule("---OOR", 3),
    Rule("-ROO--", 4), Rule("R-OO--", 2), Rule("--OO-R", 3), Rule("--OOR-", 8),
    Rule("---ROO", 3), Rule("--R-OO", 0), Rule("-R--OO", 1), Rule("R---OO", 5),
}};

// Most arms first, so the first rule that fits is the one for exactly these arms where there is one.
constexpr std::array<PieceRule, 50> kRoadCellRules{{
    Rule("RRRRRR", 45),
    Rule("RR-RRR", 39), Rule("R-RRRR", 40), Rule("-RRRRR", 41), Rule("RRRRR-", 42), Rule("RRRR-R", 43),
    Rule("RRR-RR", 44),
    Rule("-RR-RR", 24), Rule("-RRR-R", 25), Rule("R-RR-R", 26), Rule("--RRRR", 27), Rule("R-R-RR", 28),
    Rule("RRRR--", 29), Rule("R--RRR", 30), Rule("RR-R-R", 31), Rule("R-RRR-", 32), Rule("RRR-R-", 33),
    Rule("-R-RRR", 34), Rule("RR-RR-", 35), Rule("-RRRR-", 36), Rule("RR--RR", 50),
    Rule("-RRR--", 46), Rule("RRR---", 47), Rule("---RRR", 48), Rule("R---RR", 49), Rule("-R-R-R", 9),
    Rule("R-R-R-", 10), Rule("R-RR--", 11), Rule("RR-R--", 12), Rule("R--RR-", 13), Rule("R--R-R", 14),
    Rule("-R-RR-", 15), Rule("-RR-R-", 16), Rule("RR--R-", 17), Rule("-R--RR", 18), Rule("-RR--R", 19),
    Rule("--RR-R", 20), Rule("R-R--R", 21), Rule("--R-RR", 22), Rule("--RRR-", 37), Rule("RR---R", 38),
    Rule("-R--R-", 1), Rule("--R--R", 0), Rule("R--R--", 2), Rule("---R-R", 3), Rule("-R-R--", 4),
    Rule("R---R-", 5), Rule("R-R---", 6), Rule("-R---R", 7), Rule("--R-R-", 8),
}};
// clang-format on

constexpr bool Holds(Arms set, Arms wanted) { return (set & wanted) == wanted; }

struct Surroundings {
  Arms road = 0;
  Arms offGrid = 0;
};

Surroundings Around(const MapGenerator& world, engine::HexPoint p) {
  Surroundings s;
  for (std::size_t d = 0; d < engine::kHexDirections.size(); ++d) {
    const WalkableNodeCell* n = world.Cell(p + engine::kHexDirections[d]);
    if (n == nullptr) {
      // A place has isRoad set as well, so a road beside it gets an arm towards it.
      s.offGrid = static_cast<Arms>(s.offGrid | (1u << d));
    } else if (n->isRoad) {
      s.road = static_cast<Arms>(s.road | (1u << d));
    }
  }
  return s;
}

}  // namespace

std::optional<int> RoadEndPiece(Arms road, Arms offGrid) {
  for (const PieceRule& rule : kRoadEndRules) {
    // Further arms or missing sides do not stop a match, so at a corner the table order decides:
    // road south-east (32) with north-east, north-west and west off the grid (14) fits "-OO--R"
    // and "--OO-R", and the earlier one gives 0.
    if (Holds(road, rule.road) && Holds(offGrid, rule.offGrid)) return rule.piece;
  }
  return std::nullopt;
}

std::optional<int> RoadCellPiece(Arms road) {
  for (const PieceRule& rule : kRoadCellRules) {
    // East, north-east and north-west (1 + 2 + 4 = 7) stop at "RRR---", piece 47; "R-R---" would
    // fit too but comes later.
    if (Holds(road, rule.road)) return rule.piece;
  }
  return std::nullopt;
}

void SetRoadTiles(MapGenerator& world) {
  for (const int end : world.listOfRoadsEnds) {
    WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(end)];
    const Surroundings s = Around(world, cell.myHexPoint);
    if (const auto piece = RoadEndPiece(s.road, s.offGrid)) cell.roadPiece = *piece;
  }
  // The ends come through a second time, first; a cell laid twice is looked at twice.
  std::vector<bool> isEnd(world.cells.size(), false);
  for (const int end : world.listOfRoadsEnds) isEnd[static_cast<std::size_t>(end)] = true;
  std::vector<int> order = world.listOfRoadsEnds;
  for (const int road : world.listOfRoads) {
    if (!isEnd[static_cast<std::size_t>(road)]) order.push_back(road);
  }
  for (const int index : order) {
    WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(index)];
    // Tested before the arms, so a place keeps its pad however many roads meet there.
    if (cell.isLocation) {
      cell.roadPiece = kPlaceRoadPiece;
      continue;
    }
    // With no fitting rule the old piece stays; that is how an end with a single arm keeps the
    // border piece from the first loop.
    if (const auto piece = RoadCellPiece(Around(world, cell.myHexPoint).road)) cell.roadPiece = *piece;
  }
}

bool IsRoadTempTinyTown(const MapGenerator& world, engine::HexPoint point) {
  const WalkableNodeCell* cell = world.Cell(point);
  // Pieces 0, 1 and 2 join opposite sides: north-west to south-east, north-east to south-west, and
  // east to west.
  return cell != nullptr && cell->roadPiece >= 0 && cell->roadPiece <= 2;
}
