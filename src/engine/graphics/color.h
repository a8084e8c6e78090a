// Colours as the artist writes them, #RRGGBB or #RRGGBBAA.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads "#RRGGBB" or "#RRGGBBAA" (the # is optional); anything else gives nothing.
  static std::optional<Color> Parse(std::string_view hex);
  // For constants in code, whose text is known to be right: a bad one gives magenta.
  static Color Hex(std::string_view hex) { return Parse(hex).value_or(Color{1, 0, 1, 1}); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
