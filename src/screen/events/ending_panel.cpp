/*
 * Draws one full-screen cover with two faces, an ending or a lost game, from the ending record
 * that the rules keep. Both faces are built once in the same column, and Refresh shows the parts
 * of one, with the fades worked out from a single clock reading. Continuing goes to a rule, while
 * leaving for the menu and trying again go out through the hooks given at construction.
 */
#include "screen/events/ending_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/events/endings.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "texts/quests/ending_texts.h"

namespace {

ui::BoxStyle Filled(engine::Color colour) {
  ui::BoxStyle box;
  box.fill = colour;
  return box;
}

const Text& EndingText(EndingShown shown) {
  // Only Chopper has the second text; None falls to the first as well, which does no harm since
  // the label is hidden then.
  return shown == EndingShown::Chopper ? quest_text::kEnding2 : quest_text::kEnding1;
}

}  // namespace

EndingPanel::EndingPanel(GameManager& game, ui::Node& parent, EndingPanelHooks hooks)
    : game_(game), hooks_(std::move(hooks)) {
  cover_ = &parent.Add<ui::Node>("ending");
  cover_->SetAnchor(ui::Anchor::Fill);
  // The cover takes the pointer, so clicks do not reach what lies beneath it.
  cover_->SetBlocksPointer(true);
  auto& body = cover_->Add<ui::Column>("body", kit::kPad, ui::Cross::Center);
  body.SetAnchor(ui::Anchor::Center);
  picture_ = &body.Add<ui::Image>("picture", "", ui::Size{kPictureWidth, kPictureHeight});
  text_ = &body.Add<ui::Label>("text", "", kit::Body(kit::colour::kText, kit::kBodyText));
  text_->SetWrap(true).SetMaxWidth(kTextWidth);
  auto& endingButtons = body.Add<ui::Row>("buttons", kit::kGap);
  endingButtons_ = &endingButtons;
  endingButtons.Add<kit::Button>("backToMenu", "", [this] { PressBackToMenu(); });
  endingButtons.Add<kit::Button>("continuePlaying", "", [this] { PressContinuePlaying(); });
  loseText_ = &body.Add<ui::Label>("loseText", "", kit::Title(kit::colour::kText, kit::kBigText));
  loseText_->SetWrap(true).SetMaxWidth(kTextWidth);
  auto& loseButtons = body.Add<ui::Row>("loseButtons", kit::kGap);
  loseButtons_ = &loseButtons;
  loseButtons.Add<kit::Button>("tryAgain", "", [this] { PressTryAgain(); });
  // Both button rows hold a child named backToMenu. Refresh looks each up from its own row, so the
  // shared name stays unambiguous.
  loseButtons.Add<kit::Button>("backToMenu", "", [this] { PressBackToMenu(); });
  cover_->SetVisible(false);
}

void EndingPanel::PressBackToMenu() {
  // A hook may be left empty, and calling an empty std::function would throw.
  if (hooks_.backToMenu) hooks_.backToMenu();
}

void EndingPanel::PressContinuePlaying() { PressContinuePlayingAfterEnding(*game_); }

void EndingPanel::PressTryAgain() {
  if (hooks_.tryAgain) hooks_.tryAgain();
}

void EndingPanel::Refresh() const {
  const EndingScreen& ending = game_->ui.ending;
  cover_->SetVisible(ending.isFaderShown);
  if (!ending.isFaderShown) return;
  // Read once, so that the cover, the picture and the texts all fade by the same moment.
  const double now = game_->clock.RealNow().count();
  const Language language = game_->language();
  // The cover is black and its alpha comes from the fader, so the game darkens gradually behind
  // it.
  cover_->SetBackground(Filled(engine::Color{0, 0, 0, ending.fader.Alpha(now)}));

  // A loss wins over an ending: with a picture set and isLoseShown true, only the lose text and
  // its buttons can show.
  const bool showsEnding = ending.picture != EndingShown::None && !ending.isLoseShown;
  picture_->SetVisible(showsEnding);
  picture_->SetPicture(ending.picture == EndingShown::Chopper ? "scenes/ending_chopper"
                                                              : "scenes/ending_plane");
  picture_->SetTint(engine::Color{1, 1, 1, ending.pictureAlpha.Alpha(now)});
  text_->SetVisible(showsEnding && ending.isTextShown);
  text_->SetText(EndingText(ending.picture).In(language));
  // The style is copied, given the new alpha and set back, which keeps the rest of it as the
  // constructor chose.
  engine::TextStyle style = text_->Style();
  style.color = style.color.WithAlpha(ending.text.Alpha(now));
  text_->SetStyle(style);
  endingButtons_->SetVisible(showsEnding && ending.areButtonsShown);
  // Found by the names given in the constructor and used without a null test, so a rename must be
  // made in both places.
  auto* back = endingButtons_->FindAs<kit::Button>("backToMenu");
  auto* play = endingButtons_->FindAs<kit::Button>("continuePlaying");
  back->SetLabel(quest_text::kBackToMenu.In(language));
  play->SetLabel(quest_text::kContinuePlaying.In(language));

  loseText_->SetVisible(ending.isLoseShown);
  // The text is chosen even when no loss is shown; visibility alone keeps it off the screen.
  loseText_->SetText((ending.isVipLoss ? quest_text::kLoseVip : quest_text::kLoseAllDead).In(language));
  engine::TextStyle loseStyle = loseText_->Style();
  loseStyle.color = loseStyle.color.WithAlpha(ending.loseText.Alpha(now));
  loseText_->SetStyle(loseStyle);
  loseButtons_->SetVisible(ending.isLoseShown && ending.areLoseButtonsShown);
  loseButtons_->FindAs<kit::Button>("tryAgain")->SetLabel(quest_text::kTryAgain.In(language));
  loseButtons_->FindAs<kit::Button>("backToMenu")->SetLabel(quest_text::kBackToMenu.In(language));
}
