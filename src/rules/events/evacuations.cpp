/*
 * Runs the four rescue flights as timed routines, each started with its place as the owner. An
 * arrival turns the camera, hides the interface and lands the aircraft, then raises the quest's
 * event, or sets the quest's stage when no player group is on the cell. Both departures share
 * BoardAndTakeOff, which hides the group aboard, and lead into an ending. The aircraft's stage and
 * start time are kept in game.quests; the group is looked up only at the moment it is needed, as
 * it can change while a scene runs.
 */
#include "rules/events/evacuations.h"

#include <string_view>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/endings.h"
#include "rules/events/event_pools.h"
#include "rules/events/quests.h"
#include "rules/turns/previews.h"
#include "rules/world/map_queries.h"

namespace {

void ClosePanels(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.ui.panels.camp = false;
  game.ui.panels.location = false;
  DeselectAnyCharacterGroup(game);
}

// Landing and Departing begin here, stamped on the real clock. Landed and None have no course to
// time and are set directly.
void StartFlight(GameManager& game, AircraftState& aircraft, Flight flight) {
  aircraft.flight = flight;
  aircraft.startedAt = game.clock.RealNow().count();
}

// The player group on the place's cell, or none: it may have died or walked off since.
CharacterGroup* PlayerGroupOn(GameManager& game, const Location& place) {
  CharacterGroup* group = ReturnCharacterGroupIn(game.world, place.myHexPoint);
  return group && group->IsPlayerGroup() && group->isControllable ? group : nullptr;
}

// The first match in list order wins, and a map without the kind gives null. The flights take a
// reference, so the result has to be tested before one is started.
Location* FirstOfKind(GameManager& game, LocationKind kind) {
  for (Location& place : game.world.listOfLocations) {
    if (place.typeOfLocation == kind) return &place;
  }
  return nullptr;
}

// The survivors board, the map alone is shown, the camera turns to the aircraft as its engines
// start, and it sets off.
engine::Routine BoardAndTakeOff(GameManager& game, Location& place, AircraftState& aircraft,
                                std::string_view engines) {
  using namespace flight_timing;
  ClosePanels(game);
  BoardAircraft(game, place);
  game.ui.isGameInterfaceHidden = true;
  aircraft.flight = Flight::Landed;
  co_await engine::WaitRealSeconds{kStart};
  // The parameter is a view that is read after a wait, so the text behind it must last that long,
  // as the sound constants passed in do.
  game.cues.Push(cue::Sound{std::string(engines)});
  LookAtPlace(game, place.myHexPoint);
  co_await engine::WaitRealSeconds{kLook};
  StartFlight(game, aircraft, Flight::Departing);
}

}  // namespace

Location* GetCityLocation(GameManager& game) { return FirstOfKind(game, LocationKind::City); }
Location* GetAirportLocation(GameManager& game) { return FirstOfKind(game, LocationKind::Airport); }

void SetPlaneEvacuationArrive(GameManager& game, Location& airport) {
  game.routines.Start(&airport, "PlaneEvacuationArrive", PlaneEvacuationArrive(game, airport));
}

void SetPlaneEvacuationDeparture(GameManager& game, Location& airport) {
  game.routines.Start(&airport, "PlaneEvacuationDeparture", PlaneEvacuationDeparture(game, airport));
}

void SetChopperArrive(GameManager& game, Location& city) {
  game.routines.Start(&city, "ChopperArriveAnimation", ChopperArriveAnimation(game, city));
}

void SetChopperDeparture(GameManager& game, Location& city) {
  game.routines.Start(&city, "ChopperEvacuationDeparture", ChopperEvacuationDeparture(game, city));
}

void BoardAircraft(GameManager& game, const Location& place) {
  // With nobody on the cell nothing is hidden and the flight still goes on. Neither the take-off
  // nor the ending clears the flag, so the group is still unseen when the crash is told.
  if (CharacterGroup* group = PlayerGroupOn(game, place)) group->isHiddenAboard = true;
}

