/*
 * Checks that the names in the sound tables lead to files in the real asset folder, then drives
 * GameAudio over a throwaway folder of generated tones. The fixture holds the game state, the
 * engine's audio and the GameAudio built over both. A typical test changes a setting or a flag on
 * the game state, lets frames pass so that GameAudio can react, and reads the result back from the
 * engine's tracks and sources. Two clocks are at work: Run passes frame lengths to GameAudio
 * without waiting, while the mixer plays its tones in real time, which is what WaitFor and the
 * sleeps are for.
 */
#include "screen/audio/game_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/audio/audio.h"
#include "model/game_manager.h"
#include "model/sound_names.h"

namespace {

namespace fs = std::filesystem;

// STRAGGLERS_ASSETS has to be set in the environment before the tests run, as getenv's result goes
// straight into the path.
fs::path SourceSounds() { return fs::path(std::getenv("STRAGGLERS_ASSETS")) / "sound"; }

TEST(SoundNames, EveryNameAndVariantTheRulesUseHasItsFile) {
  const fs::path folder = SourceSounds();
  for (std::string_view name : sound::kAllSingles) {
    EXPECT_TRUE(fs::is_regular_file(folder / (std::string(name) + ".ogg"))) << name;
  }
  for (const sound::Family& family : sound::kAllFamilies) {
    // Variants are numbered from 1, so a family with a count of 3 needs files 1, 2 and 3.
    for (int n = 1; n <= family.count; ++n) {
      EXPECT_TRUE(fs::is_regular_file(folder / (sound::Variant(family, n) + ".ogg"))) << family.stem << n;
    }
    // The number after the last must have no file. A variant added to the folder without raising
    // the family's count fails here, where otherwise it would simply never be picked.
    EXPECT_FALSE(fs::exists(folder / (sound::Variant(family, family.count + 1) + ".ogg"))) << family.stem;
  }
  for (std::string_view name : sound::kSpokenRadio) {
    for (const Language language : {Language::Spanish, Language::Portuguese}) {
      const std::string file = sound::InLanguage(name, language);
      // A name that came back unchanged would find the untranslated file and pass the next check,
      // so the two names must differ first.
      EXPECT_NE(file, name);
      EXPECT_TRUE(fs::is_regular_file(folder / (file + ".ogg"))) << file;
    }
  }
}

TEST(SoundNames, RandomPicksStayInTheirFamilyAndTheFourthEatingSoundIsRare) {
  // The fixed seed makes the draws the same on each run, so the bounds below cannot fail by chance
  // now and then.
  engine::Random random(7);
  int fourth = 0;
  // At one in 31, 3100 draws should give about 100 of the fourth sound. The bounds of 50 and 160
  // leave wide room around that, yet an even pick among four, about 775, would fail.
  constexpr int kDraws = 3100;
  for (int i = 0; i < kDraws; ++i) {
    const std::string eat = sound::EatSound(random);
    fourth += eat == "eat_4";
    const std::string scream = sound::AnyOf(random, sound::kDeathMale);
    // The variant's number is what follows the last underscore, so underscores inside the stem do
    // no harm.
    const int n = std::stoi(scream.substr(scream.rfind('_') + 1));
    ASSERT_TRUE(n >= 1 && n <= 13) << scream;
  }
  EXPECT_GT(fourth, 50);
  EXPECT_LT(fourth, 160);  // about one in 31
}

// A short mono WAV tone; the mixer reads a file by what it holds, so it stands in for an Ogg.
std::string Tone(double seconds) {
  constexpr int kRate = 22050;
  const int samples = static_cast<int>(seconds * kRate);
  std::string wav;
  // Appends the lowest bytes of a value, least significant first, as WAV stores its numbers:
  // put(16, 4) gives 16, 0, 0, 0.
  const auto put = [&wav](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 255));
  };
  wav += "RIFF";
  // The RIFF size counts what follows this field: 36 bytes of headers and two bytes a sample. A
  // tone of 0.2 seconds has 4410 samples, so 8820 bytes of data and a size of 8856.
  put(36 + samples * 2, 4);
  wav += "WAVEfmt ";
  // The format block in its fixed order: its own length of 16, PCM, one channel, samples a second,
  // bytes a second, bytes a sample frame, bits a sample. The rates and sizes must agree with the
  // 16-bit mono samples written below.
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  wav += "data";
  put(samples * 2, 4);
  for (int i = 0; i < samples; ++i)
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * std::sin(i * 0.1))), 2);
  return wav;
}

