// Exchanging a member's main and alternative weapon, which costs no action point.
#pragma once

struct CharacterGroup;
struct GameManager;

// Refused, with its console line, when the member has no alternative weapon; an empty main slot
// moves into the alternative one.
bool SwapToTheAlternativeWeapon(GameManager& game, CharacterGroup& group, int memberIndex);
// Every member with an alternative weapon swaps; the others are skipped without a word.
void SwapAllToAlternativeWeapon(CharacterGroup& group);
// The group panel's swap-all button: a click, and every member of the selected player group who
// carries an alternative weapon swaps it with the main one; nothing without such a group.
void PressSwapAllToAlternativeWeapon(GameManager& game);
