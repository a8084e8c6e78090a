/*
 * Steps through UTF-8 by byte offset and builds it up again. Decode does the checking and always
 * moves at least one byte; Previous, Next and Count lean on it, so that they agree on where a code
 * point begins, even in broken text. No state is kept between calls.
 */
#include "engine/ui/utf8.h"

namespace ui::utf8 {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// Needs `at` below text.size(), since the lead byte is read unchecked.
char32_t Decode(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int length = 0;
  char32_t value = 0, least = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    ++at;
    return kInvalid;
  }
  if (at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return kInvalid;
  }
  for (int i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if (!IsContinuation(c)) {
      ++at;
      return kInvalid;
    }
    value = (value << 6) | (c & 0x3F);
  }
  // `least` turns away overlong forms: C0 AF gives 0x2F, below 0x80, so C0 alone is consumed as
  // invalid.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return kInvalid;
  }
  at += static_cast<std::size_t>(length);
  return value;
}

// 0xE9 becomes C3 A9: its top bits, 3, go into 0xC0 and its low six, 0x29, into 0x80.
void Append(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t Previous(std::string_view text, std::size_t at) {
  if (at == 0) return 0;
  // Backs up over at most four bytes, the longest sequence. After C3 A9, `at` is 2: start goes
  // from 1 to 0, Decode from 0 ends at 2, and 0 is returned.
  std::size_t start = at - 1;
  while (start > 0 && at - start < 4 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
  // Only a whole sequence counts as one; a stray continuation byte goes alone.
  std::size_t check = start;
  Decode(text, check);
  return check == at ? start : at - 1;
}

std::size_t Next(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  Decode(text, at);
  return at;
}

std::size_t Count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) Decode(text, at);
  return count;
}

}  // namespace ui::utf8
