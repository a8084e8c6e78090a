/*
 * Plays the running game by key presses, pointer presses, drags and hovers, then checks which
 * panels show, whether their rectangles collide and what their texts say. Tests reach the game
 * screen through the NewGame helper, except the tutorial one, which walks the menu itself. They
 * set up a situation by pressing controls or by writing straight into the world, step some frames
 * so that the interface takes it up, and read nodes by slash-separated path. Where sizes matter,
 * LayOut runs before Bounds is read and Overlap compares the results. Tests that loop over window
 * sizes or languages start a new game for each pass, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hex/hex_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/events/event_flow.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/cars.h"
#include "rules/turns/question.h"
#include "rules/turns/spawning.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"
#include "support/new_game.h"
#include "texts/notifications/notification_setters.h"
#include "texts/tooltips/button_tooltips.h"

using driver::Driver;

namespace {

// A first run taken through the menu and the new-game setup to the real game screen.
struct NewGame {
  // The order matters: the game has to be on its way before there is an intro or tutorial to skip.
  // With no options given, `NewGame at;` runs on the driver's defaults.
  explicit NewGame(driver::DriverOptions options = {}) : game(options) {
    test::PlayNewGame(game);
    test::SkipIntroAndTutorial(game);
  }
  // The cast is to a reference, so it throws std::bad_cast if another screen is up, and the test
  // fails there instead of going on with a null pointer.
  GameScreen& Screen() { return dynamic_cast<GameScreen&>(game.Screen()); }
  GameManager& World() { return Screen().Game(); }
  // Looked up anew at each call, so a test can ask again after the world has moved on.
  CharacterGroup& FirstPlayerGroup() { return test::FirstPlayerGroup(World()); }
  // Counts up from line1 until a line is absent or hidden and returns the text of the one before
  // it. With line1 to line3 shown and line4 hidden, the loop stops at i = 3 and reads line3. It
  // relies on lines filling in order with the newest last, and on at least one being shown: with
  // none it would ask for line0.
  std::string NewestConsoleLine() {
    for (int i = 0;; ++i) {
      const ui::Node* line = game.Find("console/lines/text/line" + std::to_string(i + 1));
      if (!line || !line->IsShown()) return game.LabelText("console/lines/text/line" + std::to_string(i));
    }
  }
  Driver game;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a at x 0
// and width 10 and b at x 10, `b.x < a.x + a.w` is 10 < 10, which is false. Panels may therefore
// stand flush against each other.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(GameScreenPanels, SpaceDuringAnEventIsRefusedWithALineInTheConsole) {
  NewGame at;
  // The event is raised directly through the rules, so the test does not depend on what the turns
  // happen to bring.
  SetGameEvent(at.World(), EventId::SurvivorFound, at.FirstPlayerGroup(), 0);
  at.game.Frames(2);
  // Read after the event has settled in and just before the key, so that only the key press can
  // account for a difference.
  const int turn = at.World().world.turnCounter;
  at.game.PressKey("Space");
  at.game.Frames(2);
  EXPECT_TRUE(at.game.Get("console").IsShown());
  EXPECT_EQ(at.NewestConsoleLine(), "Can't pass turns while in events.");
  // The message alone would not prove the refusal; the counter has to have stayed where it was.
  EXPECT_EQ(at.World().world.turnCounter, turn);
}

TEST(GameScreenPanels, SpacePassesTheTurn) {
  NewGame at;
  const int turn = at.World().world.turnCounter;
  at.game.PressKey("Space");
  // Passing a turn may take more than a frame, so this waits for it up to a limit. The test is for
  // equality with turn + 1: a counter that jumped by two would not satisfy it.
  ASSERT_TRUE(at.game.RunUntil([&] { return at.World().world.turnCounter == turn + 1; }, 10));
}

TEST(GameScreenPanels, AnIconsPrimaryPressMovesTheCameraThereAndDismissesIt) {
  NewGame at;
  GameManager& world = at.World();
  const CharacterGroup& group = at.FirstPlayerGroup();
  // Six cells along x from the group, so that a camera which merely stayed over the group cannot
  // pass for one that travelled.
  const engine::HexPoint far{group.currentPositionCell.x + 6, group.currentPositionCell.y};
  SetNotificationSupplies(world, far);
  // The list's size stands for "not found", since no valid index can equal it. The loop does not
  // break, so the last active supplies notification wins if there are several.
  std::size_t index = world.notifications.icons.size();
  for (std::size_t i = 0; i < world.notifications.icons.size(); ++i) {
    const Notification& n = world.notifications.icons[i];
    if (n.isActivated && n.notificationNumber == NotificationKind::Supplies) index = i;
  }
  // Stops the test here when nothing was found; the index goes on to name the icon's node and to
  // subscript the list.
  ASSERT_LT(index, world.notifications.icons.size());
  at.game.Frames(2);
  const std::string icon = "notifications/icon" + std::to_string(index);
  ASSERT_TRUE(at.game.Get(icon).IsShown());
  at.game.Press(icon);
  // The camera is given time to travel before its position is read, and the checks below allow a
  // difference of 2.
  at.game.Seconds(2);
  const auto target = engine::HexToWorld(far);
  EXPECT_NEAR(at.Screen().Camera().View().position.x, target.x, 2);
  EXPECT_NEAR(at.Screen().Camera().View().position.y, target.y + 60, 2);  // looking from a little above
  // Read through the same index as before: dismissal is expected to clear the flag on the entry
  // while the entry keeps its place in the list.
  EXPECT_FALSE(world.notifications.icons[index].isActivated);
  EXPECT_FALSE(at.game.Get(icon).IsShown());
}

TEST(GameScreenPanels, AnEventRaisedInPlayShowsItsPanelAndAnAnswerClosesIt) {
  NewGame at;
  // The panel must start hidden, or its being shown further down would say nothing about the
  // event.
  EXPECT_FALSE(at.game.Get("event").IsShown());
  SetGameEvent(at.World(), EventId::SurvivorFound, at.FirstPlayerGroup(), 0);
  at.game.Frames(2);
  ASSERT_TRUE(at.game.Get("event").IsShown());
  EXPECT_FALSE(at.game.LabelText("event/answers/answer0/label").empty());
  // An answer may show what came of it first, with one answer to go on.
  for (int page = 0; page < 3 && at.World().ui.panels.event; ++page) {
    // Pressed at most three times, and no more once the event flag has dropped. An answer with a
    // result page takes two presses: one for the choice, one to go on.
    at.game.Press("event/answers/answer0");
    at.game.Frames(2);
  }
  // Both the model's flag and the node are checked, as the panel could stay on screen after the
  // rules have closed the event.
  EXPECT_FALSE(at.World().ui.panels.event);
  EXPECT_FALSE(at.game.Get("event").IsShown());
}

TEST(GameScreenPanels, TheEKeyOpensAndClosesTheSelectedGroupsInventory) {
  NewGame at;
  // Pressing the group's cell selects it; the E key then acts on that selection.
  at.game.PressCell(at.FirstPlayerGroup().currentPositionCell);
  at.game.Frames(2);
  at.game.PressKey("E");
  at.game.Frames(2);
  EXPECT_TRUE(at.game.Get("side/inventory").IsShown());
  at.game.PressKey("E");
  at.game.Frames(2);
  EXPECT_FALSE(at.game.Get("side/inventory").IsShown());
}

TEST(GameScreenPanels, TheRightColumnCoversNeitherTheNextTurnButtonNorTheCards) {
  for (const engine::PixelSize window : {engine::PixelSize{1920, 1080}, engine::PixelSize{1740, 980}}) {
    NewGame at({.window = window});
    at.game.PressCell(at.FirstPlayerGroup().currentPositionCell);
    at.game.PressKey("E");
    // Two dozen notifications on one cell make the icon list long, so that the column is tested
    // when crowded and not only when nearly empty.
    for (int i = 0; i < 24; ++i)
      SetNotificationSupplies(at.World(), at.FirstPlayerGroup().currentPositionCell);
    at.game.Frames(2);
    // Brings the rectangles up to date with the inventory and the icons just added, before Bounds
    // is read.
    at.Screen().LayOut();
    const std::string size = std::to_string(window.width);
    // A hidden inventory would make the overlap checks below meaningless, so the test stops unless
    // it is open.
    ASSERT_TRUE(at.game.Get("side/inventory").IsShown()) << size;
    const engine::Rect inventory = at.game.Get("side/inventory").Bounds();
    const engine::Rect console = at.game.Get("console").Bounds();
    const engine::Rect icons = at.game.Get("notifications").Bounds();
    for (const char* other : {"hud/turn/nextTurn", "hud/group/cards"}) {
      const engine::Rect below = at.game.Get(other).Bounds();
      EXPECT_FALSE(Overlap(inventory, below)) << size << " inventory over " << other;
      EXPECT_FALSE(Overlap(console, below)) << size << " console over " << other;
    }
    // The message gives the inventory's top and height and the console's top, enough to see by how
    // much the two collide.
    EXPECT_FALSE(Overlap(inventory, console))
        << size << " inventory " << inventory.y << "+" << inventory.h << " console " << console.y;
    EXPECT_FALSE(Overlap(inventory, icons)) << size;
  }
}

TEST(GameScreenPanels, AGiftsInventoryStandsClearOfTheTalk) {
  for (const engine::PixelSize window : {engine::PixelSize{1920, 1080}, engine::PixelSize{1280, 720}}) {
    NewGame at({.window = window});
    CharacterGroup& player = at.FirstPlayerGroup();
    // The gang is placed on the neighbouring cell. Spawning hands back a pointer, which is checked
    // before anything is written through it.
    CharacterGroup* gang = SpawnHostileGroup(at.World(), player.currentPositionCell + engine::HexPoint{1, 0});
    ASSERT_NE(gang, nullptr);
    gang->currentReputation = 86;
    // Opens the talk by rule, with the gang's reputation already set above; the option pressed
    // next is expected to bring up the inventory beside the talk.
    SetDiplomaticChat(at.World(), *gang, player, 5);
    at.game.Frames(2);
    at.game.Press("diplomacy/talk/body/words/options/option1");
    at.game.Frames(2);
    // The inventory has only just opened, so the layout is run again before the two rectangles are
    // compared.
    at.Screen().LayOut();
    const std::string size = std::to_string(window.width);
    ASSERT_TRUE(at.game.Get("side/inventory").IsShown()) << size;
    const engine::Rect inventory = at.game.Get("side/inventory").Bounds();
    const engine::Rect talk = at.game.Get("diplomacy/talk").Bounds();
    EXPECT_FALSE(Overlap(inventory, talk))
        << size << ": talk " << talk.x << "+" << talk.w << ", inventory from " << inventory.x;
  }
}

TEST(GameScreenPanels, TheSurvivorsLinesComeInTheGamesLanguage) {
  NewGame at({.systemLanguage = "es"});
  const SpeechLists& speeches = at.World().speeches;
  // Comparing with a whole vector fixes the number of lines as well as the wording: a second line,
  // even an empty one, would fail.
  EXPECT_EQ(speeches.killBossSpeech, std::vector<std::string>{"¡Cayó el grandote!"});
  EXPECT_EQ(speeches.afterBuildingAWall, std::vector<std::string>{"Que intenten entrar ahora."});
  ASSERT_EQ(speeches.afterBuildingSpiked.size(), 1u);
  ASSERT_EQ(speeches.afterBuildingHouse.size(), 1u);
  // An assertion that ends the test, because the next check reads element 2 and must not do so on
  // a shorter list.
  ASSERT_EQ(speeches.philosopherSpeeches.size(), 8u);
  EXPECT_EQ(speeches.philosopherSpeeches[2], "Un mundo terminó. Otro empieza con nosotros.");
  // Only the filled lines are kept: one boom, three for the politician.
  EXPECT_EQ(speeches.explosionBoom.size(), 1u);
  EXPECT_EQ(speeches.politicianTalk.size(), 3u);
  for (const auto* list : {&speeches.priestSpeeches, &speeches.restInPeace, &speeches.hungerLowSpeech,
                           &speeches.foundWeapon, &speeches.randomChat}) {
    // Looks only for the text that stands in for a missing translation. An empty list passes, as
    // the loop then has nothing to compare.
    for (const std::string& line : *list) EXPECT_NE(line, "Localized text not found");
  }
}

TEST(GameScreenPanels, TheActionsBesideAFullRowOfCardsStayClearOfTheConsole) {
  for (const engine::PixelSize window : {engine::PixelSize{1280, 720}, engine::PixelSize{1920, 1080}}) {
    NewGame at({.window = window});
    CharacterGroup& player = at.FirstPlayerGroup();
    at.game.PressCell(player.currentPositionCell);
    // Built in place in the world's list, so the reference writes to the car the game itself uses.
    // It arrives after the group was selected, which means the row of actions has to take up the
    // change while it is on screen.
    CarScript& car = at.World().world.listOfUsableCars.emplace_back();
    car.SetCarNumber(0, true, at.World().random);
    // The car shares the group's cell, which is what gives the group further actions to show.
    car.myHexPoint = player.currentPositionCell;
    car.condition = 80;
    at.game.Frames(3);
    at.Screen().LayOut();
    const std::string size = std::to_string(window.width);
    const ui::Node& actions = at.game.Get("hud/group/actions");
    int shown = 0;
    for (const auto& button : actions.Children()) {
      // Hidden buttons cover nothing and cannot be pressed, so they are neither checked nor
      // counted.
      if (!button->IsShown()) continue;
      ++shown;
      EXPECT_FALSE(Overlap(button->Bounds(), at.game.Get("console").Bounds()))
          << size << " " << button->Name();
      // Pressable: the pointer at its middle reaches it and nothing over it.
      const ui::Node* hit = at.Screen().Interface().Top().HitTest(button->Bounds().Center());
      // The hit may be a node inside the button, such as its label, so being within the button is
      // enough. A null hit fails before it is dereferenced.
      EXPECT_TRUE(hit && hit->IsWithin(*button)) << size << " " << button->Name();
    }
    // Keeps the loop from passing on an empty row: fewer than two shown buttons would leave almost
    // nothing tested.
    EXPECT_GE(shown, 2) << size;
    EXPECT_FALSE(Overlap(at.game.Get("console").Bounds(), at.game.Get("hud/turn/nextTurn").Bounds())) << size;
  }
}

TEST(GameScreenPanels, TheInformationPanelClosesTheCardAndTheInventoryAndTheyCloseIt) {
  NewGame at({.window = {1280, 720}});
  at.game.PressCell(at.FirstPlayerGroup().currentPositionCell);
  at.game.Press("hud/group/cards/card0");
  at.game.PressKey("E");
  at.game.Frames(2);
  // Both have to be open at once here, or their being hidden after the next press would prove
  // nothing.
  ASSERT_TRUE(at.game.Get("side/card").IsShown());
  ASSERT_TRUE(at.game.Get("side/inventory").IsShown());
  at.game.Press("hud/hudButtons/corner/information");
  at.game.Frames(2);
  EXPECT_TRUE(at.game.Get("information").IsShown());
  EXPECT_FALSE(at.game.Get("side/card").IsShown());
  EXPECT_FALSE(at.game.Get("side/inventory").IsShown());
  // Now the other way round: opening the inventory while the information panel is up has to put
  // that panel away.
  at.game.PressKey("E");
  at.game.Frames(2);
  EXPECT_TRUE(at.game.Get("side/inventory").IsShown());
  EXPECT_FALSE(at.game.Get("information").IsShown());
}

// The basics and the boxes of the tutorial never lie on the camp manager, nor its tooltips.
TEST(GameScreenPanels, TheTutorialStaysClearOfTheCampManager) {
  for (const engine::PixelSize window :
       {engine::PixelSize{1280, 720}, engine::PixelSize{1920, 1080}, engine::PixelSize{2560, 1440}}) {
    // Uses the driver itself, as NewGame would skip the very tutorial this test is about.
    Driver game({.window = window});
    ASSERT_TRUE(game.RunUntilScreen("menu", 15));
    game.Seconds(1.1);
    game.Press("main/newGame");
    game.Press("setup/difficulty/buttons/next");
    game.Press("setup/survivors/buttons/start");
    ASSERT_TRUE(game.RunUntilScreen("gameplay", 3));
    game.Seconds(1);
    game.PressKey("Space");
    game.Frames(2);
    auto& screen = dynamic_cast<GameScreen&>(game.Screen());
    GameManager& world = screen.Game();
    // The first two boxes go on by their own buttons, in this order; the third needs a press on
    // the map.
    game.Press("tutorial/box1/buttons/continue");
    game.Press("tutorial/box2/buttons/continue");
    CharacterGroup* player = nullptr;
    for (CharacterGroup& g : world.world.listOfCharacterGroups)
      if (g.isCharacterGroupActive && g.IsPlayerGroup()) player = &g;
    ASSERT_NE(player, nullptr);
    game.PressCell(player->currentPositionCell);  // box 3 waits for the group to be chosen
    game.Frames(2);
    // Pins the tutorial's step before the camp opens, since the end of the test expects this same
    // box to return.
    ASSERT_EQ(world.ui.tutorial.boxShown, 4);
    // The encampment has to exist before its manager is opened on it.
    SetEncampment(world, player->currentPositionCell);
    OpenEncampmentManager(world);
    game.Frames(3);
    // Laid out, run for a frame and laid out again, so that the bounds read below are those
    // reached once a frame has run on the first layout.
    screen.LayOut();
    game.Frames(1);
    screen.LayOut();
    const std::string size = std::to_string(window.width);
    const engine::Rect camp = game.Get("camp").Bounds();
    ASSERT_TRUE(game.Get("camp").IsShown()) << size;
    for (const char* path : {"tutorial/basics", "tutorial/box4", "tutorial/tutorialTips/encampment"}) {
      // Find gives a pointer that may be null, which suits nodes that are allowed to be absent:
      // what is missing or hidden cannot cover the camp and is passed over.
      const ui::Node* node = game.Find(path);
      if (node && node->IsShown()) {
        EXPECT_FALSE(Overlap(node->Bounds(), camp)) << size << " " << path;
      }
    }
    // Makes sure that at least this one of the three paths was really compared in the loop above.
    EXPECT_TRUE(game.Get("tutorial/tutorialTips/encampment").IsShown()) << size;
    CloseEncampmentManager(world);
    game.Frames(2);
    EXPECT_TRUE(game.Get("tutorial/box4").IsShown()) << size << ": the box comes back";
  }
}

TEST(GameScreenPanels, TheConsoleShortensUnderTheCardAndTheInventoryOnASmallScreen) {
  NewGame at({.window = {1280, 720}});
  at.game.PressCell(at.FirstPlayerGroup().currentPositionCell);
  at.game.Frames(2);
  at.Screen().LayOut();
  // Measured with neither the card nor the inventory open, as the height to come back to at the
  // end.
  const float fullHeight = at.game.Get("console").Bounds().h;
  // The order is fixed: the second pass begins by closing the card that the first one opened, so
  // each panel meets the console alone.
  for (const char* open : {"card", "inventory"}) {
    if (std::string(open) == "card") {
      at.game.Press("hud/group/cards/card0");
    } else {
      at.game.Press("side/card/header/close");
      at.game.PressKey("E");
    }
    at.game.Frames(3);
    at.Screen().LayOut();
    const std::string panel = std::string("side/") + open;
    ASSERT_TRUE(at.game.Get(panel).IsShown()) << panel;
    EXPECT_FALSE(Overlap(at.game.Get(panel).Bounds(), at.game.Get("console").Bounds())) << panel;
    EXPECT_FALSE(Overlap(at.game.Get("console").Bounds(), at.game.Get("hud/turn/nextTurn").Bounds()))
        << panel;
  }
  // The inventory is still open from the last pass, so this press closes it.
  at.game.PressKey("E");
  at.game.Frames(3);
  at.Screen().LayOut();
  // Compared exactly, so even a small remainder of the shortening counts as a failure.
  EXPECT_EQ(at.game.Get("console").Bounds().h, fullHeight) << "back to its height";
}

TEST(GameScreenPanels, TheCardKeepsItsSizeAndPlaceFromTabToTab) {
  for (const engine::PixelSize window : {engine::PixelSize{1280, 720}, engine::PixelSize{1920, 1080}}) {
    NewGame at({.window = window});
    at.game.PressCell(at.FirstPlayerGroup().currentPositionCell);
    at.game.Press("hud/group/cards/card0");
    at.game.Frames(2);
    ASSERT_TRUE(at.game.Get("side/card").IsShown());
    // The tab the card opens on sets the measure for the others.
    const engine::Rect first = at.game.Get("side/card").Bounds();
    // Skills comes twice, first after equipment and then after info, so that going back to a tab
    // already visited is covered as well.
    for (const char* tab : {"equipment", "skills", "info", "skills"}) {
      at.game.Press(std::string("side/card/tabs/") + tab);
      at.game.Frames(2);
      const engine::Rect now = at.game.Get("side/card").Bounds();
      EXPECT_EQ(now.x, first.x) << window.width << " " << tab;
      EXPECT_EQ(now.w, first.w) << window.width << " " << tab;
      EXPECT_EQ(now.h, first.h) << window.width << " " << tab;
    }
  }
}

// The car's hint, the first a player meets on a car's cell, leaves the console's newest line in view.
TEST(GameScreenPanels, TheTutorialHintsLeaveTheConsoleReadable) {
  for (const engine::PixelSize window : {engine::PixelSize{1280, 720}, engine::PixelSize{1920, 1080}}) {
    NewGame at({.window = window});
    at.game.PressCell(at.FirstPlayerGroup().currentPositionCell);
    // The hints are switched on by their flags, so no car or wood needs to be found; both are
    // shown together and checked in one pass.
    at.World().ui.tutorial.isCar1HintShown = true;
    at.World().ui.tutorial.isCollectWoodHintShown = true;
    at.game.Frames(3);
    for (const char* tip : {"tutorial/tutorialTips/car1", "tutorial/tutorialTips/collectWood"}) {
      ASSERT_TRUE(at.game.Get(tip).IsShown()) << tip;
      EXPECT_FALSE(Overlap(at.game.Get(tip).Bounds(), at.game.Get("console").Bounds()))
          << window.width << " " << tip;
      EXPECT_FALSE(Overlap(at.game.Get(tip).Bounds(), at.game.Get("hud/turn/nextTurn").Bounds()))
          << window.width << " " << tip;
    }
  }
}

// The tooltip of a group's action leaves the next-turn control and the console's newest line in
// view, so that "Not enough action points" is read under the button that caused it.
TEST(GameScreenPanels, AnActionsTooltipLeavesTheTurnAndTheConsoleInView) {
  for (const engine::PixelSize window : {engine::PixelSize{1280, 720}, engine::PixelSize{1920, 1080}}) {
    NewGame at({.window = window});
    CharacterGroup& group = at.FirstPlayerGroup();
    // Filled in completely before push_back, which puts a copy in the list: a change to this local
    // afterwards would not reach the world.
    CarScript car;
    car.carID = 1;
    car.condition = 50;
    car.myHexPoint = group.currentPositionCell;
    // The car's grid number is taken from the same cell as its hex point, so the two ways of
    // saying where it stands agree.
    car.locationPosition = at.World().world.Cell(group.currentPositionCell)->numberInGrid;
    at.World().world.listOfUsableCars.push_back(car);
    at.game.PressCell(group.currentPositionCell);
    at.game.Frames(2);
    int hovered = 0;
    for (const char* action : {"enterCar", "buildCamp", "pushCar"}) {
      const std::string path = std::string("hud/group/actions/") + action;
      // Which actions are offered depends on the group's situation, so one that is not shown is
      // skipped; the count after the loop demands at least two of the three.
      if (!at.game.Get(path).IsShown()) continue;
      ++hovered;
      at.game.Hover(path);
      // The tooltip comes up only after the pointer has rested for a while.
      at.game.Seconds(0.5);
      const ui::Root& root = at.Screen().Interface();
      // Has to end the test when the layer is empty, because calling front() on an empty list is
      // undefined.
      ASSERT_FALSE(root.TooltipLayer().Children().empty()) << action;
      const engine::Rect tip = root.TooltipLayer().Children().front()->Bounds();
      for (const char* readable : {"console", "hud/turn/nextTurn"}) {
        EXPECT_FALSE(Overlap(tip, at.game.Get(readable).Bounds()))
            << window.width << " " << action << " " << readable;
      }
    }
    EXPECT_GE(hovered, 2) << window.width;
  }
}

// The question reads its type in the game's language: the throw's exploring question has its space
// before the mark, the wood questions are one. While it waits, the turn is refused and No leaves
// everything as it was.
TEST(GameScreenPanels, TheQuestionReadsItsTypeInTheGamesLanguageAndHoldsTheTurn) {
  struct Case {
    const char* language;
    int type;
    std::string text;
  };
  // Held once because the throw and the walk questions about wood share this sentence in Spanish.
  const std::string woodEs = "Esta acción hará que el grupo deje de recolectar madera, ¿estás seguro?";
  const std::vector<Case> cases{
      {"en", kQuestionThrowWhileExploring,
       "This action will remove any character in exploring mode, are you sure ?"},
      {"en", kQuestionWalkWhileExploring,
       "This action will remove any character in exploring mode, are you sure?"},
      {"en", kQuestionPackUp,
       "Are you sure you want to pack up the encampment? Items and resources in the storage will be lost."},
      {"es", kQuestionThrowWhileCuttingWood, woodEs},
      {"es", kQuestionWalkWhileCuttingWood, woodEs},
      {"es", kQuestionFoundCamp, "¿Estás seguro de que quieres construir un campamento en esta ubicación?"},
      {"es", kQuestionPackUp,
       "¿Estás seguro de que quieres empacar el campamento? Los artículos e recursos en el almacenamiento se "
       "perderán."},
      {"pt", kQuestionFoundCamp, "Tem certeza de que deseja construir um acampamento nesse local?"},
      {"pt", kQuestionPackUp,
       "Tem certeza de que quer empacotar o acampamento? Itens e recursos no Armazenamento serão perdidos."},
      {"es", kQuestionThrowWhileExploring,
       "Esta acción sacará a cualquier personaje del modo exploración, ¿estás seguro ?"},
      {"pt", kQuestionCutWood, "Esta ação custa 1 ponto de ação. Tem certeza?"},
      {"pt", kQuestionThrowWhileExploring,
       "Esta ação tirará qualquer personagem do modo exploração, tem certeza ?"},
  };
  for (const Case& c : cases) {
    // Names the language and the question type in each failure below, as the cases run through the
    // same lines.
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.type));
    NewGame at({.systemLanguage = c.language});
    // Turn and action points are noted before the question is raised, so the checks after No cover
    // the asking as well as the answer.
    const int turn = at.World().world.turnCounter;
    const int points = at.FirstPlayerGroup().actionPoints;
    SetQuestionPanel(at.World(), c.type);
    at.game.Frames(1);
    ASSERT_TRUE(at.game.Get("hud/question").IsShown());
    EXPECT_EQ(at.game.LabelText("hud/question/window/question"), c.text);
    // Only tried in English, since the refusal is compared with its English wording.
    if (std::string(c.language) == "en") {
      at.game.PressKey("Space");
      at.game.Frames(2);
      EXPECT_EQ(at.NewestConsoleLine(), "Can't pass turns right now.");
    }
    at.game.Press("hud/question/window/no");
    at.game.Frames(1);
    EXPECT_FALSE(at.game.Get("hud/question").IsShown());
    // Neither the refused key nor the No may have cost a turn or an action point.
    EXPECT_EQ(at.World().world.turnCounter, turn);
    EXPECT_EQ(at.FirstPlayerGroup().actionPoints, points);
  }
}

// The one-line tooltips of the HUD's buttons and the place panel's help read in the game's language
// as the pointer rests on them, and go when it leaves.
TEST(GameScreenPanels, TheOneLineAndTheLargeTooltipsReadInTheGamesLanguage) {
  struct Case {
    const char* language;
    std::string nextGroup, nextMember, grid, session, help;
  };
  for (const Case& c : {Case{"en", "Next survivor (X)", "Next Survivor (V)", "Show Grids",
                             "Session Information", "Locations"},
                        Case{"es", "Sobreviviente siguiente (X)", "Sobreviviente Siguiente (V)",
                             "Mostrar cuadrícula", "Información de la partida", "Ubicaciones"},
                        Case{"pt", "Sobrevivente Seguinte (X)", "Próximo Sobrevivente (V)", "Mostrar grade",
                             "Informações da partida", "Localizações"}}) {
    SCOPED_TRACE(c.language);
    NewGame at({.systemLanguage = c.language});
    // Selects the group by its handle, without a press on the map.
    at.World().ui.selectedGroup = at.FirstPlayerGroup().Handle();
    at.game.Frames(2);
    const ui::Node& layer = at.game.Screen().Interface().TooltipLayer();
    const auto tip = [&](const std::string& path) -> std::string {
      at.game.Hover(path);
      at.game.Seconds(0.5);
      if (layer.Children().empty()) return "(none)";
      const auto* text = layer.Children().front()->FindAs<ui::Label>("text");
      return text ? text->Text() : "(no text)";
    };
    EXPECT_EQ(tip("hud/hudButtons/corner/nextGroup"), c.nextGroup);
    EXPECT_EQ(tip("hud/hudButtons/groupButtons/members/next"), c.nextMember);
    EXPECT_EQ(tip("hud/hudButtons/corner/grid"), c.grid);
    at.game.Press("hud/hudButtons/corner/information");
    EXPECT_EQ(tip("information/tabs/session"), c.session);
    at.game.Press("information/header/close");
    at.game.Frames(1);
    // The last tooltip belonged to a tab of the panel just closed and must not outlive it.
    EXPECT_TRUE(layer.Children().empty());

    // The help of the place panel, on a place the group stands on.
    CharacterGroup& group = at.FirstPlayerGroup();
    // Takes the first place that is no camp and whose cell is marked as a location, and sets the
    // group on it by writing its position, without walking there.
    for (const Location& place : at.World().world.listOfLocations) {
      if (!place.IsCamp() && at.World().world.Cell(place.myHexPoint)->isLocation) {
        group.currentPositionCell = place.myHexPoint;
        break;
      }
    }
    at.game.Frames(2);
    at.game.PressKey("Q");
    at.game.Frames(2);
    ASSERT_TRUE(at.game.Get("location").IsShown());
    // This help is a node of the place panel itself, shown and hidden in place, so it is checked
    // by IsShown and not through the tooltip layer.
    const ui::Node& help = at.game.Get("location/largeTooltip");
    EXPECT_FALSE(help.IsShown());
    // Found by name within the panel and hovered by the path it reports, so the test need not
    // spell out where the control sits.
    at.game.Hover(at.game.Get("location").Find("help")->Path());
    at.game.Frames(1);
    EXPECT_TRUE(help.IsShown());
    EXPECT_EQ(at.game.LabelText("location/largeTooltip/title"), c.help);
    // Moves the pointer to another part of the same panel: the help has to go although the panel
    // stays open.
    at.game.Hover("location/header/title");
    at.game.Frames(1);
    EXPECT_FALSE(help.IsShown());
  }
}

// A loot icon of a place's area tells how likely its kind is to be found there, read from the grey
// the panel gives it, in the game's language.
TEST(GameScreenPanels, ALootIconsTooltipReadsItsLikelihoodFromItsGrey) {
  struct Case {
    const char* language;
    std::string average, unlikely, veryUnlikely, weapons;
  };
  for (const Case& c :
       {Case{"en", "Average likelihood to find.", "Unlikely to find.", "Very unlikely to find", "Weapons"},
        Case{"es", "Probabilidad media de encontrar.", "Poco probable de encontrar.",
             "Muy poco probable de encontrar.", "Armas"},
        Case{"pt", "Probabilidade média de encontrar.", "Improvável de encontrar.",
             "Muito improvável de encontrar.", "Armas"}}) {
    SCOPED_TRACE(c.language);
    NewGame at({.systemLanguage = c.language});
    CharacterGroup& group = at.FirstPlayerGroup();
    at.World().ui.selectedGroup = group.Handle();
    const ui::Node& layer = at.game.Screen().Interface().TooltipLayer();
    // These two keep the test from passing without having looked at anything: some icon must have
    // been read, and some icon must have been grey.
    int icons = 0;
    bool grey = false;
    for (const Location& place : at.World().world.listOfLocations) {
      // Places are tried one after another, because what each offers differs and a single one
      // might have no grey icon.
      if (place.IsCamp() || !at.World().world.Cell(place.myHexPoint)->isLocation) continue;
      group.currentPositionCell = place.myHexPoint;
      at.game.Frames(2);
      at.game.PressKey("Q");
      at.game.Frames(2);
      if (!at.game.Get("location").IsShown()) continue;
      for (int area = 1; area <= 4; ++area) {
        ui::Node* loot = at.game.Find("location/areas/area" + std::to_string(area) + "/loot");
        if (!loot || !loot->IsShown()) continue;
        for (const char* kind : {"weapons", "clothes", "accessories", "medicine", "resources", "food"}) {
          // Find may give null, and dynamic_cast passes null on, so the one check below covers
          // both a missing node and one that is not an image.
          const auto* icon = dynamic_cast<const ui::Image*>(loot->Find(kind));
          if (!icon || !icon->IsShown()) continue;
          // Taken before the pointer arrives, so that it is the tint the panel gave and not one
          // changed by hovering.
          const float r = icon->Style().tint.r;
          at.game.Hover(icon->Path());
          at.game.Seconds(0.5);
          ASSERT_FALSE(layer.Children().empty()) << icon->Path();
          const std::string text = layer.Children().front()->FindAs<ui::Label>("text")->Text();
          // Average is the default, and the two greys replace it. An icon with r equal to
          // kUnlikelyTint in the Spanish game expects "Poco probable de encontrar.". The
          // comparison is exact, so it holds only while the panel hands on these very constants.
          std::string expected = c.average;
          if (r == kUnlikelyTint) expected = c.unlikely;
          if (r == kVeryUnlikelyTint) {
            expected = c.veryUnlikely;
            // The English text for very unlikely weapons ends in a full stop and those of the
            // other kinds are matched without one, so it is added here for that single case.
            if (std::string(c.language) == "en" && std::string(kind) == "weapons") expected += ".";
          }
          grey = grey || r < 1;
          // Searched for within the text, as the tooltip can hold more than the likelihood; for
          // weapons the kind's name is looked for too.
          EXPECT_NE(text.find(expected), std::string::npos) << icon->Path() << " " << r << ": " << text;
          if (std::string(kind) == "weapons") {
            EXPECT_NE(text.find(c.weapons), std::string::npos) << text;
          }
          ++icons;
        }
      }
      // Closes the panel before the group is set on the next place and Q is pressed again.
      at.game.PressKey("Escape");
      at.game.Frames(1);
      // Enough has been seen once more than 12 icons were read and one of them was grey. With 13
      // icons and no grey the search goes on to the next place.
      if (icons > 12 && grey) break;
    }
    EXPECT_GT(icons, 0);
    EXPECT_TRUE(grey) << "no place of this seed shows a seldom kind";
  }
}

// A window dragged by its title bar follows the pointer and, pulled past an edge of the screen,
// stops with its side on that edge.
TEST(GameScreenPanels, AWindowDraggedByItsTitleStaysOnTheScreen) {
  NewGame at;
  at.World().ui.selectedGroup = at.FirstPlayerGroup().Handle();
  at.game.Frames(2);
  at.game.PressKey("E");
  at.game.Frames(2);
  // Kept as a reference, so Bounds can be asked before and after the drag on the same node.
  ui::Node& window = at.game.Get("side/inventory");
  ASSERT_TRUE(window.IsShown());
  const engine::Rect before = window.Bounds();
  // The bounds of the interface's top node serve as the edges of the screen.
  const engine::Rect screen = at.game.Screen().Interface().Top().Bounds();
  // Pulled far past the top right corner, where the options button stands.
  at.game.Drag("side/inventory/header/title", "hud/hudButtons/corner/options");
  at.game.Frames(1);
  const engine::Rect pulled = window.Bounds();
  EXPECT_GT(pulled.x, before.x);
  // Within a pixel, to allow for rounding. The right sides are compared, since it is that side
  // which should come to rest on the edge.
  EXPECT_NEAR(pulled.x + pulled.w, screen.x + screen.w, 1.0f) << "its right side on the screen's";
  EXPECT_GE(pulled.y, screen.y);
  // The window has to be stopped at the edge, not squeezed to fit.
  EXPECT_EQ(pulled.w, before.w);
}
