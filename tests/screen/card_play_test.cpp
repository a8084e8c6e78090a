// The character card and its Z virus panel as a player opens and uses them: from the group
// panel's cards, with presses, typing and keys, in each of the game's languages.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "model/perk.h"
#include "rules/events/event_flow.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

struct CardGame {
  explicit CardGame(int language = 0, engine::PixelSize window = {1920, 1080})
      : game({.window = window, .storedSettings = [language](SettingsStore& s) {
                s.WriteInt(settings_tag::language, language);
              }}) {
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

// The Z virus, used from the inventory on the member of the open card, asks where to inject it on
// the card itself, offering only the parts not yet infected; the choice infects that member there
// and the card shows it. Closed without a choice, nobody is infected and the dose is gone; a
// member immune to the virus uses the dose up and is asked nothing.
TEST(CardPlay, TheZVirusFromTheInventoryAsksWhereAndInfectsTheCardsMemberThere) {
  CardGame at(0, {1280, 720});
  CharacterStats& m = at.group->listOfCharacters[1];
  m.infectedInTheTorso = true;
  m.turnsInfected = 5;
  at.group->itemsInInventory = {Item(ItemId::ZVirus), Item(ItemId::ZVirus), Item(ItemId::ZVirus)};
  at.game.Press("hud/group/cards/card1");
  at.game.PressKey("E");
  const ui::Rect card = at.game.Get("side/card").Bounds();
  at.game.Press("side/inventory/slots/slot0");
  at.game.Frames(1);
  ASSERT_TRUE(at.Shown("side/card/zVirus"));
  EXPECT_EQ(at.group->itemsInInventory.size(), 2u);
  // The choice lies over the card, which keeps its size and place.
  const ui::Rect after = at.game.Get("side/card").Bounds();
  EXPECT_EQ(std::tie(after.x, after.y, after.w, after.h), std::tie(card.x, card.y, card.w, card.h));
  const ui::Rect panel = at.game.Get("side/card/zVirus/close").Bounds();
  EXPECT_TRUE(card.Contains({panel.x, panel.y}) && card.Contains({panel.x + panel.w, panel.y + panel.h}));
  EXPECT_FALSE(at.Shown("side/card/zVirus/parts/part1")) << "the torso is infected already";
  at.game.Press("side/card/zVirus/parts/part0");  // the head, on screen at 1280 x 720
  EXPECT_TRUE(m.infectedInTheHead);
  EXPECT_EQ(m.turnsInfected, 1);
  EXPECT_FALSE(at.Shown("side/card/zVirus"));
  EXPECT_FALSE(at.group->listOfCharacters[0].infectedInTheHead);
  at.game.Press("side/card/tabs/info");
  EXPECT_EQ(at.game.GetAs<ui::Image>("side/card/info/middle/body/head").Style().tint,
            (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(at.Shown("side/card/takeAction"));

  CharacterStats& other = at.group->listOfCharacters[2];
  at.game.Press("hud/group/cards/card2");
  at.game.Press("side/inventory/slots/slot0");
  at.game.Frames(1);
  ASSERT_TRUE(at.Shown("side/card/zVirus"));
  at.game.Press("side/card/zVirus/close");
  EXPECT_FALSE(at.Shown("side/card/zVirus"));
  EXPECT_FALSE(other.IsCharacterInfected());
  EXPECT_EQ(at.group->itemsInInventory.size(), 1u);

  other.perks.push_back(static_cast<int>(Perk::ZVirusImmunity));
  at.game.Press("side/inventory/slots/slot0");
  at.game.Frames(1);
  EXPECT_TRUE(at.group->itemsInInventory.empty());
  EXPECT_FALSE(at.Shown("side/card/zVirus"));
  EXPECT_FALSE(other.IsCharacterInfected());
}

// The card as a player opens and uses it, in each language: a member's card opens on that
// member and another's shows the other; the tab and the record stay as left after Escape; the
// name typed is the member's and the keys go to the field meanwhile; the auto-feed switch and a
// swap without a second weapon answer in the game's language.
TEST(CardPlay, TheCardOpensOnTheMemberPressedAndKeepsItsTabAndRecordAcrossEscape) {
  struct Words {
    std::string_view health, level, noSecondWeapon, cloth, utility;
  };
  const std::array<Words, 3> words{
      {{"Health", "Level 1", "Survivor has no alternative weapon equipped.", "Clothing", "Acessory"},
       {"Salud", "Nivel 1", "no tiene un arma alternativa", "Ropa", "Accesorio"},
       {"Saúde", "Nível 1", "não tem uma arma alternativa", "Roupa", "Acessório"}}};
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    const Words& w = words[static_cast<std::size_t>(language)];
    CardGame at(language);
    const auto& members = at.group->listOfCharacters;
    at.game.Press("hud/group/cards/card1");
    ASSERT_TRUE(at.Shown("side/card"));
    EXPECT_EQ(at.game.LabelText("side/card/header/title"), members[1].characterName);
    EXPECT_EQ(at.game.LabelText("side/card/info/healthTitle"), w.health);
    EXPECT_EQ(at.game.LabelText("side/card/info/level"), w.level);
    at.game.Press("hud/group/cards/card2");
    EXPECT_EQ(at.game.LabelText("side/card/header/title"), members[2].characterName);
    // The stat under the pointer grows a little while the pointer rests on it.
    const auto scale = [&](int stat) {
      return at.game.GetAs<ui::Label>("side/card/info/middle/stats/stat" + std::to_string(stat) + "/name")
          .Style()
          .magnify;
    };
    at.game.Hover("side/card/info/middle/stats/stat3");
    EXPECT_FLOAT_EQ(scale(3), 1.04f);
    EXPECT_FLOAT_EQ(scale(2), 1);
    at.game.Hover("side/card/info/middle/stats/stat2");
    EXPECT_FLOAT_EQ(scale(3), 1);
    EXPECT_FLOAT_EQ(scale(2), 1.04f);

    at.game.Press("side/card/info/buttons/moreStats");
    at.game.Press("side/card/tabs/equipment");
    // Each slot says what it takes, also while it is empty.
    EXPECT_EQ(at.game.LabelText("side/card/equipmentTab/equipment/clothCaption"), w.cloth);
    EXPECT_EQ(at.game.LabelText("side/card/equipmentTab/equipment/utility1Caption"), w.utility);
    EXPECT_EQ(at.game.LabelText("side/card/equipmentTab/equipment/utility2Caption"), w.utility);
    EXPECT_TRUE(at.Shown("side/card/equipmentTab/equipment/weaponCaption"));
    at.game.Press("side/card/equipmentTab/swap");
    EXPECT_NE(at.NewestConsoleLine().find(w.noSecondWeapon), std::string::npos) << at.NewestConsoleLine();
    at.game.PressKey("Escape");
    EXPECT_FALSE(at.Shown("side/card"));
    at.game.Press("hud/group/cards/card0");
    EXPECT_TRUE(at.Shown("side/card/equipmentTab"));
    at.game.Press("side/card/tabs/info");
    EXPECT_TRUE(at.Shown("side/card/info/middle/counters"));

    at.game.Press("side/card/info/name");
    auto& field = at.game.GetAs<ui::TextField>("side/card/info/name");
    field.SetText("");
    field.Type("Rae");
    const int front = at.group->currentIndexOfFrontCharacter;
    for (const char* key : {"E", "X", "C", "V"}) at.game.PressKey(key);  // letters, not shortcuts
    EXPECT_FALSE(at.World().ui.panels.groupInventory);
    EXPECT_EQ(at.World().ui.selectedGroup, at.group->Handle());
    EXPECT_EQ(at.group->currentIndexOfFrontCharacter, front);
    at.game.PressKey("Return");
    EXPECT_EQ(members[0].characterName, "Rae");
    EXPECT_EQ(at.game.LabelText("side/card/header/title"), "Rae");
    at.game.PressKey("E");
    EXPECT_TRUE(at.World().ui.panels.groupInventory);

    EXPECT_EQ(at.game.LabelText("side/card/info/feed/autoFeed/label"), "OFF");
    at.game.Press("side/card/info/feed/autoFeed");
    EXPECT_TRUE(members[0].hasAutoFeed);
    EXPECT_EQ(at.game.LabelText("side/card/info/feed/autoFeed/label"), "ON");
    EXPECT_FALSE(members[1].hasAutoFeed);
  }
}

// A dog's card shows no body and greys the two stats a dog has no use for; the next survivor's card
// shows them again.
TEST(CardPlay, ADogsCardHasNoBodyAndGreysFocusAndIntelligence) {
  CardGame at;
  at.group->listOfCharacters[1].isDog = true;
  const auto colour = [&](int stat, const char* part) {
    return at.game.GetAs<ui::Label>("side/card/info/middle/stats/stat" + std::to_string(stat) + "/" + part)
        .Style()
        .color;
  };
  const engine::Color grey{0.2f, 0.2f, 0.2f, 1}, white{1, 1, 1, 1};
  at.game.Press("hud/group/cards/card1");
  EXPECT_FALSE(at.Shown("side/card/info/middle/body/head"));
  EXPECT_FALSE(at.Shown("side/card/info/middle/body/headTip"));
  for (const int stat : {2, 4}) {
    EXPECT_EQ(colour(stat, "name"), grey) << stat;
    EXPECT_EQ(colour(stat, "value"), grey) << stat;
  }
  EXPECT_EQ(colour(0, "name"), white);
  at.game.Press("hud/group/cards/card0");
  EXPECT_TRUE(at.Shown("side/card/info/middle/body/head"));
  EXPECT_EQ(colour(2, "name"), white);
  EXPECT_EQ(colour(4, "name"), white);
}

// While an event waits for an answer, the card's dismissal is refused with a line, and asks nothing.
TEST(CardPlay, DismissingWhileAnEventWaitsIsRefusedWithALine) {
  CardGame at(1);
  at.game.Press("hud/group/cards/card1");
  SetGameEvent(at.World(), EventId::SurvivorFound, *at.group, 0);
  at.game.Frames(2);
  ASSERT_TRUE(at.World().ui.panels.event);
  at.game.Press("side/card/info/buttons/dismiss");
  EXPECT_FALSE(at.World().ui.panels.question);
  EXPECT_NE(at.NewestConsoleLine().find("Acción no disponible"), std::string::npos) << at.NewestConsoleLine();
  EXPECT_FALSE(at.group->listOfCharacters[1].isCharacterLeaving);
}

// Opening and closing the record leaves the card's size and place, and its button under the pointer.
TEST(CardPlay, TheRecordOpensWithinTheCardAndLeavesItsButtonUnderThePointer) {
  CardGame at;
  at.game.Press("hud/group/cards/card1");
  const ui::Rect card = at.game.Get("side/card").Bounds();
  const ui::Rect button = at.game.Get("side/card/info/buttons/moreStats").Bounds();
  at.game.Press("side/card/info/buttons/moreStats");
  ASSERT_TRUE(at.Shown("side/card/info/middle/counters"));
  const ui::Rect open = at.game.Get("side/card").Bounds();
  EXPECT_EQ(std::tie(open.x, open.y, open.w, open.h), std::tie(card.x, card.y, card.w, card.h));
  at.game.PressAt(button.Center());
  EXPECT_FALSE(at.Shown("side/card/info/middle/counters"));
}
