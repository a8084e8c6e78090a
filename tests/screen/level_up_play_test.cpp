// The level-up box of the character card as a player spends points on it: the + buttons of the
// stats and the perk chooser, for a survivor and for a dog, read back after the next frame.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "model/perk.h"
#include "rules/survivors/founding.h"
#include "rules/survivors/perks.h"
#include "screen/game_screen.h"
#include "screen/kit/ui_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

constexpr std::string_view kStats[] = {"strength", "speed", "focus", "endurance", "intelligence"};

struct LevelUp {
  explicit LevelUp(driver::DriverOptions options = {}) : game(std::move(options)) {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");
    World().settings.hasShowTooltips = false;
    group = &test::FirstPlayerGroup(World());
    group->listOfCharacters.resize(1);
    AddNewRandomDogCharacter(World(), *group, 1);
    for (CharacterStats& m : group->listOfCharacters) {
      m.baseStrength = m.baseSpeed = m.baseFocus = m.baseEndurance = m.baseIntelligence = 5;
      m.RefreshStats();
    }
    World().ui.selectedGroup = group->Handle();
    game.Frames(2);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  CharacterStats& Survivor() { return group->listOfCharacters[0]; }
  CharacterStats& Dog() { return group->listOfCharacters[1]; }
  void Press(const std::string& path) {
    game.Press(path);
    game.Frames(1);
  }
  bool Shown(const std::string& path) {
    ui::Node* node = game.Find(path);
    return node && node->IsShown();
  }
  static std::string Plus(std::size_t stat) {
    return fmt::format("side/card/info/middle/stats/stat{}/plus", stat);
  }
  static std::string Choice(int position) {
    return fmt::format("side/card/skills/chooser/choices/choice{}", position);
  }
  // The stats whose + button shows, by name.
  std::vector<std::string_view> PlusesShown() {
    std::vector<std::string_view> shown;
    for (std::size_t s = 0; s < 5; ++s)
      if (Shown(Plus(s))) shown.push_back(kStats[s]);
    return shown;
  }
  // The chooser's positions that show.
  std::vector<int> ChoicesShown() {
    std::vector<int> shown;
    for (int p = 0; p < kPerkChoiceCount; ++p)
      if (Shown(Choice(p))) shown.push_back(p);
    return shown;
  }
  bool Greyed(int position) {
    return game.GetAs<ui::Image>(Choice(position) + "/picture").Style().tint.r < 0.5f;
  }

  driver::Driver game;
  CharacterGroup* group = nullptr;
};

}  // namespace

TEST(LevelUpPlay, APlusButtonSpendsAPointUntilTheStatReachesTenAndADogHasNoneForFocusOrIntelligence) {
  LevelUp at;
  CharacterStats& ann = at.Survivor();
  ann.unspentLevelPoint = 2;
  ann.baseSpeed = 9;
  at.game.Frames(1);
  at.Press("hud/group/cards/card0");
  EXPECT_EQ(at.PlusesShown(),
            (std::vector<std::string_view>{"strength", "speed", "focus", "endurance", "intelligence"}));
  EXPECT_EQ(at.game.LabelText("side/card/header/counter"), "Points to spend: 2");

  at.Press(at.Plus(1));
  EXPECT_EQ(ann.baseSpeed, 10);
  EXPECT_EQ(at.PlusesShown(),
            (std::vector<std::string_view>{"strength", "focus", "endurance", "intelligence"}));
  EXPECT_EQ(at.game.LabelText("side/card/header/counter"), "Points to spend: 1");

  // A point of endurance raises the maximum health by one and leaves the health as it was.
  const int health = ann.currentHealth, most = ann.GetMaxHealth();
  at.Press(at.Plus(3));
  EXPECT_EQ(ann.baseEndurance, 6);
  EXPECT_EQ(ann.GetMaxHealth(), most + 1);
  EXPECT_EQ(ann.currentHealth, health);
  EXPECT_EQ(at.game.LabelText("side/card/info/middle/stats/stat3/value"), "6");
  // The last point spent, the whole box goes: no + button, no count, no chooser.
  EXPECT_TRUE(at.PlusesShown().empty());
  EXPECT_FALSE(at.Shown("side/card/header/counter"));
  EXPECT_FALSE(at.Shown("side/card/skills/chooser"));

  at.Dog().unspentLevelPoint = 1;
  at.game.Frames(1);
  at.Press("hud/group/cards/card1");
  EXPECT_EQ(at.PlusesShown(), (std::vector<std::string_view>{"strength", "speed", "endurance"}));
  at.Press(at.Plus(0));
  EXPECT_EQ(at.Dog().baseStrength, 6);
  EXPECT_EQ(at.Dog().unspentLevelPoint, 0);
  EXPECT_TRUE(at.PlusesShown().empty());
}

