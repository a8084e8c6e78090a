/*
 * Covers the two builders of perk tooltips. SetButtonTypeTooltip serves perks on offer and lists
 * the requirements the member does not meet; SetButtonStaticTooltip serves owned perks and takes
 * its titles either from built-in names or from the text table. Both return an empty optional for
 * numbers without a tooltip, so the tests assert a result before they read it.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/character_stats.h"
#include "texts/language/localization.h"
#include "texts/tooltips/perk_texts.h"

namespace {

TEST(PerkTooltip, OfferedPerksListWhatIsMissingAndOwnedOnesGoByNumberOrKey) {
  CharacterStats c = CharacterStats::NewGameSurvivor(0, "Ana", Profession::Soldier, 3, 3, 3, 3, 3);
  // Level 4 is one short of what Munitions Expert asks, so its requirement line appears.
  c.currentLevel = 4;
  const auto offered = SetButtonTypeTooltip(Language::English, c, ToInt(Perk::MunitionsExpert));
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->title, "Munitions Expert");
  EXPECT_EQ(offered->requirements, "Requires at least Level 5");
  // The morale and timed perks are never on offer, so they have no choice tooltip.
  for (const int perk : {21, 26, 34, -1})
    EXPECT_FALSE(SetButtonTypeTooltip(Language::English, c, perk)) << perk;

  // Nothing is ever loaded into this manager, so any title looked up by key comes out as the
  // not-found text. That tells the two sources apart: Confident is named without the table, the
  // profession's perk through it.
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

// Every requirement line of the perks on offer, for a new member who meets none of them.
TEST(PerkTooltip, EachRequirementLineReadsAsWrittenInEveryLanguage) {
  CharacterStats c = CharacterStats::NewGameSurvivor(0, "Ana", Profession::Soldier, 3, 3, 3, 3, 0);
  // Level 1 is below the lowest level asked for, 5.
  c.currentLevel = 1;
  // Without this a bonus could lift the intelligence towards the 5 or 8 that two of the rows ask
  // for and make their line vanish.
  c.bonusIntelligence = 0;
  struct Case {
    Perk perk;
    // In the order of the Language values, since the loop below casts 0, 1 and 2 to English,
    // Spanish and Portuguese and uses the same number as the index.
    std::array<const char*, 3> lines;
  };
  // Unmet requirements stand one to a line, with no line break after the last. Virologist Expert
  // shows their order: level, then the earlier perk, then intelligence.
  const Case cases[] = {
      {Perk::SharpshooterII,
       {"Requires Sharpshooter I", "Require Tirador de Primera I", "Requer Bom Atirador I"}},
      {Perk::SharpshooterIII,
       {"Requires Sharpshooter II", "Require Tirador de Primera II", "Requer Bom Atirador II"}},
      {Perk::SavageII, {"Requires Savage I", "Require Salvaje I", "Requer Selvagem I"}},
      {Perk::SavageIII, {"Requires Savage II", "Require Salvaje II", "Requer Selvagem II"}},
      {Perk::MunitionsExpert,
       {"Requires at least Level 5", "Requiere al menos Nivel 5", "Requer pelo menos Nível 5"}},
      {Perk::Craftsmanship,
       {"Requires at least Level 8", "Requiere al menos Nivel 8", "Requer pelo menos Nível 8"}},
      {Perk::GunExpert,
       {"Requires at least Level 10", "Requiere al menos Nivel 10", "Requer pelo menos Nível 10"}},
      {Perk::ChemistExpert,
       {"Requires at least Level 12\nRequires 5 Intelligence",
        "Requiere al menos Nivel 12\nRequiere 5 de Inteligencia",
        "Requer pelo menos Nível 12\nRequer 5 de Inteligência"}},
      {Perk::VirologistExpert,
       {"Requires Level 20\nRequires Chemist Expert\nRequires 8 Intelligence",
        "Requiere Nivel 20\nRequire Experto en Química\nRequiere 8 de Inteligencia",
        "Requer Nível 20\nRequer Especialista em Química\nRequer 8 de Inteligência"}},
      {Perk::TrainingII, {"Requires Training I", "Require Entrenamiento I", "Requer Treinamento I"}},
      {Perk::TrainingIII, {"Requires Training II", "Require Entrenamiento II", "Requer Treinamento II"}},
      {Perk::GuardDogII, {"Requires Guard Dog I", "Require Perro Guardian I", "Requer Cão de Guarda I"}},
      {Perk::GuardDogIII, {"Requires Guard Dog II", "Require Perro Guardian II", "Requer Cão de Guarda II"}},
  };
  for (const Case& k : cases) {
    for (int language = 0; language < 3; ++language) {
      const auto tip = SetButtonTypeTooltip(static_cast<Language>(language), c, ToInt(k.perk));
      // Stops the test on an empty result, which the next line would otherwise dereference.
      ASSERT_TRUE(tip) << ToInt(k.perk);
      EXPECT_EQ(tip->requirements, k.lines[static_cast<std::size_t>(language)]) << ToInt(k.perk);
    }
  }
  // Perks without a row ask for nothing, whoever asks.
  for (const Perk perk : {Perk::SharpshooterI, Perk::GoodEyes, Perk::TrainingI, Perk::GuardDogI})
    EXPECT_EQ(SetButtonTypeTooltip(Language::English, c, ToInt(perk))->requirements, "") << ToInt(perk);
}
