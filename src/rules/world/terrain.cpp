/*
 * Prepares the cells of a hexagonal map: one pass makes them walkable and sorts the border into
 * six runs, another rolls forests and stones. SetLayerOrder has to run before any stone is set,
 * because it would make mountain cells walkable again.
 */
#include "rules/world/terrain.h"

#include "engine/hex/hex_point.h"
#include "engine/hex/random.h"
#include "model/map_generator.h"

namespace {

constexpr int kStonePictures = 3;
// One cell in this many becomes forest, and one in this many of the others stone.
constexpr int kForestOdds = 4;
constexpr int kStoneOdds = 40;

// The value is the index of the run in allEndPointsLocationNumbersParts, so the order matters.
enum BorderRun { kFirstRow, kLastRow, kUpperRight, kUpperLeft, kLowerRight, kLowerLeft };

void AddBorder(MapGenerator& world, BorderRun run, int cell) {
  world.allEndPointsLocationNumbers.push_back(cell);
  world.allEndPointsLocationNumbersParts[static_cast<std::size_t>(run)].push_back(cell);
}

}  // namespace

// Rows grow from w cells to 2w - 1 and shrink back. With w = 3 they hold 3, 4, 5, 4 and 3 cells:
// row ends 6, 11 and 15 and row starts 3, 7, 12 and 16 form the sides. The lists are appended to,
// not cleared, so they must start empty.
void SetLayerOrder(MapGenerator& world) {
  const int w = world.width;
  const int count = world.CellCount();
  bool upperHalf = true;
  int rowLength = w;
  int row = 0;
  int inRow = 0;
  for (int i = 0; i < count; ++i) {
    world.cells[static_cast<std::size_t>(i)].isWalkable = true;
    if (i < w) {
      AddBorder(world, kFirstRow, i);
    } else if (i > count - w) {
      // The strict comparison leaves out the first cell of the last row, 16 of 19 for w = 3, which
      // the end of the row before has already listed as kLowerLeft.
      AddBorder(world, kLastRow, i);
    }
    if (++inRow < rowLength) continue;
    inRow = 0;
    if (upperHalf) {
      if (row != 0) AddBorder(world, kUpperRight, i);
      AddBorder(world, kUpperLeft, i + 1);
      if (rowLength == 2 * w - 1) {
        upperHalf = false;
        --rowLength;
      } else {
        ++rowLength;
      }
    } else {
      if (row < 2 * w - 2) {
        AddBorder(world, kLowerRight, i);
        AddBorder(world, kLowerLeft, i + 1);
      }
      --rowLength;
    }
    ++row;
  }
}

void GenerateBaseGrassland(MapGenerator& world, engine::Random& random) {
  const int middle = world.MiddleCellIndex();
  const engine::HexPoint centre = world.grid.Middle();
  const int borderDistance = world.width - 1;
  for (WalkableNodeCell& cell : world.cells) {
    if (random.Range(0, kForestOdds) == 0) {
      GenerateForest(cell);
    } else if (random.Range(0, kStoneOdds) == 0 && cell.numberInGrid != middle &&
               engine::HexDistance(cell.myHexPoint, centre) != borderDistance) {
      GenerateStone(cell, true, random);
    }
  }
}

void GenerateForest(WalkableNodeCell& cell) { cell.isForest = true; }

void GenerateStone(WalkableNodeCell& cell, bool firstTime, engine::Random& random) {
  if (firstTime) cell.usefulValue = random.Range(0, kStonePictures);
  cell.isMountain = true;
  cell.isWalkable = false;
}
