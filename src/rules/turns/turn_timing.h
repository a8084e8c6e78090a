// How long the turn's waits last. The screen plays its animations for these same durations, so
// that a rule that waits for an animation and the animation itself end together.
#pragma once

#include "engine/time/clock.h"

namespace turn_timing {

using engine::Seconds;

// The turn waits this long (game time) for the walks it has started before it goes on.
inline constexpr Seconds kPendingWalksWait{0.75};
// The automatic next turn fires this long (real time) after no group has action points left.
inline constexpr Seconds kAutoNextTurnDelay{0.5};

// A horde's hop onto the next cell.
inline constexpr Seconds kZombieHop{0.18};
// A horde's strike: the claw fades and grows over this time while the token tilts there and back
// in half of it; the claw is hidden a moment after.
inline constexpr Seconds kZombieStrike{0.4};
inline constexpr Seconds kZombieStrikeTilt{0.2};
inline constexpr Seconds kZombieStrikeLinger{0.1};
// The struck group turns red and tilts over this time, and back.
inline constexpr Seconds kHitShake{0.15};
// A cell that carries a noise fades its red in over this time, and out again.
inline constexpr Seconds kNoiseFlashHalf{0.5};

}  // namespace turn_timing
