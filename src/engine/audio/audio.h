// Sound by name from assets/sound/<name>.ogg. Effects are sources that play on free voices, at
// most a few at once of one sound; music tracks loop unless told not to, and several can go on together (the
// game fades between them), each starting at volume 0 unless it was given one. Without a sound device every
// call is harmless and nothing plays. With STRAGGLERS_SOUND_LOG set, each start is logged with its volume.
//
// Everything is mixed in floating point onto a master bus that leaves headroom and ends in a look-ahead
// limiter, so that no pile of sounds reaches full scale. Every stop, and every voice taken from a sound
// for a newer one, fades out over a few milliseconds instead of cutting off with a click.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Audio;

namespace detail {
struct SoundData;
struct MusicData;
class MusicStream;
struct Bus;
}  // namespace detail

class SoundSource {
 public:
  explicit SoundSource(Audio& audio, std::string name);
  ~SoundSource();
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;

  // Plays it once more on a free voice; past the cap the oldest voice of this sound fades out. Started
  // again within the same frame (between two Audio::Update) it is not doubled.
  void Play();
  void Stop();
  bool IsPlaying() const { return PlayingVoices() > 0; }
  int PlayingVoices() const;
  void SetVolume(float volume);  // 0..1, also for the voices already playing
  float Volume() const { return volume_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }
  void SetMaxVoices(int voices) { maxVoices_ = voices < 1 ? 1 : voices; }
  const std::string& Name() const { return name_; }

  static constexpr int kDefaultMaxVoices = 3;

 private:
  Audio& audio_;
  std::string name_;
  float volume_ = 1;
  bool loop_ = false;
  bool silentLoop_ = false;  // a loop started with no device, until it is stopped
  int maxVoices_ = kDefaultMaxVoices;
  long long startFrame_ = -1;  // the mixer's frame of the last start
  std::unique_ptr<detail::SoundData> data_;
};

class MusicTrack {
 public:
  explicit MusicTrack(Audio& audio, std::string name);
  ~MusicTrack();
  MusicTrack(const MusicTrack&) = delete;
  MusicTrack& operator=(const MusicTrack&) = delete;

  // Starts at the track's volume; a track that plays goes on.
  void Play();
  // A track that does not loop stops by itself at its end (seen at the next Update).
  void SetLoop(bool loop) { loop_ = loop; }
  // Stops it and lets go of its decoded sound.
  void Stop();
  // True from Play to Stop, also while the track is still being decoded.
  bool IsPlaying() const { return playing_; }
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  const std::string& Name() const { return name_; }

 private:
  friend class Audio;
  void Poll();

  Audio& audio_;
  std::string name_;
  float volume_ = 0;
  bool playing_ = false;
  bool loop_ = true;
  std::unique_ptr<detail::MusicData> data_;
};

class Audio {
 public:
  explicit Audio(std::filesystem::path soundFolder);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool HasDevice() const { return device_; }
  // The source or track of that name, made on first use and kept.
  SoundSource& Source(std::string_view name);
  MusicTrack& Music(std::string_view name);
  // Once a frame: starts music whose decoding has finished.
  void Update();
  void StopAll();

  std::filesystem::path PathOf(std::string_view name) const;
  // Ogg Vorbis tracks at the mixer's rate stream through decoders of their own, six at once.
  // The mixer streams one other track itself: whether that stream is in use (further tracks of
  // those are decoded into memory).
  bool IsStreamTaken() const { return streamTaken_; }

  // Called on the sound thread with every block of the master bus as it goes to the device: interleaved
  // stereo floats at kRate, after the limiter. An empty function removes it.
  void SetOutputTap(std::function<void(std::span<const float>)> tap);

  // Told on the game's thread of every sound and track asked to start, with the volume it starts at,
  // device or none: what a run has asked the mixer to play. An empty function removes it.
  struct Start {
    bool music = false;
    std::string_view name;
    float volume = 0;
  };
  void SetStartWatcher(std::function<void(const Start&)> watcher) { startWatcher_ = std::move(watcher); }

  static constexpr int kRate = 44100;
  static constexpr float kHeadroom = 0.708f;  // -3 dB on the sum of every voice
  static constexpr float kCeiling = 0.891f;   // -1 dBFS: the limiter keeps every sample below it
  static constexpr double kFadeSeconds = 0.015;

 private:
  friend class MusicTrack;
  friend class SoundSource;
  // A voice free for effects (or for music decoded into memory), or -1.
  int FreeChannel(bool music) const;
  // Starts the chunk on that free channel at full fade gain.
  bool StartOn(int channel, void* chunk, bool loop);
  // Fades the channel out; the next Update halts it once silent.
  void FadeOut(int channel);
  bool IsFading(int channel) const;
  // Halts and frees the chunk once its channel has faded.
  void Retire(int channel, void* chunk);
  void Started(bool music, std::string_view name, float volume) const;
  // A stream of its own for the track at that path at `volume`, mixed from now on; null when it
  // cannot have one.
  detail::MusicStream* StartStream(const std::filesystem::path& path, bool loop, float volume);
  // Fades the stream out; the Update after it is silent lets it go.
  void RetireStream(detail::MusicStream* stream);

  std::filesystem::path folder_;
  bool device_ = false;
  bool streamTaken_ = false;
  void* fadingStream_ = nullptr;  // the streamed music fading out after its Stop
  long long frame_ = 0;
  std::unique_ptr<detail::Bus> bus_;
  std::vector<std::pair<int, void*>> retired_;
  std::vector<std::unique_ptr<detail::MusicStream>> streams_, retiredStreams_;
  std::map<std::string, std::unique_ptr<SoundSource>, std::less<>> sources_;
  std::map<std::string, std::unique_ptr<MusicTrack>, std::less<>> music_;
  std::function<void(const Start&)> startWatcher_;
};

}  // namespace engine
