// Sending a survivor away from the group, once the player has confirmed it.
#pragma once

struct CharacterGroup;
struct GameManager;

// The member leaves: with auto-unequip on its equipment goes to the inventory as far as there is
// room, the others lose 5 morale, it drops to 0 health marked as leaving, and a group left with
// nobody alive is eliminated. The next turn takes it off the list.
void ConfirmDismissCharacter(GameManager& game, CharacterGroup& group, int memberIndex);
