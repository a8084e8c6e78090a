// The game screen's remaining controls, made once its texts are loaded: the heads-up buttons, the
// camp's action menu and store panel, the information panel and the developer's console.
#pragma once

#include <memory>

#include "screen/hud/hud_buttons.h"
#include "screen/kit/game_ref.h"

struct GameManager;
class CheatsPanel;
class GroupPanel;
class InformationPanel;
class LocalizationManager;
namespace group {
class CampActionMenuPanel;
class StoreAtCampPanel;
}  // namespace group
namespace ui {
class Node;
}

class GameControls {
 public:
  // The buttons go into the heads-up display, which F11 hides; the panels into `parent`.
  GameControls(GameManager& game, const LocalizationManager& texts, ui::Node& parent, ui::Node& hud,
               GroupPanel& groupPanel, HudButtonTargets targets);
  ~GameControls();

  // Once a frame, after the rules have run.
  void Refresh() const;
  InformationPanel& Information() { return *information_; }

 private:
  kit::GameRef game_;
  GroupPanel& groupPanel_;
  HudButtons* buttons_;
  std::unique_ptr<group::CampActionMenuPanel> campMenu_;
  std::unique_ptr<group::StoreAtCampPanel> store_;
  std::unique_ptr<InformationPanel> information_;
  std::unique_ptr<CheatsPanel> cheats_;
};
