// A small open map for the tests of orders, walks and fights: tokens placed where a test wants
// them, each taking its cell, and a clock driven by hand.
#pragma once

#include "rules/world/sight_small_world.h"

namespace turns_world {

inline CharacterGroup& Player(GameManager& game, engine::HexPoint p, int actionPoints = 2) {
  CharacterGroup& g = small_world::Player(game, p);
  g.actionPoints = actionPoints;
  g.canAction = true;
  game.world.Cell(p)->isOccupied = true;
  return g;
}

// A horde of common zombies, 6 health each.
inline CharacterGroup& Horde(GameManager& game, engine::HexPoint p, int zombies) {
  CharacterGroup& g = small_world::Horde(game, p);
  for (int i = 0; i < zombies; ++i) g.listOfCharacters.push_back(CharacterStats::Zombie(0));
  g.numberOfZombies = zombies;
  game.world.Cell(p)->isOccupied = true;
  return g;
}

// A survivor whose bare-hand blow is exactly `strength`.
inline CharacterStats Fighter(int strength) {
  return CharacterStats::NewGameSurvivor(1, "Bo", Profession::Doctor, strength, 2, 2, 2, 2);
}

inline void LightAll(GameManager& game) {
  for (WalkableNodeCell& cell : game.world.cells) cell.isLit = true;
}

inline int OccupiedCount(const GameManager& game) {
  int n = 0;
  for (const WalkableNodeCell& cell : game.world.cells) n += cell.isOccupied ? 1 : 0;
  return n;
}

}  // namespace turns_world
