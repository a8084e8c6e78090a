// What a typed name may hold: no ',', ';' or ':', which the save records use between fields
// (the text field already drops control characters).
#pragma once

namespace kit {

constexpr bool IsNameCharacter(char32_t c) { return c != ',' && c != ';' && c != ':'; }

}  // namespace kit
