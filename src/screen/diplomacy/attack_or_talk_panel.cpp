/*
 * Builds a hidden window with two buttons once and redraws it from the game on each Refresh, where
 * the panel's flag decides whether it shows. A press changes nothing in the panel itself: it goes
 * straight to the diplomacy rules, and the window follows the flag at the next Refresh.
 */
#include "screen/diplomacy/attack_or_talk_panel.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/events/diplomacy_talk.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "texts/diplomacy/talk_panel_texts.h"

AttackOrTalkPanel::AttackOrTalkPanel(GameManager& game, ui::Node& parent) : game_(game) {
  window_ = &parent.Add<kit::Window>("attackOrTalk", "");
  auto& buttons = window_->Add<ui::Row>("buttons", kit::kGap);
  attack_ = &buttons.Add<kit::Button>("attack", "", kit::ButtonKind::Danger, [this] { PressAttack(); });
  talk_ = &buttons.Add<kit::Button>("talk", "", kit::ButtonKind::Main, [this] { PressTalk(); });
  // Over the middle of the map, where the camera keeps the selected group and the gang beside it.
  window_->SetAnchor(ui::Anchor::Center, {0, -160});
  window_->SetVisible(false);
}

void AttackOrTalkPanel::PressAttack() { PressAttackFromChoice(*game_); }
void AttackOrTalkPanel::PressTalk() { PressDialogueFromChoice(*game_); }

void AttackOrTalkPanel::Refresh() const {
  const bool open = game_->ui.panels.attackOrTalk;
  window_->SetVisible(open);
  // The title and labels are created empty and get their words below, so a change of language
  // shows at the next refresh of an open panel.
  if (!open) return;
  const Language language = game_->language();
  window_->SetTitle(talk_text::kAttackOrTalk.In(language));
  attack_->SetLabel(talk_text::kAttack.In(language));
  talk_->SetLabel(talk_text::kTalk.In(language));
}
