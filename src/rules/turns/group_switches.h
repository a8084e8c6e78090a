// The group panel's own buttons for the selected group: the throwable a throw will use, the
// throw mode, and the two actions of its cell that ask first (found the camp, cut wood).
#pragma once

struct GameManager;
struct CharacterGroup;

// Grenades and molotovs: the other kind is chosen.
void OnClick_SwapThrowable(GameManager& game);
// The throw button: throw mode on, with the cells in reach highlighted, or off again.
void OnClick_ThrowableItem(GameManager& game);
// The push-car button: push mode on, with the cells the car may be pushed to, or off again.
void PushCarButton(GameManager& game);
// All three map modes off and their target cells cleared.
void DisableThrowItemMode(GameManager& game);
// Grenades win when the group carries both kinds, as a redraw of the panel has always chosen.
void PickCarriedThrowable(GameManager& game, const CharacterGroup& group);
// Both ask the question with an action point left, and refuse with a line otherwise.
void OnClick_SetEncampment(GameManager& game);
void PressCollectWood(GameManager& game);
int GetNumberOfThrowablesSelected(const GameManager& game, const CharacterGroup& group);
