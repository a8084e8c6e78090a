/*
 * Creates the remaining controls and redraws them together, buttons first. It owns the four
 * panels, while the group panel is borrowed and must outlive it.
 */
#include "screen/hud/game_controls.h"

#include "model/game_manager.h"
#include "screen/group/camp_action_menu.h"
#include "screen/group/group_panel.h"
#include "screen/group/store_at_camp_panel.h"
#include "screen/hud/cheats_panel.h"
#include "screen/hud/information_panel.h"

GameControls::GameControls(GameManager& game, const LocalizationManager& texts, ui::Node& parent,
                           ui::Node& hud, GroupPanel& groupPanel, HudButtonTargets targets)
    : game_(game), groupPanel_(groupPanel) {
  if (!targets.openInformation) {
    // The information panel does not exist yet at this point; the handler reads the member only
    // when pressed, after the constructor has filled it.
    targets.openInformation = [this] { information_->PressExtraInfoButton(InformationPanel::kObjectives); };
  }
  buttons_ = &hud.Add<HudButtons>("hudButtons", game, texts, std::move(targets));
  groupPanel.BindTooltips(texts);
  campMenu_ = std::make_unique<group::CampActionMenuPanel>(game, parent);
  store_ = std::make_unique<group::StoreAtCampPanel>(game, parent);
  information_ = std::make_unique<InformationPanel>(game, texts, parent);
  cheats_ = std::make_unique<CheatsPanel>(game, parent);
}

// Defined here because destroying the unique_ptr members needs the complete panel types, which the
// header only declares.
GameControls::~GameControls() = default;

void GameControls::Refresh() const {
  // The height is handed over first, so that the buttons refresh with the current value.
  buttons_->SetGroupPanelHeight(groupPanel_.Measured().h);
  buttons_->Refresh();
  campMenu_->Refresh();
  store_->Refresh();
  information_->Refresh();
  cheats_->Refresh();
}
