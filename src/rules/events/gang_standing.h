// A gang's standing with the player: the stance that its reputation gives, the stance label and
// the marker of the reputation bar, and the one counter that times its moods and its talks.
#pragma once

#include <string_view>

#include "model/gang_state.h"

struct CharacterGroup;
struct GameManager;

// Below 40 hostile, below 80 neutral, else friendly.
Stance StanceOfReputation(int reputation);
// "Hostile", "Neutral" or "Friendly" in the current language.
std::string_view GetNPCSurvivorStance(const GameManager& game, Stance stance);
// The label's colour in the talk panel.
struct StanceColour {
  float r, g, b;
};
StanceColour StanceLabelColour(Stance stance);
// The x of the reputation bar's marker: -50 for 0, +50 for 100.
inline float ReputationMarkerX(int reputation) { return static_cast<float>(reputation - 50); }

// The counter is lowered first, then tested.
void CountToTurnHostile(CharacterGroup& gang);
void CountToTurnDefenderOfHome(CharacterGroup& gang);
void CountToCanTalkAgain(CharacterGroup& gang);
