// The player's switches on the selected group beside its cards in the group panel: the
// throwable a throw will use and the throw mode.
#pragma once

struct GameManager;
struct CharacterGroup;

// Grenades and molotovs: the other kind is chosen.
void OnClick_SwapThrowable(GameManager& game);
// The throw button: throw mode on, with the cells in reach highlighted, or off again.
void OnClick_ThrowableItem(GameManager& game);
// All three map modes off and their target cells cleared.
void DisableThrowItemMode(GameManager& game);
// Grenades win when the group carries both kinds, as a redraw of the panel has always chosen.
void PickCarriedThrowable(GameManager& game, const CharacterGroup& group);
int GetNumberOfThrowablesSelected(GameManager& game, const CharacterGroup& group);