TEST(LevelUpPlay, TheChooserOffersEachKindItsOwnPerksAndGreysThoseOutOfReach) {
  LevelUp at;
  CharacterStats& ann = at.Survivor();
  ann.unspentLevelPoint = 1;
  ann.currentLevel = 4;
  ann.perks.resize(1);  // the profession alone
  at.Dog().unspentLevelPoint = 1;
  at.Dog().perks.resize(1);  // the race alone
  at.game.Frames(1);

  at.Press("hud/group/cards/card1");
  at.Press("side/card/tabs/skills");
  EXPECT_EQ(at.ChoicesShown(), (std::vector<int>{7, 9, 19, 20, 21, 22, 23, 24, 25}));
  EXPECT_TRUE(at.Greyed(21));  // Training II before Training I
  EXPECT_FALSE(at.Greyed(20));
  // The dog's bag bought, the open inventory holds three more at once.
  at.game.PressKey("E");
  at.game.Frames(1);
  const auto capacity = [&] {
    const std::string counter = at.game.LabelText("side/inventory/header/counter");
    return std::stoi(counter.substr(counter.find('/') + 1));
  };
  const int before = capacity();
  at.Press(at.Choice(19));
  at.Press("side/card/skills/chooser/accept");
  EXPECT_TRUE(at.Dog().HasPerk(ToInt(Perk::DogBackpack)));
  EXPECT_EQ(capacity(), before + 3);
  at.game.PressKey("E");
  at.game.Frames(1);

  at.Press("hud/group/cards/card0");
  std::vector<int> survivors;
  for (int p = 0; p <= 18; ++p) survivors.push_back(p);
  EXPECT_EQ(at.ChoicesShown(), survivors);

  // Munitions Expert waits for level 5: grey and deaf to a press at level 4.
  EXPECT_TRUE(at.Greyed(10));
  at.Press(at.Choice(10));
  EXPECT_FALSE(at.Shown("side/card/skills/chooser/accept"));
  ann.currentLevel = 5;
  at.game.Frames(1);
  EXPECT_FALSE(at.Greyed(10));
  at.Press(at.Choice(10));
  EXPECT_TRUE(at.Shown("side/card/skills/chooser/accept"));

  // Virologist Expert: level 20, Chemist Expert and an intelligence of 8, equipment counted.
  ann.currentLevel = 20;
  ann.baseIntelligence = 7;
  ann.RefreshStats();
  ann.perks.push_back(ToInt(Perk::ChemistExpert));
  at.game.Frames(1);
  EXPECT_TRUE(at.Greyed(18));
  at.group->itemsInInventory = {Item(ItemId::NerdGlasses)};
  at.game.PressKey("E");
  at.game.Frames(1);
  at.Press("side/inventory/slots/slot0");
  ASSERT_TRUE(ann.equipmentUtilityItem1 || ann.equipmentUtilityItem2) << "the glasses were not worn";
  EXPECT_EQ(ann.GetIntelligence(), 8);
  EXPECT_FALSE(at.Greyed(18));
  at.Press(at.Choice(18));
  at.Press("side/card/skills/chooser/accept");
  EXPECT_TRUE(ann.HasPerk(ToInt(Perk::VirologistExpert)));
  EXPECT_EQ(ann.unspentLevelPoint, 0);
  EXPECT_FALSE(at.Shown("side/card/skills/chooser"));
}

