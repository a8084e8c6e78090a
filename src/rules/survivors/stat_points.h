// Spending a level point on a base attribute, up to the same cap that training keeps.
#pragma once

#include "model/character_stats.h"

// A point to spend and the attribute below the cap; a dog has no focus or intelligence to raise.
bool CanIncreaseStat(const CharacterStats& member, Attribute stat);
// Raises the attribute by one for a point and recomputes the stats (endurance lifts the maximum
// health, not the health); refused, changing nothing, when CanIncreaseStat says no.
bool IncreaseStat(CharacterStats& member, Attribute stat);
