// The two flags that one screen leaves for the next in the preference file: whether the game
// screen starts a new game, and whether the menu opens the new-game setup at once after a retry.
#pragma once

#include <string_view>

inline constexpr std::string_view kPreferencesFile = "preferences.txt";

namespace preference_tag {

inline constexpr std::string_view isNewGame = "isNewGame";      // 1 new game, 0 continued; missing: new
inline constexpr std::string_view isFromRetry = "isFromRetry";  // 1 after the lost game's retry

}  // namespace preference_tag
