#include "rules/survivors/stat_points.h"

namespace {

int BaseValue(const CharacterStats& m, Attribute stat) {
  switch (stat) {
    case Attribute::Strength: return m.baseStrength;
    case Attribute::Speed: return m.baseSpeed;
    case Attribute::Focus: return m.baseFocus;
    case Attribute::Endurance: return m.baseEndurance;
    case Attribute::Intelligence: break;
  }
  return m.baseIntelligence;
}

}  // namespace

bool CanIncreaseStat(const CharacterStats& member, Attribute stat) {
  if (member.unspentLevelPoint < 1) return false;
  if (member.isDog && (stat == Attribute::Focus || stat == Attribute::Intelligence)) return false;
  return BaseValue(member, stat) < kMaxTrainedAttribute;
}

bool IncreaseStat(CharacterStats& member, Attribute stat) {
  if (!CanIncreaseStat(member, stat)) return false;
  ++member.BaseAttribute(stat);
  --member.unspentLevelPoint;
  member.RefreshStats();
  return true;
}
