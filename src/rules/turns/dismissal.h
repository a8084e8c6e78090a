// Sending a survivor away from the group: the question first, then the leave once the player has
// confirmed it.
#pragma once

struct CharacterGroup;
struct GameManager;

// The member leaves: with auto-unequip on its equipment goes to the inventory as far as there is
// room, the others lose 5 morale, it drops to 0 health marked as leaving, and a group left with
// nobody alive is eliminated. The next turn takes it off the list.
void ConfirmDismissCharacter(GameManager& game, CharacterGroup& group, int memberIndex);
// The card's dismiss button: asks about the card's member of the selected player group; refused
// with its line while an event or a talk is open. True when the question opened.
bool OnClick_DismissSurvivor(GameManager& game);
