// The file and the tags of the settings, as they stand in every player's settings file.
#pragma once

#include <string_view>

// Names the settings file and the keys that SettingsStore looks up in it. Code refers to the
// constant and the file holds its text, so a constant can be renamed freely, while a changed text
// loses touch with the value already stored: the next Read finds nothing and writes the seed. The
// tags carry no type. The overload or Load function that the caller picks decides it, and a value
// of another type counts as missing, so the readers and writers of one tag must agree.
inline constexpr std::string_view kSettingsFile = "settings.txt";

namespace settings_tag {

// Options of the game screen and the menu.
inline constexpr std::string_view hasFastAnimation = "hasFastAnimation";
inline constexpr std::string_view hasGrids = "hasGrids";
inline constexpr std::string_view hasAutoStore = "hasAutoStore";
inline constexpr std::string_view hasAutoUnequip = "hasAutoUnequip";
inline constexpr std::string_view hasAutoNextTurn = "hasAutoNextTurn";
inline constexpr std::string_view hasShowTooltips = "hasShowTooltips";
inline constexpr std::string_view language = "language";
inline constexpr std::string_view gameDifficulty = "gameDifficulty";
inline constexpr std::string_view autoFeedTrigger = "autoFeedTrigger";
inline constexpr std::string_view scrapConfirmation = "scrapConfirmation";
// Also the beginning of autoFeedTrigger, and a setting of its own: the two are stored and read
// separately.
inline constexpr std::string_view autoFeed = "autoFeed";

// Display and sound.
inline constexpr std::string_view uiScale = "uiScale";
inline constexpr std::string_view isFullScreen = "isFullScreen";
inline constexpr std::string_view currentResolution = "currentResolution";
inline constexpr std::string_view isVSync = "isVSync";
inline constexpr std::string_view hasGrainEffect = "hasGrainEffect";
inline constexpr std::string_view soundFxVolume = "soundFxVolume";
inline constexpr std::string_view ambientFxVolume = "ambientFxVolume";
inline constexpr std::string_view musicFxVolume = "musicFxVolume";

// New-game options.
inline constexpr std::string_view forcePlayerSetEncampment = "forcePlayerSetEncampment";
inline constexpr std::string_view npcSurvivorEncampments = "npcSurvivorEncampments";
inline constexpr std::string_view npcRespawn = "npcRespawn";
inline constexpr std::string_view planeDrops = "planeDrops";
inline constexpr std::string_view itemQuantity = "itemQuantity";
inline constexpr std::string_view zombieQuantity = "zombieQuantity";
inline constexpr std::string_view mapSize = "mapSize";
inline constexpr std::string_view isNightOn = "isNightOn";
inline constexpr std::string_view isChallengeMode = "isChallengeMode";
inline constexpr std::string_view zombieBruteInvasionValue = "zombieBruteInvasionValue";
inline constexpr std::string_view survivorsGetInfected = "survivorsGetInfected";
inline constexpr std::string_view customSurvivor = "customSurvivor";
inline constexpr std::string_view hasSavedGame = "hasSavedGame";
// The developer's codes, read only where a developer has written them.
inline constexpr std::string_view cheatCodeMapOut = "cheatCodeMapOut";
// SettingsStore::Read would write a seed for a missing code and so put the tag into a player's
// file; the Load functions leave a missing tag missing.
inline constexpr std::string_view cheatCodeTricksUp = "cheatCodeTricksUp";
inline constexpr std::string_view cheatCodeTricksOut = "cheatCodeTricksOut";
// The credits' attribution page: a web address, or a page under the game's assets folder.
inline constexpr std::string_view creditsPage = "creditsPage";

// Lifetime totals.
inline constexpr std::string_view totalZombiesKilled = "totalZombiesKilled";
inline constexpr std::string_view totalZombieScreamersKilled = "totalZombieScreamersKilled";
inline constexpr std::string_view totalZombiePukersKilled = "totalZombiePukersKilled";
// Singular, unlike the screamers and pukers above: the tags follow no pattern that could be built
// from a zombie's name, so use the constants.
inline constexpr std::string_view totalZombieBruteKilled = "totalZombieBruteKilled";
inline constexpr std::string_view totalCharsKilled = "totalCharsKilled";
inline constexpr std::string_view totalZombiesKilledWithGrenades = "totalZombiesKilledWithGrenades";
inline constexpr std::string_view totalZombiesKilledWithMolotov = "totalZombiesKilledWithMolotov";
inline constexpr std::string_view totalZombiesKilledWithProxMine = "totalZombiesKilledWithProxMine";
inline constexpr std::string_view totalWeaponsFound = "totalWeaponsFound";
inline constexpr std::string_view totalClothesFound = "totalClothesFound";
inline constexpr std::string_view totalAccessoriesFound = "totalAccessoriesFound";
inline constexpr std::string_view totalWoodCollected = "totalWoodCollected";
inline constexpr std::string_view totalCannedFoodConsumed = "totalCannedFoodConsumed";
// The stored text is not spelled like the constant. The text is what finds the total in existing
// files, so it stays as it is.
inline constexpr std::string_view totalAdrenalineConsumed = "totalAdrenalieConsumed";
inline constexpr std::string_view totalFarmedFoodConsumed = "totalFarmedFoodConsumed";

}  // namespace settings_tag
