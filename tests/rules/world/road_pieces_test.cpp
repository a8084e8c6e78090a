#include <gtest/gtest.h>

#include <string_view>

#include "rules/world/road_pieces.h"
#include "world_fixture.h"

namespace {

using engine::HexPoint;

// Directions by their short names, in the grid's order.
Arms ArmsOf(std::string_view names) {
  constexpr std::array<std::string_view, 6> kNames{"E", "NE", "NW", "W", "SW", "SE"};
  Arms arms = 0;
  std::size_t at = 0;
  while (at < names.size()) {
    std::size_t end = names.find(' ', at);
    if (end == std::string_view::npos) end = names.size();
    const std::string_view name = names.substr(at, end - at);
    for (std::size_t d = 0; d < kNames.size(); ++d) {
      if (kNames[d] == name) arms = static_cast<Arms>(arms | (1u << d));
    }
    at = end + 1;
  }
  return arms;
}

struct CellCase {
  std::string_view road;
  int piece;  // -1: none fits
};

TEST(RoadPieces, RoadCellTakesThePieceOfItsArms) {
  const CellCase cases[] = {
      {"E NE NW W SW SE", 45},
      {"E NE W SW SE", 39},
      {"NE NW W SW SE", 41},
      {"E NE NW W SW", 42},
      {"NE NW SW SE", 24},
      {"E NE SW SE", 50},
      {"NE NW W", 46},
      {"E NE NW", 47},
      {"W SW SE", 48},
      {"NE W SE", 9},
      {"E NW SW", 10},
      {"NW W SW", 37},
      {"E NE SE", 38},
      {"NW SE", 0},
      {"NE SW", 1},
      {"E W", 2},
      {"W SE", 3},
      {"W NE", 4},
      {"SW E", 5},
      {"NW E", 6},
      {"NE SE", 7},
      {"NW SW", 8},
      // The one set of four without a piece of its own takes the first three-armed piece inside it.
      {"E NE NW SE", 47},
      // No arm, one arm or a sharp bend: nothing fits.
      {"", -1},
      {"E", -1},
      {"SW", -1},
      {"E NE", -1},
      {"NE NW", -1},
      {"NW W", -1},
      {"W SW", -1},
      {"SW SE", -1},
      {"SE E", -1},
  };
  for (const CellCase& c : cases) {
    const auto piece = RoadCellPiece(ArmsOf(c.road));
    EXPECT_EQ(piece.value_or(-1), c.piece) << "arms " << c.road;
  }
}

struct EndCase {
  std::string_view road;
  std::string_view offGrid;
  int piece;
};

TEST(RoadPieces, RoadEndRunsOnPastTheBorder) {
  const EndCase cases[] = {
      {"E", "NE NW", 6},
      {"SE", "NE NW", 0},
      {"W", "E SE", 2},
      {"SW", "E SE", 5},
      {"NW", "E SE", 6},  // a bend, though the straight piece would fit
      {"SE", "NW W", 3},  // the same on the other side
      {"W", "SW SE", 3},
      {"NW", "SW SE", 0},
      // At a corner the earlier rule wins.
      {"SE", "NE NW W", 0},
      {"E", "", -1},
      {"", "NE NW", -1},
  };
  for (const EndCase& c : cases) {
    const auto piece = RoadEndPiece(ArmsOf(c.road), ArmsOf(c.offGrid));
    EXPECT_EQ(piece.value_or(-1), c.piece) << "road " << c.road << ", off " << c.offGrid;
  }
}

// Lays road on the given cells of a bare map, in order, and lists them as road.
void Lay(MapGenerator& world, std::initializer_list<HexPoint> points) {
  for (const HexPoint p : points) {
    world.Cell(p)->isRoad = true;
    world.listOfRoads.push_back(world.grid.IndexOf(p));
  }
}

TEST(RoadPieces, EndWithRoadOnBothSidesEndsUpStraight) {
  auto game = BareMap(5);
  MapGenerator& world = game->world;
  // The bottom row: its south-west and south-east neighbours lie off the grid.
  const HexPoint end{1, -4};
  Lay(world, {HexPoint{0, -4}, end, HexPoint{2, -4}});
  world.listOfRoadsEnds.push_back(world.grid.IndexOf(end));
  world.Cell(end)->isRoadEnd = true;

  SetRoadTiles(world);
  EXPECT_EQ(world.Cell(end)->roadPiece, 2);
  EXPECT_TRUE(IsRoadTempTinyTown(world, end));
}

TEST(RoadPieces, PlaceKeepsItsPadAndSharpBendKeepsItsPiece) {
  auto game = BareMap(5);
  MapGenerator& world = game->world;
  const HexPoint place{0, 0};
  const HexPoint bend{1, 0};
  Lay(world, {place, bend, HexPoint{0, 1}});
  world.Cell(place)->isLocation = true;
  world.Cell(bend)->roadPiece = 7;  // shown before

  SetRoadTiles(world);
  EXPECT_EQ(world.Cell(place)->roadPiece, kPlaceRoadPiece);
  EXPECT_FALSE(IsRoadTempTinyTown(world, place));
  // Its road neighbours lie west and north-west of it: next to each other.
  EXPECT_EQ(world.Cell(bend)->roadPiece, 7);
  EXPECT_FALSE(IsRoadTempTinyTown(world, bend));
}

}  // namespace
