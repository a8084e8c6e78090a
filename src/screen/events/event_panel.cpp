/*
 * Shows the event record of the game in a window built once: a picture, one of two text labels and
 * up to three answers. Refresh rereads the whole record while the panel is open, so nothing of an
 * earlier event remains visible. Texts arrive as markup and are turned into runs before they reach
 * a label. A press hands the answer's index to the event rules, which decide what follows.
 */
#include "screen/events/event_panel.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "screen/group/portrait_picture.h"
#include "screen/hud/line_runs.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"

namespace {

constexpr std::array<std::string_view, 13> kScenePictures{
    "brute_roar",      "radio_distress", "alarm_trap",     "broadcast_room",     "plane_crash",
    "satellite_tower", "military_safe",  "military_radio", "evacuation_contact", "military_vehicle",
    "chopper_crash",   "police_armory",  "lab_vault"};
std::string ScenePicture(int scene) {
  // An index outside the table shows the first scene: with 13 pictures, both -1 and 13 give
  // brute_roar.
  if (scene < 0 || scene >= static_cast<int>(kScenePictures.size())) scene = 0;
  return fmt::format("scenes/{}", kScenePictures[static_cast<std::size_t>(scene)]);
}

// The label of an answer by the odds of its roll: yellow poor, orange middling, red good.
std::optional<engine::Color> OddsColourOf(OddsColour odds) {
  switch (odds) {
    case OddsColour::Yellow: return engine::Color::Hex("#f1eb13");
    case OddsColour::Orange: return engine::Color::Hex("#f19713");
    case OddsColour::Red: return engine::Color::Hex("#f13013");
    // No odds means no colour of its own, so the caller leaves the runs as the markup made them.
    case OddsColour::None: break;
  }
  return std::nullopt;
}

std::vector<engine::TextRun> Runs(std::string_view markup,
                                  std::optional<engine::Color> colour = std::nullopt) {
  std::vector<engine::TextRun> runs = LineRuns(markup);
  if (colour) {
    // A given colour replaces that of each run, so an answer with odds is one colour throughout,
    // whatever its markup says.
    for (engine::TextRun& run : runs) run.color = colour;
  }
  return runs;
}

}  // namespace

EventPanel::EventPanel(GameManager& game, ui::Node& parent) : game_(game) {
  window_ = &parent.Add<kit::Window>("event", "");
  auto& body = window_->Add<ui::Row>("body", kit::kPad, ui::Cross::Start);
  picture_ = &body.Add<ui::Image>("picture", "", ui::Size{kPortraitSide, kPortraitSide});
  auto& words = body.Add<ui::Column>("words", kit::kGap);
  words.SetGrow(1);  // the words start beside the picture, however short they are
  words.SetMaxWidth(kTextWidth);
  speech_ = &words.Add<ui::Label>("speech", "", kit::Body(kit::colour::kText, kit::kBodyText));
  speech_->SetWrap(true).SetMaxWidth(kTextWidth);
  longText_ = &words.Add<ui::Label>("longText", "", kit::Body(kit::colour::kText, kit::kBodyText));
  longText_->SetWrap(true).SetMaxWidth(kTextWidth);
  auto& answers = window_->Add<ui::Column>("answers", kit::kGap);
  for (int i = 0; i < 3; ++i) {
    answers_[static_cast<std::size_t>(i)] =
        &answers.Add<kit::Button>(fmt::format("answer{}", i), "", [this, i] { PressAnswer(i); });
    // Answers sit below the picture and the words, so they may use the width of both: 560 + 176 =
    // 736.
    answers_[static_cast<std::size_t>(i)]->GetLabel().SetWrap(true).SetMaxWidth(kTextWidth + kPortraitSide);
  }
  window_->SetVisible(false);
}

void EventPanel::PressAnswer(int answerNumber) { OnClick_ChooseCharacterEventAnswer(*game_, answerNumber); }

void EventPanel::RefreshPicture(const EventPanelRecord& record) const {
  // The record's number means two things: a place in the scene table for a scene, otherwise a
  // portrait.
  if (record.pictureKind == EventPictureKind::Scene) {
    picture_->SetPicture(ScenePicture(record.picture));
    picture_->SetMinSize({kSceneWidth, kSceneHeight});
  } else {
    SetCorrectPortrait(record.picture, *picture_);
    // One image widget serves both kinds, so each branch sets its own size; without this a
    // portrait after a scene would keep the scene's 352 by 240.
    picture_->SetMinSize({kPortraitSide, kPortraitSide});
  }
}

void EventPanel::Refresh() const {
  const bool open = game_->ui.panels.event;
  window_->SetVisible(open);
  if (!open) return;
  const EventPanelRecord& record = game_->event.panel;
  // The long layout uses only the long text; the other one shows the speech, and a header if the
  // record has a title. Both labels are filled each time and just one is visible.
  const bool longText = record.layout == EventLayout::LongText;
  window_->Title().SetRuns(Runs(record.title));
  window_->SetHeaderShown(!longText && record.hasTitle);
  speech_->SetRuns(Runs(record.speech));
  speech_->SetVisible(!longText);
  longText_->SetRuns(Runs(record.longText));
  longText_->SetVisible(longText);
  RefreshPicture(record);
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    const EventAnswerRecord& answer = record.answers[i];
    kit::Button& button = *answers_[i];
    // Shown and greyed are separate: a greyed answer keeps its place and its words but cannot be
    // pressed, and it gets no odds colour below.
    button.SetVisible(answer.shown);
    button.SetEnabled(!answer.greyed);
    // The buttons were made without words, which leaves their labels hidden until they have some.
    button.GetLabel().SetRuns(Runs(answer.label, answer.greyed ? std::nullopt : OddsColourOf(answer.odds)));
    button.GetLabel().SetVisible(!answer.label.empty());
  }
}
