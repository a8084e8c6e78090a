// The talk with a gang: its flag, name, standing and face, its last line, the player's five
// options, its demands, and accept, refuse and continue. It draws the talk's record as the
// opening and the answers left it; it can be closed only where continue is offered.
#pragma once

#include <array>

#include "screen/kit/game_ref.h"

struct GameManager;

namespace kit {
class Bar;
class Button;
class Window;
}  // namespace kit
namespace ui {
class Image;
class Label;
class Node;
}  // namespace ui

class TalkPanel {
 public:
  static constexpr float kFlagSide = 96;
  static constexpr float kPortraitSide = 128;
  static constexpr float kSpeechWidth = 430;  // narrow enough to leave a gift's inventory clear at 1280 wide
  static constexpr float kGangBoxWidth = 240;

  TalkPanel(GameManager& game, ui::Node& parent);

  void Refresh() const;
  void PressOption(int option);
  void PressAccept();
  void PressRefuse();
  void PressContinue();
  void PressClose();

 private:
  void RefreshGangBox() const;

  kit::GameRef game_;
  kit::Window* window_;
  ui::Image* flag_;
  ui::Image* portrait_;
  kit::Bar* reputation_;
  ui::Label* stance_;
  ui::Label* reputationCue_;
  ui::Label* speech_;
  ui::Label* optionsHeading_;
  ui::Label* demandsHeading_;
  std::array<kit::Button*, 5> options_{};
  std::array<ui::Label*, 5> demands_{};
  kit::Button* accept_;
  kit::Button* refuse_;
  kit::Button* continue_;
};
