#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <system_error>
#include <vector>

#include "engine/app/platform_log.h"

namespace engine {
namespace detail {

struct SoundData {
  Mix_Chunk* chunk = nullptr;
  bool loaded = false;  // tried to load, with or without success
  std::vector<int> voices;
};

struct MusicData {
  Mix_Music* stream = nullptr;
  std::future<Mix_Chunk*> decoding;
  Mix_Chunk* chunk = nullptr;
  int channel = -1;
};

}  // namespace detail

namespace {

// Channels kept for music decoded into memory; effects play on the others.
constexpr int kMusicChannels = 6;
constexpr int kChannels = 40;

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// With STRAGGLERS_SOUND_LOG set, every sound and track started is written to the log with its
// volume, so that a run can show what was heard and when.
bool TracesPlays() {
  static const bool traces = std::getenv("STRAGGLERS_SOUND_LOG") != nullptr;
  return traces;
}

void TracePlay(std::string_view kind, std::string_view name, float volume) {
  if (TracesPlays()) {
    LogPlatformNote(std::string(kind) + " " + std::string(name) + " at " +
                    std::to_string(std::lround(volume * 100)) + "%");
  }
}

bool SafeName(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
}

}  // namespace

// ---- effects

SoundSource::SoundSource(Audio& audio, std::string name)
    : audio_(audio), name_(std::move(name)), data_(std::make_unique<detail::SoundData>()) {}

SoundSource::~SoundSource() {
  Stop();
  if (data_->chunk) Mix_FreeChunk(data_->chunk);
}

void SoundSource::Play() {
  TracePlay("sound", name_, volume_);
  // A missing sound is reported also in silence, so that a run with no device still finds it.
  auto& d = *data_;
  if (!d.loaded) {
    d.loaded = true;
    const auto path = audio_.PathOf(name_);
    std::error_code error;
    if (!SafeName(name_) || !std::filesystem::is_regular_file(path, error)) {
      LogPlatformFaultOnce("sound:" + name_, "Sound \"" + name_ + "\" is missing (" + path.string() + ")");
      return;
    }
    if (!audio_.HasDevice()) {
      silentLoop_ = loop_;
      return;
    }
    d.chunk = Mix_LoadWAV(path.c_str());
    if (!d.chunk)
      LogPlatformFaultOnce("sound:" + name_, "Sound \"" + name_ + "\" cannot be read: " + Mix_GetError());
  }
  if (!d.chunk) {
    // In silence a loop still counts as started, so that whoever keeps it going starts it once.
    silentLoop_ = loop_ && !audio_.HasDevice();
    return;
  }
  std::erase_if(d.voices,
                [&d](int channel) { return !Mix_Playing(channel) || Mix_GetChunk(channel) != d.chunk; });
  while (static_cast<int>(d.voices.size()) >= maxVoices_) {
    Mix_HaltChannel(d.voices.front());
    d.voices.erase(d.voices.begin());
  }
  Mix_VolumeChunk(d.chunk, MixVolume(volume_));
  const int channel = Mix_PlayChannel(-1, d.chunk, loop_ ? -1 : 0);
  if (channel >= 0) d.voices.push_back(channel);
}

void SoundSource::Stop() {
  silentLoop_ = false;
  auto& d = *data_;
  for (const int channel : d.voices) {
    if (Mix_GetChunk(channel) == d.chunk) Mix_HaltChannel(channel);
  }
  d.voices.clear();
}

int SoundSource::PlayingVoices() const {
  const auto& d = *data_;
  if (!d.chunk) return silentLoop_ ? 1 : 0;
  return static_cast<int>(std::count_if(d.voices.begin(), d.voices.end(), [&d](int channel) {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == d.chunk;
  }));
}

void SoundSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (data_->chunk) Mix_VolumeChunk(data_->chunk, MixVolume(volume_));
}

// ---- music

MusicTrack::MusicTrack(Audio& audio, std::string name)
    : audio_(audio), name_(std::move(name)), data_(std::make_unique<detail::MusicData>()) {}

MusicTrack::~MusicTrack() {
  Stop();
  if (data_->decoding.valid()) {
    if (Mix_Chunk* chunk = data_->decoding.get()) Mix_FreeChunk(chunk);
  }
}

