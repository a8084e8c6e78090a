/*
 * These functions push sound cues onto game.cues, drawing the random variants from
 * game.soundRandom; a death queues the scream or dog sound first and the song second, and the song
 * is the same for people and dogs.
 */
#include "rules/survivors/death_sound.h"

#include "model/game_manager.h"
#include "model/sound_names.h"

void PlaySurvivorDeadSound(GameManager& game, const CharacterStats& thisCharacter) {
  if (thisCharacter.isDog) {
    PlayDeadDog(game);
  } else {
    const sound::Family scream = thisCharacter.isFemale ? sound::kDeathFemale : sound::kDeathMale;
    game.cues.Push(cue::Sound{sound::AnyOf(game.soundRandom, scream)});
  }
  PlaySurvivorDeadSadSong(game);
}

void PlayDeadDog(GameManager& game) {
  game.cues.Push(cue::Sound{sound::AnyOf(game.soundRandom, sound::kDogDeath)});
}

void PlaySurvivorDeadSadSong(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kStingSurvivorDead)});
}

void PlaySurvivorLeavingSadSong(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kStingSurvivorLeaving)});
}
