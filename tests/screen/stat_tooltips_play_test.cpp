// The subject tooltips as a player meets them in a game: the character card's body parts and stats
// built from the member it shows at the moment of the hover, the rain and the night of the turn's
// corner, and the inventory's sort and remove buttons, in each of the three languages.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "model/perk.h"
#include "rules/locations/jobs.h"
#include "rules/world/weather.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

struct TipsGame {
  explicit TipsGame(int language = 0) : game(test::InLanguage(language)) {
    test::PlayNewGame(game);
    test::SkipIntroAndTutorial(game);
    World().settings.hasShowTooltips = false;
    group = &test::FirstPlayerGroup(World());
    group->listOfCharacters.resize(1);
    World().ui.selectedGroup = group->Handle();
    game.Frames(2);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  CharacterStats& Member() { return group->listOfCharacters[0]; }
  void OpenCard() {
    game.Press("hud/group/cards/card0");
    game.Frames(2);
  }
  // Rests the pointer on the widget and reads the tooltip that comes up, then moves away.
  std::string Rest(const std::string& path) {
    game.Hover(path);
    game.Seconds(0.5);
    std::string text = "(none)";
    const ui::Node& layer = game.Screen().Interface().TooltipLayer();
    if (layer.IsShown() && !layer.Children().empty()) {
      if (const auto* label = layer.Children().front()->FindAs<ui::Label>("text")) text = label->Text();
    }
    game.Hover("hud/turn/nextTurn");
    game.Frames(2);
    return text;
  }

  driver::Driver game;
  CharacterGroup* group = nullptr;
};

}  // namespace

// The card's figure tells each part's state as it is when the pointer comes: a name, an infection,
// an amputation, and a prosthetic over an amputation (a whole arm keeps its own name). The card
// stays where it is when the member is bitten, so the pointer rests on the same part.
TEST(StatTooltipsPlay, TheFiguresPartsTellTheShownMembersBodyInTheGamesLanguage) {
  struct Case {
    int language;
    std::string leftArm, infected, amputated, prosthetic, head, rightArm;
  };
  for (const Case& c :
       {Case{0, "Left Arm", "Infected Left Arm", "Amputated Left Arm\n-2 STRENGTH",
             "Prosthetic Arm\nNegates amputation negative bonus", "Head", "Right Arm"},
        Case{1, "Brazo Izquierdo", "Brazo Izquierdo infectado", "-2 FUERZA", "", "Cabeza", "Brazo Derecho"},
        Case{2, "Braço Esquerdo", "Braço Esquerdo Infectado", "Braço Esquerdo Amputado\n-2 FORÇA", "",
             "Cabeça", "Braço Direito"}}) {
    SCOPED_TRACE(c.language);
    TipsGame at(c.language);
    at.OpenCard();
    const std::string arm = "side/card/info/middle/body/leftArmTip";
    EXPECT_EQ(at.Rest("side/card/info/middle/body/headTip"), c.head);
    EXPECT_EQ(at.Rest(arm), c.leftArm);
    const engine::Rect card = at.game.Get("side/card").Bounds();
    at.Member().infectedInTheLeftArm = true;
    at.Member().turnsInfected = 1;
    EXPECT_EQ(at.Rest(arm), c.infected);
    EXPECT_TRUE(at.game.Get("side/card/takeAction").IsShown());
    const engine::Rect bitten = at.game.Get("side/card").Bounds();
    EXPECT_EQ(bitten.x, card.x) << "the card keeps its place under the pointer";
    EXPECT_EQ(bitten.w, card.w);
    at.Member().hasLeftArm = false;
    EXPECT_NE(at.Rest(arm).find(c.amputated), std::string::npos);
    at.Member().equipmentUtilityItem2 = Item(ItemId::ProstheticArm);
    const std::string worn = at.Rest(arm);
    EXPECT_EQ(at.Rest("side/card/info/middle/body/rightArmTip"), c.rightArm) << "a whole arm is its own";
    if (!c.prosthetic.empty()) {
      EXPECT_EQ(worn, c.prosthetic);
    }
    EXPECT_NE(worn.find('\n'), std::string::npos) << worn;
  }
}