void MusicTrack::Play() {
  if (playing_) return;
  TracePlay("music", name_, volume_);
  auto& d = *data_;
  const auto path = audio_.PathOf(name_);
  std::error_code error;
  if (!SafeName(name_) || !std::filesystem::is_regular_file(path, error)) {
    LogPlatformFaultOnce("sound:" + name_, "Music \"" + name_ + "\" is missing (" + path.string() + ")");
    return;
  }
  if (!audio_.HasDevice()) return;
  playing_ = true;
  if (d.decoding.valid()) return;  // still decoding from an earlier Play: it starts when done
  if (!audio_.streamTaken_) {
    // Read by what the file holds, as the effects are.
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) d.stream = Mix_LoadMUS_RW(file, 1);
    if (d.stream) {
      audio_.streamTaken_ = true;
      Mix_VolumeMusic(MixVolume(volume_));
      Mix_PlayMusic(d.stream, loop_ ? -1 : 1);
      return;
    }
  }
  // The mixer streams one music only: the others are decoded away from the frame.
  d.decoding = std::async(std::launch::async, [file = path.string()] { return Mix_LoadWAV(file.c_str()); });
}

void MusicTrack::Poll() {
  auto& d = *data_;
  const bool ended = (d.stream && !Mix_PlayingMusic()) || (d.chunk && !Mix_Playing(d.channel));
  if (playing_ && ended) {
    Stop();
    return;
  }
  if (!d.decoding.valid() || d.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  Mix_Chunk* chunk = d.decoding.get();
  if (!chunk) {
    LogPlatformFaultOnce("sound:" + name_, "Music \"" + name_ + "\" cannot be read: " + Mix_GetError());
    playing_ = false;
    return;
  }
  if (!playing_) {
    Mix_FreeChunk(chunk);
    return;
  }
  for (int channel = 0; channel < kMusicChannels; ++channel) {
    if (Mix_Playing(channel)) continue;
    Mix_VolumeChunk(chunk, MixVolume(volume_));
    if (Mix_PlayChannel(channel, chunk, loop_ ? -1 : 0) < 0) break;
    d.chunk = chunk;
    d.channel = channel;
    return;
  }
  LogPlatformFaultOnce("music-channels", "Too many music tracks at once; \"" + name_ + "\" stays silent");
  Mix_FreeChunk(chunk);
}

void MusicTrack::Stop() {
  playing_ = false;
  auto& d = *data_;
  if (d.stream) {
    Mix_HaltMusic();
    Mix_FreeMusic(d.stream);
    d.stream = nullptr;
    audio_.streamTaken_ = false;
  }
  if (d.chunk) {
    Mix_HaltChannel(d.channel);
    Mix_FreeChunk(d.chunk);
    d.chunk = nullptr;
    d.channel = -1;
  }
}

void MusicTrack::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (data_->stream) Mix_VolumeMusic(MixVolume(volume_));
  if (data_->chunk) Mix_VolumeChunk(data_->chunk, MixVolume(volume_));
}

// ---- the mixer

Audio::Audio(std::filesystem::path soundFolder) : folder_(std::move(soundFolder)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogPlatformNote(std::string("No sound: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogPlatformNote(std::string("No sound device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicChannels);
}

Audio::~Audio() {
  StopAll();
  music_.clear();
  sources_.clear();
  if (device_) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

std::filesystem::path Audio::PathOf(std::string_view name) const {
  return folder_ / (std::string(name) + ".ogg");
}

SoundSource& Audio::Source(std::string_view name) {
  auto found = sources_.find(name);
  if (found == sources_.end()) {
    found =
        sources_.emplace(std::string(name), std::make_unique<SoundSource>(*this, std::string(name))).first;
  }
  return *found->second;
}

MusicTrack& Audio::Music(std::string_view name) {
  auto found = music_.find(name);
  if (found == music_.end()) {
    found = music_.emplace(std::string(name), std::make_unique<MusicTrack>(*this, std::string(name))).first;
  }
  return *found->second;
}

void Audio::Update() {
  for (auto& [name, track] : music_) track->Poll();
}

void Audio::StopAll() {
  for (auto& [name, source] : sources_) source->Stop();
  for (auto& [name, track] : music_) track->Stop();
}

}  // namespace engine
