// A small bare map for the turn's tests, with helpers that stand groups on it and drive the
// routines frame by frame on a hand-advanced clock.
#pragma once

#include <memory>

#include "../world/world_fixture.h"
#include "model/game_manager.h"
#include "rules/world/terrain.h"

inline CharacterGroup& StandGroup(GameManager& game, Faction faction, engine::HexPoint cell, int members,
                                  int health = 10) {
  CharacterGroup& g = game.world.listOfCharacterGroups.HandOut();
  g.supportFaction = faction;
  g.isControllable = faction == Faction::Survivor;
  g.isCharacterGroupActive = true;
  g.currentPositionCell = cell;
  for (int i = 0; i < members; ++i) {
    CharacterStats m = faction == Faction::Zombie ? CharacterStats::Zombie(0) : CharacterStats{};
    if (faction != Faction::Zombie) {
      m.currentHealth = m.maxHealth = health;
      m.baseSpeed = 1;
      m.baseEndurance = 1;
      m.hasLeftArm = m.hasRightArm = m.hasLeftLeg = m.hasRightLeg = true;
    }
    g.listOfCharacters.push_back(m);
  }
  g.numberOfZombies = faction == Faction::Zombie ? members : 0;
  game.world.Cell(cell)->isOccupied = true;
  return g;
}

inline CharacterGroup& StandHorde(GameManager& game, engine::HexPoint cell, int zombies,
                                  GroupBehavior behaviour = GroupBehavior::Explorer,
                                  GroupType type = GroupType::ExplorerHorde) {
  CharacterGroup& g = StandGroup(game, Faction::Zombie, cell, zombies);
  g.characterGroupBehavior = behaviour;
  g.typeOfZombieGroupValue = static_cast<int>(type);
  return g;
}

// One frame of a sixtieth of a second.
inline void Frame(GameManager& game, double seconds = 1.0 / 60) {
  game.clock.Advance(engine::Seconds{seconds});
  game.routines.Update();
}

inline void Frames(GameManager& game, int n, double seconds = 1.0 / 60) {
  for (int i = 0; i < n; ++i) Frame(game, seconds);
}