// A sound folder of short tones on the dummy device, and a game audio over it.
class GameAudioTest : public ::testing::Test {
 protected:
  GameAudioTest() {
    // The driver is chosen before engine::Audio is made, so that the device it opens is SDL's
    // dummy one and the tests need no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test processes that run side by side out of each other's folder. Tests
    // within one process reuse the name, as the destructor removes the folder after each.
    folder_ = fs::temp_directory_path() / ("stragglers-game-audio-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    for (std::string_view name : sound::kAllSingles) {
      const bool track = name.starts_with("music_");
      // The stream is a temporary, so the file is flushed and closed at the end of the statement,
      // before the audio is given the folder.
      std::ofstream(folder_ / (std::string(name) + ".ogg"), std::ios::binary) << Tone(track ? 0.3 : 0.2);
    }
    // Spoken sounds get a file for each language suffix, so that
    // TheRadioSpeaksInThePlayersLanguage can tell by the source's name which one was started.
    for (std::string_view name : sound::kSpokenRadio) {
      for (std::string_view suffix : sound::kSpokenSuffixes)
        std::ofstream(folder_ / (std::string(name) + std::string(suffix) + ".ogg"), std::ios::binary)
            << Tone(0.2);
    }
    audio_ = std::make_unique<engine::Audio>(folder_);
    sounds_ = std::make_unique<GameAudio>(*audio_, game_);
  }
  ~GameAudioTest() override {
    // Torn down in the reverse order of building: GameAudio was given a reference to the audio, so
    // it goes first, and the folder is deleted once nothing that was built over it is left.
    sounds_.reset();
    audio_.reset();
    fs::remove_all(folder_);
  }

  // Frames of real time; the game clock runs at the same pace.
  void Run(double seconds, double frame = 0.05) {
    // The small tolerance keeps rounding in the summed time from adding a frame: Run(0.1) is meant
    // to be two frames of 0.05, not three. Nothing here sleeps, so ten seconds of game time pass
    // almost at once and a tone does not get to its end by Run alone.
    for (double t = 0; t < seconds - 1e-9; t += frame) {
      audio_->Update();
      sounds_->Update(frame, frame);
    }
  }
  engine::MusicTrack& Track(std::string_view name) { return audio_->Music(name); }
  // Waits in real time for the mixer to finish a tone.
  template <class F>
  bool WaitFor(F&& done, double seconds) {
    // Only the engine's audio is updated while waiting. GameAudio's clock stands still, so a wait
    // never brings the next rotation check nearer.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      audio_->Update();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the deadline, in case the condition came true during the final sleep.
    return done();
  }

  fs::path folder_;
  GameManager game_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<GameAudio> sounds_;
};

TEST_F(GameAudioTest, ANewGameStartsOnItsTrackAndTheRotationMovesOnWhenATrackEnds) {
  ASSERT_TRUE(audio_->HasDevice());
  game_.settings.musicFxVolume = 0.6f;
  sounds_->Play(sound::kMusicGame2);
  engine::MusicTrack* first = sounds_->CurrentMusicPlaying();
  ASSERT_EQ(first, &Track(sound::kMusicGame2));
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_FLOAT_EQ(first->Volume(), 0.6f);
  // The tone ends by itself: the map's tracks do not loop.
  ASSERT_TRUE(WaitFor([&] { return !first->IsPlaying(); }, 5));
  // A track that has ended stays the current one until the rotation check comes round, so it is
  // the same pointer but no longer playing.
  EXPECT_EQ(sounds_->CurrentMusicPlaying(), first);
  Run(GameAudio::kRotationCheck);
  engine::MusicTrack* next = sounds_->CurrentMusicPlaying();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->IsPlaying());
  EXPECT_TRUE(next->Name().starts_with("music_game_"));
  EXPECT_FLOAT_EQ(next->Volume(), 0.6f);
  // The track was picked with the sounds' own dice: the game's are where they were.
  engine::Random untouched;
  EXPECT_EQ(game_.random.NextSeed(), untouched.NextSeed());
}

