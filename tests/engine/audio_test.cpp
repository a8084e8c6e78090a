#include "engine/audio/audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/music_stream.h"

#include "platform_fixture.h"

namespace engine {
namespace {

// A mono 16-bit WAV of a quiet tone. The mixer reads a file by what it holds, not by its name,
// so it stands in for an Ogg file here.
std::string Tone(double seconds, int height = 3000, double step = 0.1) {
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
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(height * std::sin(i * step))), 2);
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
  EXPECT_EQ(shot.PlayingVoices(), 1);  // started again in the same frame: not doubled
  EXPECT_EQ(other.PlayingVoices(), 1);
  for (int i = 0; i < 5; ++i) {
    audio.Update();
    shot.Play();
  }
  EXPECT_EQ(shot.PlayingVoices(), 2);  // the oldest fade out for the newest
  EXPECT_TRUE(other.IsPlaying());
  // The voices taken away fade out and are let go within a few frames.
  EXPECT_TRUE(WaitFor(
      [&] {
        audio.Update();
        int busy = 0;
        for (int channel = 0; channel < 64; ++channel) busy += Mix_Playing(channel) ? 1 : 0;
        return busy == 3;
      },
      2));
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

// What the master bus sends to the device, read through its tap.
class Recorder {
 public:
  explicit Recorder(Audio& audio) : audio_(audio) {
    audio.SetOutputTap([this](std::span<const float> block) {
      std::lock_guard lock(mutex_);
      samples_.insert(samples_.end(), block.begin(), block.end());
    });
  }
  ~Recorder() { audio_.SetOutputTap({}); }
  // The next `seconds` of output, with Update called as the game's frames would; `start` runs
  // once the recording has begun.
  std::vector<float> Record(double seconds, const std::function<void()>& start = {}) {
    {
      std::lock_guard lock(mutex_);
      samples_.clear();
    }
    if (start) start();
    const auto wanted = static_cast<std::size_t>(2 * seconds * Audio::kRate);
    WaitFor(
        [&] {
          audio_.Update();
          std::lock_guard lock(mutex_);
          return samples_.size() >= wanted;
        },
        seconds * 4 + 2);
    std::lock_guard lock(mutex_);
    samples_.resize(std::min(samples_.size(), wanted));
    return samples_;
  }

 private:
  Audio& audio_;
  std::mutex mutex_;
  std::vector<float> samples_;
};

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float value : samples) peak = std::max(peak, std::abs(value));
  return peak;
}

