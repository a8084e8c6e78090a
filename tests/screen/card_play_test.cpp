// The character card and its Z virus panel as a player opens and uses them: from the group
// panel's cards, with presses, typing and keys, in each of the game's languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

struct CardGame {
  explicit CardGame(int language = 0)
      : game({.storedSettings = [language](SettingsStore& s) { s.WriteInt(settings_tag::language, language); }}) {
    test::PlayNewGame(game);
    game.Press(std::string("tutorial/box1/buttons/skip"));
    game.RunUntil([this] { return !World().ui.isIntroCurtainShown; }, 20);
    World().settings.hasShowTooltips = false;
    group = &test::FirstPlayerGroup(World());
    game.PressCell(group->currentPositionCell);
    game.Frames(2);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  bool Shown(std::string_view path) {
    ui::Node* node = game.Find(path);
    return node && node->IsShown();
  }
  std::string NewestConsoleLine() {
    for (int i = 0;; ++i) {
      const ui::Node* line = game.Find("console/lines/text/line" + std::to_string(i + 1));
      if (!line || !line->IsShown()) return game.LabelText("console/lines/text/line" + std::to_string(i));
    }
  }
  driver::Driver game;
  CharacterGroup* group = nullptr;
};

}  // namespace

TEST(CardPlay, Probe) {
  CardGame at;
  ASSERT_EQ(at.World().ui.selectedGroup, at.group->Handle());
  at.game.Press("hud/group/cards/card1");
  at.game.Frames(1);
  ASSERT_TRUE(at.Shown("side/card"));
  EXPECT_EQ(at.World().ui.currentSelectedCharacterIndex, 1);
  EXPECT_EQ(at.game.LabelText("side/card/header/title"), at.group->listOfCharacters[1].characterName);
  at.game.Press("hud/group/cards/card2");
  EXPECT_EQ(at.World().ui.currentSelectedCharacterIndex, 2);
  EXPECT_TRUE(at.Shown("side/card"));
  // tabs
  at.game.Press("side/card/tabs/equipment");
  EXPECT_TRUE(at.Shown("side/card/equipmentTab"));
  EXPECT_FALSE(at.Shown("side/card/info"));
  at.game.PressKey("Escape");
  EXPECT_FALSE(at.Shown("side/card"));
  at.game.Press("hud/group/cards/card0");
  EXPECT_TRUE(at.Shown("side/card/equipmentTab"));
  at.game.Press("side/card/equipmentTab/swap");
  std::cout << "LINE " << at.NewestConsoleLine() << "\n";
  at.game.Press("side/card/tabs/info");
  // rename
  at.game.Press("side/card/info/name");
  EXPECT_TRUE(at.World().ui.isNameEditing);
  auto& field = at.game.GetAs<ui::TextField>("side/card/info/name");
  field.Type("Zed");
  at.game.PressKey("E");
  EXPECT_FALSE(at.World().ui.panels.groupInventory);
  at.game.PressKey("Return");
  EXPECT_FALSE(at.World().ui.isNameEditing);
  std::cout << "NAME " << at.group->listOfCharacters[0].characterName << "\n";
  at.game.Press("side/card/info/feed/autoFeed");
  std::cout << "FEED " << at.game.LabelText("side/card/info/feed/autoFeed/label") << at.group->listOfCharacters[0].hasAutoFeed << "\n";
  at.game.Press("side/card/info/buttons/moreStats");
  EXPECT_TRUE(at.Shown("side/card/info/middle/counters"));
  at.game.SaveScreenshot("/tmp/apanels-card.png");
}

TEST(CardPlay, ProbeLang) {
  for (int lang : {1, 2}) {
    CardGame at(lang);
    at.group->listOfCharacters[0].hungryLevel = 90;
    at.group->listOfCharacters[0].currentHealth = 0;
    at.game.Press("hud/group/cards/card0");
    at.game.Frames(1);
    at.game.SaveScreenshot("/tmp/apanels-card" + std::to_string(lang) + ".png");
    at.game.Press("side/card/tabs/equipment");
    at.game.Press("side/card/equipmentTab/swap");
    at.game.Frames(1);
    at.game.SaveScreenshot("/tmp/apanels-carde" + std::to_string(lang) + ".png");
  }
}