TEST_F(GameAudioTest, AContinuedGameWaitsForItsFirstTrack) {
  // Stops a second short of the check; the 1.1 seconds that follow carry the clock a tenth of a
  // second past it.
  Run(GameAudio::kRotationCheck - 1);
  EXPECT_EQ(sounds_->CurrentMusicPlaying(), nullptr);
  Run(1.1);
  ASSERT_NE(sounds_->CurrentMusicPlaying(), nullptr);
  EXPECT_TRUE(sounds_->CurrentMusicPlaying()->IsPlaying());
}

TEST_F(GameAudioTest, TheRotationAndTheWindWaitForTheIntroToLift) {
  game_.ui.isIntroCurtainShown = true;
  // Five seconds more than a check needs. Were the rotation's clock running under the curtain, a
  // track would have started by now.
  Run(GameAudio::kRotationCheck + 5);
  EXPECT_EQ(sounds_->CurrentMusicPlaying(), nullptr);
  EXPECT_FALSE(audio_->Source(sound::kWind).IsPlaying());
  game_.ui.isIntroCurtainShown = false;
  Run(0.05);
  EXPECT_TRUE(audio_->Source(sound::kWind).IsPlaying());
  // The wait counts from the lifting of the curtain. Time gathered under it would already have
  // brought a track in by this point.
  Run(GameAudio::kRotationCheck - 1);
  EXPECT_EQ(sounds_->CurrentMusicPlaying(), nullptr) << "the first track comes ten seconds after the intro";
  Run(1.1);
  ASSERT_NE(sounds_->CurrentMusicPlaying(), nullptr);
  EXPECT_TRUE(sounds_->CurrentMusicPlaying()->IsPlaying());
}

TEST_F(GameAudioTest, TheBrutesTrackTakesOverAndGivesWay) {
  sounds_->Play(sound::kMusicGame1);
  engine::MusicTrack& map = Track(sound::kMusicGame1);
  game_.ui.isBossMusicPlaying = true;
  Run(0.05);
  EXPECT_EQ(sounds_->CurrentMusicPlaying(), &Track(sound::kMusicBrute));
  EXPECT_TRUE(Track(sound::kMusicBrute).IsPlaying());
  EXPECT_FALSE(map.IsPlaying());
  Run(GameAudio::kRotationCheck + 1);  // the brute's track loops, and the rotation leaves it be
  EXPECT_TRUE(Track(sound::kMusicBrute).IsPlaying());
  game_.ui.isBossMusicPlaying = false;
  Run(0.05);
  EXPECT_FALSE(Track(sound::kMusicBrute).IsPlaying());
  // The map's track does not resume when the brute's stops; the next one comes from the rotation,
  // within one full check.
  Run(GameAudio::kRotationCheck);
  ASSERT_NE(sounds_->CurrentMusicPlaying(), &Track(sound::kMusicBrute));
  EXPECT_TRUE(sounds_->CurrentMusicPlaying()->IsPlaying());
}

