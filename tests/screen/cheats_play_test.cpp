// The developer's code field and cheat panel, typed into and pressed as a developer does in the
// running game.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "rules/locations/jobs.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

// A new game past its tutorial and intro, with the player's first group selected, so that the
// codes and cheats are used on the real game screen. Tests press and type through the driver and
// then compare the model, reached through World().
struct CheatGame {
  CheatGame() {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");
    // The curtain has to be gone before the map cell is pressed below, and the wait gives up at
    // its limit of 20.
    game.RunUntil([this] { return !World().ui.isIntroCurtainShown; }, 20);
    World().settings.hasShowTooltips = false;
    group = &test::FirstPlayerGroup(World());
    // Pressing the group's own cell selects it, which brings up the member cards that the tests
    // press.
    game.PressCell(group->currentPositionCell);
    game.Frames(2);
  }
  // The cast to a reference throws if the current screen is not the game screen, so a test that
  // ended up elsewhere fails at once.
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  bool Shown(std::string_view path) {
    ui::Node* node = game.Find(path);
    return node && node->IsShown();
  }
  // Left Shift stays down for the whole key press and is let go afterwards, so a later plain
  // Return submits the code instead of counting as the chord.
  void ShiftWith(std::string_view key) {
    game.HoldKey("Left Shift");
    game.PressKey(key);
    game.ReleaseKey("Left Shift");
    game.Frames(1);
  }
  // Opens the field, types the code and submits it.
  void Enter(std::string_view code) {
    ShiftWith("Return");
    game.GetAs<ui::TextField>("codeField/text").Type(code);
    game.PressKey("Return");
    game.Frames(1);
  }
  // The newest line is the last one shown. With line0 to line2 shown, the loop stops when line3 is
  // missing or hidden and returns line2.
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

TEST(CheatsPlay, TheCodesActOnlyAsTypedAndLeftShiftWithBackspaceClosesTheField) {
  CheatGame at;
  at.ShiftWith("Return");
  ASSERT_TRUE(at.Shown("codeField"));
  at.ShiftWith("Backspace");
  EXPECT_FALSE(at.Shown("codeField"));

  at.Enter("usetricksup");  // another letter case is no code
  // An unknown code closes the field just as a known one does; only its effect is missing.
  EXPECT_FALSE(at.Shown("codeField"));
  EXPECT_FALSE(at.Shown("cheatsButton"));
  at.Enter("UseTricksUp");
  EXPECT_TRUE(at.Shown("cheatsButton"));
  at.Enter("UseTricksOut");
  EXPECT_FALSE(at.Shown("cheatsButton"));
  // The field opens empty the next time.
  at.ShiftWith("Return");
  // Looks at the field after a submitted code, so text left over from it would show here.
  EXPECT_EQ(at.game.GetAs<ui::TextField>("codeField/text").Text(), "");
  at.ShiftWith("Backspace");

  at.Enter("MapOut");
  EXPECT_EQ(at.NewestConsoleLine(), "Everything is visible");
  for (const WalkableNodeCell& cell : at.World().world.cells) ASSERT_TRUE(cell.isUncovered);
}

// The member cheats act on the member of the open card; the world's switches say their state.
TEST(CheatsPlay, TheCheatsActOnTheCardsMemberAndTheSwitchesSayTheirState) {
  CheatGame at;
  at.Enter("UseTricksUp");
  at.game.Press("hud/group/cards/card1");
  CharacterStats& m = at.group->listOfCharacters[1];
  // Low values, so that the health and hunger cheats each have something to raise.
  m.currentHealth = 1;
  m.hungryLevel = 12;
  at.game.Press("cheatsButton");
  at.game.Press("cheats/panel0/open1");
  at.game.Press("cheats/panel1/health");
  // The cheat adds thirty, so from 1 it reaches 31 at most, and the member's maximum of endurance
  // plus ten may cut it shorter: with an endurance of 5 the result is 15.
  EXPECT_EQ(m.currentHealth, std::min(31, m.baseEndurance + m.bonusEndurance + 10));
  EXPECT_EQ(at.NewestConsoleLine(), "Selected Character Full Health");
  // Five short of the maximum, so adding thirty would overshoot and the cap has to hold.
  m.currentHealth = m.GetMaxHealth() - 5;
  at.game.Press("cheats/panel1/health");
  EXPECT_EQ(m.currentHealth, m.GetMaxHealth()) << "thirty more, but no more than the most";
  at.game.Press("cheats/panel1/hunger");
  EXPECT_EQ(m.hungryLevel, 400);
  const int level = m.currentLevel, points = m.unspentLevelPoint;
  // Some experience is put in first so that the reset to 0 on levelling up can be seen.
  m.xp = 7;
  at.game.Press("cheats/panel1/levelUp");
  EXPECT_EQ(std::tie(m.xp, m.currentLevel, m.unspentLevelPoint), std::tuple(0, level + 1, points + 1));
  EXPECT_EQ(at.NewestConsoleLine(), "Selected Character LEVEL UP");
  // With the card closed, the line is written and nobody changes.
  at.game.Press("side/card/header/close");
  // Collects the level of every member, as with the card closed the cheat must not fall back on
  // any of them.
  const auto levels = [&] {
    std::vector<int> all;
    for (const CharacterStats& c : at.group->listOfCharacters) all.push_back(c.currentLevel);
    return all;
  };
  const std::vector<int> before = levels();
  at.game.Press("cheats/panel1/levelUp");
  EXPECT_EQ(levels(), before);
  EXPECT_EQ(at.NewestConsoleLine(), "Selected Character LEVEL UP");
  at.game.Press("hud/group/cards/card1");
  // Taken before the cheat: the old count is also the index of the newcomer's card, so with four
  // members the new one is card4.
  const std::size_t members = at.group->listOfCharacters.size();
  at.game.Press("cheats/panel1/addSurvivor");
  EXPECT_EQ(at.group->listOfCharacters.size(), members + 1);
  EXPECT_EQ(at.NewestConsoleLine(), "Survivor Added");
  at.game.Frames(1);
  EXPECT_TRUE(at.Shown("hud/group/cards/card" + std::to_string(members)));

  // The item pages lead back to the item kinds, and those to the survivor's page.
  at.game.Press("cheats/panel1/items");
  at.game.Press("cheats/panel2/open4");
  at.game.Press("cheats/back");
  EXPECT_TRUE(at.Shown("cheats/panel2"));
  at.game.Press("cheats/back");
  EXPECT_TRUE(at.Shown("cheats/panel1"));
  // A third step back, from the survivor's page to the first panel, where the other pages are
  // opened.
  at.game.Press("cheats/back");
  at.game.Press("cheats/panel0/open7");
  EXPECT_EQ(at.game.LabelText("cheats/panel7/instantBuild/label"), "Instant Build OFF");
  at.game.Press("cheats/panel7/instantBuild");
  // The label and the world's own flag are both checked, so a button that only changed its text
  // would not pass.
  EXPECT_TRUE(at.World().world.hasInstantBuilding);
  EXPECT_EQ(at.game.LabelText("cheats/panel7/instantBuild/label"), "Instant Build ON");
  at.game.Press("cheats/back");
  at.game.Press("cheats/panel0/open8");
  at.game.Press("cheats/panel8/infectAlways");
  EXPECT_EQ(at.game.LabelText("cheats/panel8/infectAlways/label"), "Infect Always ON");
  at.game.Press("cheats/back");
  at.game.Press("cheats/panel0/open9");
  at.game.Press("cheats/panel9/alwaysEvents");
  EXPECT_EQ(at.game.LabelText("cheats/panel9/alwaysEvents/label"), "Always Events ON");
  at.game.Press("cheats/panel9/rain2");
  EXPECT_EQ(at.NewestConsoleLine(), "Rain Level 2 Set");
  at.game.Press("cheats/panel9/rain0");
  EXPECT_EQ(at.NewestConsoleLine(), "Rain Stoppped");
}

// Left Shift with Return typed as one quick chord, down and up between two frames, still opens the
// field; so does Left Shift with Backspace close it.
TEST(CheatsPlay, AQuickChordBetweenTwoFramesOpensAndClosesTheField) {
  CheatGame at;
  engine::App& app = at.game.App();
  // Sends all four key events to the app with no frame between them, so by the next frame both
  // keys are up again. The chord can only be noticed from the order of the events, not from which
  // keys are down.
  const auto chord = [&](const char* key) {
    app.SendKey({"Left Shift", true});
    app.SendKey({key, true});
    app.SendKey({key, false});
    app.SendKey({"Left Shift", false});
    at.game.Frames(2);
  };
  chord("Return");
  EXPECT_TRUE(at.Shown("codeField"));
  chord("Backspace");
  EXPECT_FALSE(at.Shown("codeField"));
}

// The camp's, the zombies' and the fog's cheats, pressed in turn.
TEST(CheatsPlay, TheWorldCheatsFillTheCampSpawnZombiesAndLiftTheFog) {
  CheatGame at;
  // The camp is set up on the group's cell first, as the stock cheat needs one to fill.
  Location& camp = SetEncampment(at.World(), at.group->currentPositionCell);
  // A copy, so it keeps the old amounts while the cheat changes the camp's own.
  const auto before = camp.stored.amount;
  const auto zombies = [&] {
    int hordes = 0, brutes = 0;
    for (const CharacterGroup& g : at.World().world.listOfCharacterGroups) {
      // The list also holds groups that are not active; these are skipped, or they would be
      // counted as hordes.
      if (!g.isCharacterGroupActive || !g.IsZombieGroup()) continue;
      ++hordes;
      // A brute counts as a horde as well, so the second number is a part of the first.
      if (g.Type() == GroupType::Brute) ++brutes;
    }
    return std::pair{hordes, brutes};
  };
  const auto [hordes, brutes] = zombies();
  at.Enter("UseTricksUp");
  at.game.Press("cheatsButton");
  at.game.Press("cheats/panel0/open7");
  at.game.Press("cheats/panel7/fullStock");
  // Every kind of stock rises by 999 on top of what was there, so 20 becomes 1019 and is not set
  // to 999.
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(camp.stored.amount[i], before[i] + 999) << i;
  at.game.Press("cheats/back");
  at.game.Press("cheats/panel0/open8");
  at.game.Press("cheats/panel8/spawnNearby");
  // Only a rise is asked for, as the number of hordes spawned nearby is not pinned down here; the
  // brute cheat must add exactly one.
  EXPECT_GT(zombies().first, hordes);
  at.game.Press("cheats/panel8/spawnBrute");
  EXPECT_EQ(zombies().second, brutes + 1);
  at.game.Press("cheats/back");
  at.game.Press("cheats/panel0/open9");
  at.game.Press("cheats/panel9/removeFog");
  // Asserted for each cell, so the first one still covered ends the test.
  for (const WalkableNodeCell& cell : at.World().world.cells) ASSERT_TRUE(cell.isUncovered);
}
