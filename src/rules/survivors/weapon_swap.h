// Exchanging a member's main and alternative weapon, which costs no action point.
#pragma once

struct CharacterGroup;
struct GameManager;

// Refused, with its console line, when the member has no alternative weapon; an empty main slot
// moves into the alternative one.
bool SwapToTheAlternativeWeapon(GameManager& game, CharacterGroup& group, int memberIndex);
