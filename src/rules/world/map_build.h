// The map of a new game, built in one go: the grid for the chosen size, its terrain, the city and
// its roads, the places, the cars and the first group.
#pragma once

#include <functional>

struct GameManager;

// How many of each thing a map of a size gets.
struct MapCounts {
  int side;
  int towns;
  int factories;
  int shacks;
  int tinyTownTries;
  int carTries;
};

// A size below 0 counts as 0 and one above 3 as 3.
MapCounts CountsForMapSize(int mapSize);

// The first hordes of a new map, spawned by the turn's rules once the first group stands.
using FirstHordes = std::function<void(GameManager&)>;

// Runs once, when the game screen opens for a new game.
void BuildGrid(GameManager& game, const FirstHordes& spawnFirstHordes = {});

// The turn at which the camp is founded by force, when no camp stands by then.
inline constexpr int kLastTurnBeforeForcedCamp = 10;

// Shows the turns left until then, on a new map and on a continued one, while no camp stands.
void ShowCampCountdown(GameManager& game);
