// The information panel, the game's reference book: the rescue quests' objectives, the gangs and
// places the player knows, the survival book of the game's rules, and the settings of this game.
// Each page is drawn from the model when its tab is pressed; nothing here changes the game.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "screen/kit/game_ref.h"

struct GameManager;
class LocalizationManager;
namespace kit {
class TabStrip;
class Window;
}  // namespace kit
namespace tooltips {
class SmallTooltips;
}
namespace ui {
class Button;
class Image;
class Label;
class Node;
}  // namespace ui

class InformationPanel {
 public:
  enum Page { kObjectives = 0, kGroupsAndPlaces = 1, kSurvivalBook = 2, kSession = 3 };
  static constexpr int kRuleCount = 16;

  InformationPanel(GameManager& game, const LocalizationManager& texts, ui::Node& parent);
  ~InformationPanel();

  void PressExtraInfoButton(int infoToShow);
  void CloseExtraInfoPanel();
  void PressSurvivalBookRule(int ruleNumber);
  void SelectedQuest(int quest);
  // Closes the window when the game closed the panel.
  void Refresh() const;

 private:
  struct GangRow {
    ui::Node* row;
    ui::Image* flag;
    ui::Label* name;
    ui::Node* marker;
    ui::Label* stance;
    int groupIndex = -1;
  };
  struct PlaceRow {
    ui::Node* row;
    ui::Image* icon;
    ui::Label* name;
    ui::Label* explored;
    int cell = -1;
  };
  struct ObjectiveLine {
    ui::Node* row;
    ui::Image* tick;
    ui::Label* text;
  };

  void BuildObjectives();
  void BuildGroupsAndPlaces();
  void BuildSurvivalBook();
  void BuildSession();
  void ShowPage(int page);
  void RefreshObjectivesHolder();
  void RefreshGroupsLocationsHolder();
  void RefreshSurvivalBook();
  void RefreshWithRuleNumber(int ruleNumber);
  void RefreshSessionInformation();
  GangRow& GangRowAt(std::size_t k);
  PlaceRow& PlaceRowAt(std::size_t j);
  void Click();

  kit::GameRef game_;
  const LocalizationManager& texts_;
  std::unique_ptr<tooltips::SmallTooltips> small_;
  kit::Window* window_;
  kit::TabStrip* tabs_;
  std::array<ui::Node*, 4> pages_{};
  // Objectives.
  std::array<ui::Button*, 2> questEntries_{};
  std::array<ui::Node*, 2> questDone_{};
  ui::Node* details_;
  ui::Image* questPicture_;
  ui::Label* questName_;
  ui::Label* questDescription_;
  std::array<ObjectiveLine, 7> objectives_{};
  // Gangs and places; rows are made on demand and kept.
  ui::Node* gangList_;
  ui::Node* placeList_;
  std::vector<GangRow> gangs_;
  std::vector<PlaceRow> places_;
  // The survival book.
  std::array<ui::Button*, kRuleCount> ruleTitles_{};
  std::array<ui::Node*, kRuleCount> rulePages_{};
  int currentRuleOpen_ = -1;
  // The settings of this game.
  std::array<ui::Label*, 7> sessionValues_{};
};