TEST_F(GameAudioTest, AStingQuietensTheTrackAndATrackStartedAfterwardsIsHeard) {
  game_.settings.musicFxVolume = 0.8f;
  game_.ui.isBossMusicPlaying = true;
  Run(0.05);
  engine::MusicTrack& brute = Track(sound::kMusicBrute);
  sounds_->Play(sound::kStingSurvivorDead);
  Run(1.5);
  EXPECT_FLOAT_EQ(brute.Volume(), 0);
  EXPECT_TRUE(brute.IsPlaying());  // it comes back where it is
  // The brute dies during the sting, and the rotation picks a track before the sting ends: the
  // music comes back on that track, and the brute's is left behind at 0.
  game_.ui.isBossMusicPlaying = false;
  // This makes 16.5 seconds since the sting began, enough for it to end and for the music to climb
  // back to the setting.
  Run(12.5 + 2.5);
  EXPECT_FALSE(sounds_->IsStingRunning());
  engine::MusicTrack* next = sounds_->CurrentMusicPlaying();
  ASSERT_NE(next, &brute);
  ASSERT_NE(next, nullptr);
  EXPECT_FLOAT_EQ(next->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(brute.Volume(), 0);
  // The next time the brute comes, its track is heard all the same.
  game_.ui.isBossMusicPlaying = true;
  Run(0.05);
  EXPECT_TRUE(brute.IsPlaying());
  EXPECT_FLOAT_EQ(brute.Volume(), 0.8f);
}

TEST_F(GameAudioTest, TheMusicComesBackAfterTheDeathSting) {
  game_.settings.musicFxVolume = 0.5f;
  game_.ui.isBossMusicPlaying = true;
  Run(0.05);
  engine::MusicTrack& brute = Track(sound::kMusicBrute);
  sounds_->Play(sound::kStingSurvivorDead);
  Run(0.9);
  EXPECT_FLOAT_EQ(brute.Volume(), 0.5f);  // a second passes first
  Run(0.3);
  EXPECT_FLOAT_EQ(brute.Volume(), 0);
  // That is 13.7 seconds after the sting began, when the music is on its way up and only has to be
  // above 0. Two seconds later, at 15.7, it must be back at the setting exactly.
  Run(12.5);
  EXPECT_GT(brute.Volume(), 0);
  Run(2);
  EXPECT_FLOAT_EQ(brute.Volume(), 0.5f);
}

TEST_F(GameAudioTest, WithTheMusicOffAStingEndsSilent) {
  game_.settings.musicFxVolume = 0;
  game_.ui.isBossMusicPlaying = true;
  Run(0.05);
  sounds_->Play(sound::kStingSurvivorLeaving);
  // A second of delay, seven more for this sting and a little over. With the setting at 0 no rise
  // in volume marks the end, so the sting has to finish by its own clock.
  Run(1 + 7 + 0.1);
  EXPECT_FALSE(sounds_->IsStingRunning());
  EXPECT_FLOAT_EQ(Track(sound::kMusicBrute).Volume(), 0);
}

TEST_F(GameAudioTest, RainLoopsFollowTheWeathersView) {
  RainView& view = game_.world.weather.view;
  view.Sound(RainLevel::Medium) = {.playing = true, .volume = 0.4f};
  Run(0.1);
  engine::SoundSource& medium = audio_->Source(sound::kRainMedium);
  EXPECT_TRUE(medium.IsPlaying());
  EXPECT_FLOAT_EQ(medium.Volume(), 0.4f);
  EXPECT_FALSE(audio_->Source(sound::kRainHeavy).IsPlaying());
  std::this_thread::sleep_for(std::chrono::milliseconds(400));  // past the tone's length: it loops
  Run(0.05);
  EXPECT_TRUE(medium.IsPlaying());
  // The ambient setting reaches a rain that already falls.
  game_.settings.ambientFxVolume = 0.7f;
  Run(0.05);
  EXPECT_FLOAT_EQ(medium.Volume(), 0.7f);
  view.Sound(RainLevel::Medium) = {.playing = false, .volume = 0};
  Run(0.05);
  EXPECT_FALSE(medium.IsPlaying());
  EXPECT_TRUE(audio_->Source(sound::kWind).IsPlaying());
}

TEST_F(GameAudioTest, TheCabinIsHeardWhileTheSelectedGroupSitsInACarWithFuel) {
  CharacterGroup& group = game_.world.listOfCharacterGroups.HandOut();
  group.isCharacterGroupActive = group.isControllable = true;
  group.supportFaction = Faction::Survivor;
  group.listOfCharacters.push_back(
      CharacterStats::NewGameSurvivor(0, "Ann", Profession::Police, 2, 2, 2, 2, 2));
  // The first car in the list, so it has the index 0 that currentIndexOfCarDriving names below.
  game_.world.listOfUsableCars.emplace_back().fuelRemaining = 3;
  group.isInsideCar = true;
  group.currentIndexOfCarDriving = 0;
  game_.ui.selectedGroup = group.Handle();
  engine::SoundSource& inside = audio_->Source(sound::kCarInside);
  Run(0.1);
  EXPECT_TRUE(inside.IsPlaying());
  game_.world.listOfUsableCars[0].fuelRemaining = 0;  // out of fuel: silence
  Run(0.1);
  EXPECT_FALSE(inside.IsPlaying());
  // The fuel is put back so that leaving the car is the one thing that can silence the cabin in
  // this last step.
  game_.world.listOfUsableCars[0].fuelRemaining = 3;
  group.isInsideCar = false;
  Run(0.1);
  EXPECT_FALSE(inside.IsPlaying());
}

TEST_F(GameAudioTest, TheRadioSpeaksInThePlayersLanguage) {
  ASSERT_TRUE(audio_->HasDevice());
  struct Case {
    int language;
    const char* heard;
  };
  for (const Case c :
       {Case{0, "radio_military"}, Case{1, "radio_military_es"}, Case{2, "radio_military_pt"}}) {
    game_.settings.language = c.language;
    // The tones of the previous language may still be sounding, as the loop does not wait for
    // them. Without the stop, two files could be playing and the check that exactly one is heard
    // would fail.
    audio_->StopAll();
    Run(0.1);
    sounds_->Play(sound::kRadioMilitary);
    for (const char* file : {"radio_military", "radio_military_es", "radio_military_pt"})
      EXPECT_EQ(audio_->Source(file).IsPlaying(), std::string(file) == c.heard) << c.language << " " << file;
    // A sound with no words is the same in every language.
    sounds_->Play(sound::kRadioMilitaryNoChat);
    EXPECT_TRUE(audio_->Source(sound::kRadioMilitaryNoChat).IsPlaying());
  }
}

TEST_F(GameAudioTest, VolumesFollowTheSettings) {
  sounds_->Play(sound::kMusicGame3);
  sounds_->Play(sound::kItemFound);
  Run(0.05);
  // Three different values, so that a sound that follows the wrong setting shows up as the wrong
  // number.
  game_.settings.musicFxVolume = 0.3f;
  game_.settings.soundFxVolume = 0.2f;
  game_.settings.ambientFxVolume = 0.7f;
  Run(0.05);
  EXPECT_FLOAT_EQ(Track(sound::kMusicGame3).Volume(), 0.3f);
  EXPECT_FLOAT_EQ(audio_->Source(sound::kItemFound).Volume(), 0.2f);
  EXPECT_FLOAT_EQ(audio_->Source(sound::kWind).Volume(), 0.7f);
  // Started after the change, so it must take the volume in force at once, with no frame in
  // between.
  sounds_->Play(sound::kClick);
  EXPECT_FLOAT_EQ(audio_->Source(sound::kClick).Volume(), 0.2f);
  // A sting that plays follows the effects volume; the music heard under it follows the music's.
  sounds_->Play(sound::kStingSurvivorDead);
  Run(1.5);
  EXPECT_FLOAT_EQ(Track(sound::kMusicGame3).Volume(), 0);
  game_.settings.soundFxVolume = 0.6f;
  game_.settings.musicFxVolume = 0.4f;
  // A changed music setting is applied even to a track that the sting has brought down to 0, and
  // to the brute's track, which has not been started here.
  Run(0.05);
  EXPECT_FLOAT_EQ(audio_->Source(sound::kStingSurvivorDead).Volume(), 0.6f);
  EXPECT_FLOAT_EQ(Track(sound::kMusicGame3).Volume(), 0.4f);
  EXPECT_FLOAT_EQ(Track(sound::kMusicBrute).Volume(), 0.4f);
}

}  // namespace
