/*
 * Plays the full-screen endings, the return to play after one and the lost game, and holds the
 * crash events that follow. Each screen is a routine that writes fades and flags into
 * game.ui.ending and waits between its steps. Playing on closes the cover and raises the zombie
 * event of the plane or the chopper, chosen by the picture that was shown. The answer to that
 * event starts a delayed routine, which is given the id of the matching survived event.
 */
#include "rules/events/endings.h"

#include <array>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/event_families.h"
#include "rules/events/event_flow.h"
#include "rules/events/event_pools.h"
#include "rules/events/quests.h"
#include "rules/world/map_queries.h"
#include "rules/world/sites.h"
#include "save/save_file.h"
#include "texts/feedback_sounds.h"
#include "texts/quests/ending_texts.h"
#include "texts/quests/military_texts.h"

namespace {

constexpr const char* kEndingRoutine = "SetFinalStuff";
constexpr const char* kContinueRoutine = "ContinuePlayingAfterEnding";
constexpr const char* kLoseRoutine = "SetLoseBySurvivorsDeath";

double Now(const GameManager& game) { return game.clock.RealNow().count(); }

Fade FadeTo(const GameManager& game, float from, float to, engine::Seconds seconds) {
  return Fade{.from = from, .to = to, .startedAt = Now(game), .seconds = seconds.count()};
}

engine::Routine SetFinalStuff(GameManager& game) {
  // Counted from the routine's start, the text begins to fade in at 2 s and the buttons come at 2
  // + 1 = 3 s.
  co_await engine::WaitSeconds{ending_timing::kTextDelay};
  // The buttons come up as the text's fade ends.
  game.ui.ending.text = FadeTo(game, 0, 1, ending_timing::kTextFadeIn);
  co_await engine::WaitSeconds{ending_timing::kButtonsDelay};
  game.ui.ending.areButtonsShown = true;
}

void ShowEnding(GameManager& game, EndingShown picture, const char* achievement) {
  game.achievements->SetUnlockAchievement(achievement);
  EndingScreen& ending = game.ui.ending;
  ending.isFaderShown = true;
  // Equal ends hold the value at 1 whatever the time, so no start time is needed: the cover and
  // the picture are there at once.
  ending.fader = Fade{.from = 1, .to = 1};
  ending.picture = picture;
  ending.pictureAlpha = Fade{.from = 1, .to = 1};
  ending.areButtonsShown = false;
  ending.isTextShown = true;
  ending.text = Fade{};
  game.ui.panels.ending = true;
  // An earlier run is stopped first, so that its late steps cannot bring up text or buttons too
  // soon on the screen just set up.
  game.routines.Stop(&game.ui.ending, kEndingRoutine);
  game.routines.Start(&game.ui.ending, kEndingRoutine, SetFinalStuff(game));
}

// The event that tells of the crash, on the group that boarded.
void OpenCrashEvent(GameManager& game, EventId id, engine::HexPoint from) {
  // Boarding hides the group but leaves it on its cell, so the cell still finds it. With no player
  // group there, play goes on without a crash.
  CharacterGroup* group = ReturnCharacterGroupIn(game.world, from);
  if (!group || !group->IsPlayerGroup()) return;
  RaiseQuestEvent(game, id, *group, 0);
}

}  // namespace

void SetFinal1Ending(GameManager& game) { ShowEnding(game, EndingShown::Plane, "ending1"); }

void SetFinal2Ending(GameManager& game) { ShowEnding(game, EndingShown::Chopper, "ending2"); }

void PressContinuePlayingAfterEnding(GameManager& game) {
  // The routine clears this flag as it begins, so further clicks during the fades are refused.
  if (!game.ui.ending.areButtonsShown) return;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.routines.Stop(&game.ui.ending, kContinueRoutine);
  game.routines.Start(&game.ui.ending, kContinueRoutine, ContinuePlayingAfterEnding(game));
}

engine::Routine ContinuePlayingAfterEnding(GameManager& game) {
  EndingScreen& ending = game.ui.ending;
  ending.areButtonsShown = false;
  ending.text = FadeTo(game, 1, 0, ending_timing::kTextFadeOut);
  co_await engine::WaitSeconds{ending_timing::kTextFadeOut};
  ending.isTextShown = false;
  co_await engine::WaitSeconds{ending_timing::kBeforeCoverFade};
  ending.fader = FadeTo(game, 1, 0, ending_timing::kCoverFadeOut);
  ending.pictureAlpha = FadeTo(game, 1, 0, ending_timing::kCoverFadeOut);
  co_await engine::WaitSeconds{ending_timing::kCoverFadeOut};
  ending.isFaderShown = false;
  game.ui.panels.ending = false;
  // The panel is closed before the event opens, 0.8 + 1 + 2 = 3.8 s after the routine began. The
  // picture still holds what ShowEnding stored.
  if (ending.picture == EndingShown::Plane) {
    OpenCrashEvent(game, EventId::PlaneZombieCrash, GetAirportPoint(game));
  } else if (ending.picture == EndingShown::Chopper) {
    OpenCrashEvent(game, EventId::ChopperZombieCrash, GetCityPoint(game));
  }
}

