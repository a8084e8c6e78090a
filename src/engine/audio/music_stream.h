// A music track streamed from its Ogg Vorbis file by a thread of its own, which decodes it a second
// or two ahead into a ring that the sound thread mixes from.
//
// The sound thread wakes for every block the device takes, some forty times a second; a decoder
// called there finds its tables gone from the caches each time, and most of what music cost was
// that. Decoded here a second's worth at a time, it stays warm while it works, and the sound
// thread's share of each block is a copy. Nothing of a track is decoded into memory beyond the
// ring, so several tracks stream at once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

class MusicStream {
 public:
  // The stream of an Ogg Vorbis file of one or two channels at `rate`, already decoding, or null
  // for any other file (the mixer reads those itself).
  static std::unique_ptr<MusicStream> Open(const std::filesystem::path& path, int rate, bool loop,
                                           float gain);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // On the game's thread. The gain is reached over the next block, so that a fade made of many
  // small changes has no steps in it.
  void SetGain(float gain) { gain_.store(gain, std::memory_order_relaxed); }
  // Fades from where it stands to silence over that long, and stays silent.
  void FadeOut(double seconds, int rate);
  // Faded out, or played to its end.
  bool Silent() const { return silent_.load(std::memory_order_acquire); }
  // Played to its end (never, looping).
  bool Ended() const { return ended_.load(std::memory_order_acquire); }
  // How many frames are decoded and not yet mixed.
  std::size_t FramesAhead() const {
    const std::size_t read = read_.load(std::memory_order_acquire);
    return written_.load(std::memory_order_acquire) - read;
  }

  // On the sound thread: adds the next `frames` stereo frames, at the gain, to `out`. Until a
  // whole block is decoded it adds nothing, and the track waits.
  void MixInto(float* out, std::size_t frames);

 private:
  struct Decoder;
  // A power of two of stereo frames: three seconds at the mixer's rate.
  static constexpr std::size_t kFrames = std::size_t{1} << 17;

  explicit MusicStream(std::unique_ptr<Decoder> decoder, bool loop, float gain);
  void Decode();
  void Fill();

  std::unique_ptr<Decoder> decoder_;
  const bool loop_;
  std::vector<float> ring_;              // kFrames interleaved stereo frames
  std::atomic<std::size_t> written_{0};  // frames decoded into the ring so far, by the decoder
  std::atomic<std::size_t> read_{0};     // frames mixed from it so far, by the sound thread
  std::atomic<bool> decoded_{false};     // the decoder has reached the end, not looping
  std::atomic<float> gain_;
  std::atomic<float> fadeFrames_{0};  // set before `fading_` is raised
  std::atomic<bool> fading_{false};
  std::atomic<bool> silent_{false};
  std::atomic<bool> ended_{false};
  float current_;       // the gain as the sound thread last left it
  float fadeStep_ = 0;  // how much of the gain each frame of the fade takes away

  std::mutex mutex_;
  std::condition_variable wake_;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace engine::detail
