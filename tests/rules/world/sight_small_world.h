// A small map for the tests of the map queries, the line of sight and the rain: open ground,
// tokens and places put where a test wants them, and a clock driven by hand.
#pragma once

#include <chrono>

#include "model/game_manager.h"

namespace small_world {

inline void Build(GameManager& game, int side) {
  MapGenerator& world = game.world;
  world.grid = engine::HexGrid(side);
  world.cells.assign(static_cast<std::size_t>(world.grid.Count()), {});
  for (int i = 0; i < world.grid.Count(); ++i) {
    WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(i)];
    cell.numberInGrid = i;
    cell.myHexPoint = world.grid.PointAt(i);
  }
}

inline WalkableNodeCell& At(GameManager& game, engine::HexPoint p) { return *game.world.Cell(p); }

inline CharacterGroup& Player(GameManager& game, engine::HexPoint p) {
  CharacterGroup& g = game.world.listOfCharacterGroups.HandOut();
  g.supportFaction = Faction::Survivor;
  g.isControllable = true;
  g.isCharacterGroupActive = true;
  g.currentPositionCell = p;
  g.listOfCharacters.push_back(CharacterStats::NewGameSurvivor(0, "Ann", Profession::Police, 2, 2, 2, 2, 2));
  return g;
}

inline CharacterGroup& Horde(GameManager& game, engine::HexPoint p, GroupType type = GroupType::Horde) {
  CharacterGroup& g = game.world.listOfCharacterGroups.HandOut();
  g.supportFaction = Faction::Zombie;
  g.typeOfZombieGroupValue = static_cast<int>(type);
  g.numberOfZombies = 30;
  g.isCharacterGroupActive = true;
  g.currentPositionCell = p;
  return g;
}

inline CharacterGroup& Gang(GameManager& game, engine::HexPoint p) {
  CharacterGroup& g = Horde(game, p);
  g.supportFaction = Faction::NpcSurvivor;
  g.typeOfZombieGroupValue = static_cast<int>(GroupType::GangDefender);
  g.characterGroupBehavior = GroupBehavior::Defender;
  return g;
}

inline Location& Place(GameManager& game, engine::HexPoint p, LocationKind kind) {
  Location& location = game.world.listOfLocations.Add();
  location.myHexPoint = p;
  location.locationPosition = game.world.grid.IndexOf(p);
  location.typeOfLocation = kind;
  At(game, p).isLocation = true;
  return location;
}

// Frames of a sixtieth of a second, the routines run after each.
inline void Run(GameManager& game, std::chrono::duration<double> time) {
  constexpr engine::Seconds kFrame{1.0 / 60};
  for (engine::Seconds done{0}; done < time; done += kFrame) {
    game.clock.Advance(kFrame);
    game.routines.Update();
  }
}

}  // namespace small_world
