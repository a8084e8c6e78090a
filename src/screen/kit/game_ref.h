// How a panel holds the running game: through a const panel only as read-only. A panel's
// `Refresh` is a const member, so the type system keeps a redraw from changing the game; what
// changes it happens in a press, through the rules.
#pragma once

struct GameManager;

namespace kit {

class GameRef {
 public:
  explicit GameRef(GameManager& game) : game_(&game) {}

  GameManager& operator*() { return *game_; }
  const GameManager& operator*() const { return *game_; }
  GameManager* operator->() { return game_; }
  const GameManager* operator->() const { return game_; }

 private:
  GameManager* game_;
};

}  // namespace kit
