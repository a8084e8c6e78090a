/*
 * Cuts written text at its line feeds into parts, then trims the oldest.
 */
#include "model/console.h"

void Console::Append(std::string_view text) {
  std::size_t start = 0;
  while (true) {
    const auto end = text.find('\n', start);
    // An empty text still adds one empty part.
    parts.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // From 50 parts, a three-line text leaves 51, not 53.
  if (parts.size() > kConsoleMaxParts) parts.erase(parts.begin(), parts.begin() + 2);
  ++scrollRequests;
}
