// The pieces every save record is made of: fields split at a separator, integers, booleans
// written "True" and "False", and reals that read back to the same 32-bit value in any locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace record {

// Splits at every separator; empty pieces are kept, so "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

// A decimal integer with an optional sign, the whole text and nothing else; none otherwise.
std::optional<int> ParseInt(std::string_view text);
// Sets `field` when the text is an integer; leaves it otherwise.
void ReadInt(std::string_view text, int& field);

inline std::string_view Bool(bool value) { return value ? "True" : "False"; }
inline bool ParseBool(std::string_view text) { return text == "True"; }

// Always with ".", and the fewest digits that read back to the same value.
std::string Real(float value);
// Accepts "." or "," as the decimal separator; none for anything else, infinities and NaN.
std::optional<float> ParseReal(std::string_view text);

// Joins the pieces with the separator, none after the last.
std::string Join(const std::vector<std::string>& pieces, char separator);

}  // namespace record
