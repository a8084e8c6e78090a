// The message console as the player sees it: a small scrolling window of the newest lines at the
// bottom of the screen, which folds away into a single button and opens again.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/kit/game_ref.h"

struct GameManager;

namespace ui {
class Button;
class Column;
class Label;
class Node;
class ScrollView;
}  // namespace ui

class MessageConsole {
 public:
  MessageConsole(GameManager& game, ui::Node& parent);

  // Shows the console's lines and whether it is open; after a new line, the newest in view.
  void Refresh() const;
  // The height of the lines, kHeight at most and kShortHeight at least, so that the console keeps
  // clear of a panel above it on a small screen.
  void SetLinesHeight(float height);
  float LinesHeight() const { return linesHeight_; }

  static constexpr float kWidth = 512;  // clear of the last card of a full group on a small screen
  static constexpr float kHeight = 200;
  static constexpr float kShortHeight = 72;  // three lines

 private:
  kit::GameRef game_;
  ui::Node* window_;
  ui::ScrollView* scroll_;
  ui::Column* lines_;
  ui::Button* maximize_;
  // The console's own memory of what it has drawn.
  mutable std::vector<ui::Label*> labels_;
  mutable std::uint64_t shownRequests_ = 0;
  mutable bool firstRefresh_ = true;
  float linesHeight_ = kHeight;
};
