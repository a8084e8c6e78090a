// What the open panels need of the game before they are drawn: a panel opened for a group, a
// place or a turn that has since gone is closed, and what the panels show is recomputed. The game
// screen runs it once a frame, before its panels read the game; the panels themselves only read.
#pragma once

struct GameManager;

void KeepOpenPanelsInStep(GameManager& game);
