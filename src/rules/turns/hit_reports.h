// What the shots, throws, mines and cars share: a damage pool run over a horde, and the report of
// a hit on a horde by its kind (damage for a screamer, brute or puker, kills for any other).
#pragma once

#include "model/faction.h"

struct CharacterGroup;
struct GameManager;

bool IsBossKind(GroupType type);
// A horde that both merges and is merged into: one of common zombies, no boss.
bool IsCommonHorde(const CharacterGroup& group);

struct PoolResult {
  int damage = 0;  // the pool counted again at each member it reached
  int kills = 0;
};
// The pool runs through the members front first: a member whose health does not exceed what is
// left dies and is removed; the first with more health loses the rest. Kills join the lifetime count.
PoolResult RunDamagePoolOverHorde(GameManager& game, CharacterGroup& horde, int pool);
// The damage for a screamer, brute or puker, else the kills.
int ResultFor(GroupType kind, const PoolResult& result);

// A boss gets its damage line and the floating damage; any other horde the floating kills, and
// the zombies-killed line when `killLine`. True for a boss.
bool ReportHitOnHorde(GameManager& game, CharacterGroup& horde, GroupType kind, int result, bool killLine);
