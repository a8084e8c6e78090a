/*
 * Lays out the whole talk window once, with empty texts, and fills it on each Refresh from the
 * talk's record and the gang being talked to. Presses go to the diplomacy rules and leave the
 * widgets alone, so their effect appears only when Refresh next reads the record. The gang's box
 * is drawn separately because it reads the group itself, while the speech, options, demands and
 * answer buttons come from the record.
 */
#include "screen/diplomacy/talk_panel.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "model/gang_state.h"
#include "rules/events/diplomacy_options.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/events/gang_standing.h"
#include "screen/diplomacy/gang_pictures.h"
#include "screen/kit/bar.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "texts/diplomacy/talk_panel_texts.h"

namespace {

// Labels exist only for these demands. The other entries of demands_ stay null, so a loop that
// touches the labels must run over this list and not over the whole array.
constexpr std::size_t kDemandsEverAsked[] = {static_cast<std::size_t>(GangDemand::Items),
                                             static_cast<std::size_t>(GangDemand::Survivor)};

const Text& DemandText(std::size_t demand) {
  // Whatever is not Survivor gets the items text, which is enough while the list above holds just
  // the two; a third demand there needs its own case here.
  return demand == static_cast<std::size_t>(GangDemand::Survivor) ? talk_text::kDemandSurvivor
                                                                  : talk_text::kDemandItems;
}

// The stance colour carries no alpha, so it is made fully opaque.
engine::Color ColourOf(StanceColour c) { return engine::Color{c.r, c.g, c.b, 1}; }

}  // namespace

TalkPanel::TalkPanel(GameManager& game, ui::Node& parent) : game_(game) {
  window_ = &parent.Add<kit::Window>("talk", "", [this] { PressClose(); });
  auto& body = window_->Add<ui::Row>("body", kit::kPad, ui::Cross::Start);

  auto& gang = body.Add<ui::Column>("gang", kit::kGap, ui::Cross::Center);
  gang.SetMinSize({kGangBoxWidth, 0});
  auto& pictures = gang.Add<ui::Row>("pictures", kit::kGap);
  portrait_ = &pictures.Add<ui::Image>("portrait", "", ui::Size{kPortraitSide, kPortraitSide});
  flag_ = &pictures.Add<ui::Image>("flag", "", ui::Size{kFlagSide, kFlagSide});
  auto& standing = gang.Add<ui::Row>("standing", kit::kGap);
  reputation_ = &standing.Add<kit::Bar>("reputation", kit::colour::kAccent, ui::Size{160, 24});
  reputationCue_ = &standing.Add<ui::Label>("cue", "", kit::Title(kit::colour::kText, kit::kTitleText));
  stance_ = &gang.Add<ui::Label>("stance", "", kit::Title(kit::colour::kText, kit::kTitleText));
  // The stance colours are dark; a light chip keeps them legible.
  stance_->SetBackground({kit::colour::kText, kit::colour::kInk, kit::kBorderWidth, kit::kRadius});
  stance_->SetPadding(ui::Insets::Symmetric(kit::kPad, 2));

  auto& words = body.Add<ui::Column>("words", kit::kGap);
  speech_ = &words.Add<ui::Label>("speech", "", kit::Body(kit::colour::kText, kit::kBodyText));
  speech_->SetWrap(true).SetMaxWidth(kSpeechWidth);
  optionsHeading_ = &words.Add<ui::Label>("optionsHeading", "", kit::Body(kit::colour::kQuietText));
  auto& options = words.Add<ui::Grid>("options", 2, kit::kGap);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const int option = static_cast<int>(i);
    // The index is captured by value, since the button outlives the loop. The same number later
    // becomes a DiplomacyOption and picks the label and the lit flag, so the enum, the texts and
    // the record must keep one order.
    options_[i] =
        &options.Add<kit::Button>(fmt::format("option{}", i), "", [this, option] { PressOption(option); });
  }
  demandsHeading_ = &words.Add<ui::Label>("demandsHeading", "", kit::Body(kit::colour::kQuietText));
  auto& demands = words.Add<ui::Row>("demands", kit::kPad);
  for (const std::size_t i : kDemandsEverAsked) {
    // The label is stored under the demand's own enum value, not its place in the list, so that
    // demands_[i] and demandLit[i] speak of the same demand.
    demands_[i] = &demands.Add<ui::Label>(fmt::format("demand{}", i), "", kit::Body());
  }

  auto& buttons = window_->Add<ui::Row>("buttons", kit::kGap);
  accept_ = &buttons.Add<kit::Button>("accept", "", kit::ButtonKind::Danger, [this] { PressAccept(); });
  refuse_ = &buttons.Add<kit::Button>("refuse", "", [this] { PressRefuse(); });
  continue_ = &buttons.Add<kit::Button>("continue", "", kit::ButtonKind::Main, [this] { PressContinue(); });
  window_->SetVisible(false);
}

