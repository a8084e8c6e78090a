// Who a group token belongs to and what the non-player behaviour does with it.
#pragma once

#include <cstdint>

enum class Faction : std::uint8_t { Survivor = 0, NpcSurvivor = 1, Zombie = 2 };

enum class GroupBehavior : std::uint8_t {
  Migration = 0,
  Explorer = 1,
  Attacker = 2,
  Patrol = 3,
  Brute = 4,
  Scavenge = 5,
  Defender = 6,
  Raider = 7,
  Guard = 8,
};

// The type code of a token: hordes, special zombies and gangs (by their behaviour once restored).
enum class GroupType : std::int32_t {
  Horde = 0,
  ExplorerHorde = 1,
  PatrolHorde = 2,
  AttackerHorde = 3,
  Screamer = 4,
  Brute = 5,
  GangDefender = 6,
  GangRaider = 7,
  GangGuard = 8,
  GangScavenger = 9,
  Puker = 10,
};

// A gang's mood towards the player.
enum class GangMood : std::int32_t { Calm = 0, Aggressive = 1, Appeased = 2, GoingHome = 3, Retreating = 4 };

// What a gang is doing with its last outing.
enum class GangState : std::int32_t { Normal = 0, BackFromRaid = 3, CarryingHaul = 4 };
