#include "rules/survivors/death_sound.h"

#include <string>

#include <fmt/format.h>

#include "model/game_manager.h"

namespace {

constexpr int kMaleDeathSounds = 13;
constexpr int kFemaleDeathSounds = 8;
constexpr int kDogDeathSounds = 2;

}  // namespace

void PlaySurvivorDeadSound(GameManager& game, const CharacterStats& thisCharacter) {
  std::string name;
  if (thisCharacter.isDog) {
    name = fmt::format("dog_death_{}", game.random.Range(1, kDogDeathSounds + 1));
  } else if (thisCharacter.isFemale) {
    name = fmt::format("death_female_{}", game.random.Range(1, kFemaleDeathSounds + 1));
  } else {
    name = fmt::format("death_male_{}", game.random.Range(1, kMaleDeathSounds + 1));
  }
  game.cues.Push(cue::Sound{std::move(name)});
  game.cues.Push(cue::Sound{"sting_survivor_dead"});
}
