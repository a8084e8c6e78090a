// What a player group's token does once it stands on a cell: it fades into a place it enters and
// out of one it leaves, the place's label shows it, and at its own camp it hands over its
// resources and learns of a raid.
#pragma once

struct CharacterGroup;
struct GameManager;

void UpdateCharacterAfterMove(GameManager& game, CharacterGroup& group);
