// Plays the cues that belong to the member cards of the group panel: the lines said over them,
// the status marks, the morale arrows, the health glows and the damage numbers.
#pragma once

#include "model/cues.h"

struct GameManager;
class GroupPanel;

// True when the cue was one of the cards'; those of a group that is not the selected player
// group, or for a card past its members, show nothing.
bool PlayCardCue(GameManager& game, GroupPanel& panel, const Cue& cue);
