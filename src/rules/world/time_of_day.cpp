/*
 * Decides whether the current turn falls in the night, treating the first day apart from later
 * ones.
 */
#include "rules/world/time_of_day.h"

#include "model/game_manager.h"

namespace {

constexpr int kFirstEveningTurns = 6;  // the first night starts at turn 43
constexpr int kMorningEnds = 12;
constexpr int kEveningStarts = 43;

}  // namespace

bool IsNightTime(const GameManager& game) {
  if (!game.settings.isNightOn) return false;
  const int t = game.world.turnCounter;
  if (t < kTurnsPerDay) return kTurnsPerDay - t < kFirstEveningTurns;
  // On later days 0 to 11 and 44 to 47 are night, so turn 91, with m = 43, is still day.
  const int m = t % kTurnsPerDay;
  return m < kMorningEnds || m > kEveningStarts;
}
