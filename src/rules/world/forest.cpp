/*
 * Changes the forest flags of one map cell and then saves that cell, so its saved state follows
 * the map in memory.
 */
#include "rules/world/forest.h"

#include "model/game_manager.h"
#include "rules/world/effects_pool.h"
#include "save/save_file.h"

void IncreaseWoodCuttingHere(GameManager& game, WalkableNodeCell& cell, int valueToIncrease) {
  // usefulValue counts wood already cut, so it climbs towards the limit.
  cell.usefulValue += valueToIncrease;
  if (cell.usefulValue >= game.world.maxWoodInForests) {
    cell.wasForest = true;
    cell.isForest = false;
  }
  SaveTileObject(game.world, cell.numberInGrid);
}

void BurnDownForest(GameManager& game, WalkableNodeCell& cell) {
  PlayEffect(game, cell.myHexPoint, MapEffect::Flame);
  cell.isForest = false;
  SaveTileObject(game.world, cell.numberInGrid);
}
