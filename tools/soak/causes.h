// What killed the player's survivors in a soaked game: each member seen alive before a phase of
// play and gone or dead after it is put down to what stood around it then (hunger, infection, a
// horde or a gang beside its group, the bot's own attack), so that the summary can say what ends
// the bot's games.
#pragma once

#include <map>
#include <string>
#include <vector>

struct GameManager;

namespace soak {

class DeathWatch {
 public:
  // Remembers the living members of the player's groups and what is around them.
  void Before(const GameManager& game);
  // Puts each member fewer than remembered down to a cause, in the groups that lost members; a
  // member who left for a group the player does not control counts too. `phase` says whether
  // the bot was acting or the turn was playing.
  void After(const GameManager& game, const char* phase);
  const std::map<std::string, int>& Causes() const { return causes_; }
  // The cause of the last death, or empty.
  const std::string& LastCause() const { return last_; }

 private:
  // A controllable group as it was; its members cannot be told apart, so deaths are counted.
  struct Seen {
    int handle;
    int living;
    int hunger;  // the lowest
    int health;  // the lowest
    bool infected;
    bool hordeBeside;
    bool gangBeside;
    bool atCamp;
  };
  std::vector<Seen> seen_;
  int livingBefore_ = 0;
  std::map<std::string, int> causes_;
  std::string last_;
};

}  // namespace soak
