/*
 * Gives a portrait its fixed first name and cleans typed names in two stages. SanitizeSurvivorName
 * runs SanitizeName first and cuts afterwards, so characters that are dropped do not use up the
 * length limit.
 */
#include "model/names.h"

// clang-format off
constexpr std::array<std::string_view, kPeoplePortraitCount> kPortraitFirstNames{
    "Stewart", "John", "Steven", "Kurt", "Russel", "Marco", "Jason", "Ernesto", "Keylon", "George",
    "Lee", "Mo", "Anthony", "Andrew", "Boris", "Xavier",
    "Nancy", "Sue", "Bertha", "Kathleen", "Cora", "Krystal", "Edna", "Kara", "Beverly", "Katherine",
    "Victoria", "Brooke", "Angela", "Kristy",
    "Roy", "Bob", "Jeb", "Billy", "Lonnie",
    "Lilah", "Tiffany", "Candy", "Angel", "Gretchen",
};
// clang-format on

std::string_view PortraitFirstName(int portraitId) {
  if (portraitId < 0 || portraitId >= kPeoplePortraitCount) return {};
  return kPortraitFirstNames[static_cast<std::size_t>(portraitId)];
}

std::string SanitizeName(std::string_view typed) {
  std::string clean;
  clean.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    const auto u = static_cast<unsigned char>(c);
    // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so this test drops whole
    // ASCII characters and cannot break a longer one.
    if (c == ',' || c == ';' || c == ':' || u < 0x20 || u == 0x7f) continue;
    // The C1 controls U+0080..U+009F, written as 0xC2 0x80..0x9F.
    if (u == 0xc2 && i + 1 < typed.size()) {
      const auto next = static_cast<unsigned char>(typed[i + 1]);
      if (next >= 0x80 && next <= 0x9f) {
        // Steps over the second byte too; left behind, it would be a stray continuation byte.
        // Printable characters with the same lead byte stay, such as 0xC2 0xBF, the inverted
        // question mark.
        ++i;
        continue;
      }
    }
    clean.push_back(c);
  }
  return clean;
}

std::string SanitizeSurvivorName(std::string_view typed) {
  std::string name = SanitizeName(typed);
  std::size_t characters = 0;
  for (std::size_t at = 0; at < name.size(); ++at) {
    // A character starts at every byte that does not continue a UTF-8 sequence.
    if ((static_cast<unsigned char>(name[at]) & 0xc0) != 0x80 && ++characters > kSurvivorNameLength) {
      // The cut falls on the first byte of the 17th character, so no sequence is split: sixteen
      // two-byte letters keep all 32 bytes.
      name.resize(at);
      break;
    }
  }
  return name;
}
