/*
 * Fills the Settings and LifetimeTotals structs from the settings store, with one reader each for
 * the loading screen, the menu and the game screen. The readers share many keys, such as
 * isFullScreen, but do not pass the same fallback values, so a change to one default usually has
 * to be weighed against the other readers. Some values are also written to the store when they are
 * absent. Nothing here calls Commit; that is left to the caller.
 */
#include "save/settings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "save/settings_store.h"

namespace tag = settings_tag;

// The limits are inclusive and tested in rising order, so the first that fits wins: 1920 gives
// 0.98, 1921 gives 1.0, and everything above 2220 gives 1.2.
float UiScaleForScreenWidth(int width) {
  if (width <= 1500) return 0.735f;
  if (width <= 1800) return 0.75f;
  if (width <= 1920) return 0.98f;
  if (width <= 2220) return 1.0f;
  return 1.2f;
}

// None means the key is absent or holds no finite number, so callers can tell "not set" from a
// real scale. NaN has to be refused before the clamp, because its comparisons are all false and
// std::clamp would hand it back unchanged.
std::optional<float> LoadUiScale(const SettingsStore& store) {
  const auto stored = store.LoadFloat(tag::uiScale);
  if (!stored || !std::isfinite(*stored)) return std::nullopt;
  return std::clamp(*stored, kMinUiScale, kMaxUiScale);
}

// Writes the seed when there is no usable value, which also replaces a stored NaN. A stored value
// outside the limits is clamped for the field only and stays as it is in the store. The seed
// itself is not clamped here, so it should lie between kMinUiScale and kMaxUiScale; otherwise the
// next load gives a different scale.
void ReadUiScale(SettingsStore& store, float& field, float seed) {
  if (const auto stored = LoadUiScale(store)) {
    field = *stored;
  } else {
    field = seed;
    store.WriteFloat(tag::uiScale, seed);
  }
}

// Full screen is loaded by hand so that an absent key both sets the field to true and writes true
// to the store. Later readers then find a stored value for it, whatever fallback they pass.
void ReadLoadingScreenSettings(SettingsStore& store, Settings& settings) {
  // The display starts in full screen, so a first run stores what the player sees.
  if (auto stored = store.LoadBool(tag::isFullScreen)) {
    settings.isFullScreen = *stored;
  } else {
    settings.isFullScreen = true;
    store.WriteBool(tag::isFullScreen, true);
  }
  store.Read(tag::currentResolution, settings.currentResolution);
  store.Read(tag::isVSync, settings.isVSync);
}

// Starting values for the menu, meant to be in place before ReadMenuSettings runs. That reader
// passes no fallback for full screen, plane drops and night, so their starting values are given
// here; the music volume matches the 0.2 it does pass.
Settings MenuSettings() {
  Settings menu;
  menu.isFullScreen = true;
  menu.musicFxVolume = 0.2f;
  menu.planeDrops = true;
  menu.isNightOn = true;
  return menu;
}

// Only the animation, grid, resolution and three volume reads pass a fallback value. Give a new
// option one here, or a starting value in MenuSettings.
void ReadMenuSettings(SettingsStore& store, Settings& settings) {
  store.Read(tag::hasFastAnimation, settings.hasFastAnimation, true);
  store.Read(tag::hasGrids, settings.hasGrids, false);
  store.Read(tag::isFullScreen, settings.isFullScreen);
  store.Read(tag::currentResolution, settings.currentResolution, 0);
  store.Read(tag::isVSync, settings.isVSync);
  store.Read(tag::hasGrainEffect, settings.hasGrainEffect);
  store.Read(tag::soundFxVolume, settings.soundFxVolume, 1.0f);
  store.Read(tag::ambientFxVolume, settings.ambientFxVolume, 1.0f);
  store.Read(tag::musicFxVolume, settings.musicFxVolume, 0.2f);
  store.Read(tag::forcePlayerSetEncampment, settings.forcePlayerSetEncampment);
  store.Read(tag::npcSurvivorEncampments, settings.npcSurvivorEncampments);
  store.Read(tag::npcRespawn, settings.npcRespawn);
  store.Read(tag::planeDrops, settings.planeDrops);
  store.Read(tag::itemQuantity, settings.itemQuantity);
  store.Read(tag::zombieQuantity, settings.zombieQuantity);
  store.Read(tag::mapSize, settings.mapSize);
  store.Read(tag::isNightOn, settings.isNightOn);
  store.Read(tag::isChallengeMode, settings.isChallengeMode);
  store.Read(tag::zombieBruteInvasionValue, settings.zombieBruteInvasionValue);
  store.Read(tag::survivorsGetInfected, settings.survivorsGetInfected);
}

