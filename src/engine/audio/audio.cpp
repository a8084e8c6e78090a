#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <future>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/app/platform_log.h"
#include "engine/audio/music_stream.h"

namespace engine {
namespace detail {

struct SoundData {
  Mix_Chunk* chunk = nullptr;
  bool loaded = false;  // tried to load, with or without success
  std::vector<int> voices;
};

struct MusicData {
  MusicStream* streamed = nullptr;  // streamed by a decoder of its own
  Mix_Music* stream = nullptr;      // the mixer's one stream
  std::future<Mix_Chunk*> decoding;
  Mix_Chunk* chunk = nullptr;
  int channel = -1;
};

// Channels kept for music decoded into memory; effects play on the others.
constexpr int kMusicChannels = 6;
constexpr int kChannels = 40;

// A channel's fade: set by the game's thread before `fading` is raised, then run on the sound thread.
struct Voice {
  std::atomic<bool> fading{false};
  std::atomic<bool> silent{false};  // faded out: only waits to be halted
  float gain = 1;
  float step = 0;
};

// The master bus: headroom, a compressor that holds a pile of loud sounds near the level of one, then a
// limiter that looks a little ahead. The gain that each sample needs
// to stay under the ceiling is held as a minimum over the look-ahead, recovers slowly, and is smoothed
// by a running mean over the look-ahead; the sound is delayed by as much, so the gain is already down
// when a peak arrives, with no step in it.
struct Bus {
  static constexpr std::size_t kLookAhead = 66;  // 1.5 ms
  std::array<Voice, kChannels> voices;
  // The music streamed by decoders of our own, mixed in before the bus works on the sum. The
  // game's thread holds the lock only to add or take away a stream.
  std::mutex streamsMutex;
  std::array<MusicStream*, kMusicChannels> streams{};

  std::array<float, 2 * kLookAhead> delay{};  // stereo frames
  std::array<float, kLookAhead + 1> wanted{};
  int wantedBelowOne = 0;  // how many of them ask for any squeeze at all
  std::array<float, kLookAhead> held{};
  std::size_t at = 0;
  std::size_t wantedAt = 0;
  double heldSum = static_cast<double>(kLookAhead);
  float release = 1;
  double power = 0;  // the compressor's running mean square
  bool floating = false;

  // Above the threshold the compressor lets through a sixth of each dB; one sound at a time stays near it.
  static constexpr double kThreshold = 0.0063;  // -22 dB as a mean square: one loud effect at its level
  static constexpr double kRatio = 6;

  std::mutex tapMutex;
  std::function<void(std::span<const float>)> tap;

  Bus() {
    wanted.fill(1);
    held.fill(1);
  }

  void Process(float* samples, std::size_t frames) {
    static const float kRecover = static_cast<float>(1 - std::exp(-1.0 / (0.12 * engine::Audio::kRate)));
    static const double kRise = 1 - std::exp(-1.0 / (0.03 * engine::Audio::kRate));
    static const double kFall = 1 - std::exp(-1.0 / (0.4 * engine::Audio::kRate));
    for (std::size_t i = 0; i < frames; ++i) {
      float& left = samples[2 * i];
      float& right = samples[2 * i + 1];
      const double square =
          0.5 * (left * left + right * right) * engine::Audio::kHeadroom * engine::Audio::kHeadroom;
      power += (square - power) * (square > power ? kRise : kFall);
      const float squeeze = power > kThreshold
                                ? static_cast<float>(std::pow(power / kThreshold, 0.5 * (1 / kRatio - 1)))
                                : 1.0f;
      const float inLeft = left * engine::Audio::kHeadroom * squeeze;
      const float inRight = right * engine::Audio::kHeadroom * squeeze;
      const float peak = std::max(std::abs(inLeft), std::abs(inRight));
      const float wants = peak > engine::Audio::kCeiling ? engine::Audio::kCeiling / peak : 1.0f;
      wantedBelowOne += (wants < 1 ? 1 : 0) - (wanted[wantedAt] < 1 ? 1 : 0);
      wanted[wantedAt] = wants;
      wantedAt = (wantedAt + 1) % wanted.size();
      // None asks for less than the whole: nearly always, as the music plays under the ceiling.
      const float least = wantedBelowOne > 0 ? *std::min_element(wanted.begin(), wanted.end()) : 1.0f;
      release = std::min(least, release + (1 - release) * kRecover);
      heldSum += release - held[at];
      held[at] = release;
      const float gain = static_cast<float>(heldSum / static_cast<double>(kLookAhead));
      const float outLeft = delay[2 * at] * gain;
      const float outRight = delay[2 * at + 1] * gain;
      delay[2 * at] = inLeft;
      delay[2 * at + 1] = inRight;
      at = (at + 1) % kLookAhead;
      // The mean never rises above what the delayed sample needs; the clamp only guards rounding.
      left = std::clamp(outLeft, -engine::Audio::kCeiling, engine::Audio::kCeiling);
      right = std::clamp(outRight, -engine::Audio::kCeiling, engine::Audio::kCeiling);
    }
  }
};

}  // namespace detail

namespace {

using detail::kChannels;
using detail::kMusicChannels;

void FadeEffect(int /*channel*/, void* stream, int length, void* data) {
  auto& voice = *static_cast<detail::Voice*>(data);
  if (!voice.fading.load(std::memory_order_acquire)) return;
  auto* samples = static_cast<float*>(stream);
  const int count = length / static_cast<int>(sizeof(float));
  for (int i = 0; i < count; i += 2) {
    samples[i] *= voice.gain;
    samples[i + 1] *= voice.gain;
    voice.gain = std::max(0.0f, voice.gain - voice.step);
  }
  if (voice.gain <= 0) voice.silent.store(true, std::memory_order_release);
}

void MasterBus(void* data, Uint8* stream, int length) {
  auto& bus = *static_cast<detail::Bus*>(data);
  if (!bus.floating) return;
  auto* samples = reinterpret_cast<float*>(stream);
  const std::size_t frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
  {
    std::lock_guard lock(bus.streamsMutex);
    for (detail::MusicStream* stream : bus.streams) {
      if (stream) stream->MixInto(samples, frames);
    }
  }
  bus.Process(samples, frames);
  std::lock_guard lock(bus.tapMutex);
  if (bus.tap) bus.tap(std::span<const float>(samples, 2 * frames));
}

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A streamed track's gain at a volume: in the same steps as the mixer's own volumes.
float StreamGain(float volume) { return static_cast<float>(MixVolume(volume)) / MIX_MAX_VOLUME; }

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
  if (!data_->chunk) return;
  // Every channel still holding the chunk, fading ones too, lets go of it before it is freed.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_GetChunk(channel) == data_->chunk) Mix_HaltChannel(channel);
  }
  Mix_FreeChunk(data_->chunk);
}

