// The player's settings as the settings file holds them, and the counts kept over every game.
#pragma once

#include <string>

#include "model/difficulty.h"
#include "model/text.h"

// The default values are those the game screen starts from.
struct Settings {
  bool hasFastAnimation = true;
  bool hasGrids = false;
  bool hasAutoStore = true;
  bool hasAutoUnequip = true;
  bool hasAutoNextTurn = false;
  bool hasShowTooltips = true;
  int language = 0;  // 0 English, 1 Spanish, 2 Portuguese
  int gameDifficulty = 0;
  int autoFeedTrigger = 1;
  float uiScale = 1.0f;
  bool isFullScreen = false;
  int currentResolution = 0;
  bool isVSync = false;
  bool hasGrainEffect = false;
  float soundFxVolume = 1.0f;
  float ambientFxVolume = 1.0f;
  float musicFxVolume = 1.0f;
  bool forcePlayerSetEncampment = false;
  int npcSurvivorEncampments = 6;
  bool npcRespawn = true;
  bool planeDrops = false;
  int itemQuantity = 1;
  int zombieQuantity = 0;
  int mapSize = 1;  // 0 to 3: sides 18, 25, 35, 45
  bool isNightOn = false;
  bool isChallengeMode = false;
  int zombieBruteInvasionValue = 2;
  bool survivorsGetInfected = true;
  bool scrapConfirmation = true;
  bool autoFeed = false;
  std::string customSurvivor;  // the six survivors of the new-game setup, records split at ";"
  // The developer's codes; the settings file may hold others, and is never given these.
  std::string cheatCodeMapOut = "MapOut";
  std::string cheatCodeTricksUp = "UseTricksUp";
  std::string cheatCodeTricksOut = "UseTricksOut";

  Language GetLanguage() const {
    return language == 1 ? Language::Spanish : language == 2 ? Language::Portuguese : Language::English;
  }
  Difficulty GetDifficulty() const {
    return gameDifficulty == 2   ? Difficulty::Hard
           : gameDifficulty == 1 ? Difficulty::Normal
                                 : Difficulty::Easy;
  }
};

// The counts kept over every game the player has played.
struct LifetimeTotals {
  int totalZombiesKilled = 0;
  int totalZombieScreamersKilled = 0;
  int totalZombiePukersKilled = 0;
  int totalZombieBruteKilled = 0;
  int totalCharsKilled = 0;
  int totalZombiesKilledWithGrenades = 0;
  int totalZombiesKilledWithMolotov = 0;
  int totalZombiesKilledWithProxMine = 0;
  int totalWeaponsFound = 0;
  int totalClothesFound = 0;
  int totalAccessoriesFound = 0;
  int totalWoodCollected = 0;
  int totalCannedFoodConsumed = 0;
  int totalAdrenalineConsumed = 0;
  int totalFarmedFoodConsumed = 0;
};
