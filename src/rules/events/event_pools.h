// How events reach the player: the two pools that exploring survivors draw from, the raisers of
// the wrecks, tiny towns, shacks and the military vehicle, the event waiting to be reopened after
// a load, and the follow-up events opened a moment after an answer.
#pragma once

#include "engine/time/routine.h"
#include "model/event_id.h"
#include "model/group_handle.h"

namespace engine {
class Random;
struct HexPoint;
}  // namespace engine
struct CharacterGroup;
struct GameManager;
struct MapGenerator;
struct PendingEvent;
struct TempLocation;

// The map camera moves onto a place on the cell, a little above it.
void LookAtPlace(GameManager& game, engine::HexPoint cell);

// The normal pool: 4 to 9, 10 one time in three, 11, 12, 15 to 18 and 28, shuffled.
void SetPossibleEvents(MapGenerator& world, engine::Random& random);
// The pool at the survivor limit, without strangers: 8, 9, 11, 12, 15, 16, 10 one time in two,
// 17, 18 and 28, shuffled.
void SetPossibleEventsWithMaxCharLimit(MapGenerator& world, engine::Random& random);

// The event that is to open again after a load, until it is answered.
void SetPendingEvent(MapGenerator& world, EventId id, const CharacterGroup& group, int memberIndex);
// A game loaded with an event open: the normal pool is filled when empty, the event opens again
// on its group and member, the group is selected and the record stays until the answer.
bool ReopenPendingEvent(GameManager& game, const PendingEvent& pending);
// Opens the event and records it as pending.
bool RaiseEvent(GameManager& game, EventId id, CharacterGroup& group, int memberIndex);

// A wrecked car searched by a member: 9, 9, 13 while there is room for a survivor (else 9), or 14.
EventId ChooseWreckEvent(GameManager& game, const CharacterGroup& group);
// A tiny town searched: 5, 6, 7 or 27 below the survivor limit, 27 at it.
EventId ChooseTinyTownEvent(GameManager& game);

// Arrivals that turn into events; each records its event as pending, since its cause is used up,
// and the camera goes to the group.
void RaiseWreckEvent(GameManager& game, CharacterGroup& group, int memberIndex);
void RaiseTinyTownEvent(GameManager& game, CharacterGroup& group, int memberIndex);
// The shack's quest is removed whatever the answer.
void RaiseShackEvent(GameManager& game, CharacterGroup& group, TempLocation& shack);
void RaiseMilitaryVehicleEvent(GameManager& game, CharacterGroup& group);
// A follow-up event, opened on the given group 0.1 seconds of real time after the answer that
// causes it, so that the answer's full save records it. A group gone by then opens nothing.
engine::Routine SetEventDelayed(GameManager& game, EventId eventNumber, GroupHandle thisCharGroup);
void StartEventDelayed(GameManager& game, EventId eventNumber, GroupHandle thisCharGroup);
// The same after an evacuation's crash, which then places the wreck of the plane or the chopper.
engine::Routine SetDelayedCrashSurvivors(GameManager& game, EventId eventNumber, GroupHandle thisCharGroup);
engine::Routine SetDelayedChopperCrashSurvivors(GameManager& game, EventId eventNumber,
                                                GroupHandle thisCharGroup);

// The radio's strange call: the camera on the camp, the call rings out and every horde but the
// brutes turns on that cell.
engine::Routine FirstTimeZombieAllIn(GameManager& game, engine::HexPoint thisPoint);
