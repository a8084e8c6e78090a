// The new-game setup: the question before an existing save is thrown away, the difficulty and the
// eleven game options (each stored the moment it changes), and the six survivors to start with,
// which the editor changes and the start stores under "customSurvivor" before the game screen.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/node.h"
#include "frontend/survivor_choice.h"

namespace ui {
class Button;
class Image;
class Label;
class TextField;
}  // namespace ui
namespace kit {
class Bar;
class Window;
}  // namespace kit
class ChoiceButtons;
class MainMenu;
class SurvivorEditor;

class NewGameSetup {
 public:
  NewGameSetup(MainMenu& menu, ui::Node& parent);
  ~NewGameSetup();

  void SetTexts();
  bool IsOpen() const;
  // Escape: the innermost open screen goes back one step. False when the setup is closed.
  bool Back();

  void PressNewGameButton();
  void PressYesContinueNewGame();
  void PressNoDontContinueNewGame();
  void PressDifficulty(int value);
  void PressForceSetCamp();
  void PressIncreaseNPCCamps();
  void PressDecreaseNPCCamps();
  void PressNPCAllowRespawn();
  void PressSuppliesPlane();
  void PressItemsQuantity();
  void PressZombieQuantity();
  void PressMapSize();
  void PressDayNightCycle();
  void PressChallengeMode();
  void PressZombieBruteInvasion();
  void PressSurvivorGetInfected();
  void ResetGameStartingOptions();
  void RefreshOtherGameOptions();
  void PressNextToCharacterChoosePanel();
  void PressBackToMenuGameNewGame();
  void PressCloseStartGamePanel();
  void PressStartGame();
  void PressNewRandomSurvivors();
  void PressEditCharacterButton(int slot);
  void PressBackCharacterMenuButton();
  void UpdateSurvivorStuff();
  void OnEditingCharacterOnSurvivorsMenu(int slot, const std::string& text);
  void LoadValuesFromPreviousGame();

 private:
  struct OptionRow {
    ui::Label* title = nullptr;
    ui::Button* value = nullptr;
    kit::Bar* bar = nullptr;
  };
  struct Card {
    ui::Image* portrait;
    ui::TextField* name;
    ui::Image* profession;
    ui::Label* professionName;
    std::array<ui::Label*, kStatCount> statNames;
    std::array<ui::Label*, kStatCount> statValues;
    std::array<kit::Bar*, kStatCount> statBars;
    ui::Button* edit;
    ui::Button* vip;
  };

  void BuildDifficultyScreen();
  void BuildSurvivorsScreen();
  void BuildCard(ui::Node& grid, int slot);
  void BuildQuestion(ui::Node& parent);
  void OpenSetup();
  void ShowScreen(ui::Node* screen);
  OptionRow AddOption(ui::Node& grid, std::string_view name, void (NewGameSetup::*press)(), bool withBar);
  void ShowOnOff(OptionRow& row, bool on);
  // A row of three or four values: the label of the value's key and the bar's fill.
  void ShowCycle(OptionRow& row, int value, std::span<const std::string_view> keys,
                 std::initializer_list<float> fills);
  void Toggle(bool& option, std::string_view key);
  void Cycle(int& option, std::size_t count, std::string_view key);
  void RefreshCamps();
  // The warning of a large map's memory, as the chosen size calls for it.
  void ShowMemoryWarning();

  MainMenu& menu_;
  kit::Window* window_;
  ui::Node* difficultyScreen_;
  ui::Node* survivorsScreen_;
  ui::Label* difficultyHeading_;
  ui::Label* otherOptionsHeading_;
  ChoiceButtons* difficulties_;
  OptionRow forceCamp_, respawn_, planeDrops_, items_, zombies_, mapSize_, dayNight_, challenge_, brutes_,
      infected_;
  ui::Label* campsTitle_;
  ui::Label* campsValue_;
  ui::Button* campsDecrease_;
  ui::Button* campsIncrease_;
  ui::Label* memoryWarning_;
  ui::Button* reset_;
  ui::Button* next_;
  ui::Label* survivorsHeading_;
  ui::Button* random_;
  ui::Button* back_;
  ui::Button* start_;
  std::array<Card, kSurvivorSlots> cards_{};
  kit::Window* alreadyHaveSave_;
  ui::Label* alreadyHaveSaveText_;
  std::unique_ptr<SurvivorEditor> editor_;
};
