// The sounds of a survivor's or a dog's death, and the songs that quieten the music when a
// survivor dies or leaves, heard wherever that happens.
#pragma once

struct CharacterStats;
struct GameManager;

// The death sound of a survivor or a dog, then the death song.
void PlaySurvivorDeadSound(GameManager& game, const CharacterStats& thisCharacter);
// One of the dog's death sounds, each equally likely.
void PlayDeadDog(GameManager& game);
void PlaySurvivorDeadSadSong(GameManager& game);
void PlaySurvivorLeavingSadSong(GameManager& game);
