// Walking UTF-8 text by code point, for editing typed text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui::utf8 {

inline constexpr char32_t kInvalid = 0xFFFD;

// Reads the code point at byte `at` and moves `at` past it; a broken sequence reads as one
// kInvalid byte.
char32_t Decode(std::string_view text, std::size_t& at);
void Append(std::string& text, char32_t codePoint);
std::size_t Previous(std::string_view text, std::size_t at);  // the start of the code point before
std::size_t Next(std::string_view text, std::size_t at);
std::size_t Count(std::string_view text);

}  // namespace ui::utf8
