// The event families as the event flow finds them: for each event number, its opening and its
// answers. Each family's file holds its own table.
#pragma once

#include <span>

#include "model/event_id.h"

struct EventContext;

struct EventHandlers {
  EventId id;
  void (*open)(EventContext& event);
  void (*answer)(EventContext& event, int answerNumber);
};

std::span<const EventHandlers> BittenEvents();
std::span<const EventHandlers> StrangerEvents();
std::span<const EventHandlers> HazardEvents();
std::span<const EventHandlers> CarEvents();
std::span<const EventHandlers> SiteEvents();
std::span<const EventHandlers> MilitaryQuestEvents();
std::span<const EventHandlers> CivilianQuestEvents();
std::span<const EventHandlers> AfterEndingEvents();
