/*
 * Checks what ButtonTooltip gives for a language number and a button type: a title and
 * description, or nothing. Each test loads the English resource and passes it by pointer, apart
 * from the language number, because some types read the resource and others follow the number. A
 * last, optional argument carries the red tint that sets a loot icon's wording.
 */
#include "texts/tooltips/button_tooltips.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "texts/language/localization.h"

namespace {

LocalizationManager English() {
  // Must be set before this runs, since a path cannot be built from a null pointer; the test
  // program's main sets it when the shell has not.
  const char* assets = std::getenv("STRAGGLERS_ASSETS");
  LocalizationManager texts(std::filesystem::path(assets) / "text");
  texts.LoadLocalizedText("localizedText_en");
  return texts;
}

}  // namespace

TEST(ButtonTooltips, EachTypeHasItsTitleAndDescriptionInItsLanguage) {
  const LocalizationManager texts = English();
  struct Case {
    int language, type;
    const char* title;
    const char* description;
  };
  const Case cases[] = {
      {0, 16, "Collect Wood", "Collects wood every turn, consume 1 Action Point."},
      {0, 28, "Guard Mode", "Group will auto attack any hostile in range."},
      {1, 29, "Saquear Campamento", "Consume 1 Punto de Acción."},
      {2, 36, "Abastecer Carro", "Consome 1 ponto de Ação."},
      {2, 30, "Plante a mina da proximidade.", "A mina de proximidade permanecerá oculta até ser acionada."},
      // Planting costs nothing, so the Spanish text tells what the English one does.
      {1, 30, "Planta la mina de proximidad.",
       "La mina de proximidad permanecerá oculta hasta que se active."},
      {1, 21, "Audio", "Sonidos, música y efectos de ambiente."},
  };
  for (const Case& c : cases) {
    const auto tip = ButtonTooltip(&texts, c.language, c.type);
    ASSERT_TRUE(tip) << c.type;
    EXPECT_EQ(tip->title, c.title) << c.type;
    EXPECT_EQ(tip->description, c.description) << c.type;
  }
  // The first five come from the resource in whatever language it was loaded.
  const auto inventory = ButtonTooltip(&texts, 7, 0);
  // Language 7 has no texts of its own, yet type 0 still answers, because its text comes from the
  // resource.
  ASSERT_TRUE(inventory);
  EXPECT_EQ(inventory->title, texts.GetLocalizedValue("button0"));
  EXPECT_NE(inventory->description, "Localized text not found");
}

TEST(ButtonTooltips, TypesWithoutTextsAndUnknownLanguagesGiveNothing) {
  const LocalizationManager texts = English();
  // Takes a type below the range, a gap inside it and one past the end, in a language that does
  // have texts.
  for (const int type : {-1, 5, 6, 7, 38}) EXPECT_FALSE(ButtonTooltip(&texts, 0, type)) << type;
  EXPECT_FALSE(ButtonTooltip(&texts, 3, 16));
  // Type 2 is among those read from the resource, so without one there is nothing to give.
  EXPECT_FALSE(ButtonTooltip(nullptr, 0, 2));
}

TEST(ButtonTooltips, ALootIconTellsItsLikelihoodFromItsTint) {
  const LocalizationManager texts = English();
  struct Case {
    int type;
    float red;
    const char* description;
  };
  // The wording does not simply fall with the tint: 0.65 reads as unlikely for type 13, but 0.5 as
  // average for type 11. Types 10 and 15 share the tint 0.25 and differ only in the closing full
  // stop.
  const Case cases[] = {
      {10, 1.0f, "Average likelihood to find."}, {13, 0.65f, "Unlikely to find."},
      {10, 0.25f, "Very unlikely to find."},     {15, 0.25f, "Very unlikely to find"},
      {11, 0.5f, "Average likelihood to find."},
  };
  for (const Case& c : cases) EXPECT_EQ(ButtonTooltip(&texts, 0, c.type, c.red)->description, c.description);
  EXPECT_EQ(ButtonTooltip(&texts, 2, 14, 0.25f)->description, "Muito improvável de encontrar.");
  EXPECT_EQ(ButtonTooltip(&texts, 1, 14)->title, "Recursos ó Basura");
}
