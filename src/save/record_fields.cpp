/*
 * Converts between save text and values with std::from_chars and std::to_chars, which ignore the
 * locale, so a file reads the same on every system. The parsers return none rather than a default,
 * which leaves the choice of a fallback to the caller.
 */
#include "save/record_fields.h"

#include <charconv>
#include <cmath>

namespace record {

// The pieces are views into `text`, so its characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::optional<int> ParseInt(std::string_view text) {
  // std::from_chars takes a minus sign but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing `end` refuses trailing characters, as in "12a"; a number too large for an int sets
  // `error`.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void ReadInt(std::string_view text, int& field) {
  if (const auto value = ParseInt(text)) field = *value;
}

std::string Real(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc{}) return "0";
  return std::string(buffer, end);
}

std::optional<float> ParseReal(std::string_view text) {
  std::string dotted(text);
  // A comma is replaced only when there is no point: "1,5" reads as 1.5, while "1.234,5" keeps its
  // comma and fails the whole-text check below.
  if (dotted.find('.') == std::string::npos) {
    if (const auto comma = dotted.find(','); comma != std::string::npos) dotted[comma] = '.';
  }
  const char* begin = dotted.data();
  if (!dotted.empty() && dotted.front() == '+') ++begin;
  float value = 0;
  const auto [end, error] = std::from_chars(begin, dotted.data() + dotted.size(), value);
  if (error != std::errc{} || end != dotted.data() + dotted.size() || begin == end) return std::nullopt;
  // std::from_chars also accepts "inf" and "nan", which must not reach the game.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Join(const std::vector<std::string>& pieces, char separator) {
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  return joined;
}

}  // namespace record
