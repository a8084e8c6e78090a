// The full save that follows an answer: a moment later, so that what the answer opened or
// closed is saved with it.
#pragma once

#include "engine/time/routine.h"

struct GameManager;

void SaveLateGameFunction(GameManager& game);
engine::Routine SaveLateGame(GameManager& game);
