// A bare map for the world rules' tests: the grid and its cells of one side, the border runs,
// no terrain and nothing on it, and a fixed seed.
#pragma once

#include <memory>

#include "model/game_manager.h"
#include "rules/world/terrain.h"

inline std::unique_ptr<GameManager> BareMap(int side, std::uint64_t seed = 1) {
  auto game = std::make_unique<GameManager>();
  game->random.Seed(seed);
  MapGenerator& world = game->world;
  world.width = side;
  world.grid = engine::HexGrid(side);
  world.cells.resize(static_cast<std::size_t>(world.grid.Count()));
  for (int i = 0; i < world.grid.Count(); ++i) {
    world.cells[static_cast<std::size_t>(i)].myHexPoint = world.grid.PointAt(i);
    world.cells[static_cast<std::size_t>(i)].numberInGrid = i;
  }
  SetLayerOrder(world);
  return game;
}
