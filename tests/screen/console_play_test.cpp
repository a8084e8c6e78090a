// The console lines that a player's own refused actions write, read off the console of a game in
// each of the three languages, with their colours.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/event_flow.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"
#include "texts/console/message_console.h"

namespace {

struct ConsoleGame {
  explicit ConsoleGame(int language) : game(test::InLanguage(language)) {
    test::PlayNewGame(game);
    test::SkipIntroAndTutorial(game);
    World().settings.hasShowTooltips = false;
    group = &test::FirstPlayerGroup(World());
    game.PressCell(group->currentPositionCell);
    game.Frames(2);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  // The newest line as the console shows it, and its colour.
  const ui::Label& NewestLine() {
    for (int i = 0;; ++i) {
      const ui::Node* next = game.Find("console/lines/text/line" + std::to_string(i + 1));
      if (!next || !next->IsShown())
        return game.GetAs<ui::Label>("console/lines/text/line" + std::to_string(i));
    }
  }

  driver::Driver game;
  CharacterGroup* group = nullptr;
};

}  // namespace

// A throw without a point left, and the next turn asked for during an event, are refused
// with a red line in the game's language.
TEST(ConsolePlay, ARefusedActionSaysWhyInRedInTheGamesLanguage) {
  struct Case {
    int language;
    std::string noPoints, inEvent;
  };
  for (const Case& c :
       {Case{0, "Not enough action points", "Can't pass turns while in events."},
        Case{1, "No hay suficientes Puntos de Acción", "No puede pasar turno mientras está en el evento"},
        Case{2, "Pontos de Ação insuficientes", "Não pode passar turno enquanto estiver no evento"}}) {
    SCOPED_TRACE(c.language);
    ConsoleGame at(c.language);
    at.group->itemsInInventory.push_back(Item(ItemId::Grenade));
    at.group->actionPoints = 0;
    at.game.Frames(2);
    at.game.Press("hud/group/throw");
    at.game.Frames(2);
    EXPECT_EQ(at.NewestLine().Text(), c.noPoints);
    const auto& runs = at.NewestLine().Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_TRUE(runs[0].color);
    EXPECT_GT(runs[0].color->r, 0.6f);
    EXPECT_LT(runs[0].color->g, 0.4f);

    SetGameEvent(at.World(), EventId::SurvivorFound, *at.group, 0);
    at.game.Frames(2);
    const int turn = at.World().world.turnCounter;
    at.game.PressKey("Space");
    at.game.Frames(2);
    EXPECT_EQ(at.NewestLine().Text(), c.inEvent);
    ASSERT_TRUE(at.NewestLine().Runs().at(0).color);
    EXPECT_LT(at.NewestLine().Runs()[0].color->g, 0.4f);
    EXPECT_EQ(at.World().world.turnCounter, turn);
  }
}

// Many lines in one turn: the console keeps its newest fifty and shows the newest inside its box,
// also after the player scrolled up to read an older one.
TEST(ConsolePlay, TheNewestLineIsInViewAfterManyAndAfterScrollingUp) {
  ConsoleGame at(0);
  for (int i = 0; i < 60; ++i) SetTextConsoleScrollCorrect(at.World(), "line " + std::to_string(i));
  at.game.Frames(3);
  EXPECT_LE(at.World().console.parts.size(), 50u);  // past fifty the two oldest go
  EXPECT_GE(at.World().console.parts.size(), 49u);
  const auto inView = [&] {
    const engine::Rect box = at.game.Get("console/lines").Bounds();
    const engine::Rect line = at.NewestLine().Bounds();
    return line.y >= box.y - 1 && line.y + line.h <= box.y + box.h + 1;
  };
  EXPECT_EQ(at.NewestLine().Text(), "line 59");
  EXPECT_TRUE(inView());
  at.game.Get("console/lines").Wheel(400);  // up towards the oldest
  at.game.Frames(2);
  ASSERT_FALSE(inView()) << "the player scrolled up";
  SetTextConsoleScrollCorrect(at.World(), "the newest");
  at.game.Frames(3);
  EXPECT_EQ(at.NewestLine().Text(), "the newest");
  EXPECT_TRUE(inView());
}

// A prosthetic clicked onto a survivor with every limb is refused with its line and the refusal's
// sound; the item stays in the inventory.
TEST(ConsolePlay, AProstheticForAWholeSurvivorIsRefusedWithItsLineAndItsSound) {
  for (const auto& [language, line] :
       {std::pair{0, "Only amputee survivors can equip a prosthetics."},
        std::pair{1, "Solo los sobrevivientes amputados pueden equipar una prótesis."},
        std::pair{2, "Apenas sobreviventes amputados podem equipar uma prótese."}}) {
    SCOPED_TRACE(language);
    ConsoleGame at(language);
    std::vector<std::string> heard;
    at.game.App().Sound().SetStartWatcher(
        [&heard](const engine::Audio::Start& start) { heard.emplace_back(start.name); });
    at.group->listOfCharacters.resize(1);
    at.group->itemsInInventory = {Item(ItemId::ProstheticArm)};
    at.game.Frames(2);
    at.game.Press("hud/group/cards/card0");
    at.game.Frames(1);
    at.game.PressKey("E");
    at.game.Frames(1);
    heard.clear();
    at.game.Press("side/inventory/slots/slot0");
    at.game.Frames(2);
    at.game.App().Sound().SetStartWatcher({});
    EXPECT_EQ(at.group->itemsInInventory.size(), 1u);
    EXPECT_NE(at.NewestLine().Text().find(line), std::string::npos) << at.NewestLine().Text();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string(sound::kRefuse)), 1);
  }
}

