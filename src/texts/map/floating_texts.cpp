#include "texts/map/floating_texts.h"

#include <fmt/format.h>

namespace {

// Spanish and Portuguese read "damage" and "missed" in their own words, in capitals like the English.
constexpr Text kDamage{"DMG {}", "DAÑO {}", "DANO {}"};
constexpr Text kMiss{"MISS", "FALLÓ", "ERROU"};
constexpr Text kKills{"{} Kills", "{} Muertos", "{} Mortos"};
constexpr Text kMinePlanted{"Mine planted", "Mina plantada", "Mina plantada"};

}  // namespace

std::string FloatingDamageText(Language language, int damage) {
  if (damage <= 0) return std::string(kMiss.In(language));
  return fmt::format(fmt::runtime(kDamage.In(language)), damage);
}

std::string FloatingKillText(Language language, int killed) {
  return fmt::format(fmt::runtime(kKills.In(language)), killed);
}

std::string FloatingMinePlantedText(Language language) { return std::string(kMinePlanted.In(language)); }
