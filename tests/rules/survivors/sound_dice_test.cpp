#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "model/game_manager.h"
#include "model/sound_names.h"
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

// A death screams as a woman, a man or a dog, any of the kind's variants, and then the death song
// quietens the music.
TEST(SoundDice, ADeathSoundsAsItsKindThenTheDeathSong) {
  struct Case {
    bool isDog, isFemale;
    sound::Family scream;
  };
  for (const Case c : {Case{false, true, sound::kDeathFemale}, Case{false, false, sound::kDeathMale},
                       Case{true, false, sound::kDogDeath}}) {
    SCOPED_TRACE(c.scream.stem);
    GameManager game;
    game.soundRandom.Seed(3);
    CharacterStats member;
    member.isDog = c.isDog;
    member.isFemale = c.isFemale;
    std::set<std::string> screams;
    for (int i = 0; i < 200; ++i) {
      PlaySurvivorDeadSound(game, member);
      ASSERT_EQ(game.cues.queue.size(), 2u);
      screams.insert(std::get<cue::Sound>(game.cues.Pop()).name);
      EXPECT_EQ(std::get<cue::Sound>(game.cues.Pop()).name, sound::kStingSurvivorDead);
    }
    std::set<std::string> all;
    for (int v = 1; v <= c.scream.count; ++v) all.insert(sound::Variant(c.scream, v));
    EXPECT_EQ(screams, all);
  }
}

}  // namespace
