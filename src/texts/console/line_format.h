// How the console's writers fill in a line: the wording of the current language with its values,
// typed names kept literal, and the refusal sound played before a refusal.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "model/character_stats.h"
#include "model/game_manager.h"
#include "model/literal_text.h"
#include "model/text.h"
#include "texts/console/message_console.h"
#include "texts/feedback_sounds.h"

namespace console_line {

// The values a wording may name: `{name}` (a survivor's, kept literal), `{n}`, `{item}`, `{stat}`
// and `{building}`. A wording uses those it needs.
struct Values {
  std::string name{};
  int n = 0;
  std::string_view item{};
  std::string_view stat{};
  std::string_view building{};
};

inline std::string Format(const GameManager& game, const Text& text, const Values& v = {}) {
  return fmt::format(fmt::runtime(text.In(game.language())), fmt::arg("name", v.name), fmt::arg("n", v.n),
                     fmt::arg("item", v.item), fmt::arg("stat", v.stat), fmt::arg("building", v.building));
}

inline void Write(GameManager& game, const Text& text, const Values& v = {}) {
  SetTextConsoleScrollCorrect(game, Format(game, text, v));
}

inline std::string Name(const CharacterStats& character) { return LiteralText(character.characterName); }

inline void PlayRefusal(GameManager& game) { game.cues.Push(cue::Sound{std::string(sound::kRefuse)}); }

// One of the two wordings by the survivor's sex.
inline const Text& BySex(const CharacterStats& character, const Text& female, const Text& male) {
  return character.isFemale ? female : male;
}

}  // namespace console_line
