// The map of a new game with its first hordes.
#pragma once

struct GameManager;

// Nine hordes of each kind: migrating, then exploring, then patrolling.
void SpawnFirstHordes(GameManager& game);
// The whole new map, the first hordes included.
void BuildNewGameMap(GameManager& game);
