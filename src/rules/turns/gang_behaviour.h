// What a gang does at each of its actions: by its reputation, its behaviour and its mood it talks
// to, attacks, chases or avoids the player's groups, scavenges, raids, goes home, follows a noise
// or rests at home; and how long it stays in one behaviour.
#pragma once

#include "engine/time/routine.h"
#include "model/group_handle.h"

struct CharacterGroup;
struct GameManager;

// The whole decision, at most one action, then the behaviour's counters.
void DecideGangAction(GameManager& game, CharacterGroup& gang);
// The decision, then one frame.
engine::Routine NPCSurvivor_SetBehaviour(GameManager& game, GroupHandle gang);
