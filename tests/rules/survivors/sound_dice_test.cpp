#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "model/game_manager.h"
#include "rules/survivors/death_sound.h"
#include "rules/survivors/feeding.h"

namespace {

// The variants of the sounds are drawn from the sounds' own dice, so that a game plays the same
// whether its sound is heard or not: the game's dice are where they were.
TEST(SoundDice, TheVariantsOfTheSoundsLeaveTheGamesDiceAlone) {
  GameManager game;
  game.random.Seed(5);
  game.soundRandom.Seed(9);
  CharacterStats member;
  std::set<std::string> heard;
  for (int i = 0; i < 40; ++i) {
    PlaySurvivorDeadSound(game, member);
    PlayRandomEatSound(game);
    while (!game.cues.Empty()) {
      const Cue cue = game.cues.Pop();
      if (const auto* sound = std::get_if<cue::Sound>(&cue)) heard.insert(sound->name);
    }
  }
  EXPECT_GT(heard.size(), 6u) << "the variants still vary";
  engine::Random untouched(5);
  EXPECT_EQ(game.random.NextSeed(), untouched.NextSeed());
}

}  // namespace
