// The one-line hover texts of the heads-up buttons and bars, and the large help on exploring.
#pragma once

#include <optional>
#include <string_view>

#include "model/text.h"

inline constexpr int kSmallTooltipCount = 15;

// The text of one-line tooltip `number` (0..14); none for another number.
std::optional<std::string_view> SmallTooltipText(Language language, int number);

struct LargeTooltip {
  std::string_view title;
  std::string_view body;
};
// Only number 0, the help on exploring a location, has a text.
std::optional<LargeTooltip> LargeTooltipText(Language language, int number);
