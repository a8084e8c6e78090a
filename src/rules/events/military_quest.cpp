// The events of the military rescue: the mayday and the crash site of its plane, the satellite
// towers, the military safe, the radio talk with the military, and the rescue plane's refuelling
// and departure. The radio tower's contact button raises the talk.
#include <array>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/evacuations.h"
#include "rules/events/event_families.h"
#include "rules/events/event_flow.h"
#include "rules/events/event_pools.h"
#include "rules/events/military_quest.h"
#include "rules/events/quests.h"
#include "rules/survivors/founding.h"
#include "rules/survivors/group.h"
#include "rules/survivors/loot.h"
#include "rules/survivors/morale.h"
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"
#include "rules/world/sites.h"
#include "texts/console/line_format.h"
#include "texts/quests/military_texts.h"

namespace {

using namespace quest_text;

// The numbers are handed to the quest panel as its scene, so they are written out: adding or
// moving a name must not shift the others.
enum Scene : int { kRadio = 1, kCrashSite = 4, kTower = 5, kSafe = 6, kRadioRoom = 7, kPlane = 8 };

constexpr int kIntelligenceStat = 4;
constexpr int kDishIntelligence = 30;
constexpr int kSafeIntelligence = 14;
constexpr int kJoinedMorale = 5;
constexpr int kAirportSpawnDistance = 7;
constexpr int kAirportSpawnChance = 5;
constexpr int kSurvivorHealth = 1;
constexpr std::string_view kRadioSound = sound::kRadioMilitary;
constexpr std::string_view kNoChatSound = sound::kRadioMilitaryNoChat;

// Searches by the cell where the group stands now, not by a remembered site. The result is null
// when no site is there, which is why the callers test it before they write to it.
TempLocation* SiteUnder(EventContext& event) {
  return GetTempLocationWithThePoint(event.game.world, event.group.currentPositionCell);
}

// Passes the game and a handle, never the EventContext, because the follow-up opens after the
// answer function has returned. It opens on member 0, whichever member the present event was
// about.
void FollowUp(EventContext& event, EventId id) { StartEventDelayed(event.game, id, event.group.Handle()); }

void OpenMayday(EventContext& event) {
  OpenQuestText(event, kRadio, kMayday, sound::kRadioEmergency);
  SetQuestAnswer(event, 0, kContinue);
}

void OpenCargo(EventContext& event, const Text& text) {
  OpenQuestText(event, kCrashSite, text);
  // The last argument bars an answer when true. With a full inventory only ignoring the cargo is
  // left, so AnswerCargo need not check for room again.
  SetQuestAnswer(event, 0, kCollectCargo, event.group.InventoryIsFull());
  SetQuestAnswer(event, 1, kIgnore);
}

void OpenCrashCargo(EventContext& event) { OpenCargo(event, kCrashCargo); }
void OpenCrashSearch(EventContext& event) { OpenCargo(event, kCrashSearch); }

// Serves both cargo events. Ignoring the cargo returns before the site is touched, so
// readyToBeLooted keeps its value.
void AnswerCargo(EventContext& event, int answer) {
  if (answer != 0) return;
  GiveAdvancedRadioTransmitter(event.game, event.group);
  if (TempLocation* site = SiteUnder(event)) site->readyToBeLooted = 0;
}

void OpenCrashSurvivor(EventContext& event) {
  OpenQuestText(event, kCrashSite, kCrashSurvivor);
  SetQuestAnswer(event, 0, kHelpSurvivor,
                 GetTotalNumberOfPlayerSurvivors(event.game.world) >= kCharacterMaxLimit);
  SetQuestAnswer(event, 1, kAbandonSurvivor);
}

void AnswerCrashSurvivor(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    console_line::Write(game, kSurvivorJoined);
    // The survivor's id comes from game.event, so it must have been set before this event is
    // answered.
    AddNewCharacterBasedWithID(game, event.group, game.event.survivorIdFound, kSurvivorHealth);
    SetMorale(game, event.group, kJoinedMorale);
  }
  // Written for both answers, ahead of the search event that opens a moment later. Collecting the
  // cargo there lowers the value to 0, while ignoring it leaves the 3 in place.
  if (TempLocation* site = SiteUnder(event)) site->readyToBeLooted = 3;
  FollowUp(event, EventId::PlaneCrashSearch);
}

void OpenTower(EventContext& event) {
  OpenQuestText(event, kTower, kSatelliteTower);
  // Taking the dish needs a free place and a summed intelligence of at least 30 across the group:
  // three members with 10 each just suffice, a total of 29 does not.
  SetQuestAnswer(
      event, 0, kRemoveDish,
      event.group.InventoryIsFull() || GetTotalStat(event.group, kIntelligenceStat) < kDishIntelligence);
  SetQuestAnswer(event, 1, kIgnore);
}

void AnswerTower(EventContext& event, int answer) {
  if (answer != 0) return;
  GiveSatelliteDish(event.game, event.group);
  if (TempLocation* tower = SiteUnder(event)) tower->readyToBeLooted = 0;
}

