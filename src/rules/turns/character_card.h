// Opening the character card on a member of the selected player group, and renaming the member.
#pragma once

#include <string_view>

struct CharacterStats;
struct GameManager;

// Shows the card for member `indexPosition`; does nothing unless an active player group is
// selected and the index names one of its members, or while a camp or place panel or the
// split/join panel is open.
void OnClick_CharacterCard(GameManager& game, int indexPosition);

// Closes the card, with the click.
void OnClick_CloseCharacterCard(GameManager& game);

// The typed name, without the characters that would split its saved record; editing ends.
void RenameCharacter(GameManager& game, CharacterStats& member, std::string_view typed);
