// A sentence the player reads, in each of the game's three languages.
#pragma once

#include <cstdint>
#include <string_view>

enum class Language : std::uint8_t { English = 0, Spanish = 1, Portuguese = 2 };

// The wording is a fmt pattern; fill it in with fmt::format(fmt::runtime(text.In(language)), ...).
struct Text {
  std::string_view en;
  std::string_view es;
  std::string_view pt;

  constexpr std::string_view In(Language language) const {
    switch (language) {
      case Language::Spanish: return es;
      case Language::Portuguese: return pt;
      case Language::English: break;
    }
    return en;
  }
};
