/*
 * Makes 27 spawn calls, nine per kind of horde, and passes that function to BuildGrid as a
 * callback, so the map build decides when the hordes appear.
 */
#include "rules/turns/first_hordes.h"

#include "rules/turns/spawning.h"
#include "rules/world/map_build.h"

namespace {

constexpr int kFirstHordesOfEachKind = 9;

}  // namespace

void SpawnFirstHordes(GameManager& game) {
  for (int i = 0; i < kFirstHordesOfEachKind; ++i) SpawnZombieMigrationHorde(game);
  for (int i = 0; i < kFirstHordesOfEachKind; ++i) SpawnZombieExplorerHordeNew(game);
  for (int i = 0; i < kFirstHordesOfEachKind; ++i) SpawnZombiePatrolHordeNew(game);
}

void BuildNewGameMap(GameManager& game) { BuildGrid(game, SpawnFirstHordes); }
