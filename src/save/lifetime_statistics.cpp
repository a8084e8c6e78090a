/*
 * Raises the lifetime totals, saves each change at once and asks for the achievements whose
 * thresholds are reached. The public functions differ in little more than the total, the settings
 * tag and the thresholds they hand to Count, which does the work for them all.
 */
#include "save/lifetime_statistics.h"

#include <initializer_list>
#include <limits>
#include <string_view>

#include "model/game_manager.h"
#include "save/settings_store.h"

namespace tag = settings_tag;

namespace {

// Rows must be listed from the lowest threshold to the highest, because Count stops at the first
// one the total does not reach.
struct Threshold {
  int atLeast;
  std::string_view achievement;
};

// The total is chosen by a pointer to member, so the field and the settings tag must be passed as
// a matching pair; a mismatch would save one count under another's name.
void Count(GameManager& game, int LifetimeTotals::*field, std::string_view settingsTag, int increment,
           std::initializer_list<Threshold> thresholds) {
  int& total = game.totals.*field;
  // A total read from the settings file may already sit at the edge of an int; it stays there.
  if (__builtin_add_overflow(total, increment, &total)) {
    // On overflow the built-in has already stored the wrapped value in the total, so it is
    // replaced here by the limit in the direction of the increment: 2147483640 plus 10 becomes
    // 2147483647.
    total = increment > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  // Without a store the total still rises in memory and the achievements are still asked for; only
  // the saving is left out.
  if (game.store) SettingsStore(*game.store).WriteInt(settingsTag, total);
  for (const Threshold& t : thresholds) {
    // A total of 1500 zombies asks for kill_100 and kill_1000, then stops at 10000.
    if (total < t.atLeast) break;
    game.achievements->SetUnlockAchievement(t.achievement);
  }
}

}  // namespace

void AddCountToTotalZombiesKilled(GameManager& game, int value) {
  Count(game, &LifetimeTotals::totalZombiesKilled, tag::totalZombiesKilled, value,
        {{100, "kill_100"}, {1000, "kill_1000"}, {10000, "kill_10000"}});
}

void AddCountToTotalZombiesScreamersKilled(GameManager& game) {
  Count(game, &LifetimeTotals::totalZombieScreamersKilled, tag::totalZombieScreamersKilled, 1,
        {{5, "silence"}});
}

void AddCountToTotalZombiesPukersKilled(GameManager& game) {
  // With no thresholds the kill is only counted and saved.
  Count(game, &LifetimeTotals::totalZombiePukersKilled, tag::totalZombiePukersKilled, 1, {});
}

void AddCountToTotalZombieBrutesKilled(GameManager& game) {
  const CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  // The comment is optional: with no selected group, no line to speak or nobody alive in the
  // group, it is left out and the kill still counts. The test for an empty list also guards the
  // front() below.
  if (selected && !game.speeches.killBossSpeech.empty()) {
    const int member = selected->ReturnRandomAliveCharIndex(game.random);
    if (member >= 0) {
      game.cues.Push(cue::Speak{
          .group = selected->Handle(), .memberIndex = member, .line = game.speeches.killBossSpeech.front()});
    }
  }
  Count(game, &LifetimeTotals::totalZombieBruteKilled, tag::totalZombieBruteKilled, 1, {{1, "kill_brute1"}});
}

// One blast can add several kills, so the total may step over a threshold, say from 98 to 103. The
// comparison is "at least", so the achievement for 100 is still asked for.
void AddCountToTotalZombieKilledWithGrenades(GameManager& game, int numberOfZombies) {
  Count(game, &LifetimeTotals::totalZombiesKilledWithGrenades, tag::totalZombiesKilledWithGrenades,
        numberOfZombies, {{100, "grenadekill_100"}});
}

void AddCountToTotalZombieKilledWithProxMine(GameManager& game, int numberOfZombies) {
  Count(game, &LifetimeTotals::totalZombiesKilledWithProxMine, tag::totalZombiesKilledWithProxMine,
        numberOfZombies, {{100, "proxmine_100"}});
}

void AddCountToTotalZombieKilledWithMolotov(GameManager& game, int numberOfZombies) {
  Count(game, &LifetimeTotals::totalZombiesKilledWithMolotov, tag::totalZombiesKilledWithMolotov,
        numberOfZombies, {{100, "molotovkill_100"}});
}

void AddCountToTotalCharactersKilled(GameManager& game, int numberOfChars) {
  Count(game, &LifetimeTotals::totalCharsKilled, tag::totalCharsKilled, numberOfChars,
        {{10, "killchar_10"}, {100, "killchar_100"}});
}

void AddCountToTotalClothesFound(GameManager& game, int value) {
  Count(game, &LifetimeTotals::totalClothesFound, tag::totalClothesFound, value, {{10, "shopaholic"}});
}

void AddCountToTotalWeaponsFound(GameManager& game, int value) {
  Count(game, &LifetimeTotals::totalWeaponsFound, tag::totalWeaponsFound, value, {{10, "weapon_10"}});
}

void AddCountToTotalAccessoriesFound(GameManager& game, int value) {
  Count(game, &LifetimeTotals::totalAccessoriesFound, tag::totalAccessoriesFound, value, {{10, "acessory"}});
}

void AddCountToTotalWoodCollected(GameManager& game, int value) {
  Count(game, &LifetimeTotals::totalWoodCollected, tag::totalWoodCollected, value, {{30, "wood30"}});
}

void IncreaseTotalCannedFoodConsumed(GameManager& game) {
  Count(game, &LifetimeTotals::totalCannedFoodConsumed, tag::totalCannedFoodConsumed, 1,
        {{10, "10_cannedfood"}, {100, "100_cannedfood"}});
}

void IncreaseTotalAdrenalineConsumed(GameManager& game) {
  Count(game, &LifetimeTotals::totalAdrenalineConsumed, tag::totalAdrenalineConsumed, 1,
        {{10, "adrenaline_10"}, {100, "adrenaline_100"}});
}

void IncreaseTotalFarmedFoodConsumed(GameManager& game) {
  Count(game, &LifetimeTotals::totalFarmedFoodConsumed, tag::totalFarmedFoodConsumed, 1,
        {{10, "farmedfood_10"}, {100, "farmedfood_100"}});
}