void OpenSafe(EventContext& event, const Text& text) {
  OpenQuestText(event, kSafe, text);
  SetQuestAnswer(
      event, 0, kOpenSafe,
      event.group.InventoryIsFull() || GetTotalStat(event.group, kIntelligenceStat) < kSafeIntelligence);
  SetQuestAnswer(event, 1, kIgnore);
}

void OpenSafeFound(EventContext& event) { OpenSafe(event, kSafeFound); }
void OpenSafeLater(EventContext& event) { OpenSafe(event, kSafeLater); }

// Serves the first find and the later visit alike. The quest slot becomes 2 once the codes are
// taken and 1 when the safe is left, so refusing a second time writes 1 again.
void AnswerSafe(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    GiveMilitaryCodes(game, event.group);
    game.cues.Push(cue::Sound{std::string(sound::kItemFound)});
    game.quests[QuestSlot::MilitarySafe] = 2;
  } else {
    game.quests[QuestSlot::MilitarySafe] = 1;
  }
}

void OpenContact(EventContext& event) {
  OpenQuestRadio(event, kRadioRoom, kMilitaryRadio, kIdentify, kRadioSound);
  SetQuestAnswer(event, 0, kWeAreSurvivors);
  SetQuestAnswer(event, 1, kBrains);
}

// First step of the radio talk. Declaring yourselves survivors leads to RescuesCanceled, and from
// there the cure leads to RescueRequested; the other choices end in an event that offers nothing
// but to continue.
void AnswerContact(EventContext& event, int answer) {
  // Set for both answers. The contact button accepts 1 as well as 0, so a talk that came to
  // nothing can be started again.
  event.game.quests[QuestSlot::MilitaryRadioContact] = 1;
  FollowUp(event, answer == 0 ? EventId::RescuesCanceled : EventId::DontWasteMyTime);
}

void OpenCanceled(EventContext& event) {
  OpenQuestRadio(event, kRadioRoom, kMilitaryRadio, kRescuesCanceled, kRadioSound);
  // Barred unless someone in the group has the immunity skill, which leaves the plea that ends the
  // transmission.
  SetQuestAnswer(event, 0, kWeHaveTheCure, !HasAtLeastOneCharWithZImmunitySkill(event.group));
  SetQuestAnswer(event, 1, kPleaseSaveUs);
}

void AnswerCanceled(EventContext& event, int answer) {
  FollowUp(event, answer == 0 ? EventId::RescueRequested : EventId::EndOfTransmission);
}

void OpenRequested(EventContext& event) {
  OpenQuestRadio(event, kRadioRoom, kMilitaryRadio, kRescueRequested, kRadioSound);
  SetQuestAnswer(event, 0, kConfirmedWait);
  SetQuestAnswer(event, 1, kDontTakeLong);
}

// Both replies have the same effect, so the choice is ignored.
void AnswerRequested(EventContext& event, int) {
  GameManager& game = event.game;
  // From 2 on, the contact button only writes a console line and no longer opens the talk.
  game.quests[QuestSlot::MilitaryRadioContact] = 2;
  game.routines.Start(&game.event, FirstTimeZombieAllIn(game, event.group.currentPositionCell));
  // These zombies appear at once, while the scene started above turns the hordes on the group's
  // cell only after its 2.2 seconds, so they are already in the world by then.
  SpawnZombiesAroundAndPointToAttackAndDistance(game, GetAirportPoint(game), kAirportSpawnDistance,
                                                kAirportSpawnChance);
  ShowQuestUpdateInformation(game);
}

void OpenEndOfTransmission(EventContext& event) {
  OpenQuestRadio(event, kRadioRoom, kMilitaryRadio, kEndOfTransmission, kNoChatSound);
  SetQuestAnswer(event, 0, kContinue);
}

void OpenVeryFunny(EventContext& event) {
  OpenQuestRadio(event, kRadioRoom, kMilitaryRadio, kVeryFunny, kNoChatSound);
  SetQuestAnswer(event, 0, kContinue);
}

void OpenArranged(EventContext& event) {
  OpenQuestRadio(event, kRadioRoom, kMilitaryRadio, kPlaneArranged, kRadioSound);
  SetQuestAnswer(event, 0, kConfirmed);
}

void AnswerArranged(EventContext& event, int) {
  // Sets the turn counter of the call to its value for an arranged plane; the contact slot's 3
  // then makes the tower button answer that the military is unavailable.
  event.game.quests[QuestSlot::TurnsWaitedForCall] = kPlaneArrangedWait;
  event.game.quests[QuestSlot::MilitaryRadioContact] = 3;
}

void OpenLanded(EventContext& event) {
  OpenQuestText(event, kPlane, kPlaneLanded, kNoChatSound);
  SetQuestAnswer(event, 0, kLetsDoIt);
  SetQuestAnswer(event, 1, kBeCautious);
}

