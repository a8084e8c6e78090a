/*
 * Applies damage to hordes and reports it, measuring bosses by damage and other groups by kills.
 * RunDamagePoolOverHorde yields both figures, ResultFor picks the one that suits the kind, and
 * ReportHitOnHorde shows it by the same split.
 */
#include "rules/turns/hit_reports.h"

#include "model/game_manager.h"
#include "rules/turns/after_attack.h"
#include "save/lifetime_statistics.h"
#include "texts/console/combat_lines.h"

bool IsBossKind(GroupType type) {
  return type == GroupType::Screamer || type == GroupType::Brute || type == GroupType::Puker;
}

bool IsCommonHorde(const CharacterGroup& group) { return group.IsZombieGroup() && !IsBossKind(group.Type()); }

PoolResult RunDamagePoolOverHorde(GameManager& game, CharacterGroup& horde, int pool) {
  PoolResult result;
  auto& members = horde.listOfCharacters;
  while (pool > 0 && !members.empty()) {
    // A pool of 10 on two members with health 6 kills the first and hits the second for 4: damage
    // is 10 + 4 = 14, kills 1.
    result.damage += pool;
    const int h = members.front().currentHealth;
    if (pool < h) {
      members.front().GetHit(pool);
      break;
    }
    members.erase(members.begin());
    ++result.kills;
    pool -= h;
  }
  AddCountToTotalZombiesKilled(game, result.kills);
  return result;
}

int ResultFor(GroupType kind, const PoolResult& result) {
  return IsBossKind(kind) ? result.damage : result.kills;
}

// `result` must already be in the unit of `kind`, as ResultFor gives it.
bool ReportHitOnHorde(GameManager& game, CharacterGroup& horde, GroupType kind, int result, bool killLine) {
  switch (kind) {
    case GroupType::Puker: SetDamageDoneToZombiePuker(game, result); break;
    case GroupType::Brute: SetDamageDoneToBruteZombie(game, result); break;
    case GroupType::Screamer: SetDamageDoneToScreamerZombie(game, result); break;
    default:
      SetKillOnThisChar(game, horde, result);
      if (killLine) SetKilledZombiesConsoleMessage(game, result);
      return false;
  }
  SetDamageOnThisChar(game, horde, result);
  return true;
}
