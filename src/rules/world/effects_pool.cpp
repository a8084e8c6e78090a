/*
 * Plays effects on map cells from a pool kept in game.world.mapEffects. PlayEffect takes a
 * finished instance of the same kind or adds a new one, stamps its start time and pushes a cue.
 * Nothing here switches an effect off when it ends: whether it is free is worked out from the
 * clock when the next one is wanted. Blood bursts reach the same path through a short delayed
 * routine.
 */
#include "rules/world/effects_pool.h"

#include <array>

#include "model/game_manager.h"

using engine::HexPoint;

namespace {

constexpr engine::Seconds kExplosionBurstDelay{0.1};

// A new instance gets creationHeight and a reused one reuseHeight. The two differ only for the
// blood puddle, 14 at first and 10 afterwards.
struct EffectKind {
  float creationHeight;
  float reuseHeight;
  float tilt;         // degrees about the horizontal axis, given once at creation
  double playLength;  // seconds until the effect is free again
};

// clang-format off
constexpr std::array<EffectKind, kMapEffectCount> kEffectKinds{{
    {15, 15,    0, 1.5},  // puke explosion
    {35, 35,  -90, 3.0},  // flames
    {10, 10,   50, 2.0},  // raze dust
    {14, 10,  -35, 6.0},  // blood puddle
    {44, 44, -135, 1.0},  // zombie blood burst
    {44, 44, -135, 1.0},  // screamer blood burst
    {44, 44, -135, 1.0},  // brute blood burst
    {44, 44, -135, 1.0},  // human blood burst
    {15, 15,    0, 1.2},  // grenade explosion
    {15, 15,    0, 2.0},  // molotov fire
    {15, 15,    0, 1.5},  // puker death burst
}};
// clang-format on

bool IsKind(int effectNumber) { return effectNumber >= 0 && effectNumber < kMapEffectCount; }

// The enum value is the row number, so the rows of the table must keep the order of MapEffect. The
// index is not checked here; numbers from outside go through IsKind first.
const EffectKind& KindOf(MapEffect kind) { return kEffectKinds[static_cast<std::size_t>(kind)]; }

// An effect frees itself once it has played its length.
bool IsFinished(const GameManager& game, const MapEffectInstance& effect) {
  // Flames last 3 seconds, so a set started at 20.0 is free again from 23.0 on, even though its
  // active flag is still set.
  return !effect.active || game.clock.GameNow().count() - effect.startedAt >= EffectPlayLength(effect.kind);
}

engine::Routine SetExplodingZombies(GameManager& game, HexPoint cell, MapEffect burst) {
  co_await engine::WaitSeconds{kExplosionBurstDelay};
  PlayEffect(game, cell, burst);
}

}  // namespace

double EffectPlayLength(MapEffect kind) { return KindOf(kind).playLength; }
float EffectCreationHeight(MapEffect kind) { return KindOf(kind).creationHeight; }
float EffectReuseHeight(MapEffect kind) { return KindOf(kind).reuseHeight; }

bool HasAnEffectInactive(GameManager& game, int effectNumber) {
  if (!IsKind(effectNumber)) return false;
  for (const MapEffectInstance& effect : game.world.mapEffects) {
    if (static_cast<int>(effect.kind) == effectNumber && IsFinished(game, effect)) return true;
  }
  return false;
}

MapEffectInstance* ReturnEffectInactive(GameManager& game, HexPoint thisPoint, int effectNumber) {
  if (!IsKind(effectNumber)) return nullptr;
  for (MapEffectInstance& effect : game.world.mapEffects) {
    if (static_cast<int>(effect.kind) != effectNumber || !IsFinished(game, effect)) continue;
    // Stays off until PlayEffect switches it on with a new start time. The tilt is left alone,
    // since an instance is only reused for its own kind.
    effect.active = false;
    effect.cell = thisPoint;
    effect.height = EffectReuseHeight(effect.kind);
    return &effect;
  }
  return nullptr;
}

MapEffectInstance* InstantiateNewEffect(GameManager& game, HexPoint thisPoint, int effectNumber) {
  if (!IsKind(effectNumber)) return nullptr;
  const auto kind = static_cast<MapEffect>(effectNumber);
  MapEffectInstance& effect = game.world.mapEffects.emplace_back();
  effect.kind = kind;
  effect.cell = thisPoint;
  effect.height = EffectCreationHeight(kind);
  effect.tilt = KindOf(kind).tilt;
  return &effect;
}

void PlayEffect(GameManager& game, HexPoint thisPoint, int effectNumber) {
  if (!IsKind(effectNumber)) return;
  // Neither branch gives null here: the number has been checked, and an instance found finished is
  // still finished when it is fetched.
  MapEffectInstance* effect = HasAnEffectInactive(game, effectNumber)
                                  ? ReturnEffectInactive(game, thisPoint, effectNumber)
                                  : InstantiateNewEffect(game, thisPoint, effectNumber);
  effect->active = true;
  effect->startedAt = game.clock.GameNow().count();
  game.cues.Push(cue::Effect{.kind = effect->kind, .cell = thisPoint});
}

void PlayEffect(GameManager& game, HexPoint thisPoint, MapEffect kind) {
  PlayEffect(game, thisPoint, static_cast<int>(kind));
}

void ExplosionCharacter(GameManager& game, HexPoint cell, int typeOfZombie) {
  // The type is an offset from the zombie burst, in the order zombie, screamer, brute, human. So 2
  // gives the brute's burst, and this relies on the four staying next to each other in MapEffect.
  if (typeOfZombie < 0 || typeOfZombie > 3) return;
  const auto burst = static_cast<MapEffect>(static_cast<int>(MapEffect::ZombieBloodBurst) + typeOfZombie);
  game.routines.Start(&game.world, SetExplodingZombies(game, cell, burst));
}

// Gives the offset that ExplosionCharacter expects. It never returns 3, so the human burst has to
// be asked for directly.
int ExplodingKindOf(GroupType type) {
  switch (type) {
    case GroupType::Screamer: return 1;
    case GroupType::Brute: return 2;
    default: return 0;
  }
}
