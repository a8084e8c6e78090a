#include "engine/audio/music_stream.h"

#include <pthread.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace engine::detail {

struct MusicStream::Decoder {
  OggVorbis_File file{};
  bool open = false;
  bool sinceStart = false;  // frames have come since the track last started over
  ~Decoder() {
    if (open) ov_clear(&file);
  }
};

namespace {

// How often the decoder looks at the ring, and tops it up: about a second of it is mixed in between.
constexpr auto kRefill = std::chrono::milliseconds(1000);
// The most frames asked of the decoder at a time; it hands out a packet's worth or less anyway.
constexpr int kBatch = 4096;

}  // namespace

std::unique_ptr<MusicStream> MusicStream::Open(const std::filesystem::path& path, int rate, bool loop,
                                               float gain) {
  auto decoder = std::make_unique<Decoder>();
  // Not Ogg Vorbis, the file is closed again, and there is nothing to clear.
  decoder->open = ov_fopen(path.c_str(), &decoder->file) == 0;
  if (!decoder->open) return nullptr;
  const vorbis_info* info = ov_info(&decoder->file, -1);
  if (!info || info->rate != rate || info->channels < 1 || info->channels > 2) return nullptr;
  try {
    return std::unique_ptr<MusicStream>(new MusicStream(std::move(decoder), loop, gain));
  } catch (const std::system_error&) {
    return nullptr;  // no thread to be had: the mixer streams it itself
  }
}

MusicStream::MusicStream(std::unique_ptr<Decoder> decoder, bool loop, float gain)
    : decoder_(std::move(decoder)), loop_(loop), ring_(2 * kFrames), gain_(gain), current_(gain) {
  thread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), "music");
    Decode();
  });
}

MusicStream::~MusicStream() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void MusicStream::FadeOut(double seconds, int rate) {
  if (fading_.load(std::memory_order_relaxed)) return;
  fadeFrames_.store(static_cast<float>(std::max(1.0, seconds * rate)), std::memory_order_relaxed);
  fading_.store(true, std::memory_order_release);
}

void MusicStream::Decode() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    lock.unlock();
    Fill();
    lock.lock();
    wake_.wait_for(lock, kRefill, [this] { return quit_; });
  }
}

// Tops the ring up, from where the file stands, until it is full or the track has ended.
void MusicStream::Fill() {
  OggVorbis_File& file = decoder_->file;
  bool& sinceStart = decoder_->sinceStart;
  while (!decoded_.load(std::memory_order_relaxed)) {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const std::size_t room = kFrames - (written - read_.load(std::memory_order_acquire));
    if (room == 0) return;
    float** channels = nullptr;
    int section = 0;
    const long got =
        ov_read_float(&file, &channels, static_cast<int>(std::min<std::size_t>(room, kBatch)), &section);
    if (got == OV_HOLE) continue;  // a gap in the data: the decoder goes on past it
    if (got == 0 && loop_ && sinceStart && ov_pcm_seek(&file, 0) == 0) {
      sinceStart = false;
      continue;
    }
    if (got <= 0) {
      // Its end, or a file that cannot be read further: what was decoded plays out.
      decoded_.store(true, std::memory_order_release);
      return;
    }
    sinceStart = true;
    const vorbis_info* info = ov_info(&file, section);
    const bool stereo = info && info->channels >= 2;
    const float* left = channels[0];
    const float* right = stereo ? channels[1] : channels[0];
    for (long i = 0; i < got; ++i) {
      const std::size_t at = 2 * ((written + static_cast<std::size_t>(i)) & (kFrames - 1));
      ring_[at] = left[i];
      ring_[at + 1] = right[i];
    }
    written_.store(written + static_cast<std::size_t>(got), std::memory_order_release);
  }
}

void MusicStream::MixInto(float* out, std::size_t frames) {
  if (silent_.load(std::memory_order_relaxed) || frames == 0) return;
  const bool fading = fading_.load(std::memory_order_acquire);
  if (fading && fadeStep_ == 0)
    fadeStep_ = std::max(current_, 1e-6f) / fadeFrames_.load(std::memory_order_relaxed);
  const float target = fading ? 0 : gain_.load(std::memory_order_relaxed);
  // Fading, the gain falls by its step a frame; else it moves to the one asked across the block.
  const float step = fading ? -fadeStep_ : (target - current_) / static_cast<float>(frames);
  const bool decoded = decoded_.load(std::memory_order_acquire);
  const std::size_t read = read_.load(std::memory_order_relaxed);
  const std::size_t ready = written_.load(std::memory_order_acquire) - read;
  if (!decoded && ready < std::min(frames, kFrames / 2)) {
    // Not decoded this far yet, as the track begins or if the decoder falls behind: it waits for a
    // whole block rather than break off within one, which would click. A fade meanwhile has
    // nothing to take down.
    if (fading) silent_.store(true, std::memory_order_release);
    return;
  }
  const std::size_t n = std::min(frames, ready);
  float gain = current_;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = 2 * ((read + i) & (kFrames - 1));
    out[2 * i] += ring_[at] * gain;
    out[2 * i + 1] += ring_[at + 1] * gain;
    gain = fading ? std::max(0.0f, gain + step) : gain + step;
  }
  read_.store(read + n, std::memory_order_release);
  current_ = fading || n < frames ? gain : target;
  if (fading && current_ <= 0) silent_.store(true, std::memory_order_release);
  if (decoded && n == ready) {
    ended_.store(true, std::memory_order_release);
    silent_.store(true, std::memory_order_release);
  }
}

}  // namespace engine::detail
