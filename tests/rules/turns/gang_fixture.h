// Gangs, camps and places stood on a bare map for the tests of gangs and talks.
#pragma once

#include "turn_fixture.h"

// Stands a gang with its home on its own cell, so it counts as being at home until a test moves
// currentHomePoint. The reference points into the world's list.
inline CharacterGroup& StandGang(GameManager& game, engine::HexPoint cell, int members,
                                 GroupBehavior behaviour, GangMood mood, int reputation, int health = 10) {
  CharacterGroup& g = StandGroup(game, Faction::NpcSurvivor, cell, members, health);
  g.characterGroupBehavior = behaviour;
  // The type stays GangDefender for each behaviour a test asks for.
  g.typeOfZombieGroupValue = static_cast<int>(GroupType::GangDefender);
  g.currentBehaviourNPC = mood;
  g.currentReputation = reputation;
  g.currentHomePoint = cell;
  g.actionPoints = 2;
  g.maxBehaviourController = 1000;  // no change of behaviour during a test
  return g;
}

inline CharacterGroup& StandPlayer(GameManager& game, engine::HexPoint cell, int members, int health = 10) {
  CharacterGroup& g = StandGroup(game, Faction::Survivor, cell, members, health);
  g.actionPoints = 2;
  g.canAction = true;
  // Ids start at 1 in each group, so two player groups on one map share ids.
  for (int i = 0; i < members; ++i) g.listOfCharacters[static_cast<std::size_t>(i)].characterID = i + 1;
  return g;
}

// Records the place both in the list and on its cell; cell must lie on the grid, as its index is
// looked up there.
inline Location& StandPlace(GameManager& game, engine::HexPoint cell, LocationKind kind) {
  Location& place = game.world.listOfLocations.Add();
  place.typeOfLocation = kind;
  place.myHexPoint = cell;
  place.locationPosition = game.world.grid.IndexOf(cell);
  game.world.Cell(cell)->isLocation = true;
  return place;
}
