/*
 * Sets the night tint from the turn number, then counts down to the forced camp or founds it.
 */
#include "rules/turns/turn_counter.h"

#include "model/game_manager.h"
#include "rules/locations/jobs.h"
#include "rules/world/map_queries.h"
#include "rules/world/time_of_day.h"

namespace {
constexpr int kShadeStep = 16;
constexpr int kDarkest = 128;
}  // namespace

// Later days: m = 10 gives 128 - 3 x 16 = 80, and m = 15 gives 0. Turn 40 of the first day already
// gives 16, where m = 40 gives 0.
int NightTintAlpha(int n) {
  if (n < 40) return -1;
  if (n < kTurnsPerDay) return (n - 39) * kShadeStep;  // the first evening darkens a turn early
  const int m = n % kTurnsPerDay;
  if (m <= 7) return kDarkest;
  if (m <= 14) return kDarkest - (m - 7) * kShadeStep;
  if (m <= 40) return 0;
  return (m - 40) * kShadeStep;
}

void RefreshTurnCounter(GameManager& game, int numberOfTurns) {
  if (game.settings.isNightOn) {
    if (const int alpha = NightTintAlpha(numberOfTurns); alpha >= 0) game.ui.nightTint = alpha;
  }
  if (HasPlayerEncampment(game.world) || !game.settings.forcePlayerSetEncampment) return;
  if (game.world.turnCounter > kLastTurnBeforeForcedCamp) {
    SetPlayerCampByForce(game);
    return;
  }
  // The last allowed turn still shows 1.
  game.ui.campCountdownTurnsLeft = kLastTurnBeforeForcedCamp + 1 - game.world.turnCounter;
}
