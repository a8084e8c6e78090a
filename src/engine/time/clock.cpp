/*
 * Adds each frame to both clocks; a negative duration counts as zero.
 */
#include "engine/time/clock.h"

namespace engine {

void Clock::Advance(Seconds real) {
  if (real < Seconds{0}) real = Seconds{0};
  realDelta_ = real;
  realNow_ += real;
  gameDelta_ = paused_ ? Seconds{0} : real * scale_;
  gameNow_ += gameDelta_;
  ++frame_;
}

}  // namespace engine
