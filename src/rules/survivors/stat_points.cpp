/*
 * Spends level points on attributes; IncreaseStat repeats the check of CanIncreaseStat itself, so
 * a refused call leaves the member untouched and the points cannot fall below zero.
 */
#include "rules/survivors/stat_points.h"

bool CanIncreaseStat(const CharacterStats& member, Attribute stat) {
  if (member.unspentLevelPoint < 1) return false;
  if (member.isDog && (stat == Attribute::Focus || stat == Attribute::Intelligence)) return false;
  return !member.IsCharacterFullInStat(static_cast<int>(stat));
}

bool IncreaseStat(CharacterStats& member, Attribute stat) {
  if (!CanIncreaseStat(member, stat)) return false;
  ++member.BaseAttribute(stat);
  --member.unspentLevelPoint;
  member.RefreshStats();
  return true;
}