// The loudest 400 ms of stereo samples, in LUFS: the K-weighted mean square as a loudness meter
// reads it.
double LoudestMoment(const std::vector<float>& samples) {
  struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double operator()(double x) {
      const double y = b0 * x + z1;
      z1 = b1 * x - a1 * y + z2;
      z2 = b2 * x - a2 * y;
      return y;
    }
  };
  const double rate = Audio::kRate;
  const auto shelf = [rate] {
    const double k = std::tan(M_PI * 1681.974450955533 / rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return Biquad{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                  2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  };
  const auto highPass = [rate] {
    const double k = std::tan(M_PI * 38.13547087602444 / rate), q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    return Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  };
  Biquad filters[2][2] = {{shelf(), highPass()}, {shelf(), highPass()}};
  std::vector<double> power(samples.size() / 2);
  for (std::size_t i = 0; i < power.size(); ++i) {
    for (int c = 0; c < 2; ++c) {
      const double y = filters[c][1](filters[c][0](samples[2 * i + c]));
      power[i] += y * y;
    }
  }
  const std::size_t window = static_cast<std::size_t>(0.4 * rate), hop = window / 4;
  double loudest = 0;
  for (std::size_t start = 0; start + window <= power.size(); start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += power[i];
    loudest = std::max(loudest, sum / static_cast<double>(window));
  }
  return -0.691 + 10 * std::log10(std::max(loudest, 1e-12));
}

// Three horde attacks, a volley from four guns and a death, all in one frame, over the wind and the
// music, with the game's own sounds: the mix stays below full scale and about as loud as one attack.
TEST_F(AudioTest, ABurstOfSoundsInOneFrameNeitherClipsNorTowers) {
  const char* assets = std::getenv("STRAGGLERS_ASSETS");
  ASSERT_NE(assets, nullptr);
  struct Volumes {
    float effects, ambient, music;
  };
  for (const Volumes volumes : {Volumes{1, 1, 0.2f}, Volumes{1, 1, 1}}) {
    SCOPED_TRACE(volumes.music);
    Audio audio(std::filesystem::path(assets) / "sound");
    ASSERT_TRUE(audio.HasDevice());
    Recorder recorder(audio);
    SoundSource& wind = audio.Source("ambient_wind");
    wind.SetLoop(true);
    wind.SetVolume(volumes.ambient);
    wind.Play();
    MusicTrack& music = audio.Music("music_game_2");
    music.SetVolume(volumes.music);
    music.Play();
    recorder.Record(0.5);
    const auto play = [&](const char* name) {
      SoundSource& source = audio.Source(name);
      source.SetVolume(volumes.effects);
      source.Play();
    };
    play("horde_attack_1");
    const auto one = recorder.Record(1.5);
    recorder.Record(1.5);
    for (const char* name :
         {"horde_attack_1", "horde_attack_2", "horde_attack_3", "gun_shotgun", "gun_shotgun", "gun_pistol",
          "gun_pistol", "gun_assault_rifle", "gun_ak47", "death_male_1"})
      play(name);
    const auto burst = recorder.Record(1.5);
    ASSERT_EQ(burst.size(), one.size());
    EXPECT_LE(Peak(burst), Audio::kCeiling + 1e-4f);
    EXPECT_LT(Peak(burst), 1.0f);
    const double oneLoudness = LoudestMoment(one), burstLoudness = LoudestMoment(burst);
    EXPECT_LT(burstLoudness - oneLoudness, 4.0) << oneLoudness << " LUFS for one attack";
    std::printf("music %.1f: one attack %.1f LUFS peak %.3f, burst %.1f LUFS peak %.3f\n", volumes.music,
                oneLoudness, Peak(one), burstLoudness, Peak(burst));
  }
}

// Six tones at full scale started together rise in step to four times full scale: the master bus
// holds the mix under its ceiling without silencing it.
TEST_F(AudioTest, APileOfFullScaleSoundsStaysUnderTheCeiling) {
  for (int i = 0; i < 6; ++i)
    WriteFile("sound/loud_" + std::to_string(i) + ".ogg", Tone(2, 32000, 0.05 + 0.013 * i));
  Audio audio(assets_ / "sound");
  Recorder recorder(audio);
  const auto pile = recorder.Record(1.0, [&] {
    for (int i = 0; i < 6; ++i) audio.Source("loud_" + std::to_string(i)).Play();
  });
  EXPECT_LE(Peak(pile), Audio::kCeiling + 1e-4f);
  EXPECT_GT(Peak(pile), 0.5f);
}

// A sound stopped while loud fades out instead of stopping on the spot.
TEST_F(AudioTest, AStopFadesOutWithoutAStep) {
  WriteFile("sound/loud.ogg", Tone(3));
  Audio audio(assets_ / "sound");
  Recorder recorder(audio);
  SoundSource& loud = audio.Source("loud");
  loud.Play();
  recorder.Record(0.3);
  loud.Stop();
  const auto after = recorder.Record(0.3);
  float step = 0;
  for (std::size_t i = 2; i < after.size(); i += 2) step = std::max(step, std::abs(after[i] - after[i - 2]));
  // The tone moves at most 0.1 rad a sample at its sample rate; a cut would jump by its whole height.
  EXPECT_LT(step, 0.02f);
  EXPECT_LT(Peak(std::vector<float>(after.end() - 4410, after.end())), 1e-4f);
  EXPECT_FALSE(loud.IsPlaying());
}

// The game's own sounds, as its assets hold them.
std::filesystem::path GameSound(const std::string& name) {
  const char* assets = std::getenv("STRAGGLERS_ASSETS");
  return std::filesystem::path(assets ? assets : "assets") / "sound" / (name + ".ogg");
}

// The first `frames` stereo frames of an Ogg Vorbis file as the decoder gives them, one channel
// taken for both where it has one.
std::vector<float> Decoded(const std::filesystem::path& path, std::size_t frames = SIZE_MAX) {
  OggVorbis_File file;
  std::vector<float> samples;
  if (ov_fopen(path.c_str(), &file) != 0) return samples;
  while (samples.size() < 2 * frames) {
    float** pcm = nullptr;
    int section = 0;
    const long got = ov_read_float(&file, &pcm, 1024, &section);
    if (got == OV_HOLE) continue;
    if (got <= 0) break;
    const bool stereo = ov_info(&file, section)->channels > 1;
    for (long i = 0; i < got && samples.size() < 2 * frames; ++i) {
      samples.push_back(pcm[0][i]);
      samples.push_back(pcm[stereo ? 1 : 0][i]);
    }
  }
  ov_clear(&file);
  return samples;
}

// A stream's next frames mixed onto silence, a block of `block` frames at a time, once its decoder
// has had time to fill the ring.
std::vector<float> Mixed(detail::MusicStream& stream, std::size_t frames, std::size_t block = 1024) {
  std::vector<float> out(2 * frames, 0.0f);
  for (std::size_t at = 0; at < frames; at += block)
    stream.MixInto(out.data() + 2 * at, std::min(block, frames - at));
  return out;
}

// A stream once its decoder has `frames` frames ready.
std::unique_ptr<detail::MusicStream> OpenedAndFilled(const std::filesystem::path& path, bool loop, float gain,
                                                     std::size_t frames) {
  auto stream = detail::MusicStream::Open(path, Audio::kRate, loop, gain);
  if (stream) WaitFor([&] { return stream->FramesAhead() >= frames; }, 10);
  return stream;
}

// A streamed track is its file's decoded samples at its gain: a stereo one as it is, a mono one on
// both sides, looped end to end or played once and then silent.
TEST(MusicStreamTest, PlaysItsFileAsItDecodesLoopedOrOnce) {
  for (const bool loop : {true, false}) {
    SCOPED_TRACE(loop);
    const auto click = GameSound("ui_click");
    const std::vector<float> once = Decoded(click);
    ASSERT_GT(once.size(), 2000u);
    const std::size_t length = once.size() / 2;
    auto stream = OpenedAndFilled(click, loop, 0.5f, loop ? 3 * length + 100 : length);
    ASSERT_NE(stream, nullptr);
    const std::vector<float> out = Mixed(*stream, 3 * length + 100, 1000);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const std::size_t frame = i / 2;
      const float wanted = loop || frame < length ? 0.5f * once[2 * (frame % length) + i % 2] : 0.0f;
      ASSERT_EQ(out[i], wanted) << "frame " << frame;
    }
    EXPECT_EQ(stream->Ended(), !loop);
    EXPECT_EQ(stream->Silent(), !loop);
  }
  const auto music = GameSound("music_game_2");
  const std::vector<float> start = Decoded(music, 50000);
  auto stream = OpenedAndFilled(music, true, 1, 50000);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(Mixed(*stream, 50000), start);
}