// Every Read call here passes a fallback, unlike in the menu. Some differ from the menu's starting
// values: plane drops and night are false here but true in MenuSettings.
void ReadGameScreenSettings(SettingsStore& store, Settings& s, LifetimeTotals& t) {
  store.Read(tag::hasFastAnimation, s.hasFastAnimation, true);
  store.Read(tag::hasGrids, s.hasGrids, false);
  store.Read(tag::hasAutoStore, s.hasAutoStore, true);
  store.Read(tag::hasAutoUnequip, s.hasAutoUnequip, true);
  store.Read(tag::hasAutoNextTurn, s.hasAutoNextTurn, false);
  store.Read(tag::hasShowTooltips, s.hasShowTooltips, true);
  store.Read(tag::language, s.language, 0);
  store.Read(tag::gameDifficulty, s.gameDifficulty, 0);
  store.Read(tag::autoFeedTrigger, s.autoFeedTrigger, 1);
  // Once this has run the key holds a scale, so a seed taken from UiScaleForScreenWidth has to be
  // stored earlier to have any effect.
  ReadUiScale(store, s.uiScale, 1.0f);
  store.Read(tag::isFullScreen, s.isFullScreen, false);
  store.Read(tag::currentResolution, s.currentResolution, 0);
  store.Read(tag::isVSync, s.isVSync, false);
  store.Read(tag::hasGrainEffect, s.hasGrainEffect, false);
  store.Read(tag::soundFxVolume, s.soundFxVolume, 1.0f);
  store.Read(tag::ambientFxVolume, s.ambientFxVolume, 1.0f);
  store.Read(tag::musicFxVolume, s.musicFxVolume, 0.2f);  // the field keeps its own value
  store.Read(tag::forcePlayerSetEncampment, s.forcePlayerSetEncampment, false);
  store.Read(tag::npcSurvivorEncampments, s.npcSurvivorEncampments, 6);
  store.Read(tag::npcRespawn, s.npcRespawn, true);
  store.Read(tag::planeDrops, s.planeDrops, false);
  store.Read(tag::itemQuantity, s.itemQuantity, 1);
  store.Read(tag::zombieQuantity, s.zombieQuantity, 0);
  store.Read(tag::mapSize, s.mapSize, 1);
  store.Read(tag::isNightOn, s.isNightOn, false);
  store.Read(tag::isChallengeMode, s.isChallengeMode, false);
  store.Read(tag::zombieBruteInvasionValue, s.zombieBruteInvasionValue, 2);
  store.Read(tag::survivorsGetInfected, s.survivorsGetInfected, true);
  store.Read(tag::scrapConfirmation, s.scrapConfirmation, true);
  store.Read(tag::autoFeed, s.autoFeed, false);
  // Assigned whether or not the key exists, so an earlier value in the struct does not survive.
  // The codes below are replaced only when their key is found.
  s.customSurvivor = store.LoadText(tag::customSurvivor).value_or("");
  // Not seeded: the file never receives the codes, it only may replace them.
  if (auto code = store.LoadText(tag::cheatCodeMapOut)) s.cheatCodeMapOut = *code;
  if (auto code = store.LoadText(tag::cheatCodeTricksUp)) s.cheatCodeTricksUp = *code;
  if (auto code = store.LoadText(tag::cheatCodeTricksOut)) s.cheatCodeTricksOut = *code;
  // The totals come from the same store as the options but land in their own struct, and each has
  // 0 as its fallback.
  store.Read(tag::totalZombiesKilled, t.totalZombiesKilled, 0);
  store.Read(tag::totalZombieScreamersKilled, t.totalZombieScreamersKilled, 0);
  store.Read(tag::totalZombiePukersKilled, t.totalZombiePukersKilled, 0);
  store.Read(tag::totalZombieBruteKilled, t.totalZombieBruteKilled, 0);
  store.Read(tag::totalZombiesKilledWithGrenades, t.totalZombiesKilledWithGrenades, 0);
  store.Read(tag::totalZombiesKilledWithMolotov, t.totalZombiesKilledWithMolotov, 0);
  store.Read(tag::totalZombiesKilledWithProxMine, t.totalZombiesKilledWithProxMine, 0);
  store.Read(tag::totalCharsKilled, t.totalCharsKilled, 0);
  store.Read(tag::totalWeaponsFound, t.totalWeaponsFound, 0);
  store.Read(tag::totalClothesFound, t.totalClothesFound, 0);
  store.Read(tag::totalAccessoriesFound, t.totalAccessoriesFound, 0);
  store.Read(tag::totalWoodCollected, t.totalWoodCollected, 0);
  store.Read(tag::totalCannedFoodConsumed, t.totalCannedFoodConsumed, 0);
  store.Read(tag::totalAdrenalineConsumed, t.totalAdrenalineConsumed, 0);
  store.Read(tag::totalFarmedFoodConsumed, t.totalFarmedFoodConsumed, 0);
}
