// The developer's cheat panel speaks English only: its buttons and the switches' states.
#pragma once

#include <array>
#include <string_view>

namespace cheat_text {

// The views point at string literals, which live as long as the program, so they can be kept or
// copied freely.
inline constexpr std::string_view kTitle = "Cheats";
inline constexpr std::string_view kBack = "Back";
// The size is fixed at 4: a fifth entry doesn't compile, while a dropped one leaves an empty label
// at the end.
inline constexpr std::array<std::string_view, 4> kMenu{"Survivor", "Encampment", "Zombies", "Events"};
inline constexpr std::string_view kLevelUp = "Level Up";
inline constexpr std::string_view kHealth = "Full Health";
inline constexpr std::string_view kHunger = "No Hunger";
inline constexpr std::string_view kAddSurvivor = "Add Survivor";
inline constexpr std::string_view kItems = "Items";
inline constexpr std::array<std::string_view, 4> kItemKinds{"Weapons", "Clothing & Accessories", "Resources",
                                                            "Food & Medical"};
inline constexpr std::string_view kFullStock = "Full Stock";
inline constexpr std::string_view kSpawnNearby = "Spawn Hordes Nearby";
inline constexpr std::string_view kSpawnBrute = "Spawn Brute";
// The index equals the rain level: 0 is "Stop Rain" and 2 is "Rain Level 2". Reordering the
// entries breaks that match.
inline constexpr std::array<std::string_view, 4> kRain{"Stop Rain", "Rain Level 1", "Rain Level 2",
                                                       "Rain Level 3"};
inline constexpr std::string_view kRemoveFog = "Remove Fog";
// Each switch has two complete labels, one for each state, so showing the state means choosing a
// constant and not appending a word.
inline constexpr std::string_view kInstantBuildOn = "Instant Build ON";
inline constexpr std::string_view kInstantBuildOff = "Instant Build OFF";
inline constexpr std::string_view kAlwaysEventsOn = "Always Events ON";
inline constexpr std::string_view kAlwaysEventsOff = "Always Events OFF";
inline constexpr std::string_view kInfectAlwaysOn = "Infect Always ON";
inline constexpr std::string_view kInfectAlwaysOff = "Infect Always OFF";
inline constexpr std::string_view kCodePlaceholder = "code";

}  // namespace cheat_text
