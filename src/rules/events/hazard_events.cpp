// The hazards of an exploring survivor: a safe, a car alarm set off by accident, a corridor
// between two hordes, a relative turned zombie and a zombie who looks like a celebrity.
#include <array>

#include <fmt/format.h>

#include "model/game_manager.h"
#include "model/names.h"
#include "model/sound_names.h"
#include "rules/events/event_families.h"
#include "rules/events/event_flow.h"
#include "rules/survivors/loot.h"
#include "rules/survivors/morale.h"
#include "texts/console/line_format.h"
#include "texts/events/hazard_texts.h"
#include "texts/events/survivor_event_lines.h"

namespace {

constexpr int kHeroHealth = 3;  // the least health that can win the fight to the death

// Shared by the openers of this file. a0, a1 and a2 become answers 0, 1 and 2, the numbers that
// the matching answer function tests, so the order of the texts decides what each choice does.
void Open(EventContext& event, const Text& title, const Text& a0, const Text& a1, const Text& a2,
          const Text& speech = event_text::kWhatShouldIDo) {
  ShowMemberPortrait(event);
  event.panel.hasTitle = true;
  event.panel.title = EventText(event.game, title, &event.Member());
  event.panel.speech = EventText(event.game, speech);
  SetAnswer(event, 0, a0);
  SetAnswer(event, 1, a1);
  SetAnswer(event, 2, a2);
}

void Find(EventContext& event) {
  GiveItemToGroupAccordingToLocation(event.game, event.group, event.memberIndex);
}
void VaultAlarm(EventContext& event) { event.game.cues.Push(cue::Sound{std::string(sound::kAlarmVault)}); }

void OpenSafe(EventContext& event) {
  using namespace event_text;
  Open(event, kSafeTitle, kOpenSafe, kIgnoreSafe, kForceSafe, kSafeSpeech);
  // Coloured by the same stat that AnswerSafe tests for this answer; the two must change together.
  event.panel.answers[0].odds = StatOddsColour(event.Member().GetIntelligence());
}

// Answer 1, ignoring the safe, matches neither branch and changes nothing.
void AnswerSafe(EventContext& event, int answer) {
  GameManager& game = event.game;
  CharacterStats& m = event.Member();
  if (answer == 0) {
    if (StatTest(game.random, m.GetIntelligence())) {
      SetMessageSafeSuccessfulOpen(game, m);
      Find(event);
    } else {
      SetMessageCouldNotOpenSafe(game, m);
    }
  } else if (answer == 2) {
    // The upper bound is left out, so the draws are 0 to 10: 0 opens the safe, 1 to 6 bring one
    // zombie and 7 to 10 bring two. Forcing it thus succeeds for one draw in eleven, whatever the
    // member's stats.
    const int draw = game.random.Range(0, 11);
    if (draw == 0) {
      SetMessageSafeOpenByForce(game, m);
      Find(event);
    } else if (draw <= 6) {
      SetMessageNoiseSafeAttractZombieKilled(game, m);
      ZombiesAppear(event, 1);
      VaultAlarm(event);
    } else {
      SetMessageAlarmOnSafe(game);
      ZombiesAppear(event, 2);
      VaultAlarm(event);
    }
  }
}

void OpenCarAlarm(EventContext& event) {
  using namespace event_text;
  Open(event, kCarAlarmTitle, kRunSpeed, kDisableAlarm, kHideNearby);
  event.game.cues.Push(cue::Sound{std::string(sound::kAlarmCar)});
}

// Each answer tests its own stat: speed to run, intelligence to disable the alarm, focus to hide.
// Failing to disable it brings four zombies, failing the others two.
void AnswerCarAlarm(EventContext& event, int answer) {
  GameManager& game = event.game;
  CharacterStats& m = event.Member();
  if (answer == 0) {
    if (StatTest(game.random, m.GetSpeed())) {
      SetMessageSurvivorSuccessEscapeAreaWithCarAlarm(game, m);
    } else {
      SetMessageSurvivorFailedToEscapeAreaWithCarAlarm(game, m);
      ZombiesAppear(event, 2);
    }
  } else if (answer == 1) {
    if (StatTest(game.random, m.GetIntelligence())) {
      SetMessageDisableAlarmCarSuccessful(game);
    } else {
      SetMessageFailedToDisableCarAlarm(game, m);
      ZombiesAppear(event, 4);
    }
  } else if (StatTest(game.random, m.GetFocus())) {
    SetMessageHideSuccessFromAlarmCar(game, m);
  } else {
    SetMessageHideFailFromAlarmCar(game, m);
    ZombiesAppear(event, 2);
  }
}

void OpenCorridor(EventContext& event) {
  using namespace event_text;
  Open(event, event.Member().isFemale ? kCorridorTitleFemale : kCorridorTitle, kAcceptFate, kFightToDeath,
       kReachVent);
}

void AnswerCorridor(EventContext& event, int answer) {
  GameManager& game = event.game;
  CharacterStats& m = event.Member();
  if (answer == 0) {
    SetMessageCharacterWasNoHopeWasEaten(game, m);
    EventDeath(event);
  } else if (answer == 1) {
    // The draws are 0 to 19, so 0 to 4 win, five in twenty. Health must also be at least
    // kHeroHealth: a member with 2 left dies even on a draw of 0.
    if (game.random.Range(0, 20) <= 4 && m.currentHealth >= kHeroHealth) {
      SetMessageSurvivorMiraculousKilledAllZombies(game, m);
      // The hit is sized to leave one point of health: a member with 5 takes a hit of 4.
      m.GetHit(m.currentHealth - 1);
      SetMorale(game, event.group, 20, event.memberIndex);
    } else {
      SetMessageSurvivorDiedFightingToTheDead(game, m);
      EventDeath(event);
    }
  } else if (StatTest(game.random, m.GetSpeed())) {
    SetMessageSurvivorEscapedThroughVents(game, m);
    SetMorale(game, event.group, 20, event.memberIndex);
  } else {
    SetMessageSurvivorCouldNotReachVent(game, m);
    EventDeath(event);
  }
}

void OpenRelative(EventContext& event) {
  using namespace event_text;
  // The title passed here is a placeholder, replaced below by one that needs three inserted words.
  Open(event, kWhatShouldIDo, kAttackBrutally, kHumaneDeath, kHugZombie);
  GameManager& game = event.game;
  // The draw is not stored, so opening the event again may name another relative.
  const Relative relative = game.random.Pick(kRelatives);
  // The member's portrait id decides "his" or "her"; in Portuguese the relative does.
  const bool woman = IsFemalePortrait(event.Member().characterID);
  // A male member with a relative marked feminine gets the male possessive in English but the
  // female one in Portuguese.
  const bool feminineWord = game.language() == Language::Portuguese ? relative.feminine : woman;
  const Text& possessive = feminineWord ? kPossessiveFemale : kPossessiveMale;
  // The pattern depends on the language, so it is known only at run time and fmt cannot check it
  // during compilation. A translation may reorder the three names, but one that uses an unknown
  // name throws when the event opens.
  event.panel.title = fmt::format(fmt::runtime(kRelativeTitle.In(game.language())),
                                  fmt::arg("name", console_line::Name(event.Member())),
                                  fmt::arg("possessive", possessive.In(game.language())),
                                  fmt::arg("relative", relative.name.In(game.language())));
}

void AnswerRelative(EventContext& event, int answer) {
  GameManager& game = event.game;
  CharacterStats& m = event.Member();
  if (answer == 0) {
    SetMessageBrutallyKilledBelovedOne(game, m);
    SetMorale(game, event.group, -20, event.memberIndex);
  } else if (answer == 1) {
    SetMessageZombieHumaneDeath(game, m);
    SetMorale(game, event.group, -10, event.memberIndex);
  } else {
    // The hug: the morale goes before the equipment.
    SetMessageSurvivorHugedZombie(game, m);
    // Unlike the deaths in the corridor, this one does not go through EventDeath: its steps are
    // listed here, and their order is kept by hand.
    m.GetHit(100);
    PlaySurvivorDeadSound(game, m);
    SayMourningLine(game);
    SetMorale(game, event.group, -10);
    AutoUnequip(event);
  }
}

void OpenCelebrity(EventContext& event) {
  using namespace event_text;
  Open(event, kCelebrityTitle, kKillHer1, kKillHer2, kKillHer3);
}

// The three answers differ only in their labels, so the choice is not looked at.
void AnswerCelebrity(EventContext& event, int) {
  SetMessageKilledCelebrity(event.game);
  SetMorale(event.game, event.group, 3);
}

// Ties each event to the function that fills its panel and the one that carries out its answer.
// The array's size is deduced, so a new hazard needs only another row.
constexpr std::array kHazards{
    EventHandlers{EventId::Safe, OpenSafe, AnswerSafe},
    EventHandlers{EventId::CarAlarm, OpenCarAlarm, AnswerCarAlarm},
    EventHandlers{EventId::TrappedInCorridor, OpenCorridor, AnswerCorridor},
    EventHandlers{EventId::ZombifiedRelative, OpenRelative, AnswerRelative},
    EventHandlers{EventId::CelebrityZombie, OpenCelebrity, AnswerCelebrity},
};

}  // namespace

std::span<const EventHandlers> HazardEvents() { return kHazards; }