// A new gain is reached over one block, in even steps; a fade goes down to silence over its time
// and stays there.
TEST(MusicStreamTest, GainsMoveWithoutSteps) {
  const auto music = GameSound("music_game_2");
  const std::vector<float> source = Decoded(music, 20000);
  auto stream = OpenedAndFilled(music, true, 1, 20000);
  ASSERT_NE(stream, nullptr);
  std::vector<float> out = Mixed(*stream, 8000, 1000);
  stream->SetGain(0.25f);
  const std::vector<float> ramp = Mixed(*stream, 1000, 1000);
  out.insert(out.end(), ramp.begin(), ramp.end());
  stream->FadeOut(0.01, Audio::kRate);  // 441 frames
  const std::vector<float> fade = Mixed(*stream, 1000, 1000);
  out.insert(out.end(), fade.begin(), fade.end());
  const auto gainAt = [](std::size_t frame) {
    if (frame < 8000) return 1.0f;
    if (frame < 9000) return 1.0f - 0.75f * static_cast<float>(frame - 8000) / 1000;
    return std::max(0.0f, 0.25f - 0.25f * static_cast<float>(frame - 9000) / 441);
  };
  for (std::size_t i = 0; i < out.size(); ++i)
    ASSERT_NEAR(out[i], source[i] * gainAt(i / 2), 1e-5f) << "frame " << i / 2;
  EXPECT_TRUE(stream->Silent());
  EXPECT_FALSE(stream->Ended());
  const std::vector<float> after = Mixed(*stream, 2000);
  EXPECT_EQ(Peak(after), 0.0f);
}