void SetEndingLoseBySurvivorsAllDeath(GameManager& game) {
  game.routines.Stop(&game.ui.ending, kLoseRoutine);
  game.routines.Start(&game.ui.ending, kLoseRoutine, SetLoseBySurvivorsDeath(game));
}

void SetEndingLoseByVIPDeath(GameManager& game) {
  game.ui.hasVIPDied = true;
  game.ui.ending.isVipLoss = true;
  SetEndingLoseBySurvivorsAllDeath(game);
}

engine::Routine SetLoseBySurvivorsDeath(GameManager& game) {
  // Set before the first wait, so the game counts as lost during the delay too, not just once the
  // screen is up.
  game.ui.isGameLost = true;
  co_await engine::WaitRealSeconds{ending_timing::kLoseDelay};
  // The save goes before the screen, so that leaving now leaves no game to continue.
  if (game.store) DeleteSavedGame(*game.store);
  EndingScreen& ending = game.ui.ending;
  ending.isFaderShown = true;
  ending.isLoseShown = true;
  ending.fader = FadeTo(game, 0, 1, ending_timing::kLoseFadeIn);
  ending.loseText = FadeTo(game, 0, 1, ending_timing::kLoseFadeIn);
  game.ui.panels.ending = true;
  co_await engine::WaitRealSeconds{ending_timing::kLoseFadeIn};
  ending.areLoseButtonsShown = true;
}

// The crashes that follow an ending.
namespace {

// The values go to OpenQuestText as they stand: they are data and not an order, so a new scene
// must not shift them.
enum CrashScene : int { kCrashRadio = 1, kPlaneWreck = 4, kChopperWreck = 10 };

// A crash told with its picture, text and sound, with one answer that goes on.
void OpenCrash(EventContext& event, CrashScene scene, const Text& text, std::string_view soundName) {
  OpenQuestText(event, scene, text, soundName);
  SetQuestAnswer(event, 0, quest_text::kContinue);
}

// The radio's news of a zombie aboard is told while the survivors are still aboard: so they stay
// unseen on their cell also when a game saved with this question open is continued, as the
// boarding is not saved.
void OpenZombieAboard(EventContext& event, const Text& text) {
  event.group.isHiddenAboard = true;
  OpenCrash(event, kCrashRadio, text, sound::kRadioEmergencyZombie);
}

void OpenPlaneZombie(EventContext& event) { OpenZombieAboard(event, quest_text::kPlaneZombie); }

// The next event cannot simply be opened here, because CloseEvent shuts the panel as soon as the
// answer returns. The routine gets the game and a handle, not the context, which lives on the
// click's stack and is gone by the time a later step runs.
void AnswerPlaneZombie(EventContext& event, int) {
  event.game.routines.Start(
      &event.game.event,
      SetDelayedCrashSurvivors(event.game, EventId::PlaneSurvivedCrash, event.group.Handle()));
}

void OpenPlaneSurvived(EventContext& event) {
  OpenCrash(event, kPlaneWreck, quest_text::kPlaneSurvived, sound::kPlaneCrash);
}

void OpenChopperZombie(EventContext& event) { OpenZombieAboard(event, quest_text::kChopperZombie); }

void AnswerChopperZombie(EventContext& event, int) {
  event.game.routines.Start(
      &event.game.event,
      SetDelayedChopperCrashSurvivors(event.game, EventId::ChopperSurvivedCrash, event.group.Handle()));
}

void OpenChopperSurvived(EventContext& event) {
  OpenCrash(event, kChopperWreck, quest_text::kChopperSurvived, sound::kChopperCrash);
}

// A null answer means that the click has nothing to apply and just closes the panel. The size must
// match the rows: with fewer, the rest would be filled with entries of id 0 and no handlers.
constexpr std::array<EventHandlers, 4> kAfterEndingEvents{{
    {EventId::PlaneZombieCrash, OpenPlaneZombie, AnswerPlaneZombie},
    {EventId::PlaneSurvivedCrash, OpenPlaneSurvived, nullptr},
    {EventId::ChopperZombieCrash, OpenChopperZombie, AnswerChopperZombie},
    {EventId::ChopperSurvivedCrash, OpenChopperSurvived, nullptr},
}};

}  // namespace

std::span<const EventHandlers> AfterEndingEvents() { return kAfterEndingEvents; }
