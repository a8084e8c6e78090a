/*
 * Charges each drop in the number of living survivors to what was recorded around their group
 * beforehand. Before fills seen_ and livingBefore_, and After compares them with the same game
 * later, finding each group again by its handle index. After empties seen_, so a second After
 * without a new Before charges nothing. causes_ and last_ are never cleared here and gather over
 * the object's whole life.
 */
#include "causes.h"

#include <algorithm>

#include "engine/hex/hex_point.h"
#include "model/game_manager.h"

namespace soak {
namespace {

// Hunger at which a member is close to starving.
constexpr int kStarving = 40;
constexpr int kLowHealth = 3;

// `horde` picks the enemy kind: hordes when true, gangs when false. A distance of 0 counts too, so
// an enemy on the group's own cell is beside it.
bool EnemyBeside(const GameManager& game, const CharacterGroup& group, bool horde) {
  for (const CharacterGroup& other : game.world.listOfCharacterGroups) {
    if (!other.isCharacterGroupActive || other.IsPlayerGroup()) continue;
    if ((horde ? other.IsZombieGroup() : other.IsGang()) &&
        engine::HexDistance(other.currentPositionCell, group.currentPositionCell) <= 1)
      return true;
  }
  return false;
}

bool AtCamp(const GameManager& game, const CharacterGroup& group) {
  return std::any_of(game.world.listOfLocations.begin(), game.world.listOfLocations.end(),
                     [&](const Location& place) {
                       return place.typeOfLocation == LocationKind::PlayerCamp &&
                              place.myHexPoint == group.currentPositionCell;
                     });
}

int Living(const CharacterGroup& group) {
  return static_cast<int>(std::count_if(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                                        [](const CharacterStats& m) { return m.IsAlive(); }));
}

int LivingInControl(const GameManager& game) {
  int living = 0;
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (group.isCharacterGroupActive && group.IsPlayerGroup() && group.isControllable)
      living += Living(group);
  }
  return living;
}

}  // namespace

void DeathWatch::Before(const GameManager& game) {
  seen_.clear();
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive || !group.IsPlayerGroup() || !group.isControllable) continue;
    // Health starts at 1 << 30 so that the first living member's value replaces it; a group
    // without living members keeps it.
    Seen was{.handle = group.Handle().index,
             .living = Living(group),
             .hunger = kMaxHunger,
             .health = 1 << 30,
             .infected = false,
             .hordeBeside = EnemyBeside(game, group, true),
             .gangBeside = EnemyBeside(game, group, false),
             .atCamp = AtCamp(game, group)};
    for (const CharacterStats& member : group.listOfCharacters) {
      if (!member.IsAlive()) continue;
      was.hunger = std::min(was.hunger, member.hungryLevel);
      was.health = std::min(was.health, member.currentHealth);
      was.infected |= member.IsCharacterInfected();
    }
    seen_.push_back(was);
  }
  livingBefore_ = LivingInControl(game);
}

void DeathWatch::After(const GameManager& game, const char* phase) {
  // Members who went over to another of the player's groups are no loss.
  int lost = livingBefore_ - LivingInControl(game);
  for (const Seen& was : seen_) {
    if (lost <= 0) break;
    const CharacterGroup* now = nullptr;
    for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
      // A group that is gone, inactive or no longer controllable leaves `now` null and counts as
      // having nobody living.
      if (group.Handle().index == was.handle && group.isCharacterGroupActive && group.IsPlayerGroup() &&
          group.isControllable)
        now = &group;
    }
    // The cap keeps moves between groups out of the count. If one group goes from 3 to 1 and
    // another from 2 to 3, lost is 5 - 4 = 1, so the first is charged min(1, 2) = 1.
    const int fewer = std::min(lost, was.living - (now ? Living(*now) : 0));
    if (fewer <= 0) continue;
    lost -= fewer;
    std::string cause;
    // The first match wins, so an infected group with a horde beside it is put down to the horde.
    if (was.hordeBeside)
      cause = was.atCamp ? "a horde at the camp" : "a horde";
    else if (was.gangBeside)
      cause = "a gang";
    else if (was.infected)
      cause = "infection";
    else if (was.hunger <= kStarving)
      cause = "hunger, or leaving for it";
    else if (was.health <= kLowHealth)
      cause = "wounds";
    else
      cause = "an event or leaving";
    // The phase is part of the key, so one cause seen in both phases makes two entries.
    last_ = cause + " (" + phase + ")";
    causes_[last_] += fewer;
  }
  seen_.clear();
}

}  // namespace soak
