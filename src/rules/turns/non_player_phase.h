// The part of a turn in which every gang and then every horde acts once, one a frame, after
// which the player groups' sight is refreshed. The next-turn sequence starts it and goes on.
#pragma once

#include "engine/time/routine.h"

struct CharacterGroup;
struct GameManager;

// Starts the phase as the routine "CheckForNPCActions" of the world.
void DoNPCTurn(GameManager& game);
engine::Routine CheckForNPCActions(GameManager& game);

// One horde's turn: it decides and acts at once, then waits a frame.
engine::Routine Zombie_SetBehaviour(GameManager& game, CharacterGroup& horde);
// The decision alone.
void DecideZombieAction(GameManager& game, CharacterGroup& horde);
