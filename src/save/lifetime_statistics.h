// The fifteen counts kept over every game the player has played. Each count is written to the
// settings file the moment it changes, and asks for its achievements, in order, while the new
// total meets their thresholds; nothing remembers what was asked before, so a later count asks
// again. No count is shown to the player.
#pragma once

struct GameManager;

void AddCountToTotalZombiesKilled(GameManager& game, int value);
void AddCountToTotalZombiesScreamersKilled(GameManager& game);
void AddCountToTotalZombiesPukersKilled(GameManager& game);
// A survivor of the selected group comments on the kill first.
void AddCountToTotalZombieBrutesKilled(GameManager& game);
void AddCountToTotalZombieKilledWithGrenades(GameManager& game, int numberOfZombies);
void AddCountToTotalZombieKilledWithProxMine(GameManager& game, int numberOfZombies);
void AddCountToTotalZombieKilledWithMolotov(GameManager& game, int numberOfZombies);
void AddCountToTotalCharactersKilled(GameManager& game, int numberOfChars);
void AddCountToTotalClothesFound(GameManager& game, int value);
void AddCountToTotalWeaponsFound(GameManager& game, int value);
void AddCountToTotalAccessoriesFound(GameManager& game, int value);
void AddCountToTotalWoodCollected(GameManager& game, int value);
void IncreaseTotalCannedFoodConsumed(GameManager& game);
void IncreaseTotalAdrenalineConsumed(GameManager& game);
void IncreaseTotalFarmedFoodConsumed(GameManager& game);
