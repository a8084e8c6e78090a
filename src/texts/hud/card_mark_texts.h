// The words of the status marks that flash on a member's card after its attack.
#pragma once

#include <string_view>

#include "model/text.h"

namespace card_mark_text {

inline constexpr Text kNoAttack{"No Attack", "Sin Ataque", "Sem Ataque"};
inline constexpr Text kDoubleDamage{"2x DMG", "2x DAÑO", "2x DANO"};
inline constexpr Text kBlinded{"Blinded", "Cegado", "Cegado"};

}  // namespace card_mark_text

// A language outside the three gives an empty text.
constexpr std::string_view MarkIn(const Text& text, Language language) {
  switch (language) {
    case Language::English:
    case Language::Spanish:
    case Language::Portuguese: return text.In(language);
  }
  return {};
}
constexpr std::string_view GetNoAttack(Language language) {
  return MarkIn(card_mark_text::kNoAttack, language);
}
constexpr std::string_view GetDoubleDamage(Language language) {
  return MarkIn(card_mark_text::kDoubleDamage, language);
}
constexpr std::string_view GetBlinded(Language language) {
  return MarkIn(card_mark_text::kBlinded, language);
}
