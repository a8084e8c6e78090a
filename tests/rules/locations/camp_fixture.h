// A small bare map with a player group and, when asked, the player's camp under it.
#pragma once

#include <memory>

#include "../world/world_fixture.h"
#include "model/game_manager.h"
#include "rules/locations/jobs.h"

// Current and maximum health are the same, so the survivor starts unhurt.
inline CharacterStats Survivor(int health = 10) {
  CharacterStats c;
  c.currentHealth = health;
  c.maxHealth = health;
  return c;
}

// The cell must be on the map, because it is looked up and marked occupied without a check. The
// returned reference points into the game's own list, so it must not outlive the game.
inline CharacterGroup& PlayerGroupAt(GameManager& game, engine::HexPoint cell, int members = 2) {
  CharacterGroup& g = game.world.listOfCharacterGroups.HandOut();
  g.supportFaction = Faction::Survivor;
  g.isControllable = true;
  g.isCharacterGroupActive = true;
  g.currentPositionCell = cell;
  for (int i = 0; i < members; ++i) g.listOfCharacters.push_back(Survivor());
  game.world.Cell(cell)->isOccupied = true;
  return g;
}

// A horde's size is held in numberOfZombies and its member list stays untouched, unlike a player
// group's.
inline CharacterGroup& HordeAt(GameManager& game, engine::HexPoint cell, int size = 10) {
  CharacterGroup& g = game.world.listOfCharacterGroups.HandOut();
  g.supportFaction = Faction::Zombie;
  g.isCharacterGroupActive = true;
  g.numberOfZombies = size;
  g.currentPositionCell = cell;
  game.world.Cell(cell)->isOccupied = true;
  return g;
}

inline engine::HexPoint Middle(const GameManager& game) {
  return game.world.grid.PointAt(game.world.MiddleCellIndex());
}

// Puts only the camp on the map; a test that needs a group there adds it with PlayerGroupAt.
inline Location& CampAtMiddle(GameManager& game) { return SetEncampment(game, Middle(game)); }
