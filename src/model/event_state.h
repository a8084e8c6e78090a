// The event that is open on the event panel, and the one waiting to be reopened after a load.
#pragma once

#include "model/event_id.h"
#include "model/event_panel_record.h"
#include "model/group_handle.h"

struct EventState {
  EventId currentEventNumber = EventId::None;
  GroupHandle auxCharacterInEvent;    // the group the event concerns
  int survivorNumberInEvent = 0;      // that member's index in the group
  int survivorIdFound = 0;            // the stranger's portrait id, or the member's own
  GroupHandle auxNpcGroupInEvent;     // the gang of a gang event
  int randomDog = 0;                  // the race 0..2 of the stray dog
  GroupHandle characterGroupInEvent;  // the group of the bitten window and of the question panel
  int currentCharacterIndexInEvent = 0;
  EventPanelRecord panel;  // what the event panel shows while it is open
  // The answer put the survivors aboard a rescue aircraft. Its full save is left out, so that a
  // stop during the flight or the ending continues from before the boarding.
  bool answerBoardedAircraft = false;
};

// The event saved with the game. The group is held itself; its number is worked out when the
// record is written, so a group that moves in the pool before the save still gets its event.
struct PendingEvent {
  EventId eventNumber = EventId::None;
  GroupHandle group;
  int memberIndex = 0;

  bool IsNone() const { return eventNumber == EventId::None; }
};
