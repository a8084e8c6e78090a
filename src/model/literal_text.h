// What a player typed (a survivor's name), carried inside a line of markup so that it is shown
// exactly as typed: the screen draws the text between two marks literally, never as a tag.
#pragma once

#include <string>
#include <string_view>

// Opens and closes a literal span. A typed name never holds control characters.
inline constexpr char kLiteralMark = '\x1f';

// The typed text between marks, with any mark of its own taken out.
inline std::string LiteralText(std::string_view typed) {
  std::string text(1, kLiteralMark);
  for (const char c : typed) {
    if (c != kLiteralMark) text += c;
  }
  text += kLiteralMark;
  return text;
}

// The line as a player reads it in plain text: the marks removed, the markup kept.
inline std::string WithoutLiteralMarks(std::string_view line) {
  std::string text;
  for (const char c : line) {
    if (c != kLiteralMark) text += c;
  }
  return text;
}
