// The developer's console on the game screen: the code field that Left Shift with Return opens,
// the cheat button that a code shows, and the cheat panel with its menu and nine sub-panels.
#pragma once

#include <array>
#include <string_view>

#include "screen/kit/game_ref.h"

struct GameManager;
namespace kit {
class Button;
class IconButton;
class Window;
}  // namespace kit
namespace ui {
class Label;
class Node;
class TextField;
}  // namespace ui

class CheatsPanel {
 public:
  enum SubPanel {
    kMenu = 0,
    kSurvivor = 1,
    kInventory = 2,
    kWeapons = 3,
    kClothing = 4,
    kResources = 5,
    kFoodMedical = 6,
    kEncampment = 7,
    kZombies = 8,
    kEvents = 9,
  };

  CheatsPanel(GameManager& game, ui::Node& parent);
  void Refresh() const;
  void SetPanel(int value);
  void SetBack();

 private:
  void BuildMenu();
  void BuildSurvivor();
  void BuildItems();
  void BuildWorld();
  ui::Node& Page(int number);
  kit::Button& Action(ui::Node& page, const char* name, std::string_view label, void (*act)(GameManager&));

  kit::GameRef game_;
  ui::Node* codeBox_;
  ui::TextField* code_;
  kit::IconButton* cheatsButton_;
  kit::Window* window_;
  kit::Button* back_;
  std::array<ui::Node*, 10> pages_{};
  kit::Button* instantBuild_;
  kit::Button* alwaysEvents_;
  kit::Button* infectAlways_;
};