void TalkPanel::PressOption(int option) {
  ChooseDiplomacyOption(*game_, static_cast<DiplomacyOption>(option));
}
void TalkPanel::PressAccept() { PressAcceptDiplomaticChat(*game_); }
void TalkPanel::PressRefuse() { PressRefuseDiplomaticChat(*game_); }
void TalkPanel::PressContinue() { PressContinueDiplomaticChat(*game_); }
void TalkPanel::PressClose() { PressCloseDiplomaticChatPanel(*game_); }

void TalkPanel::RefreshGangBox() const {
  // There may be no gang to show; id 0 and reputation 0 then stand in, so the box still draws with
  // the first flag, face and name.
  const CharacterGroup* gang = TalkGang(*game_);
  // The gang's id is read from numberOfZombies, which for this group picks the flag, the face and
  // the name.
  const int id = gang ? gang->numberOfZombies : 0;
  const int reputation = gang ? gang->currentReputation : 0;
  flag_->SetPicture(GangFlagPicture(id));
  portrait_->SetPicture(GangPortraitPicture(id));
  window_->SetTitle(GangNameOf(id));
  // The label follows the reputation as it is now; the stance of the talk stays as it opened.
  const Stance now = StanceOfReputation(reputation);
  // The bar measures the reputation against 100, and takes the same stance colour as the label
  // below.
  reputation_->SetValue(reputation, 100, false);
  reputation_->SetColor(ColourOf(StanceLabelColour(now)));
  stance_->SetText(GetNPCSurvivorStance(*game_, now));
  stance_->SetColor(ColourOf(StanceLabelColour(now)));
}

void TalkPanel::Refresh() const {
  const bool open = game_->ui.panels.talk;
  window_->SetVisible(open);
  // Nothing past this point runs for a closed panel, so the record is read only while the talk is
  // open.
  if (!open) return;
  const DiplomaticTalk& talk = game_->diplomacy.talk;
  const Language language = game_->language();
  RefreshGangBox();
  speech_->SetText(talk.speech);
  // An empty speech is hidden rather than drawn as a blank label.
  speech_->SetVisible(!talk.speech.empty());
  optionsHeading_->SetText(talk_text::kYouCan.In(language));
  for (std::size_t i = 0; i < options_.size(); ++i) {
    options_[i]->SetLabel(talk_text::kOptions[i].In(language));
    // An unlit option stays visible but cannot be pressed, so the grid keeps its five places.
    options_[i]->SetEnabled(talk.optionLit[i]);
  }
  demandsHeading_->SetText(talk_text::kTheyDemand.In(language));
  for (const std::size_t i : kDemandsEverAsked) {
    demands_[i]->SetText(DemandText(i).In(language));
    // Both demands are always written out; the colour alone tells which one is made, danger for
    // lit and the border colour for the rest.
    demands_[i]->SetColor(talk.demandLit[i] ? kit::colour::kDanger : kit::colour::kBorder);
  }
  // The cue says which way the reputation moved. None clears the text but sets no colour, as the
  // label is hidden right after.
  switch (talk.reputationCue) {
    case ReputationCue::Better: reputationCue_->SetText("++").SetColor(kit::colour::kGood); break;
    case ReputationCue::Worse: reputationCue_->SetText("--").SetColor(kit::colour::kDanger); break;
    case ReputationCue::None: reputationCue_->SetText(""); break;
  }
  reputationCue_->SetVisible(talk.reputationCue != ReputationCue::None);
  accept_->SetLabel(talk_text::kAccept.In(language));
  refuse_->SetLabel(talk_text::kRefuse.In(language));
  continue_->SetLabel(talk_text::kContinue.In(language));
  accept_->SetVisible(talk.acceptShown);
  refuse_->SetVisible(talk.refuseShown);
  continue_->SetVisible(talk.continueShown);
  // The window's close button follows the same flag as continue, because PressClose passes a press
  // on without looking at the record.
  window_->CloseButton().SetVisible(talk.continueShown);
}
