// A player that does what a player can, sensible and senseless alike: selects groups, presses
// cells near and far, attacks hordes beside it, presses buttons and keys, and ends turns, also
// while the last order is still playing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/hex/hex_point.h"
#include "engine/hex/random.h"

class GameScreen;
namespace driver {
class Driver;
}

namespace soak {

class Bot {
 public:
  Bot(driver::Driver& driver, GameScreen& screen, std::uint64_t seed);

  // A few actions with frames between them, as a player fills a turn.
  void PlayTurn();
  // A few quick presses while the turn plays, as an impatient player does.
  void ActWhileTurnRuns();
  // What went wrong under the bot's hands since the last call: a turn that started under a walk.
  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }
  bool Chance(float probability) { return random_.Chance(probability); }
  // The next-turn control, or the rule that it calls while the control is not on the screen yet.
  void PressNextTurn();
  // Answers the open event or question, as a player must before the turn can end.
  void AnswerOpenPanels();
  // Orders the cell presses gave that were more than nothing, for the game's summary line.
  int OrdersGiven() const { return ordersGiven_; }
  int AttacksGiven() const { return attacksGiven_; }
  int PressesMissed() const { return pressesMissed_; }

 private:
  void PressNextTurnControl();
  void SelectAGroup();
  void PressACell();
  void AttackANeighbour();
  void PressAButton();
  void PressAKey();
  void PressCell(engine::HexPoint cell);
  void Wait();

  driver::Driver& driver_;
  GameScreen& screen_;
  engine::Random random_;
  int ordersGiven_ = 0;
  int attacksGiven_ = 0;
  int pressesMissed_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace soak
