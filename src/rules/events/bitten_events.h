// A bitten survivor of the player: the take-action mark of the character card opens the bitten
// window, with the limb to cut off, a farewell, or a quick end.
#pragma once

struct GameManager;

// The mark of the member shown on the character card, in the selected group. Nothing opens
// while another event is on the panel, so that one is not lost.
void OnClick_TakeActionCharacter(GameManager& game);
