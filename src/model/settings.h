// The player's settings as the game reads them: options, display, sound and the new game.
#pragma once

#include "model/difficulty.h"
#include "model/text.h"

enum class MapSize : int { Small = 0, Medium = 1, Large = 2, Huge = 3 };

struct Settings {
  bool hasFastAnimation = true;
  bool hasGrids = false;
  bool hasAutoStore = true;
  bool hasAutoUnequip = true;
  bool hasAutoNextTurn = false;
  bool hasShowTooltips = true;
  Language language = Language::English;
  Difficulty gameDifficulty = Difficulty::Easy;
  int autoFeedTrigger = 1;  // eat at 200, 100 or 40 food left
  float uiScale = 1.0f;
  bool isFullScreen = false;
  int currentResolution = 0;
  bool isVSync = false;
  bool hasGrainEffect = false;
  float soundFxVolume = 1.0f;
  float ambientFxVolume = 1.0f;
  float musicFxVolume = 1.0f;
  bool forcePlayerSetEncampment = false;
  int npcSurvivorEncampments = 6;  // 0..10
  bool npcRespawn = true;
  bool planeDrops = false;
  int itemQuantity = 1;    // 0..2
  int zombieQuantity = 0;  // 0..2
  MapSize mapSize = MapSize::Medium;
  bool isNightOn = false;
  bool isChallengeMode = false;
  int zombieBruteInvasionValue = 2;  // 0..3
  bool survivorsGetInfected = true;
  bool scrapConfirmation = true;
  bool autoFeed = false;
};

// What the player has done over every game, kept with the settings.
struct LifetimeTotals {
  int totalZombiesKilled = 0;
  int totalZombieScreamersKilled = 0;
  int totalZombiePukersKilled = 0;
  int totalZombieBruteKilled = 0;
  int totalCharsKilled = 0;
  int totalZombiesKilledWithGrenades = 0;
  int totalZombiesKilledWithMolotov = 0;
  int totalZombiesKilledWithProxMine = 0;
  int totalClothesFound = 0;
  int totalWeaponsFound = 0;
  int totalAccessoriesFound = 0;
  int totalWoodCollected = 0;
  int totalCannedFoodConsumed = 0;
  int totalAdrenalineConsumed = 0;
  int totalFarmedFoodConsumed = 0;
};
