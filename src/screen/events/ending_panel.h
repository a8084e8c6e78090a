// The full-screen cover of the endings and of the lost game: the ending's picture and text with
// its two buttons, or the lose text with its buttons. It draws what the ending rules say and sends
// a press to one rule or to the game screen's way out.
#pragma once

#include <functional>

#include "screen/kit/game_ref.h"

struct GameManager;

namespace kit {
class Button;
}  // namespace kit
namespace ui {
class Image;
class Label;
class Node;
}  // namespace ui

struct EndingPanelHooks {
  std::function<void()> backToMenu{};  // leaves for the menu; the save is deleted first
  std::function<void()> tryAgain{};
};

class EndingPanel {
 public:
  static constexpr float kTextWidth = 900;
  static constexpr float kPictureWidth = 640;
  static constexpr float kPictureHeight = 360;

  EndingPanel(GameManager& game, ui::Node& parent, EndingPanelHooks hooks);

  void Refresh() const;
  void PressBackToMenu();
  void PressContinuePlaying();
  void PressTryAgain();

 private:
  kit::GameRef game_;
  EndingPanelHooks hooks_;
  ui::Node* cover_;
  ui::Image* picture_;
  ui::Label* text_;
  ui::Node* endingButtons_;
  ui::Label* loseText_;
  ui::Node* loseButtons_;
};