// The level-up box widens the card. Spending the last point leaves the card where it stands, so a
// second click at the same place lands on the card and not on the map beneath it.
TEST(LevelUpPlay, TheCardStaysPutWhenTheLastPointIsSpent) {
  LevelUp at({.window = {1280, 720}});
  const engine::HexPoint start = at.group->currentPositionCell;
  at.group->actionPoints = 2;
  // The card's own size, with nothing to spend.
  at.Survivor().unspentLevelPoint = 0;
  at.game.Frames(1);
  at.Press("hud/group/cards/card0");
  at.game.Frames(2);
  const float ownWidth = at.game.Get("side/card").Bounds().w;
  at.Press("side/card/header/close");
  at.game.Frames(2);
  for (const char* spend : {"plus", "perk"}) {
    SCOPED_TRACE(spend);
    at.Survivor().unspentLevelPoint = 1;
    at.game.Frames(1);
    at.Press("hud/group/cards/card0");
    const bool perk = std::string_view(spend) == "perk";
    if (perk) {
      at.Press("side/card/tabs/skills");
      at.Press(at.Choice(0));
    }
    at.game.Frames(2);
    const std::string button = perk ? "side/card/skills/chooser/accept" : at.Plus(0);
    const engine::Rect before = at.game.Get("side/card").Bounds();
    EXPECT_GT(before.w, ownWidth) << "the level-up box widens the card";
    const engine::Vec2 pointer = at.game.Get(button).Bounds().Center();
    at.game.PressAt(pointer);
    at.game.Frames(2);
    EXPECT_EQ(at.Survivor().unspentLevelPoint, 0);
    const engine::Rect after = at.game.Get("side/card").Bounds();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.w, before.w);
    at.game.PressAt(pointer);
    at.game.Seconds(1);
    EXPECT_EQ(at.group->currentPositionCell, start) << "the second click went to the map";
    at.Press("side/card/header/close");
    at.game.Frames(2);
  }
  // Opened again with nothing to spend, it takes its own size.
  at.Press("hud/group/cards/card0");
  at.game.Frames(2);
  EXPECT_EQ(at.game.Get("side/card").Bounds().w, ownWidth);
}

// The level-up box and a perk's tooltip read in the game's language.
TEST(LevelUpPlay, TheBoxAndThePerksReadInTheGamesLanguage) {
  struct Case {
    const char* language;
    const char *points, *title, *accept, *perk, *lacking;
  };
  for (const Case& c : {Case{"en", "Points to spend: 2", "AVAILABLE PERKS", "ACCEPT", "Munitions Expert",
                             "Requires at least Level 5"},
                        Case{"es", "Puntos por gastar: 2", "HABILIDADES DISPONIBLES", "ACEPTAR",
                             "Experto en Municiones", "Requiere al menos Nivel 5"},
                        Case{"pt", "Pontos para gastar: 2", "HABILIDADES DISPONÍVEIS", "ACEITAR",
                             "Especialista em Munições", "Requer pelo menos Nível 5"}}) {
    SCOPED_TRACE(c.language);
    LevelUp at({.systemLanguage = c.language});
    at.Survivor().unspentLevelPoint = 2;
    at.Survivor().currentLevel = 4;
    at.game.Frames(1);
    at.Press("hud/group/cards/card0");
    EXPECT_EQ(at.game.LabelText("side/card/header/counter"), c.points);
    at.Press("side/card/tabs/skills");
    at.Press(at.Choice(0));
    EXPECT_EQ(at.game.LabelText("side/card/skills/chooser/title"), c.title);
    EXPECT_EQ(at.game.LabelText("side/card/skills/chooser/accept/label"), c.accept);
    at.World().settings.hasShowTooltips = true;
    at.game.Hover(at.Choice(10));
    at.game.Seconds(1);
    ui::Root& root = at.game.Screen().Interface();
    ASSERT_FALSE(root.TooltipLayer().Children().empty());
    ui::Node& tip = *root.TooltipLayer().Children().front();
    ASSERT_NE(tip.FindAs<ui::Label>("title"), nullptr);
    EXPECT_EQ(tip.FindAs<ui::Label>("title")->Text(), c.perk);
    ASSERT_NE(tip.FindAs<ui::Label>("requirements"), nullptr);
    EXPECT_EQ(tip.FindAs<ui::Label>("requirements")->Text(), c.lacking);
  }
}
