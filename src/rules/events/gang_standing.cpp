/*
 * Derives a gang's stance, label and colour from its reputation, and steps
 * counterUntilTurnHostile, which the three counting functions share. A value left by one of them
 * is where the next goes on, so the caller has to choose the function that fits the gang's present
 * state.
 */
#include "rules/events/gang_standing.h"

#include <algorithm>

#include "model/character_group.h"
#include "model/game_manager.h"
#include "rules/locations/raids.h"
#include "rules/survivors/group.h"
#include "rules/world/map_queries.h"
#include "texts/diplomacy/talk_lines.h"

namespace {

constexpr int kHostileCountdown = 5;

}  // namespace

// The stance is the reputation's colour band: hostile, neutral, friendly.
Stance StanceOfReputation(int reputation) { return static_cast<Stance>(ReputationBand(reputation)); }

std::string_view GetNPCSurvivorStance(const GameManager& game, Stance stance) {
  return StanceLabel(stance).In(game.language());
}

StanceColour StanceLabelColour(Stance stance) {
  switch (stance) {
    case Stance::Hostile: return {0.5f, 0, 0};
    case Stance::Friendly: return {0, 0.5f, 0.5f};
    default: return {0.5f, 0.5f, 0.5f};
  }
}

// From a counter of 5, the fifth call reaches 0, turns the gang Aggressive and sets the counter
// back to 5. A gang that is already Aggressive gets no new countdown.
void CountToTurnHostile(CharacterGroup& gang) {
  --gang.counterUntilTurnHostile;
  if (gang.counterUntilTurnHostile <= 0 && gang.currentBehaviourNPC != GangMood::Aggressive) {
    gang.currentBehaviourNPC = GangMood::Aggressive;
    gang.counterUntilTurnHostile = kHostileCountdown;
  }
}

void CountToTurnDefenderOfHome(CharacterGroup& gang) {
  --gang.counterUntilTurnHostile;
  if (gang.counterUntilTurnHostile <= 0 && gang.currentBehaviourNPC != GangMood::Calm) {
    gang.currentBehaviourNPC = GangMood::Calm;
    gang.counterUntilTurnHostile = 0;
  }
}

void CountToCanTalkAgain(CharacterGroup& gang) {
  gang.counterUntilTurnHostile = std::max(0, gang.counterUntilTurnHostile - 1);
}