engine::Routine PlaneEvacuationArrive(GameManager& game, Location& airport) {
  using namespace flight_timing;
  // From the start, the plane sets off at 0.1 + 0.5 = 0.6 s, stands at 0.6 + 5 + 3 = 8.6 s, and
  // the interface returns at 9.6 s. The event follows at 9.85 s, once the panels are back.
  co_await engine::WaitRealSeconds{kStart};
  LookAtPlace(game, airport.myHexPoint);
  ClosePanels(game);
  game.ui.isGameInterfaceHidden = true;
  co_await engine::WaitRealSeconds{kLook};
  game.cues.Push(cue::Sound{std::string(sound::kPlaneArrive)});
  StartFlight(game, game.quests.plane, Flight::Landing);
  co_await engine::WaitRealSeconds{kPlaneApproach};
  co_await engine::WaitRealSeconds{kPlaneTaxi};
  game.quests.plane.flight = Flight::Landed;
  co_await engine::WaitRealSeconds{kSettle};
  game.ui.isGameInterfaceHidden = false;
  co_await engine::WaitRealSeconds{kInterfaceBack};
  // The stage is moved on before the event is raised, so the opening already finds it at 1.
  game.quests[QuestSlot::RescuePlane] = 1;
  if (CharacterGroup* group = PlayerGroupOn(game, airport)) {
    RaiseQuestEvent(game, EventId::PlaneLanded, *group, 0);
  } else {
    // Nobody is there to meet the crew: the refuelling waits for the airport's button.
    game.quests[QuestSlot::RescuePlane] = 2;
  }
  LookAtPlace(game, airport.myHexPoint);
  ShowQuestUpdateInformation(game);
}

engine::Routine PlaneEvacuationDeparture(GameManager& game, Location& airport) {
  using namespace flight_timing;
  co_await BoardAndTakeOff(game, airport, game.quests.plane, sound::kPlaneDepart);
  co_await engine::WaitRealSeconds{kPlaneClimb};
  co_await engine::WaitRealSeconds{kBeforeEnding};
  // No wait may come between these two calls: the ending's cover goes up in the same step, so the
  // interface does not show bare over the map.
  game.ui.isGameInterfaceHidden = false;
  SetFinal1Ending(game);
  // The last move lasts kPlaneAway; the plane fades out on the way and is gone at its end.
  co_await engine::WaitRealSeconds{kPlaneAway - kBeforeEnding};
  game.quests.plane.flight = Flight::None;
}

engine::Routine ChopperArriveAnimation(GameManager& game, Location& city) {
  using namespace flight_timing;
  co_await engine::WaitRealSeconds{kStart};
  LookAtPlace(game, city.myHexPoint);
  ClosePanels(game);
  game.ui.isGameInterfaceHidden = true;
  co_await engine::WaitRealSeconds{kLook};
  game.cues.Push(cue::Sound{std::string(sound::kChopper)});
  StartFlight(game, game.quests.chopper, Flight::Landing);
  co_await engine::WaitRealSeconds{kChopperDescent};
  game.quests.chopper.flight = Flight::Landed;
  co_await engine::WaitRealSeconds{kSettle};
  game.ui.isGameInterfaceHidden = false;
  co_await engine::WaitRealSeconds{kInterfaceBack};
  // With a group present the stage is left alone, and the event carries the quest on.
  if (CharacterGroup* group = PlayerGroupOn(game, city)) {
    RaiseQuestEvent(game, EventId::ChopperBoarding, *group, 0);
  } else {
    // The chopper waits in the city; the city's button offers the boarding.
    game.quests[QuestSlot::CivilianRescue] = 5;
  }
  LookAtPlace(game, city.myHexPoint);
}

engine::Routine ChopperEvacuationDeparture(GameManager& game, Location& city) {
  using namespace flight_timing;
  co_await BoardAndTakeOff(game, city, game.quests.chopper, sound::kChopper);
  co_await engine::WaitRealSeconds{kChopperClimb};
  game.ui.isGameInterfaceHidden = false;
  SetFinal2Ending(game);
  // The chopper has no further leg behind the cover, so it is gone at once, where the plane still
  // has 5 - 2 = 3 s to fly.
  game.quests.chopper.flight = Flight::None;
}