// The stat rows build their text on the hover: the base, a bonus line only for a bonus of one or
// more, and for strength the amputation line of both arms.
TEST(StatTooltipsPlay, TheStatRowsTellTheBaseTheBonusAndTheAmputationsOfTheMoment) {
  TipsGame at;
  at.OpenCard();
  const std::string strength = "side/card/info/middle/stats/stat0";
  const std::string plain = at.Rest(strength);
  EXPECT_NE(plain.find("-------------------------------------"), std::string::npos) << plain;
  EXPECT_NE(plain.find(fmt::format("-> {}", at.Member().baseStrength)), std::string::npos) << plain;
  EXPECT_EQ(plain.find('\n', plain.rfind("->")), std::string::npos) << "no bonus line: " << plain;

  at.Member().bonusStrength = 2;
  at.Member().hasLeftArm = false;
  at.Member().hasRightArm = false;
  const std::string now = at.Rest(strength);
  EXPECT_NE(now.find("-> 2\n"), std::string::npos) << now;
  EXPECT_TRUE(now.ends_with("-> -4")) << now;
  EXPECT_EQ(at.Rest("side/card/info/middle/stats/stat2").find("-> -"), std::string::npos)
      << "focus has no such line";
}

// The turn's corner tells the rain while it falls and the night while it lasts, in the game's
// language; by day and when dry there is nothing to tell.
TEST(StatTooltipsPlay, TheRainAndTheNightTellWhatTheyCost) {
  struct Case {
    int language;
    std::string heavy, night;
  };
  for (const Case& c :
       {Case{0, "Heavy Rain\n-20% melee damage\n-25% firearm damage\n-1 line of sight",
             "Night\n-1 line of sight"},
        Case{1, "Lluvia Fuerte\n-20% daño cuerpo a cuerpo\n-25% daño de arma de fuego\n-1 línea de visión",
             "Noche\n-1 línea de visión"},
        Case{2, "Chuva forte\n-20% de dano corpo-a-corpo\n-25% danos por arma de fogo\n-1 linha de visão",
             "Noite\n-1 linha de visão"}}) {
    SCOPED_TRACE(c.language);
    TipsGame at(c.language);
    EXPECT_FALSE(at.game.Get("hud/turn/day/rain").IsShown());
    EXPECT_EQ(at.Rest("hud/turn/day/icon"), "(none)") << "the sun says nothing";
    SetRainingLevel(at.World(), 3);
    ASSERT_TRUE(at.game.RunUntil([&] { return at.game.Get("hud/turn/day/rain").IsShown(); }, 5));
    EXPECT_EQ(at.Rest("hud/turn/day/rain"), c.heavy);
    at.World().settings.isNightOn = true;
    at.World().world.turnCounter = 45;  // the first night
    at.game.Frames(2);
    EXPECT_EQ(at.Rest("hud/turn/day/icon"), c.night);
  }
}

// The inventory's sort button names the kind it sorts by, and the remove button says what it does.
TEST(StatTooltipsPlay, TheInventorysButtonsNameTheSortAndTheRemoval) {
  for (const auto& [language, melee, remove] : {std::tuple{0, "Melee Weapons", "Remove Items"},
                                                std::tuple{1, "Armas Cuerpo-a-Cuerpo", "Remover Items"},
                                                std::tuple{2, "Armas Brancas", "Remover Items"}}) {
    SCOPED_TRACE(language);
    TipsGame at(language);
    at.group->itemsInInventory = {Item(ItemId::Axe), Item(ItemId::CannedFood)};
    at.game.PressKey("E");
    at.game.Frames(2);
    ASSERT_TRUE(at.game.Get("side/inventory").IsShown());
    at.game.Press("side/inventory/buttons/dispose");
    at.game.Frames(1);
    at.game.Press("side/inventory/slots/slot0");  // picked to be thrown away
    at.game.Frames(2);
    EXPECT_EQ(at.Rest("side/inventory/buttons/remove"), remove);
    at.game.Press("side/inventory/buttons/dispose");
    at.game.Frames(1);
    EXPECT_EQ(at.Rest("side/inventory/buttons/sort"), melee);
    at.game.Press("side/inventory/buttons/sort");  // sorts by the kind it shows, and shows it
    at.game.Frames(2);
    EXPECT_EQ(at.Rest("side/inventory/buttons/sort"), melee);
    at.game.Press("side/inventory/buttons/sort");
    at.game.Frames(2);
    const std::string next = at.Rest("side/inventory/buttons/sort");
    EXPECT_NE(next, melee) << "the tooltip follows the sort";
    EXPECT_NE(next, "(none)");
  }
}