// Common to agreeing at the landing and agreeing later. In the RescuePlane slot, 2 means that
// refuelling was put off, 3 that it was started and 4 that the departure was put off.
void StartRefuelling(GameManager& game) {
  game.quests[QuestSlot::RescuePlane] = 3;
  SetStartMilitaryEndingEvent(game, 1);
  SetAllZombiesGoTo(game, GetAirportPoint(game));
}

void AnswerLanded(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    StartRefuelling(game);
  } else {
    game.quests[QuestSlot::RescuePlane] = 2;
    // Putting off the refuelling at the landing still draws the zombies to the airport; putting it
    // off again in AnswerStartRefuel does not.
    SetAllZombiesGoTo(game, GetAirportPoint(game));
  }
}

void OpenStartRefuel(EventContext& event) {
  OpenQuestText(event, kPlane, kReadyToRefuel, kNoChatSound);
  SetQuestAnswer(event, 0, kLetsDoIt);
  SetQuestAnswer(event, 1, kNotYet);
}

void AnswerStartRefuel(EventContext& event, int answer) {
  GameManager& game = event.game;
  if (answer == 0) {
    // Only a start that was put off brings the brute. It is spawned before StartRefuelling, so it
    // is already there when all zombies are sent to the airport.
    SpawnZombieBossBrute(game, GetAirportPoint(game));
    StartRefuelling(game);
  } else {
    game.quests[QuestSlot::RescuePlane] = 2;
  }
}

void OpenDeparture(EventContext& event) {
  OpenQuestText(event, kPlane, kRefuelComplete, kNoChatSound);
  SetQuestAnswer(event, 0, kLetsGo, !HasAtLeastOneCharWithZImmunitySkill(event.group));
  SetQuestAnswer(event, 1, kNotYet);
}

void AnswerDeparture(EventContext& event, int answer) {
  GameManager& game = event.game;
  Location* airport = GetAirportLocation(game);
  // A group that has left the runway since the question cannot board: it counts as "not yet".
  const bool aboard = airport && event.group.currentPositionCell == airport->myHexPoint;
  // A missing airport also makes aboard false, so the pointer is known to be valid where it is
  // dereferenced below.
  if (answer != 0 || !aboard) {
    game.quests[QuestSlot::RescuePlane] = 4;
    return;
  }
  game.quests[QuestSlot::PlaneHasLeft] = 1;
  game.event.answerBoardedAircraft = true;
  SetPlaneEvacuationDeparture(game, *airport);
  ShowQuestUpdateInformation(game);
}

// A null answer function stands for an event whose sole answer is to continue, with nothing to
// carry out. The size is fixed: a row too many does not compile, but a row removed without
// lowering the 16 leaves an empty entry at the end.
constexpr std::array<EventHandlers, 16> kEvents{{
    {EventId::MaydayCall, OpenMayday, nullptr},
    {EventId::PlaneCrashCargo, OpenCrashCargo, AnswerCargo},
    {EventId::SatelliteTower, OpenTower, AnswerTower},
    {EventId::PlaneCrashSurvivor, OpenCrashSurvivor, AnswerCrashSurvivor},
    {EventId::PlaneCrashSearch, OpenCrashSearch, AnswerCargo},
    {EventId::MilitarySafeFound, OpenSafeFound, AnswerSafe},
    {EventId::MilitarySafeLater, OpenSafeLater, AnswerSafe},
    {EventId::MilitaryContact, OpenContact, AnswerContact},
    {EventId::RescuesCanceled, OpenCanceled, AnswerCanceled},
    {EventId::RescueRequested, OpenRequested, AnswerRequested},
    {EventId::EndOfTransmission, OpenEndOfTransmission, nullptr},
    {EventId::DontWasteMyTime, OpenVeryFunny, nullptr},
    {EventId::RescuePlaneArranged, OpenArranged, AnswerArranged},
    {EventId::PlaneLanded, OpenLanded, AnswerLanded},
    {EventId::StartRefueling, OpenStartRefuel, AnswerStartRefuel},
    {EventId::PlaneDeparture, OpenDeparture, AnswerDeparture},
}};

}  // namespace

std::span<const EventHandlers> MilitaryQuestEvents() { return kEvents; }

void PressContactMilitaryRadioTower(GameManager& game) {
  // An open event is never replaced by the call.
  if (game.ui.panels.event) return;
  // The click sounds before the group is checked, so the button is heard even when no player group
  // is selected and nothing opens.
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  switch (game.quests[QuestSlot::MilitaryRadioContact]) {
    case 0:
    case 1:
      if (!group || !group->IsPlayerGroup()) return;
      // The event is raised first, so a refused one unlocks nothing. The slot leaves 0 only when
      // the talk is answered, so repeated talks, which find it at 1, skip the achievement.
      if (RaiseQuestEvent(game, EventId::MilitaryContact, *group, 0) &&
          game.quests[QuestSlot::MilitaryRadioContact] == 0)
        game.achievements->SetUnlockAchievement("military_contact");
      break;
    case 2: console_line::Write(game, kWaitForMilitary); break;
    default: console_line::Write(game, kMilitaryUnavailable); break;
  }
}
