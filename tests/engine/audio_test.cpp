#include "engine/audio/audio.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform_fixture.h"

namespace engine {
namespace {

// A mono 16-bit WAV of a quiet tone. The mixer reads a file by what it holds, not by its name,
// so it stands in for an Ogg file here.
std::string Tone(double seconds) {
  constexpr int kRate = 22050;
  const int samples = static_cast<int>(seconds * kRate);
  std::string wav;
  const auto put = [&wav](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 255));
  };
  wav += "RIFF";
  put(36 + samples * 2, 4);
  wav += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  wav += "data";
  put(samples * 2, 4);
  for (int i = 0; i < samples; ++i)
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 0.1))), 2);
  return wav;
}

template <class F>
bool WaitFor(F&& done, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

class AudioTest : public testing::PlatformTest {};

TEST_F(AudioTest, AnEffectPlaysToItsEndOnTheDummyDevice) {
  WriteFile("sound/ui/click.ogg", Tone(0.15));
  Audio audio(assets_ / "sound");
  ASSERT_TRUE(audio.HasDevice());
  SoundSource& click = audio.Source("ui/click");
  EXPECT_EQ(&click, &audio.Source("ui/click"));
  click.SetVolume(0.5f);
  click.Play();
  EXPECT_TRUE(click.IsPlaying());
  EXPECT_TRUE(WaitFor([&] { return !click.IsPlaying(); }, 3));
  click.SetLoop(true);
  click.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(click.IsPlaying());  // looping past its length
  click.Stop();
  EXPECT_FALSE(click.IsPlaying());
}

TEST_F(AudioTest, ASoundPlaysOnAFewVoicesAtMost) {
  WriteFile("sound/fight/shot.ogg", Tone(2));
  WriteFile("sound/fight/other.ogg", Tone(2));
  Audio audio(assets_ / "sound");
  SoundSource& shot = audio.Source("fight/shot");
  SoundSource& other = audio.Source("fight/other");
  shot.SetMaxVoices(2);
  for (int i = 0; i < 5; ++i) shot.Play();
  other.Play();
  EXPECT_TRUE(shot.IsPlaying());
  EXPECT_TRUE(other.IsPlaying());
  EXPECT_EQ(shot.PlayingVoices(), 2);
  EXPECT_EQ(other.PlayingVoices(), 1);
  shot.Stop();
  EXPECT_FALSE(shot.IsPlaying());
  EXPECT_TRUE(other.IsPlaying());
}

TEST_F(AudioTest, SeveralMusicTracksGoOnTogether) {
  WriteFile("sound/music/day.ogg", Tone(1));
  WriteFile("sound/music/night.ogg", Tone(1));
  Audio audio(assets_ / "sound");
  MusicTrack& day = audio.Music("music/day");
  MusicTrack& night = audio.Music("music/night");
  EXPECT_FLOAT_EQ(day.Volume(), 0);
  day.Play();
  night.Play();
  night.SetVolume(0.7f);
  EXPECT_TRUE(audio.IsStreamTaken());
  EXPECT_TRUE(day.IsPlaying());
  EXPECT_TRUE(night.IsPlaying());  // while it is decoded
  EXPECT_TRUE(WaitFor(
      [&] {
        audio.Update();
        return night.IsPlaying();
      },
      3));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  audio.Update();
  day.Stop();
  EXPECT_FALSE(audio.IsStreamTaken());
  EXPECT_TRUE(night.IsPlaying());
  night.Stop();
  EXPECT_FALSE(night.IsPlaying());
  night.Play();  // a stopped track starts again
  EXPECT_TRUE(night.IsPlaying());
}

TEST_F(AudioTest, MissingSoundsAreLoggedOnceAndStaySilent) {
  Audio audio(assets_ / "sound");
  SoundSource& gone = audio.Source("nowhere/bang");
  gone.Play();
  gone.Play();
  EXPECT_FALSE(gone.IsPlaying());
  audio.Music("nowhere/tune").Play();
  EXPECT_FALSE(audio.Music("nowhere/tune").IsPlaying());
  audio.Source("../escape").Play();
  EXPECT_EQ(LogLinesWith("nowhere/bang"), 1);
  EXPECT_EQ(LogLinesWith("nowhere/tune"), 1);
  EXPECT_EQ(LogLinesWith("../escape"), 1);
  EXPECT_EQ(faults_, 3);
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingIsHarmless) {
  WriteFile("sound/ui/click.ogg", Tone(0.1));
  WriteFile("sound/ui/click2.ogg", Tone(0.1));
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "none", 1);
  {
    Audio audio(assets_ / "sound");
    EXPECT_FALSE(audio.HasDevice());
    audio.Source("ui/click").Play();
    audio.Source("ui/click").SetVolume(1);
    EXPECT_FALSE(audio.Source("ui/click").IsPlaying());
    audio.Music("ui/click").Play();
    EXPECT_FALSE(audio.Music("ui/click").IsPlaying());
    audio.Source("ui/unheard").Play();  // missing: still reported
    // A loop kept going by "play it when it is not playing" starts once, not on every frame.
    SoundSource& loop = audio.Source("ui/click2");
    loop.SetLoop(true);
    loop.Play();
    EXPECT_TRUE(loop.IsPlaying());
    loop.Stop();
    EXPECT_FALSE(loop.IsPlaying());
    audio.Update();
    audio.StopAll();
  }
  if (before) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  EXPECT_GE(LogLinesWith("No sound"), 1);
  EXPECT_EQ(LogLinesWith("ui/unheard"), 1);
  EXPECT_EQ(faults_, 1);  // no device is no fault; a missing sound is
}

}  // namespace
}  // namespace engine
