#include <gtest/gtest.h>

#include "model/character_stats.h"
#include "texts/language/localization.h"
#include "texts/tooltips/perk_texts.h"

namespace {

TEST(PerkTooltip, OfferedPerksListWhatIsMissingAndOwnedOnesGoByNumberOrKey) {
  CharacterStats c = CharacterStats::NewGameSurvivor(0, "Ana", Profession::Soldier, 3, 3, 3, 3, 3);
  c.currentLevel = 4;
  const auto offered = SetButtonTypeTooltip(Language::English, c, ToInt(Perk::MunitionsExpert));
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->title, "Munitions Expert");
  EXPECT_EQ(offered->requirements, "Requires at least Level 5");
  // The morale and timed perks are never on offer, so they have no choice tooltip.
  for (const int perk : {21, 26, 34, -1})
    EXPECT_FALSE(SetButtonTypeTooltip(Language::English, c, perk)) << perk;

  const LocalizationManager none{"/nonexistent"};
  const auto owned = SetButtonStaticTooltip(Language::English, none, c, ToInt(Perk::Confident));
  ASSERT_TRUE(owned);
  EXPECT_EQ(owned->title, "Confident");
  EXPECT_EQ(owned->requirements, "");
  const auto profession = SetButtonStaticTooltip(Language::English, none, c, c.perks.front());
  ASSERT_TRUE(profession);
  EXPECT_EQ(profession->title, "Localized text not found");
  for (const int perk : {34, 49, 70, -1})
    EXPECT_FALSE(SetButtonStaticTooltip(Language::English, none, c, perk));
}

}  // namespace
