// The options that outlive a game, as each screen holds them, and the order and seeds in which
// the loading screen, the main menu and the game screen read them from the settings file.
#pragma once

class SettingsStore;

// Default values are the game screen's; the menu starts from MenuSettings().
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
  int totalAdrenalieConsumed = 0;
  int totalFarmedFoodConsumed = 0;
};

// The interface scale for a screen this many pixels wide.
float UiScaleForScreenWidth(int width);

// The loading screen's four tags. A missing scale is chosen from the screen width and kept; on a
// first run the display stays in full screen, and that is stored.
void ReadLoadingScreenSettings(SettingsStore& store, Settings& settings, int screenWidth);

// The menu's values before it reads anything.
Settings MenuSettings();
// What the menu reads when it starts, except the language, which it reads itself because a
// missing one is chosen from the system language.
void ReadMenuSettings(SettingsStore& store, Settings& settings);

// Everything the game screen reads when it is created, in its order.
void ReadGameScreenSettings(SettingsStore& store, Settings& settings, LifetimeTotals& totals);