// The camp manager's stores name each resource, and the storage tab's buttons say where they send
// it, in the game's language.
TEST(StatTooltipsPlay, TheCampsStoresNameTheirResourcesAndTheTakeButtonsWhereTheyGo) {
  struct Case {
    int language;
    std::string wood, materials, send;
  };
  for (const Case& c : {Case{0, "Wood", "Construction Materials", "Send to group inventory"},
                        Case{1, "Madera", "Materiales de Construcción", "Enviar al inventario del grupo"},
                        Case{2, "Madeira", "Materiais de Construção", "Enviar para o inventário do grupo"}}) {
    SCOPED_TRACE(c.language);
    TipsGame at(c.language);
    Location& camp = SetEncampment(at.World(), at.group->currentPositionCell);
    camp.stored = {{60, 60, 30, 20, 10, 10}};
    at.game.Frames(2);
    at.game.Press("hud/group/actions/manageCamp");
    at.game.Frames(2);
    EXPECT_EQ(at.Rest("camp/body/camp/stores/wood"), c.wood);
    EXPECT_EQ(at.Rest("camp/body/camp/stores/materials"), c.materials);
    at.game.Press("camp/body/camp/tabs/storage");
    at.game.Frames(2);
    EXPECT_EQ(at.Rest("camp/body/camp/storageTab/take/tools"), c.send);
  }
}

// Closing the card by its key while the pointer rests on one of its rows takes the row's tooltip
// away with the card.
TEST(StatTooltipsPlay, ClosingTheCardUnderARestingPointerTakesItsTooltipAway) {
  TipsGame at;
  at.OpenCard();
  at.game.Hover("side/card/info/middle/stats/stat0");
  at.game.Seconds(0.5);
  ASSERT_NE(at.game.Screen().Interface().TooltipOwner(), nullptr);
  at.game.PressKey("Escape");
  at.game.Frames(2);
  ASSERT_FALSE(at.game.Get("side/card").IsShown());
  EXPECT_EQ(at.game.Screen().Interface().TooltipOwner(), nullptr);
  const ui::Node& layer = at.game.Screen().Interface().TooltipLayer();
  EXPECT_TRUE(!layer.IsShown() || layer.Children().empty());
}

// A dog's card names its race when the pointer rests on it among the perks, in the game's language.
TEST(StatTooltipsPlay, ADogsCardNamesItsRace) {
  for (const auto& [language, race] :
       {std::pair{0, "German Shepherd"}, std::pair{1, "Pastor Alemán"}, std::pair{2, "Pastor Alemão"}}) {
    SCOPED_TRACE(language);
    TipsGame at(language);
    at.Member().isDog = true;
    at.Member().perks = {ToInt(DogRace::GermanShepherd)};
    at.game.Frames(2);
    at.OpenCard();
    at.game.Press("side/card/tabs/skills");
    at.game.Frames(2);
    at.game.Hover("side/card/skills/perkList/owned/perk0");
    at.game.Seconds(0.5);
    const ui::Node& layer = at.game.Screen().Interface().TooltipLayer();
    ASSERT_FALSE(layer.Children().empty());
    ui::Node& shown = *layer.Children().front();
    const auto* title = shown.Name() == "perkTooltip" ? shown.FindAs<ui::Label>("title")
                                                      : shown.FindAs<ui::Label>("perkTooltip/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), race);
  }
}
