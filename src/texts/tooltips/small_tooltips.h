// The one-line hover texts of the heads-up buttons and bars, and the large help on exploring.
#pragma once

#include <optional>
#include <string_view>

#include "model/text.h"

inline constexpr int kSmallTooltipCount = 15;

// The one-line tooltip numbers, as the elements carry them.
namespace small_tip {
inline constexpr int kNextGroup = 0;
inline constexpr int kObjectives = 1;
inline constexpr int kGroupsAndPlaces = 2;
inline constexpr int kSurvivalBook = 3;
inline constexpr int kHomeCamp = 4;
inline constexpr int kPreviousSurvivor = 5;
inline constexpr int kNextSurvivor = 6;
inline constexpr int kSwapWeapon = 7;
inline constexpr int kShowGrids = 8;
inline constexpr int kCameraFollows = 9;
inline constexpr int kSessionInformation = 10;
inline constexpr int kSwapAllWeapons = 11;
inline constexpr int kHealth = 12;
inline constexpr int kHunger = 13;
inline constexpr int kScrapMode = 14;
}  // namespace small_tip

// The text of one-line tooltip `number` (0..14); none for another number.
std::optional<std::string_view> SmallTooltipText(Language language, int number);

struct LargeTooltip {
  std::string_view title;
  std::string_view body;
};
// Only number 0, the help on exploring a location, has a text.
std::optional<LargeTooltip> LargeTooltipText(Language language, int number);
