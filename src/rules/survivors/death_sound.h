// The sound of a survivor's or a dog's death, heard wherever a member dies.
#pragma once

struct CharacterStats;
struct GameManager;

// The death sound of a survivor or a dog, then the death song.
void PlaySurvivorDeadSound(GameManager& game, const CharacterStats& thisCharacter);
