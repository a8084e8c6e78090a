/*
 * Picks, opens and resolves the windows about an infected group member. A press on the card's mark
 * chooses one of three events by how long and where the member is infected, stores the group and
 * index in game.event and requests the window. The table returned by BittenEvents pairs each event
 * id with an opener that fills the panel and an answer handler that applies the choice. All three
 * windows share one answer order: 0 is the case's own remedy, 1 changes nothing, 2 kills the
 * member.
 */
#include "rules/events/bitten_events.h"

#include <array>
#include <string>

#include "model/game_manager.h"
#include "rules/events/event_families.h"
#include "rules/events/event_flow.h"
#include "rules/survivors/death_sound.h"
#include "rules/survivors/morale.h"
#include "rules/world/tutorial.h"
#include "texts/events/bitten_texts.h"
#include "texts/events/survivor_event_lines.h"
#include "texts/feedback_sounds.h"

namespace {

constexpr int kDeathHit = 100;

void OpenBitten(EventContext& event, const Text& speech, const Text& first) {
  event.panel.speech = EventText(event.game, speech);
  SetAnswer(event, 0, first);
  SetAnswer(event, 1, event_text::kDoNothing);
  SetAnswer(event, 2, event_text::kKillAtOnce);
}

void OpenBittenLimb(EventContext& event) {
  // Only the amputation answer shows odds; their colour comes from the same group that
  // AmputationSucceeds is later asked about.
  event.panel.answers[0].odds = AmputationOddsColour(event.group);
  OpenBitten(event, event_text::kBittenLimbSpeech, event_text::kCutOffLimb);
}

void OpenTooLate(EventContext& event) {
  OpenBitten(event, event_text::kTooLateSpeech, event_text::kSayGoodbye);
}

void OpenBittenInBody(EventContext& event) {
  const bool torso = event.Member().infectedInTheTorso;
  OpenBitten(event, torso ? event_text::kBittenTorsoSpeech : event_text::kBittenHeadSpeech,
             event_text::kSayGoodbye);
}

// The member dies or leaves: hit, equipment, then what the answer adds.
void HitAndUnequip(EventContext& event) {
  event.Member().GetHit(kDeathHit);
  AutoUnequip(event);
}

// The morale loss is passed as a positive number and negated here: 10 after a fresh limb bite, 5
// in the other windows.
void KillAtOnce(EventContext& event, int moraleLoss) {
  HitAndUnequip(event);
  PlaySurvivorDeadSound(event.game, event.Member());
  SayMourningLine(event.game);
  SetMorale(event.game, event.group, -moraleLoss);
}

void SayGoodbye(EventContext& event) {
  HitAndUnequip(event);
  event.Member().isCharacterLeaving = true;
  PlaySurvivorLeavingSadSong(event.game);
  SayMourningLine(event.game, 1);
  SetMorale(event.game, event.group, -5);
}

// Success costs the group morale too: both outcomes pass -10, and only the failed one goes on to
// the deadly hit.
void Amputate(EventContext& event) {
  GameManager& game = event.game;
  CharacterStats& member = event.Member();
  if (AmputationSucceeds(game, event.group)) {
    member.AmputateInfectedLimb();
    SetMessageCharacterDidSurviveAmputation(game, member);
    SetMorale(game, event.group, -10, event.memberIndex);
    ShowTutorialTooltip(game, TutorialTooltip::AfterAmputation);
    return;
  }
  HitAndUnequip(event);
  SetMessageCharacterDidNotSurviveAmputation(game, member);
  PlaySurvivorDeadSound(game, member);
  SayMourningLine(game);
  SetMorale(game, event.group, -10);
}

// Answer 1 matches neither test, so the infection is simply left as it is.
void AnswerBittenLimb(EventContext& event, int answer) {
  if (answer == 0) Amputate(event);
  if (answer == 2) KillAtOnce(event, 10);
}

void AnswerTooLate(EventContext& event, int answer) {
  if (answer == 0) SayGoodbye(event);
  if (answer == 2) KillAtOnce(event, 5);
}

// The body bite reuses AnswerTooLate because its window offers the same farewell and kill answers.
constexpr std::array kBitten{
    EventHandlers{EventId::BittenLimb, OpenBittenLimb, AnswerBittenLimb},
    EventHandlers{EventId::BittenTooLate, OpenTooLate, AnswerTooLate},
    EventHandlers{EventId::BittenInBody, OpenBittenInBody, AnswerTooLate},
};

}  // namespace

std::span<const EventHandlers> BittenEvents() { return kBitten; }

void OnClick_TakeActionCharacter(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  if (game.ui.panels.event) return;
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  const int index = game.ui.currentSelectedCharacterIndex;
  if (!group || index < 0 || index >= static_cast<int>(group->listOfCharacters.size())) return;
  const CharacterStats& member = group->listOfCharacters[static_cast<std::size_t>(index)];
  const bool inBody = member.infectedInTheTorso || member.infectedInTheHead;
  // The three tests exclude each other. A torso bite at turnsInfected 1 gives BittenInBody, but at
  // 3 it gives BittenTooLate, since place no longer counts after the first turn. At 0 the id stays
  // None and nothing opens.
  EventId id = EventId::None;
  if (member.IsCharacterInfected() && member.turnsInfected == 1 && !inBody) id = EventId::BittenLimb;
  if (member.turnsInfected == 1 && inBody) id = EventId::BittenInBody;
  if (member.IsCharacterInfected() && member.turnsInfected > 1) id = EventId::BittenTooLate;
  if (id == EventId::None) return;
  game.event.characterGroupInEvent = group->Handle();
  game.event.currentCharacterIndexInEvent = index;
  SetCharacterEventWindow(game, id);
}
