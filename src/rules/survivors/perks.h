// The perks a member may buy with a level point: the chooser's positions, who is offered which,
// and the purchase.
#pragma once

#include <vector>

#include "model/character_stats.h"
#include "model/perk_requirement.h"

// The chooser holds 26 positions: 0..18 offer perks 0..18, 19..25 offer perks 27..33.
inline constexpr int kPerkChoiceCount = 26;
// A member with more perks than this is offered none.
inline constexpr int kMaxPerksToChoose = 49;

// The perk offered at a chooser position, or -1 outside the chooser.
int PerkAtChoice(int position);

// The position is shown to the member: its perk not yet owned, survivor perks to survivors,
// dog perks and Evasion and Small Belly to dogs.
bool IsPerkOffered(const CharacterStats& member, int position);
// The chooser is shown: a point to spend and not too many perks.
bool CanChoosePerk(const CharacterStats& member);
// Spends a point on the perk at the position; refused while it is not offered or not met.
bool BuyPerk(CharacterStats& member, int position);
