#include "causes.h"

#include <algorithm>

#include "engine/hex/hex_point.h"
#include "model/game_manager.h"

namespace soak {
namespace {

// Hunger at which a member is close to starving.
constexpr int kStarving = 40;
constexpr int kLowHealth = 3;

std::string KeyOf(const CharacterStats& member) {
  return member.characterName + "#" + std::to_string(member.characterID);
}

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

}  // namespace

void DeathWatch::Before(const GameManager& game) {
  seen_.clear();
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive || !group.IsPlayerGroup()) continue;
    const bool horde = EnemyBeside(game, group, true), gang = EnemyBeside(game, group, false);
    const bool camp = AtCamp(game, group);
    for (const CharacterStats& member : group.listOfCharacters) {
      if (!member.IsAlive()) continue;
      seen_.push_back({KeyOf(member), member.hungryLevel, member.currentHealth, member.IsCharacterInfected(),
                       horde, gang, camp});
    }
  }
}

void DeathWatch::After(const GameManager& game, const char* phase) {
  std::map<std::string, bool> alive;  // key to whether the member still lives
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive || !group.IsPlayerGroup()) continue;
    for (const CharacterStats& member : group.listOfCharacters) alive[KeyOf(member)] |= member.IsAlive();
  }
  for (const Seen& was : seen_) {
    if (const auto it = alive.find(was.key); it != alive.end() && it->second) continue;
    std::string cause;
    if (was.infected)
      cause = "infection";
    else if (was.hordeBeside)
      cause = was.atCamp ? "a horde at the camp" : "a horde";
    else if (was.gangBeside)
      cause = "a gang";
    else if (was.hunger <= kStarving)
      cause = "hunger";
    else if (was.health <= kLowHealth)
      cause = "wounds";
    else
      cause = "an event or leaving";
    last_ = cause + " (" + phase + ")";
    ++causes_[last_];
  }
  seen_.clear();
}

}  // namespace soak