// A block the decoder has not reached yet waits whole, rather than play in part and break off.
TEST(MusicStreamTest, ABlockNotYetDecodedWaitsWhole) {
  auto stream = OpenedAndFilled(GameSound("music_game_2"), true, 1, std::size_t{1} << 17);  // the ring full
  ASSERT_NE(stream, nullptr);
  Mixed(*stream, stream->FramesAhead() - 500);
  std::vector<float> block(2 * 1024, 0.0f);
  stream->MixInto(block.data(), 1024);
  const bool none = std::all_of(block.begin(), block.end(), [](float v) { return v == 0; });
  // Unless the decoder topped the ring up in between, nothing of it is mixed.
  const bool whole = std::any_of(block.end() - 200, block.end(), [](float v) { return v != 0; });
  EXPECT_TRUE(none || whole);
  EXPECT_FALSE(stream->Silent());
}

// What the stream does not play: the mixer reads those itself.
TEST(MusicStreamTest, OnlyOggVorbisAtTheMixersRateIsStreamed) {
  const std::filesystem::path wav = ::testing::TempDir() + "/tone.ogg";
  std::ofstream(wav, std::ios::binary) << Tone(0.2);
  EXPECT_EQ(detail::MusicStream::Open(wav, Audio::kRate, true, 1), nullptr);
  EXPECT_EQ(detail::MusicStream::Open(GameSound("ui_click"), 48000, true, 1), nullptr);
  EXPECT_EQ(detail::MusicStream::Open(::testing::TempDir() + "/nowhere.ogg", Audio::kRate, true, 1), nullptr);
  std::filesystem::remove(wav);
}

// The game's music streams, several tracks at once, and the mixer's own stream stays free;
// a track that does not loop stops by itself at its end.
TEST_F(AudioTest, OggMusicStreamsTrackByTrack) {
  const char* assets = std::getenv("STRAGGLERS_ASSETS");
  ASSERT_NE(assets, nullptr);
  Audio audio(std::filesystem::path(assets) / "sound");
  ASSERT_TRUE(audio.HasDevice());
  Recorder recorder(audio);
  MusicTrack& day = audio.Music("music_game_1");
  MusicTrack& night = audio.Music("music_game_2");
  day.SetVolume(0.3f);
  night.SetVolume(0.3f);
  const auto both = recorder.Record(0.6, [&] {
    day.Play();
    night.Play();
  });
  EXPECT_FALSE(audio.IsStreamTaken());
  EXPECT_TRUE(day.IsPlaying());
  EXPECT_TRUE(night.IsPlaying());
  EXPECT_GT(Peak(std::vector<float>(both.begin() + both.size() / 2, both.end())), 0.01f);
  day.Stop();
  night.Stop();
  const auto stopped = recorder.Record(0.5);
  EXPECT_EQ(Peak(std::vector<float>(stopped.end() - 4410, stopped.end())), 0.0f);

  MusicTrack& click = audio.Music("ui_click");
  click.SetLoop(false);
  click.SetVolume(1);
  click.Play();
  EXPECT_TRUE(click.IsPlaying());
  EXPECT_TRUE(WaitFor(
      [&] {
        audio.Update();
        return !click.IsPlaying();
      },
      3));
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
