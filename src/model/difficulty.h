// The game's difficulty.
#pragma once

#include <cstdint>

enum class Difficulty : std::uint8_t { Easy = 0, Normal = 1, Hard = 2 };

// The enum is scoped, so arithmetic needs this cast; Hard gives 2.
constexpr int ToInt(Difficulty d) { return static_cast<int>(d); }
