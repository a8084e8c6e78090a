// The short effects shown on a map cell.
#pragma once

#include <cstdint>

enum class MapEffect : std::uint8_t {
  BoomerExplosion = 0,
  Flame = 1,
  Raze = 2,
  BloodPuddle = 3,
  ZombieBloodBurst = 4,
  ScreamerBloodBurst = 5,
  BruteBloodBurst = 6,
  HumanBloodBurst = 7,
  GrenadeExplosion = 8,
  MolotovExplosion = 9,
  BoomerDeathExplosion = 10,
};

inline constexpr int kMapEffectCount = 11;
