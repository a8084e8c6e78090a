// The developer console's confirmations, English in every language.
#pragma once

#include <string_view>

// Holds the replies to developer commands as plain views of string literals, which stay valid for
// the whole run. SetMessageCheat accepts any view, so a caller can also pass text of its own.
struct GameManager;

namespace cheat_line {
inline constexpr std::string_view kEverythingVisible = "Everything is visible";
inline constexpr std::string_view kLevelUp = "Selected Character LEVEL UP";
inline constexpr std::string_view kFullHealth = "Selected Character Full Health";
inline constexpr std::string_view kNoHunger = "Selected Character No Hunger";
inline constexpr std::string_view kSurvivorAdded = "Survivor Added";
inline constexpr std::string_view kItemAdded = "Item added";
inline constexpr std::string_view kRainStopped = "Rain Stoppped";
// Counted from zero while the levels start at one: level 1 is entry 0 and level 3 is entry 2, so a
// caller subtracts one.
inline constexpr std::string_view kRainLevel[3] = {"Rain Level 1 Set", "Rain Level 2 Set",
                                                   "Rain Level 3 Set"};
}  // namespace cheat_line

void SetMessageCheat(GameManager& game, std::string_view line);
