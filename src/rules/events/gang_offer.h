// A gang that lost members in a fight begs for peace: it offers medical supplies to be left
// alone; refused, it turns on the player.
#pragma once

#include <span>

#include "rules/events/event_families.h"

struct CharacterGroup;
struct GameManager;

// Opens the offer on the event panel for the group that fought the gang, records it as the
// pending event with that group, and looks at the gang.
void OpenLosingGangOffer(GameManager& game, CharacterGroup& gang, CharacterGroup& player);

std::span<const EventHandlers> GangEvents();
