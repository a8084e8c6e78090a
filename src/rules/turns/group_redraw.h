// What a redraw of the group panel does to the game, run wherever something has changed a player
// group (a move, a fight, a push, a selection). The panel itself shows the selected player group
// every frame; this is the part that is not just showing.
#pragma once

struct GameManager;

// For the selected player group, whichever group the caller has just changed: its members'
// stats recomputed, grenades chosen again over molotovs, the "surrounded" achievement, and the
// automatic next turn once no group has points left.
void ShowAndRefreshCharacterGroupInfo(GameManager& game);

// After a change to the selected group made outside a move or a fight (a camp founded, a talk
// answered, a survivor gained): what redrawing its panel and its open card does to the game.
void RefreshUICharacterSelected(GameManager& game);
