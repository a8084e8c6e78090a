// The player's switches on the selected group that the group panel offers beside its cards:
// guard mode and the throwable that a throw will use.
#pragma once

struct GameManager;
struct CharacterGroup;

// The selected group, when it is an active group of the player; none otherwise (a horde or gang
// shown in its info panel is selected too).
CharacterGroup* SelectedPlayerGroupOrNone(GameManager& game);

int GetNumberOfGrenades(const CharacterGroup& group);
int GetNumberOfMolotov(const CharacterGroup& group);

// Guard mode on or off for the selected player group.
void ToggleGuardMode(GameManager& game);
// Grenades or molotovs, when the selected group carries both kinds.
void SwapThrowable(GameManager& game);
// The throwable the group carries: grenades win when it carries both, as the panel has always shown.
void PickCarriedThrowable(GameManager& game, const CharacterGroup& group);
