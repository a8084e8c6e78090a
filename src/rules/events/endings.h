// The two endings, playing on after one, and the lost game: all drawn on the full-screen cover,
// whose state the rules keep and the screen shows.
#pragma once

#include "engine/time/clock.h"
#include "engine/time/routine.h"

struct GameManager;

namespace ending_timing {
inline constexpr engine::Seconds kTextDelay{2};
inline constexpr engine::Seconds kTextFadeIn{1};
inline constexpr engine::Seconds kButtonsDelay{1};
inline constexpr engine::Seconds kTextFadeOut{0.8};
inline constexpr engine::Seconds kBeforeCoverFade{1};
inline constexpr engine::Seconds kCoverFadeOut{2};
inline constexpr engine::Seconds kLoseDelay{1};
inline constexpr engine::Seconds kLoseFadeIn{1};
}  // namespace ending_timing

// The plane's ending (1) and the chopper's (2).
void SetFinal1Ending(GameManager& game);
void SetFinal2Ending(GameManager& game);
// The ending's "play on": the cover fades and the crash of the aircraft is told.
void PressContinuePlayingAfterEnding(GameManager& game);
engine::Routine ContinuePlayingAfterEnding(GameManager& game);

// No controllable group is left.
void SetEndingLoseBySurvivorsAllDeath(GameManager& game);
// In challenge mode the V.I.P. died; a second call plays the same screen again.
void SetEndingLoseByVIPDeath(GameManager& game);
engine::Routine SetLoseBySurvivorsDeath(GameManager& game);
