/*
 * Checks the console's message writers by what they leave in the game: the newest entries of
 * console.parts, and the sounds and speech queued in cues. The fixture holds a game and two
 * survivors, a woman and a man, because some lines change with the pronoun. InEachLanguage runs
 * one writer under each language setting, and Sounds empties the cue queue, so a later call to it
 * sees only what was queued since.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/literal_text.h"
#include "texts/console/camp_lines.h"
#include "texts/console/combat_lines.h"
#include "texts/console/finds_lines.h"
#include "texts/console/health_lines.h"
#include "texts/console/message_console.h"

namespace {

// GoogleTest builds a new fixture for each test, so language, lines and cues do not carry over
// from one test to the next.
struct ConsoleLines : testing::Test {
  GameManager game;
  CharacterStats ana = Survivor("Ana", true);
  CharacterStats bruno = Survivor("Bruno", false);

  static CharacterStats Survivor(std::string name, bool female) {
    CharacterStats c;
    c.characterName = std::move(name);
    c.isFemale = female;
    c.currentHealth = 10;
    return c;
  }

  // The newest line as a player reads it, in each language.
  std::vector<std::string> InEachLanguage(const std::function<void()>& write) {
    std::vector<std::string> lines;
    // The order is English, Spanish, Portuguese, and the expected lists must follow it. The game
    // is left in Portuguese afterwards.
    for (int language = 0; language < 3; ++language) {
      game.settings.language = language;
      write();
      // The marks around a survivor's name are taken off, so the expected strings can hold the
      // bare name; the marks have a test of their own below.
      lines.push_back(WithoutLiteralMarks(game.console.parts.back()));
    }
    return lines;
  }

  // Pops cues of every kind but returns only the names of sounds. A test that cares about a spoken
  // line must take it from the queue before calling this.
  std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    while (!game.cues.Empty()) {
      // The name is copied out before Pop removes the cue that holds it.
      if (auto* sound = std::get_if<cue::Sound>(&game.cues.queue.front())) names.push_back(sound->name);
      game.cues.Pop();
    }
    return names;
  }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(ConsoleLines, EachLineInThreeLanguagesWithItsColours) {
  struct Case {
    // A label for the case, printed when it fails; it need not name a survivor.
    const char* member;
    std::function<void()> write;
    Lines expected;
  };
  // Each lambda runs three times and may look at the language in force: the tally case passes 0 in
  // English and -3 in the other two, which shows that neither number is hidden or clamped. Strings
  // are compared whole, so the blank before the closing tag in the Spanish accessory line counts.
  // Where a number picks the words, the cases show the choice: SetMessageNoFuel speaks of a
  // battery for 4 and of fuel for 2.
  const std::vector<Case> cases = {
      {"low health",
       [&] { SetMessageLowHealth(game, bruno); },
       {"<color=#ad4041>Bruno is low on HP</color>", "<color=#ad4041>Bruno tiene poco de Salud</color>",
        "<color=#ad4041>Bruno está com pouca Vida</color>"}},
      {"brute and the defences",
       [&] { SetMessageZombieBruteTookDamage(game, 7, CampDefence::ElectricFence); },
       {"Zombie Brute took 7 damage from Electric Fence",
        "Zombie bruto recibió 7 de daños de la Cerca Electrica",
        "Zumbi brutamontes levou 7 de dano da Cerca Electrica"}},
      {"a tally of nothing, and a negative one",
       [&] { SetKilledZombiesConsoleMessage(game, game.settings.language == 0 ? 0 : -3); },
       {"Zombies killed while attacking:  <color=#FFFFFFFF>0</color>",
        "Zombies muertos en el ataque:  <color=#FFFFFFFF>-3</color>",
        "Zumbis mortos no ataque:  <color=#FFFFFFFF>-3</color>"}},
      {"the defence kills",
       [&] { SetMessageZombiesKilledByDefence(game, 4, CampDefence::GroundTraps); },
       {"Ground traps killed 4 zombies", "Trampa de Tierra mató 4 zombies",
        "Armadilha Terrestres matou 4 zumbis"}},
      {"a destroyed horde's item, with the Spanish blank",
       [&] { SetMessageZombieHadItem(game, 2); },
       {"After killing the zombies, the survivors found <color=#ffdb00>an Accessory</color>",
        "Después de matar a los zombies, los sobrevivientes encontraron <color=#ffdb00>un Accesorio </color>",
        "Depois de matar os zumbis, os sobreviventes encontraram <color=#ffdb00>um Acessório</color>"}},
      {"the bite is masculine for everybody",
       [&] { SetMessageWasInfected(game, ana); },
       {"<color=#ffdb00>Ana was bitten by a zombie</color>",
        "<color=#ffdb00>Ana fue mordido por un zombie</color>",
        "<color=#ffdb00>Ana foi mordido por um zumbi</color>"}},
      {"immune, she",
       [&] { SetMessageIsImmuneToVirus(game, ana); },
       {"<color=#087B00>Ana was bitten by a zombie, but she is immune to the virus.</color>",
        "<color=#087B00>Ana mordida por un zombie, pero es inmune al virus.</color>",
        "<color=#087B00>Ana mordida por um zumbi, mas é imune ao vírus.</color>"}},
      {"immune, he",
       [&] { SetMessageIsImmuneToVirus(game, bruno); },
       {"<color=#087B00>Bruno was bitten by a zombie, but he is immune to the virus.</color>",
        "<color=#087B00>Bruno mordido por un zombie, pero es inmune al virus.</color>",
        "<color=#087B00>Bruno mordido por um zumbi, mas ele é imune ao vírus.</color>"}},
      {"a stat at its maximum",
       [&] { SetMessageCharacterMaximumStat(game, bruno, 2); },
       {"<color=#ff0002>Bruno is already at maximum Focus</color>",
        "<color=#ff0002>Bruno ya está en su máximo de Atención</color>",
        "<color=#ff0002>Bruno já está no máximo de Foco</color>"}},
      {"adrenaline is used, and feminine in Portuguese",
       [&] { SetMessageItemConsumed(game, 6002); },
       {"<color=#ffdb00>Adrenaline used</color>", "<color=#ffdb00>Adrenalina usado</color>",
        "<color=#ffdb00>Adrenalina usada</color>"}},
      {"the closet with no damage, she",
       [&] { SetMessageExploringEventsOpenCloset(game, 0, ana); },
       {"Upon opening a closet a zombie surprised <color=#ffdb00>Ana</color>, but she managed to kill it, "
        "lost "
        "<color=#FF0000>0</color> HP.",
        "Al abrir un armario, un zombi sorprendió a <color=#ffdb00>Ana</color>, pero ella logró matarlo, "
        "perdió "
        "<color=#FF0000>0</color> de Salud.",
        "Ao abrir um armário, um zumbi surpreendeu <color=#ffdb00>Ana</color>, mas ela conseguiu matá-lo, "
        "perdeu "
        "<color=#FF0000>0</color> de Vida."}},
      {"the closet, he",
       [&] { SetMessageExploringEventsOpenCloset(game, 3, bruno); },
       {"Upon opening a closet a zombie surprised <color=#ffdb00>Bruno</color>, but he managed to kill it, "
        "lost "
        "<color=#FF0000>3</color> HP.",
        "Al abrir un armario, un zombi sorprendió a <color=#ffdb00>Bruno</color>, pero elle logró matarlo, "
        "perdió "
        "<color=#FF0000>3</color> de Salud.",
        "Ao abrir um armário, um zumbi surpreendeu <color=#ffdb00>Bruno</color>, mas ele conseguiu matá-lo, "
        "perdeu "
        "<color=#FF0000>3</color> de Vida."}},
      {"the electric car",
       [&] { SetMessageNoFuel(game, 4); },
       {"<color=#FF0000FF>Car is out of battery</color>",
        "<color=#FF0000FF>El auto se quedó sin batería</color>",
        "<color=#FF0000FF>O carro está sem bateria</color>"}},
      {"any other car",
       [&] { SetMessageNoFuel(game, 2); },
       {"<color=#FF0000FF>Car is out of fuel</color>",
        "<color=#FF0000FF>El auto se quedó sin combustible</color>",
        "<color=#FF0000FF>O carro está sem combustível</color>"}},
      {"wood",
       [&] { SetMessageCollectNumberOfWood(game, 12); },
       {"<color=#ffdb00>12 wood collected</color>", "<color=#ffdb00>12 de madera recogida</color>",
        "<color=#ffdb00>12 de madeira coletada</color>"}},
      {"too few seats",
       [&] { SetMessageCarSeatsOutOfLimit(game); },
       {"<color=#ff0002>The number of survivors exceeds the car's max limit.</color>",
        "<color=#ff0002>El número de sobrevivientes excede el límite máximo del automóvil.</color>",
        "<color=#ff0002>O número de sobreviventes excede o limite máximo do carro.</color>"}},
      {"the garage",
       [&] { SetMessageBuildingCompleted(game, 16); },
       {"<color=#ffdb00>Garage has been built</color>", "<color=#ffdb00>Garaje ha sido construida</color>",
        "<color=#ffdb00>Garagem foi construída</color>"}},
      {"a quest item",
       [&] { SetMessageRecoverySatDish(game); },
       {"You obtained the <color=#ffdb00>Advanced Satellite Dish</color>",
        "Has obtenido la <color=#ffdb00>Antena Parabólica Avanzada</color>",
        "Você obteve a <color=#ffdb00>Antena Parabólica Avançada</color>"}},
  };
  // The cases share one console that grows by three lines each time. This does no harm, because
  // only the newest line is read after each write.
  for (const Case& c : cases) EXPECT_EQ(InEachLanguage(c.write), c.expected) << c.member;
}

TEST_F(ConsoleLines, FruitFromAForestAndFoodFromACarReadTheSame) {
  SetMessageFoundFruitOnForest(game);
  SetMessageFoundFoodOnCar(game);
  // The console begins with one entry of its own, so the first line written stands at index 1.
  EXPECT_EQ(game.console.parts[1], "<color=#ffdb00>Food was found</color>");
  EXPECT_EQ(game.console.parts[2], game.console.parts[1]);
}

TEST_F(ConsoleLines, ItemEndingsByIdInEnglish) {
  // The endings go by ranges of ids, and the cases sit mostly at the edges: 6000 is consumed, 6001
  // and 6010 are used, 6011 and 6012 are injected, and 6014 is consumed again.
  const std::pair<int, const char*> cases[] = {{6000, "consumed"}, {6001, "used"},     {6010, "used"},
                                               {6011, "injected"}, {6012, "injected"}, {6014, "consumed"}};
  for (const auto& [id, ending] : cases) {
    SetMessageItemConsumed(game, id);
    // The blank before the ending makes it a whole word: for 6001 the line must close with "
    // used</color>".
    EXPECT_TRUE(game.console.parts.back().ends_with(std::string(" ") + ending + "</color>")) << id;
  }
  // Nothing else is eaten or used: such an id writes an empty line and names no item.
  for (const int id : {5999, 6015, 1008}) {
    SetMessageItemConsumed(game, id);
    // The line before 5999 is the one for 6014, which is not empty, so the first pass also proves
    // that an entry was added and not merely skipped.
    EXPECT_EQ(game.console.parts.back(), "") << id;
  }
}

TEST_F(ConsoleLines, ATypedNameIsCarriedLiterallyAndCannotRecolourTheLine) {
  // The name is itself a complete colour tag, so it would turn green inside the red line if it
  // were read as markup.
  CharacterStats tricky = Survivor("<color=#00FF00>Zed</color>", false);
  SetMessageCharacterKilled(game, tricky);
  const std::string& line = game.console.parts.back();
  // Built with the same function that the writer is expected to use; the checks below then look at
  // its result by itself.
  const std::string name = LiteralText(tricky.characterName);
  EXPECT_EQ(line, "<color=#ff0002>" + name + " has died.</color>");
  // The name stands whole between the two marks, so the screen draws it as text.
  EXPECT_EQ(name.front(), kLiteralMark);
  EXPECT_EQ(name.back(), kLiteralMark);
  // With the first and last characters cut off, the typed name must be left unchanged, tags
  // included.
  EXPECT_EQ(name.substr(1, name.size() - 2), tricky.characterName);

  // A mark typed into the name cannot close the literal span early.
  CharacterStats sneaky = Survivor(std::string("A") + kLiteralMark + "<b>", false);
  // The name is A, a mark, then <b>. The inner mark is dropped, which leaves only the outer two,
  // and <b> stays inside them as plain text.
  SetMessageLowHealth(game, sneaky);
  EXPECT_EQ(game.console.parts.back(),
            std::string("<color=#ad4041>") + kLiteralMark + "A<b>" + kLiteralMark + " is low on HP</color>");
}

TEST_F(ConsoleLines, RefusalsPlayTheRefusalSoundFirstAndOtherLinesPlayNone) {
  // These six are the refusals that carry a sound; the three further down write their line
  // silently.
  SetMessageCantCollectWoodInventoryIsFull(game);
  SetMessageActionNotAvailable(game);
  SetMessageCharMustBeAmputeeToEquip(game);
  SetMessageCantRepairCar(game);
  SetMessageInventoryIsFullCantHarvest(game);
  SetMessageCantContinueCrafting(game);
  // Expects six copies of the one name, one for each call above. This also empties the queue, so
  // the check for silence below covers only the three later lines.
  EXPECT_EQ(Sounds(), Lines(6, "ui_refuse"));
  SetMessageNotEnoughActionPoints(game);
  SetMessageCantScrapThatItem(game);
  SetKilledZombiesDefendingConsoleMessage(game, 3);
  EXPECT_TRUE(Sounds().empty());
  // Nine lines written, plus the entry the console starts with.
  EXPECT_EQ(game.console.parts.size(), 10u);
}

TEST_F(ConsoleLines, AFinishedHouseHasASelectedSurvivorCommentBeforeTheSoundAndTheLine) {
  // One line in each list makes the spoken one predictable, and the two differ, so a comment drawn
  // from the wrong list would show.
  game.speeches.afterBuildingHouse = {"A roof at last."};
  game.speeches.afterBuildingSpiked = {"Let them come."};
  SetMessageBuildingCompleted(game, 8);  // no group selected: the sound and the line only
  EXPECT_EQ(Sounds(), Lines{"building_complete"});

  CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
  group.isCharacterGroupActive = true;
  // The only member, so the speaker's index below can only be 0.
  group.listOfCharacters = {ana};
  // The selection is held as a handle, not as a pointer to the group.
  game.ui.selectedGroup = group.Handle();
  SetMessageBuildingCompleted(game, 8);
  // Stops the test here unless both cues are present, since the next step takes one without
  // looking.
  ASSERT_EQ(game.cues.queue.size(), 2u);
  // The comment must be at the front: std::get throws if the first cue is of another kind, which
  // is how the order is checked.
  const auto speak = std::get<cue::Speak>(game.cues.Pop());
  EXPECT_EQ(speak.line, "A roof at last.");
  EXPECT_EQ(speak.memberIndex, 0);
  // The comment has been popped, so the building sound is what remains.
  EXPECT_EQ(Sounds(), Lines{"building_complete"});

  SetMessageBuildingCompleted(game, 12);  // a workshop: never a comment
  EXPECT_EQ(Sounds(), Lines{"building_complete"});
  // Type 12 names the workshop, as type 16 names the garage in the table above.
  EXPECT_EQ(game.console.parts.back(), "<color=#ffdb00>Workshop has been built</color>");
}

TEST_F(ConsoleLines, TheDeveloperLineIsWrittenAsItStandsAndTheConsoleCanBeMinimised) {
  // Spanish is set to show that the developer's line passes through untranslated, while the
  // supplies line further down does follow the setting.
  game.settings.language = 1;
  SetMessageFromConsole(game, "<color=#ffdb00>Everything is visible</color>");
  EXPECT_EQ(game.console.parts.back(), "<color=#ffdb00>Everything is visible</color>");
  OnClick_MinimizeConsole(game);
  EXPECT_FALSE(game.console.isOpen);
  SetMessageGrabbedSupplies(game);  // still written while minimised
  // Read after the supplies line is written, so any rise from here on comes from maximising and
  // not from the new line.
  const auto requests = game.console.scrollRequests;
  OnClick_MaximizeConsole(game);
  EXPECT_TRUE(game.console.isOpen);
  // Only a rise is asked for, not a particular number of requests.
  EXPECT_GT(game.console.scrollRequests, requests);
  EXPECT_EQ(game.console.parts.back(), "<color=#ffdb00>Agarraste los suministros.</color>");
  // One click for minimising and one for maximising; the two lines written in this test add no
  // sound. The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(Sounds(), (Lines{"ui_click", "ui_click"}));
}
