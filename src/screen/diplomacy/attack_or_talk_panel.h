// The choice over a gang that is not at war with the player: strike it, or talk to it.
#pragma once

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

  void Refresh();
  void PressAttack();
  void PressTalk();

 private:
  GameManager& game_;
  kit::Window* window_;
  kit::Button* attack_;
  kit::Button* talk_;
};
