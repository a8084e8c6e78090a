// What each kind of token is made of: horde sizes by difficulty, the special zombies, the odds
// that destroying a group rewards an item, and the size of a gang.
#pragma once

#include <array>
#include <cstddef>

#include "model/difficulty.h"
#include "model/faction.h"

struct SizeRange {
  int min;
  int max;  // included
};

// clang-format off
// Rows: horde, explorer, patrol, attacker. Columns: easy, normal, hard.
inline constexpr std::array<std::array<SizeRange, 3>, 4> kHordeSizes{{
    {{{30, 99}, {60, 119}, {90, 149}}},
    {{{10, 29}, {20, 39}, {30, 59}}},
    {{{15, 34}, {25, 49}, {35, 64}}},
    {{{20, 44}, {40, 59}, {50, 99}}},
}};
// clang-format on

// The horde sizes of a common horde type (0..3).
constexpr SizeRange HordeSize(GroupType type, Difficulty difficulty) {
  return kHordeSizes[static_cast<std::size_t>(type)][static_cast<std::size_t>(difficulty)];
}

// The zombie type of the single member of a special zombie, by difficulty; 0 is a common zombie.
constexpr int SpecialZombieType(GroupType type, Difficulty difficulty) {
  const int d = ToInt(difficulty);
  switch (type) {
    case GroupType::Brute: return 1 + d;
    case GroupType::Screamer: return 4 + d;
    case GroupType::Puker: return 7 + d;
    default: return 0;
  }
}

// The behaviour that a token of this type code takes, on creation and on a load; a code that
// names none (a puker's 10 among them) migrates.
constexpr GroupBehavior BehaviourOfTypeCode(int code) {
  switch (code) {
    case 1: return GroupBehavior::Explorer;
    case 2: return GroupBehavior::Patrol;
    case 3:
    case 5: return GroupBehavior::Attacker;
    case 6: return GroupBehavior::Defender;
    case 7: return GroupBehavior::Raider;
    case 8: return GroupBehavior::Guard;
    case 9: return GroupBehavior::Scavenge;
    default: return GroupBehavior::Migration;
  }
}

// The screamer, the brute and the puker: one zombie each, saved with its own health.
constexpr bool IsSpecialZombieCode(int code) {
  return code == static_cast<int>(GroupType::Screamer) || code == static_cast<int>(GroupType::Brute) ||
         code == static_cast<int>(GroupType::Puker);
}

// Destroying the group rewards an item one time in this many; 1 always, 0 never.
constexpr int RewardOneIn(GroupType type) {
  switch (type) {
    case GroupType::Horde: return 1;
    case GroupType::ExplorerHorde: return 8;
    case GroupType::PatrolHorde: return 6;
    case GroupType::AttackerHorde: return 5;  // NOLINT(bugprone-branch-clone): one row per kind
    case GroupType::Brute: return 5;
    case GroupType::Screamer:
    case GroupType::Puker: return 0;
    default: return 1;  // gangs
  }
}

inline constexpr int kGangSizeMin = 6;
// A gang has kGangSizeMin up to this many members less one: 6 on easy, 6-8 normal, 6-10 hard.
constexpr int GangSizeLimit(Difficulty difficulty) { return 2 * ToInt(difficulty) + 7; }
