// The choice over a gang that is not at war with the player: strike it, or talk to it.
#pragma once

#include "screen/kit/game_ref.h"

struct GameManager;

namespace kit {
class Button;
class Window;
}  // namespace kit
namespace ui {
class Node;
}  // namespace ui

class AttackOrTalkPanel {
 public:
  AttackOrTalkPanel(GameManager& game, ui::Node& parent);

  void Refresh() const;
  void PressAttack();
  void PressTalk();

 private:
  kit::GameRef game_;
  kit::Window* window_;
  kit::Button* attack_;
  kit::Button* talk_;
};
