// Sound by name from assets/sound/<name>.ogg. Effects are sources that play on free voices, at
// most a few at once of one sound; music tracks loop unless told not to, and several can go on together (the
// game fades between them), each starting at volume 0 unless it was given one. Without a sound device every
// call is harmless and nothing plays. With STRAGGLERS_SOUND_LOG set, each start is logged with its volume.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Audio;

namespace detail {
struct SoundData;
struct MusicData;
}  // namespace detail

class SoundSource {
 public:
  explicit SoundSource(Audio& audio, std::string name);
  ~SoundSource();
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;

  // Plays it once more on a free voice; past the cap the oldest voice of this sound stops.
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
  // Whether the one streamed music is in use (the others are decoded into memory).
  bool IsStreamTaken() const { return streamTaken_; }

 private:
  friend class MusicTrack;
  std::filesystem::path folder_;
  bool device_ = false;
  bool streamTaken_ = false;
  std::map<std::string, std::unique_ptr<SoundSource>, std::less<>> sources_;
  std::map<std::string, std::unique_ptr<MusicTrack>, std::less<>> music_;
};

}  // namespace engine