// What a member uses from the inventory is told in yellow with the item's name in the game's
// language and the ending of its kind.
TEST(ConsolePlay, AnItemUsedFromTheInventoryIsToldByNameInTheGamesLanguage) {
  struct Case {
    int language;
    ItemId item;
    std::string ending;
  };
  for (const Case& c : {Case{0, ItemId::FirstAidKit, " used"}, Case{0, ItemId::CannedFood, " consumed"},
                        Case{1, ItemId::FirstAidKit, " usado"}, Case{1, ItemId::CannedFood, " consumado"},
                        Case{2, ItemId::Adrenaline, " usada"}, Case{2, ItemId::CannedFood, " consumida"}}) {
    SCOPED_TRACE(fmt::format("{} {}", c.language, ToInt(c.item)));
    ConsoleGame at(c.language);
    at.group->listOfCharacters.resize(1);
    at.group->listOfCharacters[0].currentHealth = 5;
    at.group->listOfCharacters[0].hungryLevel = 50;
    at.group->itemsInInventory = {Item(c.item)};
    at.game.Frames(2);
    at.game.Press("hud/group/cards/card0");
    at.game.Frames(1);
    at.game.PressKey("E");
    at.game.Frames(1);
    at.game.Press("side/inventory/slots/slot0");
    at.game.Frames(2);
    ASSERT_TRUE(at.group->itemsInInventory.empty());
    const std::string name(Item(c.item).GetItemName(static_cast<Language>(c.language)));
    EXPECT_EQ(at.NewestLine().Text(), name + c.ending);
    ASSERT_FALSE(at.NewestLine().Runs().empty());
    ASSERT_TRUE(at.NewestLine().Runs()[0].color);
    EXPECT_GT(at.NewestLine().Runs()[0].color->g, 0.7f) << "yellow";
  }
}

// A group that cuts wood with a full inventory is told at the turn's end, with the refusal's sound,
// in the game's language.
TEST(ConsolePlay, CuttingWoodWithAFullInventoryIsToldAtTheTurnsEnd) {
  for (const auto& [language, full] : {std::pair{0, "Can't collect wood, inventory is full"},
                                       std::pair{1, "No se puede recolectar madera, Inventario lleno"},
                                       std::pair{2, "Não é possível coletar madeira, Inventario cheio"}}) {
    SCOPED_TRACE(language);
    ConsoleGame at(language);
    ASSERT_TRUE(at.World().world.Cell(at.group->currentPositionCell)->isForest) << "the start is a wood";
    ASSERT_TRUE(at.game.Get("hud/group/actions/collectWood").IsShown());
    at.game.Press("hud/group/actions/collectWood");
    at.game.Frames(2);
    if (at.World().ui.panels.question) at.game.Press("hud/question/window/yes");
    at.game.Frames(2);
    ASSERT_TRUE(at.group->isChoppingWood);
    while (!at.group->InventoryIsFull()) at.group->itemsInInventory.emplace_back(ItemId::Wood);
    std::vector<std::string> heard;
    at.game.App().Sound().SetStartWatcher(
        [&heard](const engine::Audio::Start& start) { heard.emplace_back(start.name); });
    const int turn = at.World().world.turnCounter;
    at.game.PressKey("Space");
    ASSERT_TRUE(at.game.RunUntil([&] { return at.World().world.turnCounter == turn + 1; }, 10));
    at.game.Frames(2);
    at.game.App().Sound().SetStartWatcher({});
    const auto& parts = at.World().console.parts;
    EXPECT_TRUE(
        std::ranges::any_of(parts, [&](const std::string& p) { return p.find(full) != std::string::npos; }));
    EXPECT_GE(std::count(heard.begin(), heard.end(), std::string(sound::kRefuse)), 1);
  }
}
