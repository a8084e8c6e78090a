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
  // Remembers every living member of the player's groups and what is around it.
  void Before(const GameManager& game);
  // Puts each member remembered and no longer alive down to a cause; `phase` says whether the
  // bot was acting or the turn was playing.
  void After(const GameManager& game, const char* phase);
  const std::map<std::string, int>& Causes() const { return causes_; }
  // The cause of the last death, or empty.
  const std::string& LastCause() const { return last_; }

 private:
  struct Seen {
    std::string key;  // group and name
    int hunger;
    int health;
    bool infected;
    bool hordeBeside;
    bool gangBeside;
    bool atCamp;
  };
  std::vector<Seen> seen_;
  std::map<std::string, int> causes_;
  std::string last_;
};

}  // namespace soak
