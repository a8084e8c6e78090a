#include "rules/survivors/death_sound.h"

#include "model/game_manager.h"
#include "model/sound_names.h"

void PlaySurvivorDeadSound(GameManager& game, const CharacterStats& thisCharacter) {
  const sound::Family scream = thisCharacter.isDog      ? sound::kDogDeath
                               : thisCharacter.isFemale ? sound::kDeathFemale
                                                        : sound::kDeathMale;
  game.cues.Push(cue::Sound{sound::AnyOf(game.soundRandom, scream)});
  game.cues.Push(cue::Sound{std::string(sound::kStingSurvivorDead)});
}
