// Strangers met while exploring or in a tiny town: one alone, one wounded, one just bitten and
// one caught in a zombie trap. The stranger's portrait id decides the sex in the texts and is
// the id of whoever joins.
#include <array>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/event_families.h"
#include "rules/events/event_flow.h"
#include "rules/survivors/founding.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/loot.h"
#include "rules/survivors/morale.h"
#include "rules/survivors/upkeep.h"
#include "texts/events/site_event_lines.h"
#include "texts/events/stranger_texts.h"
#include "texts/events/survivor_event_lines.h"

namespace {

bool StrangerIsWoman(const EventContext& event) { return IsEventSurvivorWoman(event.game); }

// The female text comes first. The result refers to one of the arguments, so it must not be kept
// if a temporary was passed.
const Text& BySex(const EventContext& event, const Text& female, const Text& male) {
  return StrangerIsWoman(event) ? female : male;
}

// Fills title, speech and all three answers. Callers that grey an answer or colour its odds do so
// afterwards, on the answers set here.
void Open(EventContext& event, const Text& title, const Text& speech, const Text& a0, const Text& a1,
          const Text& a2) {
  event.panel.hasTitle = true;
  event.panel.title = EventText(event.game, title);
  event.panel.speech = EventText(event.game, speech);
  SetAnswer(event, 0, a0);
  SetAnswer(event, 1, a1);
  SetAnswer(event, 2, a2);
}

// Uses the id that also chose the wording, so the person who joins matches the one described.
void Join(EventContext& event) {
  AddNewCharacterBasedWithID(event.game, event.group, event.game.event.survivorIdFound);
}
void Find(EventContext& event) { GiveItemToGroupAccordingToLocation(event.game, event.group, 0); }
void Scuffle(EventContext& event) { CharactersTakeRandomDamage(event.game, event.group); }

// An even draw; the group is hurt just in the half whose message says so.
void EscapeRoll(EventContext& event) {
  if (event.game.random.Range(0, 2) == 0) {
    SetMessageLoneSurvivorEscaped(event.game);
  } else {
    SetMessageLoneSurvivorEscapedDamaging(event.game);
    Scuffle(event);
  }
}

// Intimidated or robbed: half the time there is something to take.
void Rob(EventContext& event) {
  if (event.game.random.Range(0, 2) == 0) {
    SetMessageSurvivorHadItemsToSteal(event.game);
    Find(event);
  } else {
    SetMessageSurvivorHadNoItemsToSteal(event.game);
  }
}

void OpenLoneSurvivor(EventContext& event) {
  using namespace event_text;
  Open(event, kLoneSurvivorTitle, BySex(event, kLoneSurvivorSpeechFemale, kLoneSurvivorSpeech), kAcceptOffer,
       kDeclineOffer, BySex(event, kKillAndSearchFemale, kKillAndSearchMale));
}

// Killing has two stages. One time in four the stranger gets to EscapeRoll; otherwise the search
// below decides. Taken together an item turns up in 3/4 x 1/2 = 3/8 of cases, and the group is
// hurt in 1/8 + 3/8 = 1/2.
void AnswerLoneSurvivor(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    Join(event);
    SetMorale(game, event.group, 10);
  } else if (answer == 1) {
    SetMessageSurvivorLeft(game);
    SetMorale(game, event.group, -1);
  } else if (game.random.Range(0, 4) == 1) {
    EscapeRoll(event);
  } else {
    // One draw holds two yes-or-no results: odd values find loot, and 2 or more hurt the group. So
    // 0 does neither and 3 does both, and the messages must keep to that pairing.
    const int search = game.random.Range(0, 4);
    if (search == 0) SetMessageNoLootFromSurvivor(game);
    if (search == 1) SetMessageLootFromSurvivor(game);
    if (search == 2) SetMessageNoLootFromSurvivorDamaging(game);
    if (search == 3) SetMessageLootFromSurvivorDamaging(game);
    if (search == 1 || search == 3) Find(event);
    if (search >= 2) Scuffle(event);
  }
}

void OpenWounded(EventContext& event) {
  using namespace event_text;
  Open(event, BySex(event, kWoundedTitleFemale, kWoundedTitle),
       BySex(event, kWoundedSpeechFemale, kWoundedSpeech), kHelpWithKit, kDeclineToHelp,
       BySex(event, kKillAndSearchFemale, kKillAndSearchMale));
  // Either item is enough, so help is greyed just when both are missing. AnswerWounded counts on
  // this when it falls back to the bag without testing for it.
  event.panel.answers[0].greyed =
      !HasItemWithId(event.group, ItemId::FirstAidKit) && !HasItemWithId(event.group, ItemId::MedicBag);
}

