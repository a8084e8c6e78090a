// What the gallery's pages of the heads-up display show on the real game screen: a full message
// console, a crowd of notification icons, and the event panel of an event raised in play.
#pragma once

#include "model/event_id.h"

struct GameManager;

namespace driver {
class Driver;
}

namespace gallery {

// Writes more lines than the console shows, of every kind, through the game's own line writers.
void ArrangeFullConsole(driver::Driver& game, GameManager& manager);
// Raises two dozen icons through the game's own setters.
void ArrangeCrowdedNotifications(driver::Driver& game, GameManager& manager);
// Opens the event on the first player group, as play would.
void ArrangeEvent(driver::Driver& game, GameManager& manager, EventId event);

}  // namespace gallery
