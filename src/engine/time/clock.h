// The game's two clocks: game time, which can be scaled and paused, and real time. The app
// advances both once a frame with the frame's real duration, so a test drives them by hand.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Every duration of the engine is in seconds as a double; 0.3s and 300ms convert to it.
using Seconds = std::chrono::duration<double>;

class Clock {
 public:
  // One frame has passed that took `real` seconds of real time.
  void Advance(Seconds real);

  Seconds GameNow() const { return gameNow_; }
  Seconds RealNow() const { return realNow_; }
  // What the last frame added to each clock.
  Seconds GameDelta() const { return gameDelta_; }
  Seconds RealDelta() const { return realDelta_; }
  // Frames advanced so far.
  std::uint64_t Frame() const { return frame_; }

  void SetScale(double scale) { scale_ = scale < 0 ? 0 : scale; }
  double Scale() const { return scale_; }
  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }

 private:
  Seconds gameNow_{0};
  Seconds realNow_{0};
  Seconds gameDelta_{0};
  Seconds realDelta_{0};
  std::uint64_t frame_ = 0;
  double scale_ = 1;
  bool paused_ = false;
};

}  // namespace engine
