/*
 * Exercises a text console that splits appended text into parts at line breaks and trims the
 * oldest two once more than fifty are held. The helper fills a console to a chosen size, and the
 * tests then append across that limit.
 */
#include "model/console.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The count must not exceed 50: a fifty-first part trims the console to 49, so the loop would
// never reach a larger size.
Console WithParts(std::size_t count) {
  Console console;
  while (console.parts.size() < count) console.Append("line " + std::to_string(console.parts.size()));
  return console;
}

}  // namespace

TEST(Console, TheFirstLineFollowsTheWindowsEmptyFirstPart) {
  Console console;
  console.Append("<color=#ff0002>Not enough action points</color>");
  ASSERT_EQ(console.parts.size(), 2u);
  EXPECT_EQ(console.parts[0], "");
  EXPECT_EQ(console.parts[1], "<color=#ff0002>Not enough action points</color>");
  EXPECT_EQ(console.scrollRequests, 1u);
}

TEST(Console, AFullConsoleDropsExactlyTheTwoOldestParts) {
  struct Case {
    std::size_t before;
    std::string text;
    std::size_t after;
  };
  const Case cases[] = {
      {49, "one", 50},         // fifty parts stand untrimmed
      {50, "one", 49},         // the fifty-first drops two
      {50, "one\ntwo", 50},    // a two-part text into a full console
      {50, "a\nb\nc\nd", 52},  // more parts than the trim takes away
      {10, "a\n\nb", 13},      // empty parts count
  };
  for (const Case& c : cases) {
    Console console = WithParts(c.before);
    // Copied before the append, because the trim removes parts from the front.
    const std::string third = console.parts[2];
    console.Append(c.text);
    EXPECT_EQ(console.parts.size(), c.after) << c.before << " + " << c.text;
    // Selects the cases where the trim outweighs or equals the added parts. The four-part case is
    // trimmed as well, but ends at 52.
    if (c.after < c.before + 1) {
      EXPECT_EQ(console.parts.front(), third);
    }
  }
}

TEST(Console, LinesStayInTheOrderWrittenAcrossATrim) {
  Console console = WithParts(50);
  console.Append("first");
  console.Append("second");
  EXPECT_EQ(console.parts[console.parts.size() - 2], "first");
  EXPECT_EQ(console.parts.back(), "second");
  EXPECT_EQ(console.parts.size(), 50u);
}
