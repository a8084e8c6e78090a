/*
 * Rolls the weather turn by turn and plays its changes as routines over real time. CheckForRain
 * keeps the counters and the level, while StepUpTo and StepDown change what the view shows and
 * start the fades. StartRainRoutine stops the weather's earlier routine before it starts another,
 * and the new one goes on from the view as it finds it. Fades are filed under their sound instead,
 * so they run alongside.
 */
#include "rules/world/weather.h"

#include "engine/time/routine.h"
#include "model/game_manager.h"

using engine::Routine;

namespace {

constexpr int kTurnsBetweenForecasts = 180;
constexpr int kForcedRainTurns = 40;
constexpr int kTurnsUntilRainAfterForcedStop = 50;
// Whole turns, both ends included.
constexpr int kRainDelayMin = 5, kRainDelayMax = 29;
constexpr int kRainLengthMin = 20, kRainLengthMax = 49;
constexpr const char* kFadeRoutine = "fade";

// An integer from lo to hi, both included.
int Roll(GameManager& game, int lo, int hi) { return game.random.Range(lo, hi + 1); }

// Next(Heavy) lies past the named levels; the loops in StepUpTo compare it and end there.
RainLevel Next(RainLevel level) { return static_cast<RainLevel>(static_cast<int>(level) + 1); }

const char* RoutineName(RainLevel level) {
  switch (level) {
    case RainLevel::Light: return "StartRainLight";
    case RainLevel::Medium: return "StartRainMedium";
    case RainLevel::Heavy: return "StartRainHeavy";
    case RainLevel::Dry: break;
  }
  return "StopRain";
}

// Fades a rain sound in from silence to the ambient volume, or out to silence, frame by frame.
Routine FadeRainSound(GameManager& game, RainSound& sound, bool fadeIn, engine::Seconds duration) {
  if (fadeIn) {
    sound.volume = 0;
    sound.playing = true;
  }
  for (;;) {
    // Read again on each pass, so a volume changed in the settings takes effect during the fade.
    const float target = game.settings.ambientFxVolume;
    if (fadeIn && sound.volume >= target) {
      sound.volume = target;
      co_return;
    }
    // A muted setting would never lower the volume, so the sound stops at once.
    if (!fadeIn && (sound.volume <= 0 || target <= 0)) {
      sound.volume = 0;
      sound.playing = false;
      co_return;
    }
    co_await engine::WaitFrames{1};
    // The step is linear: with a target of 0.5, a duration of 2 s and a frame of 0.1 s the volume
    // moves by 0.025, so a full fade takes about 20 frames.
    const auto step = static_cast<float>(target * game.clock.RealDelta().count() / duration.count());
    sound.volume += fadeIn ? step : -step;
  }
}

void Fade(GameManager& game, RainLevel level, bool fadeIn, engine::Seconds duration) {
  RainSound& sound = game.world.weather.view.Sound(level);
  // The earlier fade of this sound must stop first, or the two could pull its volume in opposite
  // directions.
  game.routines.Stop(&sound, kFadeRoutine);
  game.routines.Start(&sound, kFadeRoutine, FadeRainSound(game, sound, fadeIn, duration));
}

void Show(GameManager& game, RainLevel level) {
  game.world.weather.view.shown[RainView::Slot(level)] = true;
  Fade(game, level, true, kRainStep);
}

void Hide(GameManager& game, RainLevel level, engine::Seconds fadeOut) {
  game.world.weather.view.shown[RainView::Slot(level)] = false;
  Fade(game, level, false, fadeOut);
}

Routine StepUpTo(GameManager& game, RainLevel level) {
  RainView& view = game.world.weather.view;
  view.iconShown = true;
  view.iconLevel = level;
  // Levels above the wanted one go first; the rain is then built up again from Light, even when it
  // was heavier before.
  for (RainLevel above = Next(level); above <= RainLevel::Heavy; above = Next(above)) {
    if (view.IsShown(above)) Hide(game, above, kRainStep);
  }
  Show(game, RainLevel::Light);
  for (RainLevel step = RainLevel::Medium; step <= level; step = Next(step)) {
    co_await engine::WaitRealSeconds{kRainStep};
    // For Heavy this gives Light, a wait, Medium, a wait, Heavy, with the old sound fading out
    // while the new one fades in.
    Hide(game, static_cast<RainLevel>(static_cast<int>(step) - 1), kRainStep);
    Show(game, step);
  }
  if (level == RainLevel::Light) co_await engine::WaitRealSeconds{kRainStep};
}

Routine StepDown(GameManager& game) {
  RainView& view = game.world.weather.view;
  view.iconShown = false;
  for (RainLevel level : {RainLevel::Heavy, RainLevel::Medium, RainLevel::Light}) {
    if (!view.IsShown(level)) continue;
    Hide(game, level, kRainStopFade);
    co_await engine::WaitRealSeconds{kRainStep};
  }
  for (RainSound& sound : view.sounds) {
    if (!sound.playing) continue;
    // A level already hidden may still be fading, and its fade would write the volume again after
    // it is set to 0, so it is stopped first.
    game.routines.Stop(&sound, kFadeRoutine);
    sound.playing = false;
    sound.volume = 0;
  }
  co_await engine::WaitFrames{1};
}

void StartRainRoutine(GameManager& game, RainLevel level, Routine routine) {
  Weather* owner = &game.world.weather;
  game.routines.StopOwner(owner);
  game.routines.Start(owner, RoutineName(level), std::move(routine));
}

}  // namespace

