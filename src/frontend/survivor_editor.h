// The survivor editor of the new-game setup: one survivor's portrait, name, profession and the
// spread of its stat points, with a chooser for the portrait and one for the profession. The
// stat buttons hold the limits: no stat below 1, no point spent that is not left.
#pragma once

#include <array>
#include <string>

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
class MainMenu;
class NewGameSetup;

class SurvivorEditor {
 public:
  // The editor goes into the setup's window; the two choosers over everything.
  SurvivorEditor(MainMenu& menu, NewGameSetup& setup, ui::Node& window, ui::Node& overlay);

  void SetTexts();
  void Open(int slot);
  void Show(bool shown);
  bool IsOpen() const;
  void CloseChoosers();
  bool IsChooserOpen() const;
  // Redraws the edited slot, when the editor is open.
  void Refresh();
  void RefreshCharacterEditMenu(int slot);

  void OnEditingCharacterNameOnCharacterEditor(const std::string& text);
  void PressStatIncrease(int stat);
  void PressStatDecrease(int stat);
  void OnPressPortraitChange();
  void OnPressClosePortraitChange();
  void SelectSurvivorPortrait(int portrait);
  void OnPressProfessionChange();
  void OnPressCloseProfessionChange();
  void SelectProfession(int profession);

  int CurrentCharacterEdition() const { return currentCharacterEdition_; }

 private:
  void BuildChoosers(ui::Node& overlay);
  SurvivorSlot& Edited();

  MainMenu& menu_;
  NewGameSetup& setup_;
  int currentCharacterEdition_ = 0;
  ui::Node* screen_;
  ui::Button* portrait_;
  ui::Label *nameHeading_, *professionHeading_, *statsHeading_;
  ui::TextField* name_;
  ui::Button* professionButton_;
  ui::Label* professionName_;
  std::array<ui::Label*, kStatCount> statNames_{}, statValues_{};
  std::array<kit::Bar*, kStatCount> statBars_{};
  std::array<ui::Button*, kStatCount> increase_{}, decrease_{};
  ui::Label* points_;
  ui::Button* back_;
  kit::Window* portraitChooser_;
  std::array<ui::Node*, kChoosablePortraits> portraitButtons_{};
  kit::Window* professionChooser_;
  std::array<ui::Node*, kMenuProfessions> professionButtons_{};
};