void AnswerWounded(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    Join(event);
    // The removal reports whether there was a kit, so it serves as test and payment in one. A
    // group with both items spends the kit and keeps the bag.
    if (RemoveFirstItemWithId(event.group, ItemId::FirstAidKit)) {
      SetMessageFirstKitUsedForCharacter(game, game.event.survivorIdFound);
    } else {
      RemoveFirstItemWithId(event.group, ItemId::MedicBag);
      SetMessageMedicBagUsedForCharacter(game, game.event.survivorIdFound);
    }
    game.cues.Push(cue::Sound{std::string(sound::kMedkit)});
    SetMorale(game, event.group, 7);
  } else if (answer == 1) {
    SetMessageYouLeftTheSurvivor(game);
    // Refusing help costs morale here and with the lone survivor, but not with the bitten or the
    // trapped stranger.
    SetMorale(game, event.group, -1);
  } else if (game.random.Range(0, 5) == 1) {
    // Two separate draws: an escape one time in five, then the remaining 4/5 split evenly, 2/5
    // with loot and 2/5 without. Unlike the lone survivor's search, only the escape can hurt the
    // group.
    EscapeRoll(event);
  } else if (game.random.Range(0, 2) == 1) {
    SetMessageLootFromSurvivor(game);
    Find(event);
  } else {
    SetMessageNoLootFromSurvivor(game);
  }
}

void OpenBittenStranger(EventContext& event) {
  using namespace event_text;
  Open(event, kBittenStrangerTitle, kBittenStrangerSpeech, kAmputateStranger,
       BySex(event, kLeaveToFateFemale, kLeaveToFateMale), kIntimidate);
  // Colours the answer from the group as it is when the panel opens; the outcome itself is not
  // settled until AmputationSucceeds runs on the answer.
  event.panel.answers[0].odds = AmputationOddsColour(event.group);
}

void AnswerBittenStranger(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    if (AmputationSucceeds(game, event.group)) {
      SetMessageSurvivorDidSurviveAmputationAndJoinYou(game);
      // Join is not used here, because this newcomer has to arrive as an amputee.
      AddNewAmputatedCharacterBasedWithID(game, event.group, game.event.survivorIdFound);
      SetMorale(game, event.group, 5);
    } else {
      SetMessageSurvivorDidNotSurviveAmputation(game);
      SetMorale(game, event.group, -3);
    }
  } else if (answer == 1) {
    SetMessageYouLeftTheSurvivor(game);
  } else {
    // Rob gives a message and perhaps an item; no morale is changed on this path.
    Rob(event);
  }
}

void OpenTrapped(EventContext& event) {
  using namespace event_text;
  Open(event, kTrappedTitle, kTrappedSpeech, kHelpSurvivor,
       BySex(event, kLeaveToFateFemale, kLeaveToFateMale), BySex(event, kStealFemale, kStealMale));
}

void AnswerTrapped(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    // The stranger joins one time in four. The other 3/4 split evenly: 3/8 leave an item and raise
    // morale by 2, and 3/8 leave nothing and raise it by 1.
    if (game.random.Range(0, 4) == 2) {
      SetMessageSurvivorThankYouAndLeftAndDecideToJoin(game);
      Join(event);
      SetMorale(game, event.group, 2);
    } else if (game.random.Range(0, 2) == 0) {
      SetMorale(game, event.group, 2);
      SetMessageSurvivorThankYouAndLeft(game);
      Find(event);
    } else {
      SetMessageSurvivorThankYouAndLeftNoItem(game);
      SetMorale(game, event.group, 1);
    }
  } else if (answer == 1) {
    SetMessageYouLeftTheSurvivor(game);
  } else {
    Rob(event);
  }
}

// Each row ties an id to its opener and its answer handler. The two must agree on what answers 0,
// 1 and 2 mean, since the handler gets just the number.
constexpr std::array kStrangers{
    EventHandlers{EventId::SurvivorFound, OpenLoneSurvivor, AnswerLoneSurvivor},
    EventHandlers{EventId::WoundedSurvivor, OpenWounded, AnswerWounded},
    EventHandlers{EventId::BittenStranger, OpenBittenStranger, AnswerBittenStranger},
    EventHandlers{EventId::TrappedStranger, OpenTrapped, AnswerTrapped},
};

}  // namespace

std::span<const EventHandlers> StrangerEvents() { return kStrangers; }
