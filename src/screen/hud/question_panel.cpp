/*
 * Builds a centred window with a wrapped question above two buttons, and fills it from the game's
 * interface state. The buttons only pass the answer on to the game; the panel is shown or hidden
 * when Refresh reads panels.question. The texts start empty and are set, in the current language,
 * while a question is open.
 */
#include "screen/hud/question_panel.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/turns/question.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "texts/hud/hud_texts.h"

QuestionPanel::QuestionPanel(GameManager& game) : game_(game) {
  SetAnchor(ui::Anchor::Center);
  window_ = &Add<kit::Window>("window", "");
  window_->SetMaxWidth(640);
  auto& body = window_->Add<ui::Column>("", kit::kPad);
  body.SetPadding(ui::Insets::All(kit::kPad));
  question_ = &body.Add<ui::Label>("question", "", kit::Body());
  question_->SetWrap(true);
  auto& buttons = body.Add<ui::Row>("", kit::kPad);
  buttons.SetMainAlign(engine::Align::End);
  no_ = &buttons.Add<kit::Button>("no", "", [this] { OnClick_QuestionPanelNo(*game_); });
  yes_ = &buttons.Add<kit::Button>("yes", "", kit::ButtonKind::Main,
                                   [this] { OnClick_QuestionPanelYes(*game_); });
  no_->SetMinSize({160, kit::kTouch});
  yes_->SetMinSize({160, kit::kTouch});
}

void QuestionPanel::Refresh() const {
  // The const Refresh changes visibility through self_, a non-const pointer to this same node.
  self_->SetVisible(game_->ui.panels.question);
  if (!game_->ui.panels.question) return;
  const Language language = game_->language();
  window_->SetTitle(kQuestionTitle.In(language));
  // A type outside the table leaves the text as it was.
  if (const Text* text = QuestionText(game_->ui.questionType)) question_->SetText(text->In(language));
  // Both fields are plain nodes by type, but the constructor made them kit::Button, which makes
  // the casts valid.
  static_cast<kit::Button*>(yes_)->SetLabel(kYes.In(language));
  static_cast<kit::Button*>(no_)->SetLabel(kNo.In(language));
}
