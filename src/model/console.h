// The message console: the coloured lines written to the player, oldest first, as one text cut
// into parts at its line feeds. Its size is held by dropping the two oldest parts whenever a
// written text leaves more than fifty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kConsoleMaxParts = 50;

struct Console {
  // Each part is one line of markup (colour tags, names in literal marks). The console starts
  // with one empty part, the text the window holds before anything is written.
  std::vector<std::string> parts{std::string()};
  bool isOpen = true;                // false while minimised to its single control
  std::uint64_t scrollRequests = 0;  // rises each time the view is to show the newest line

  // Adds the text after a line feed; a text with line feeds adds several parts. When more than
  // fifty parts stand, exactly the two oldest are dropped, whatever the count.
  void Append(std::string_view text);
};
