/*
 * Pins the wording of the floating damage and kill texts in three languages. Any damage of zero or
 * less reads as a miss: in English 12 gives "DMG 12", while 0 and -4 both give "MISS".
 */
#include "texts/map/floating_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FloatingTexts, DamageMissAndKillsReadInEachLanguage) {
  struct Case {
    Language language;
    const char* damage;
    const char* miss;
    const char* kills;
  };
  const Case cases[] = {
      {Language::English, "DMG 12", "MISS", "3 Kills"},
      {Language::Spanish, "DAÑO 12", "FALLÓ", "3 Muertos"},
      {Language::Portuguese, "DANO 12", "ERROU", "3 Mortos"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    EXPECT_EQ(FloatingDamageText(c.language, 12), c.damage);
    EXPECT_EQ(FloatingDamageText(c.language, 0), c.miss);
    EXPECT_EQ(FloatingDamageText(c.language, -4), c.miss);
    EXPECT_EQ(FloatingKillText(c.language, 3), c.kills);
  }
}

}  // namespace