void SoundSource::Play() {
  TracePlay("sound", name_, volume_);
  audio_.Started(false, name_, volume_);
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
  std::erase_if(d.voices, [this, &d](int channel) {
    return !Mix_Playing(channel) || Mix_GetChunk(channel) != d.chunk || audio_.IsFading(channel);
  });
  // Two shots in one frame are one shot: played twice they would only be one sound 6 dB louder.
  if (startFrame_ == audio_.frame_ && !d.voices.empty()) return;
  while (static_cast<int>(d.voices.size()) >= maxVoices_) {
    audio_.FadeOut(d.voices.front());
    d.voices.erase(d.voices.begin());
  }
  Mix_VolumeChunk(d.chunk, MixVolume(volume_));
  const int channel = audio_.FreeChannel(false);
  if (channel >= 0 && audio_.StartOn(channel, d.chunk, loop_)) {
    d.voices.push_back(channel);
    startFrame_ = audio_.frame_;
  }
}

void SoundSource::Stop() {
  silentLoop_ = false;
  startFrame_ = -1;
  auto& d = *data_;
  for (const int channel : d.voices) {
    if (Mix_GetChunk(channel) == d.chunk) audio_.FadeOut(channel);
  }
  d.voices.clear();
}

int SoundSource::PlayingVoices() const {
  const auto& d = *data_;
  if (!d.chunk) return silentLoop_ ? 1 : 0;
  return static_cast<int>(std::count_if(d.voices.begin(), d.voices.end(), [this, &d](int channel) {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == d.chunk && !audio_.IsFading(channel);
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
  audio_.Started(true, name_, volume_);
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
  d.streamed = audio_.StartStream(path, loop_, volume_);
  if (d.streamed) return;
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
  const bool ended = (d.streamed && d.streamed->Ended()) || (d.stream && !Mix_PlayingMusic()) ||
                     (d.chunk && !Mix_Playing(d.channel));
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
  const int channel = audio_.FreeChannel(true);
  Mix_VolumeChunk(chunk, MixVolume(volume_));
  if (channel >= 0 && audio_.StartOn(channel, chunk, loop_)) {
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
  if (d.streamed) {
    audio_.RetireStream(d.streamed);
    d.streamed = nullptr;
  }
  if (d.stream) {
    // The streamed music fades in steps of the device's blocks; it keeps the stream until it is silent.
    if (volume_ > 0 && Mix_PlayingMusic() &&
        Mix_FadeOutMusic(static_cast<int>(4 * Audio::kFadeSeconds * 1000))) {
      audio_.fadingStream_ = d.stream;
    } else {
      Mix_HaltMusic();
      Mix_FreeMusic(d.stream);
      audio_.streamTaken_ = false;
    }
    d.stream = nullptr;
  }
  if (d.chunk) {
    audio_.Retire(d.channel, d.chunk);
    d.chunk = nullptr;
    d.channel = -1;
  }
}

void MusicTrack::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (data_->streamed) data_->streamed->SetGain(StreamGain(volume_));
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
  if (Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) != 0) {
    LogPlatformNote(std::string("No sound device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = true;
  bus_ = std::make_unique<detail::Bus>();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  bus_->floating = format == AUDIO_F32SYS && channels == 2 && frequency == kRate;
  if (!bus_->floating) LogPlatformNote("The sound device does not mix in floating point: no limiter");
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicChannels);
  Mix_SetPostMix(MasterBus, bus_.get());
}

Audio::~Audio() {
  if (device_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  StopAll();
  Update();
  music_.clear();
  sources_.clear();
  if (device_) {
    std::lock_guard lock(bus_->streamsMutex);
    bus_->streams.fill(nullptr);
  }
  streams_.clear();
  retiredStreams_.clear();
  if (device_) {
    Mix_SetPostMix(nullptr, nullptr);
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
  ++frame_;
  if (!device_) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    auto& voice = bus_->voices[channel];
    if (voice.silent.load(std::memory_order_acquire) || (voice.fading && !Mix_Playing(channel))) {
      Mix_HaltChannel(channel);
      voice.fading = false;
      voice.silent = false;
    }
  }
  std::erase_if(retired_, [](const std::pair<int, void*>& retired) {
    if (Mix_Playing(retired.first) && Mix_GetChunk(retired.first) == retired.second) return false;
    Mix_FreeChunk(static_cast<Mix_Chunk*>(retired.second));
    return true;
  });
  if (std::any_of(retiredStreams_.begin(), retiredStreams_.end(),
                  [](const auto& s) { return s->Silent(); })) {
    // Out of the sound thread's hands before it goes: only the sound thread silences a stream, and
    // only while it holds the lock, so what is silent here is taken from its slot and nothing else.
    std::vector<std::unique_ptr<detail::MusicStream>> silent;
    {
      std::lock_guard lock(bus_->streamsMutex);
      for (auto& stream : retiredStreams_) {
        if (!stream->Silent()) continue;
        std::replace(bus_->streams.begin(), bus_->streams.end(), stream.get(),
                     static_cast<detail::MusicStream*>(nullptr));
        silent.push_back(std::move(stream));
      }
    }
    std::erase(retiredStreams_, nullptr);
  }
  if (fadingStream_ && !Mix_PlayingMusic()) {
    Mix_FreeMusic(static_cast<Mix_Music*>(fadingStream_));
    fadingStream_ = nullptr;
    streamTaken_ = false;
  }
  for (auto& [name, track] : music_) track->Poll();
}

int Audio::FreeChannel(bool music) const {
  const int first = music ? 0 : kMusicChannels;
  const int end = music ? kMusicChannels : kChannels;
  for (int channel = first; channel < end; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

bool Audio::StartOn(int channel, void* chunk, bool loop) {
  auto& voice = bus_->voices[channel];
  Mix_UnregisterAllEffects(channel);
  voice.fading = false;
  voice.silent = false;
  voice.gain = 1;
  if (bus_->floating) Mix_RegisterEffect(channel, FadeEffect, nullptr, &voice);
  return Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0) >= 0;
}

void Audio::FadeOut(int channel) {
  if (!device_ || channel < 0 || channel >= kChannels || !Mix_Playing(channel)) return;
  if (!bus_->floating) {
    Mix_HaltChannel(channel);
    return;
  }
  auto& voice = bus_->voices[channel];
  if (voice.fading.load(std::memory_order_acquire)) return;
  voice.step = static_cast<float>(1.0 / (kFadeSeconds * kRate));
  voice.fading.store(true, std::memory_order_release);
}

bool Audio::IsFading(int channel) const {
  return device_ && channel >= 0 && channel < kChannels && bus_->voices[channel].fading.load();
}

void Audio::Retire(int channel, void* chunk) {
  FadeOut(channel);
  retired_.emplace_back(channel, chunk);
}

detail::MusicStream* Audio::StartStream(const std::filesystem::path& path, bool loop, float volume) {
  if (!bus_->floating) return nullptr;
  std::unique_lock lock(bus_->streamsMutex);
  const auto free = std::find(bus_->streams.begin(), bus_->streams.end(), nullptr);
  if (free == bus_->streams.end()) return nullptr;
  lock.unlock();
  auto stream = detail::MusicStream::Open(path, kRate, loop, StreamGain(volume));
  if (!stream) return nullptr;
  detail::MusicStream* started = stream.get();
  streams_.push_back(std::move(stream));
  lock.lock();
  *free = started;
  return started;
}

void Audio::RetireStream(detail::MusicStream* stream) {
  const auto owned =
      std::find_if(streams_.begin(), streams_.end(), [stream](const auto& s) { return s.get() == stream; });
  if (owned == streams_.end()) return;
  stream->FadeOut(4 * kFadeSeconds, kRate);
  retiredStreams_.push_back(std::move(*owned));
  streams_.erase(owned);
}

void Audio::SetOutputTap(std::function<void(std::span<const float>)> tap) {
  if (!bus_) return;
  std::lock_guard lock(bus_->tapMutex);
  bus_->tap = std::move(tap);
}

void Audio::Started(bool music, std::string_view name, float volume) const {
  if (startWatcher_) startWatcher_({music, name, volume});
}

void Audio::StopAll() {
  for (auto& [name, source] : sources_) source->Stop();
  for (auto& [name, track] : music_) track->Stop();
}

}  // namespace engine