RainLevel GetCurrentRainLevel(const MapGenerator& world) { return world.weather.currentRainLevel; }

void StartRain(GameManager& game, RainLevel level) {
  // Dry is refused here; the rain ends through StopRain.
  if (level < RainLevel::Light || level > RainLevel::Heavy) return;
  StartRainRoutine(game, level, StepUpTo(game, level));
}

void StopRain(GameManager& game) { StartRainRoutine(game, RainLevel::Dry, StepDown(game)); }

void CheckForRain(GameManager& game) {
  Weather& weather = game.world.weather;
  // Forecasts fall on turns 0, 180, 360 and so on, unless rain is still being counted down; half
  // of them promise rain.
  if (game.world.turnCounter % kTurnsBetweenForecasts == 0 && weather.rainTurnsLeft <= 0) {
    if (Roll(game, 0, 1) == 0) {
      weather.willRain = true;
      weather.turnsUntilRain = Roll(game, kRainDelayMin, kRainDelayMax);
    }
    return;
  }
  if (weather.willRain) {
    // Lowered before the test, so a delay of 5 starts the rain on the fifth call after the
    // forecast.
    if (--weather.turnsUntilRain > 0) return;
    weather.currentRainLevel = static_cast<RainLevel>(
        Roll(game, static_cast<int>(RainLevel::Light), static_cast<int>(RainLevel::Heavy)));
    StartRain(game, weather.currentRainLevel);
    weather.willRain = false;
    weather.turnsUntilRain = 0;
    weather.rainTurnsLeft = Roll(game, kRainLengthMin, kRainLengthMax);
    return;
  }
  // A length of 20 is lowered to 1 over 19 calls, and the next call ends the rain.
  if (weather.rainTurnsLeft >= 2) {
    --weather.rainTurnsLeft;
    return;
  }
  // Also reached on dry turns without a forecast; StepDown then skips the levels that are not
  // shown.
  StopRain(game);
  weather.rainTurnsLeft = 0;
  weather.currentRainLevel = RainLevel::Dry;
}

void SetRainingLevel(GameManager& game, int levelRain) {
  Weather& weather = game.world.weather;
  // A promised rain is dropped, so that it cannot replace the forced level some turns later.
  weather.willRain = false;
  weather.currentRainLevel = static_cast<RainLevel>(levelRain);
  weather.turnsUntilRain = 0;
  weather.rainTurnsLeft = kForcedRainTurns;
  if (levelRain == static_cast<int>(RainLevel::Dry)) {
    weather.turnsUntilRain = kTurnsUntilRainAfterForcedStop;
    weather.rainTurnsLeft = 0;
    StopRain(game);
    return;
  }
  StartRain(game, weather.currentRainLevel);
}
