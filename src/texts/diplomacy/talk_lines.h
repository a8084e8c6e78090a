// What gangs say in a talk and after the player's options, the stance labels, the trade panel's
// title, the retreat shouts, the gang's peace offer, and the console lines of a robbery.
#pragma once

#include <span>
#include <string>

#include "model/gang_state.h"
#include "model/text.h"

namespace engine {
class Random;
}
struct GameManager;

const Text& StanceLabel(Stance stance);

// The sets of lines a gang picks one from, uniformly.
enum class TalkLine : int {
  HostileOpening,
  NeutralOpening,
  FriendlyOpening,
  SurvivorDemand,
  SuppliesDemand,
  GetLost,
  NotNow,
  HostileRefusal,
  NeutralRefusal,
  FriendlyRefusal,
  HostileRobbed,
  NeutralRobbed,
  FriendlyRobbed,
  BadOffer,
  HostileAccepts,
  NeutralThanks,
  FriendlyThanks,
};
std::span<const Text> TalkLines(TalkLine line);
// One line of the set, in the current language.
std::string PickTalkLine(GameManager& game, TalkLine line);

// "AVAILABLE TRADES (REFRESH IN n TURNS)".
std::string TradeTitle(const GameManager& game, int turnsUntilNewDeal);

// The retreat shout over a gang: draw 0..2.
std::string RetreatShout(const GameManager& game, int draw);

// The gang's peace offer on the event panel.
const Text& PeaceOfferSpeech();
const Text& PeaceOfferAccept();
const Text& PeaceOfferRefuse();

// Console lines of the demands.
void SetMessageRobbedNPC(GameManager& game);
void SetMessageRobbedSuppliesNPC(GameManager& game);
void SetMessageRobbedSurvivorNPC(GameManager& game);
void SetMessageMaxSurvivorReached(GameManager& game);
