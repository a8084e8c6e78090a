// The event left open on the event panel when the game was saved, and its reopening on load.
#pragma once

#include <optional>
#include <string>

#include "model/event_state.h"

struct GameManager;
struct MapGenerator;

namespace record {

// "event;group;member", the group by its save number; empty when no event is pending.
std::string PendingEventInSaveFormat(const MapGenerator& world);

// Reopens the saved event on its group, once every group has been read: the group becomes the
// selected one and the event is pending again, so a save before the answer still carries it.
// A record that does not parse, a -1, or no player group to take it opens nothing. Returns the
// event to open on the event panel, if any.
std::optional<PendingEvent> CheckForLoadGameCurrentEvent(GameManager& game,
                                                         const std::optional<std::string>& record);

}  // namespace record
