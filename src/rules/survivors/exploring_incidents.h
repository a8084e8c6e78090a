// The small incidents that befall a member exploring a place.
#pragma once

struct CharacterGroup;
struct GameManager;

// A small incident for one of the living exploring members.
void SetRandomExploringMessageEvent(GameManager& game, CharacterGroup& group);
