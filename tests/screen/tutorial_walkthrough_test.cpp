/*
 * Plays the tutorial on the real game screen through a driver that presses widgets, keys and map
 * cells. Each test begins with a NewGame, already on box 1, then acts and reads back the box
 * number, the labels and the bounds. Input and changed flags take effect as frames run, so steps
 * are followed by Frames, Seconds or RunUntil before anything is read. Boxes count from 1, and the
 * number is -1 once the last is done. The full walkthrough does what each box asks, while the
 * tests of single tips and placements set the game's state directly to get there sooner.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hex/hex_grid.h"
#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/jobs.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"
#include "texts/language/localization.h"
#include "texts/tutorial/tutorial_texts.h"

using driver::Driver;
using driver::DriverError;
using engine::HexPoint;

namespace {

// A first run taken through the menu and the new-game setup, onto the tutorial's first box.
struct NewGame {
  // Language, window, touch and stored settings have to come in through the options, because the
  // game is already running when the constructor ends.
  explicit NewGame(driver::DriverOptions options = {}) : game(options) { test::PlayNewGame(game); }
  // Looked up on each call. The cast is to a reference, so it throws if some other screen is up
  // instead of giving a wrong world.
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  int Box() { return World().ui.tutorial.boxShown; }
  CharacterGroup& Group() { return test::FirstPlayerGroup(World()); }
  // The two frames let the next box take its place before the caller reads it.
  void Continue(int box) {
    game.Press("tutorial/box" + std::to_string(box) + "/buttons/continue");
    game.Frames(2);
  }
  // A plain cell beside the group that a walk of one step reaches.
  HexPoint FreeNeighbour() {
    // Special cells are left out because they can bring more than a step: walking into a forest,
    // for one, raises the wood tip. Cell can give null, so that is tested before its flags are
    // read.
    MapGenerator& world = World().world;
    for (const HexPoint p : world.grid.Neighbours(Group().currentPositionCell)) {
      const WalkableNodeCell* cell = world.Cell(p);
      if (cell && cell->isWalkable && !cell->isOccupied && !cell->isForest && !cell->isMountain &&
          !cell->isHighGround && !cell->isLocation && !cell->isTempLocation && GetIndexOfCarAt(world, p) < 0)
        return p;
    }
    // Throwing ends the test with a clear reason, where a made-up cell would show up later as a
    // walk that never happened.
    throw DriverError("no free cell beside the group");
  }
  // Gives the cell of the first live zombie group exactly one step from the player's group, or
  // nothing if there is none.
  std::optional<HexPoint> HordeBeside() {
    for (const CharacterGroup& g : World().world.listOfCharacterGroups) {
      // The list keeps freed slots among its groups, so these must be skipped along with the
      // inactive ones.
      if (g.IsFree() || !g.isCharacterGroupActive || g.supportFaction != Faction::Zombie) continue;
      if (engine::HexDistance(g.currentPositionCell, Group().currentPositionCell) == 1)
        return g.currentPositionCell;
    }
    return std::nullopt;
  }
  // The position is also the number in the slot's path: a weapon at 2 is pressed as "slots/slot2".
  // Callers ask again after each weapon handed out, since the inventory has changed by then.
  int WeaponInInventory() {
    const auto& items = Group().itemsInInventory;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].IsMelee() || items[i].IsFirearm()) return static_cast<int>(i);
    }
    throw DriverError("no weapon left in the inventory");
  }
  Driver game;
};

// The inventory and split buttons of the heads-up display, where it has them.
constexpr std::string_view kInventoryButton = "hud/hudButtons/groupButtons/inventory";
constexpr std::string_view kSplitButton = "hud/hudButtons/groupButtons/splitJoin";

// What each box says: its heading, its texts and its button, by the keys of the game's texts.
struct BoxKeys {
  // Shows makes no check for a heading or button left empty. The texts stand in the order of the
  // nodes text0, text1 and so on.
  std::string_view heading;
  std::vector<std::string_view> texts;
  std::string_view button;
};
// The entry for a box is at its number less one, so box 4 is at index 3, and the order here must
// follow the tutorial's. Boxes 4 and 5 share the text "tutorial4desc4".
const std::array<BoxKeys, 16> kBoxKeys{{
    {"", {"tutorial1"}, "continue"},
    {"tutorial2intro", {"tutorial2desc1", "tutorial2desc2"}, "continue"},
    {"tutorial3intro", {"tutorial3desc"}, ""},
    {"tutorial4intro", {"tutorial4desc1", "tutorial4desc2", "tutorial4desc3", "tutorial4desc4"}, "continue"},
    {"", {"tutorial5desc1", "tutorial5desc2", "tutorial4desc4"}, "continue"},
    {"", {"tutorial6desc1"}, ""},
    {"", {"tutorial7desc1"}, "continue"},
    {"", {"tutorial8desc1"}, ""},
    {"", {"tutorial9desc1"}, "continue"},
    {"", {"tutorial10desc1"}, ""},
    {"", {"tutorial11desc1"}, ""},
    {"", {"tutorial12desc1"}, ""},
    {"", {"tutorial13desc1"}, ""},
    {"tutorial14intro", {"tutorial14desc1", "tutorial14desc2"}, ""},
    {"", {"tutorial15desc1"}, "continue"},
    {"", {"tutorial16desc1"}, "tutorial16end"},
}};

// The language code is used twice: as the system language the game starts with, and as the ending
// of the text file the expectations come from, "es" giving "localizedText_es".
struct Play {
  bool touch;
  const char* language;
};

// The player does only what each box asks, through the widgets, the keys and the map: with a
// mouse and the keyboard and with a finger alone, and in each language, where every box, the skip
// button and the basics read in it.
class TutorialWalkthrough : public ::testing::TestWithParam<Play> {
 protected:
  // The box shown is this one, and it reads in the game's language.
  bool Shows(NewGame& at, int box) {
    // Only a wrong box returns false, so that ASSERT_TRUE in the caller stops a walkthrough that
    // has lost its way. A wrong text is recorded and the walk goes on.
    if (at.Box() != box) {
      ADD_FAILURE() << "box " << at.Box() << " where " << box << " was expected";
      return false;
    }
    const BoxKeys& keys = kBoxKeys[static_cast<std::size_t>(box - 1)];
    const std::string path = "tutorial/box" + std::to_string(box);
    if (!keys.heading.empty()) {
      EXPECT_EQ(at.game.LabelText(path + "/header/title"), Say(keys.heading)) << box;
    }
    for (std::size_t i = 0; i < keys.texts.size(); ++i)
      EXPECT_EQ(at.game.LabelText(path + "/texts/text" + std::to_string(i)), Say(keys.texts[i])) << box;
    // The node is called "continue" whatever it says: the last box's reads the text of
    // "tutorial16end".
    if (!keys.button.empty()) {
      EXPECT_EQ(at.game.LabelText(path + "/buttons/continue/label"), Say(keys.button)) << box;
    }
    // The skip button is not up during the whole tutorial, so its text is checked only while it
    // shows.
    if (at.game.Get("tutorial/skip").IsShown()) {
      EXPECT_EQ(at.game.LabelText("tutorial/skip/label"), Say("skipTutorial"));
    }
    const Language language = at.World().language();
    // The entries appear one after another as the tutorial goes on, so hidden ones are passed
    // over. Nodes count from 1 and the table from 0. The text is searched for inside the label,
    // which may hold more than the sentence itself.
    for (int entry = 1; entry <= 6; ++entry) {
      const std::string name = "tutorial/basics/entry" + std::to_string(entry);
      if (!at.game.Get(name).IsShown()) continue;
      EXPECT_NE(
          at.game.LabelText(name).find(kTutorialBasics[static_cast<std::size_t>(entry - 1)].In(language)),
          std::string::npos)
          << name;
    }
    return true;
  }
  // Loads the texts on first use. Each test run gets a fixture of its own, so one language's texts
  // never serve another.
  std::string Say(std::string_view key) {
    if (!texts_) {
      texts_.emplace(std::filesystem::path(std::getenv("STRAGGLERS_ASSETS")) / "text");
      texts_->LoadLocalizedText(std::string("localizedText_") + GetParam().language);
    }
    return texts_->GetLocalizedValue(key);
  }

 private:
  std::optional<LocalizationManager> texts_;
};

// For several boxes the test first tries something the box does not allow and checks that nothing
// came of it, then does what is asked. The order matters, since each step starts from the state
// the last one left.
TEST_P(TutorialWalkthrough, ANewGameLeadsFromTheFirstBoxToTheLastByDoingWhatEachSays) {
  const bool touch = GetParam().touch;
  NewGame at({.systemLanguage = GetParam().language, .touch = touch});
  GameManager& world = at.World();
  ASSERT_TRUE(Shows(at, 1));
  // The turn button stays away until a box asks for it, so the player cannot end the turn too
  // early.
  EXPECT_FALSE(at.game.Get("hud/turn/nextTurn").IsShown());
  ASSERT_TRUE(at.game.Get("console/minimize").IsShown());
  // The driver throws when something else takes the press, so here the exception is the expected
  // result.
  EXPECT_THROW(at.game.Press("console/minimize"), DriverError) << "the cover takes the press";
  // The cover holds over the map as well: pressing the group must not select it.
  at.game.PressCell(at.Group().currentPositionCell);
  at.game.Seconds(0.6);
  EXPECT_FALSE(world.ui.IsSelected(at.Group().Handle()));
  at.Continue(1);

  ASSERT_TRUE(Shows(at, 2));
  EXPECT_TRUE(at.game.Get("tutorial/skip").IsShown());
  at.Continue(2);
  EXPECT_TRUE(at.game.Get("tutorial/basics/entry1").IsShown());

  ASSERT_TRUE(Shows(at, 3));
  // Selecting the group is what box 3 waits for; it has no need of a continue press.
  at.game.PressCell(at.Group().currentPositionCell);
  at.game.Seconds(0.6);  // no double press
  ASSERT_TRUE(Shows(at, 4));
  EXPECT_THROW(at.game.Press("hud/group/guard"), DriverError) << "the group panel's buttons are covered";
  // The split button is not present on every display, so its cover is tested only where it is
  // found.
  if (at.game.Find(kSplitButton)) {
    EXPECT_THROW(at.game.Press(kSplitButton), DriverError);
  }
  // Kept for box 6 too, where a second attempt to walk must also leave the group here.
  const HexPoint start = at.Group().currentPositionCell;
  at.game.PressCell(at.FreeNeighbour());
  at.game.Seconds(0.6);
  EXPECT_EQ(at.Group().currentPositionCell, start);
  at.Continue(4);
  ASSERT_TRUE(Shows(at, 5));
  // The two boxes must show the same sentence, whatever the language.
  EXPECT_EQ(at.game.LabelText("tutorial/box5/texts/text2"), at.game.LabelText("tutorial/box4/texts/text3"));
  at.Continue(5);

  ASSERT_TRUE(Shows(at, 6));
  EXPECT_THROW(at.game.Press("hud/group/guard"), DriverError);
  if (at.game.Find(kSplitButton)) {
    EXPECT_THROW(at.game.Press(kSplitButton), DriverError);
  }
  at.game.PressCell(at.FreeNeighbour());  // refused: this box asks for the inventory
  at.game.Seconds(1);
  EXPECT_EQ(at.Group().currentPositionCell, start);
  if (touch) {
    // A finger has no key to fall back on. GTEST_SKIP returns from the test, so without the button
    // the rest of this run is left out and reported as skipped.
    if (!at.game.Find(kInventoryButton)) GTEST_SKIP() << "no inventory button to tap on this screen";
    at.game.Press(kInventoryButton);
  } else {
    at.game.PressKey("E");
  }
  ASSERT_TRUE(Shows(at, 7));
  ASSERT_TRUE(at.game.Get("side/inventory").IsShown());
  at.Continue(7);

  ASSERT_TRUE(Shows(at, 8));
  at.game.Press("hud/group/cards/card0");
  at.game.Frames(2);
  ASSERT_TRUE(Shows(at, 9));
  at.Continue(9);

  ASSERT_TRUE(Shows(at, 10));
  // Each of the four members takes a weapon. The first one's card is already open from box 8, so
  // only the others are pressed. The box stays at 10 for members 0 to 2 and moves to 11 with
  // member 3.
  for (int member = 0; member < 4; ++member) {
    if (member > 0) at.game.Press("hud/group/cards/card" + std::to_string(member));
    at.game.Frames(2);
    at.game.Press("side/inventory/slots/slot" + std::to_string(at.WeaponInInventory()));
    at.game.Frames(2);
    EXPECT_EQ(at.Box(), member < 3 ? 10 : 11);
  }
  EXPECT_TRUE(at.game.Get("tutorial/basics/entry4").IsShown());

  ASSERT_TRUE(Shows(at, 11));
  at.game.Press("side/card/header/close");
  at.game.Press("side/inventory/header/close");
  at.game.Frames(2);
  at.game.PressCell(at.FreeNeighbour());
  // The box changes only once the walk has run its course, so the test waits for the number and
  // gives up after the limit of 3.
  ASSERT_TRUE(at.game.RunUntil([&] { return at.Box() == 12; }, 3));
  ASSERT_TRUE(Shows(at, 12));
  at.game.Seconds(0.5);
  // The neighbours are looked up again, because the group now stands on another cell.
  at.game.PressCell(at.FreeNeighbour());
  ASSERT_TRUE(at.game.RunUntil([&] { return at.Box() == 13; }, 3));
  ASSERT_TRUE(Shows(at, 13));
  at.game.Seconds(0.5);

  ASSERT_TRUE(at.game.Get("hud/turn/nextTurn").IsShown());
  at.game.Press("hud/turn/nextTurn");
  // A whole turn is played here, hence the limit of 15 where a walk gets 3.
  ASSERT_TRUE(at.game.RunUntil([&] { return at.Box() == 14; }, 15));
  ASSERT_TRUE(Shows(at, 14));
  // Hidden again, so that the turn cannot be ended in place of the attack this box asks for.
  EXPECT_FALSE(at.game.Get("hud/turn/nextTurn").IsShown());
  const std::optional<HexPoint> horde = at.HordeBeside();
  ASSERT_TRUE(horde.has_value()) << "the tutorial's horde stands beside the group";
  at.game.Seconds(0.5);
  // Pressing the horde's cell is the attack, and it brings box 15.
  at.game.PressCell(*horde);
  ASSERT_TRUE(at.game.RunUntil([&] { return at.Box() == 15; }, 3));
  ASSERT_TRUE(Shows(at, 15));

  EXPECT_TRUE(at.game.Get("hud/turn/nextTurn").IsShown());
  at.Continue(15);
  ASSERT_TRUE(Shows(at, 16));
  // On the last box there is nothing left to skip.
  EXPECT_FALSE(at.game.Get("tutorial/skip").IsShown());
  at.Continue(16);
  EXPECT_EQ(at.Box(), -1);
  EXPECT_FALSE(at.game.Get("tutorial/basics").IsShown());
  // The flag is set by finishing the tutorial too, not only by the skip button, so it means that
  // the tutorial is over.
  EXPECT_TRUE(world.ui.tutorial.skippedTutorial);
}

// Not every pairing is run: touch is played in English alone, and the other languages with the
// mouse.
INSTANTIATE_TEST_SUITE_P(MouseTouchAndLanguages, TutorialWalkthrough,
                         ::testing::Values(Play{false, "en"}, Play{true, "en"}, Play{false, "es"},
                                           Play{false, "pt"}),
                         [](const ::testing::TestParamInfo<Play>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and each must be different; the runs are called "Mouse_en",
                           // "Touch_en" and so on.
                           return std::string(info.param.touch ? "Touch" : "Mouse") + "_" +
                                  info.param.language;
                         });

// Skipping must clear the box, the basics and the button itself, and also give back what the
// tutorial held: the turn button and free walks.
TEST(TutorialSkip, TheSkipButtonEndsTheTutorialAtOnce) {
  NewGame at;
  at.Continue(1);
  at.Continue(2);
  at.game.Press("tutorial/skip");
  at.game.Frames(2);
  EXPECT_FALSE(at.game.Get("tutorial/box3").IsShown());
  EXPECT_FALSE(at.game.Get("tutorial/basics").IsShown());
  EXPECT_FALSE(at.game.Get("tutorial/skip").IsShown());
  EXPECT_TRUE(at.game.Get("hud/turn/nextTurn").IsShown());
  // The group has to be selected before it can walk, and the pause keeps the two presses from
  // being taken for a double press.
  at.game.PressCell(at.Group().currentPositionCell);
  at.game.Seconds(0.6);
  const HexPoint from = at.Group().currentPositionCell;
  at.game.PressCell(at.FreeNeighbour());
  at.game.Seconds(1);
  EXPECT_NE(at.Group().currentPositionCell, from) << "walks are free again";
}

// Two flags work together: one asks for the tip, and the other, set by the tip's button, records
// that it has been dealt with.
TEST(TutorialTooltipBox, AOneTimeTooltipClosesWithItsButtonAndStaysAway) {
  NewGame at;
  at.game.Press("tutorial/box1/buttons/skip");
  GameManager& world = at.World();
  world.ui.tutorial.isCollectWoodHintShown = true;  // as a walk into a forest does
  at.game.Frames(2);
  ASSERT_TRUE(at.game.Get("tutorial/tutorialTips/collectWood").IsShown());
  EXPECT_EQ(at.game.LabelText("tutorial/tutorialTips/collectWood/header/title"), "Information");
  at.game.Press("tutorial/tutorialTips/collectWood/header/closeTip");
  at.game.Frames(2);
  EXPECT_FALSE(at.game.Get("tutorial/tutorialTips/collectWood").IsShown());
  EXPECT_TRUE(world.ui.tutorial.alreadyShowTutorialCollectWood);
}

// The one-time boxes that a walk, a car or an amputation brings read in the game's language.
TEST(TutorialTooltipBox, EachReadsInTheGamesLanguage) {
  struct Tip {
    const char* name;
    // A pointer to a member, so that one loop can raise a different flag for each tip.
    bool TutorialState::*shown;
    std::vector<std::string_view> keys;
  };
  const std::vector<Tip> tips{
      {"collectWood", &TutorialState::isCollectWoodHintShown, {"tutorialwood"}},
      {"enterLocation", &TutorialState::isEnterLocationHintShown, {"tutorialenterlocation"}},
      {"car1", &TutorialState::isCar1HintShown, {"tutorial1car1", "tutorial2car1"}},
      {"afterAmputation",
       &TutorialState::isAfterAmputationHintShown,
       {"tutorialamputee1", "tutorialamputee2"}}};
  for (const char* language : {"en", "es", "pt"}) {
    SCOPED_TRACE(language);
    LocalizationManager texts(std::filesystem::path(std::getenv("STRAGGLERS_ASSETS")) / "text");
    texts.LoadLocalizedText(std::string("localizedText_") + language);
    // A new game for each language, since the language is given at the start; it also leaves no
    // tip already closed.
    NewGame at({.systemLanguage = language});
    at.game.Press("tutorial/box1/buttons/skip");
    for (const Tip& tip : tips) {
      SCOPED_TRACE(tip.name);
      // The dot before "shown" binds more tightly than ".*", so this reads the tip's pointer first
      // and then sets that flag in the tutorial's state.
      at.World().ui.tutorial.*tip.shown = true;
      at.game.Frames(2);
      const std::string box = std::string("tutorial/tutorialTips/") + tip.name;
      ASSERT_TRUE(at.game.Get(box).IsShown());
      EXPECT_EQ(at.game.LabelText(box + "/header/title"), texts.GetLocalizedValue("information"));
      EXPECT_EQ(at.game.LabelText(box + "/header/closeTip/label"), texts.GetLocalizedValue("close"));
      for (std::size_t i = 0; i < tip.keys.size(); ++i)
        EXPECT_EQ(at.game.LabelText(box + "/texts/text" + std::to_string(i)),
                  texts.GetLocalizedValue(tip.keys[i]));
      // Closed before the next tip is raised, so that the boxes are looked at one at a time.
      at.game.Press(box + "/header/closeTip");
      at.game.Frames(2);
    }
  }
}

TEST(TutorialBoxes, StandClearOfTheCampManagerWhereTheScreenHasRoom) {
  // Strict comparisons let boxes touch: one from x 0 with width 10 and another starting at x 10 do
  // not overlap, as 10 < 10 is false.
  const auto overlap = [](ui::Rect a, ui::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  // Tall enough for the box between the camp manager and the heads-up buttons of the chosen group.
  NewGame at(driver::DriverOptions{.window = {1920, 1600}});
  at.Continue(1);
  ASSERT_EQ(at.Box(), 2);
  const ui::Rect before = at.game.Get("tutorial/box2").Bounds();
  // The camp is set up and opened through the rules, with the group selected so that its heads-up
  // buttons take their room too.
  SetEncampment(at.World(), at.Group().currentPositionCell);
  at.World().ui.selectedGroup = at.Group().Handle();
  OpenEncampmentManager(at.World());
  at.game.Frames(3);
  ASSERT_TRUE(at.game.Get("camp").IsShown());
  const ui::Rect box = at.game.Get("tutorial/box2").Bounds();
  EXPECT_FALSE(overlap(box, at.game.Get("camp").Bounds()));
  // Shows that the box really moved; without this, the check above would also pass if the two had
  // never been in each other's way.
  EXPECT_NE(box.y, before.y);
  // Closed again, the boxes go back to their place.
  CloseEncampmentManager(at.World());
  at.game.Frames(3);
  EXPECT_EQ(at.game.Get("tutorial/box2").Bounds().y, before.y);
}

}  // namespace

// On a small screen the box that asks for an attack stands over the corner where the attack's
// preview shows; as the pointer rests on the horde, both are read whole.
TEST(TutorialBoxes, TheAttackBoxLeavesTheAttackPreviewInView) {
  NewGame at({.window = {1280, 720}});
  GameManager& world = at.World();
  // Moves through the boxes without playing them out. The lower bound ends the loop if the
  // tutorial finishes early, and the ASSERT after it then reports the wrong box.
  while (at.Box() > 0 && at.Box() < 14) {
    const int box = at.Box();
    if (const ui::Node* next = at.game.Find("tutorial/box" + std::to_string(box) + "/buttons/continue");
        next && next->IsShown()) {
      at.Continue(box);
    } else {
      // The rule counts boxes from 0, so box 3 is passed as 2.
      PressContinueTutorial(world, box - 1);  // what the box asks for, done at once
      at.game.Seconds(0.3);
    }
  }
  ASSERT_EQ(at.Box(), 14);
  // Panels opened on the way are closed, so that only the box and the preview are left to compare.
  for (const char* panel : {"side/card", "side/inventory"}) {
    if (at.game.Get(panel).IsShown()) at.game.Press(std::string(panel) + "/header/close");
  }
  // The loop played no turn to bring a horde, so the test puts a seen one on a free cell beside
  // the group.
  const HexPoint beside = at.FreeNeighbour();
  CharacterGroup& horde = test::AddGroup(world, Faction::Zombie, beside);
  horde.numberOfZombies = 12;
  horde.isSeen = true;
  world.ui.selectedGroup = at.Group().Handle();
  at.game.Seconds(0.3);
  // Hovering is enough for the preview; a press would attack and end box 14 before the two bounds
  // are compared.
  at.game.HoverCell(beside);
  at.game.Frames(3);
  ASSERT_TRUE(at.game.Get("hud/group/battle").IsShown());
  ASSERT_TRUE(at.game.Get("tutorial/box14").IsShown());
  EXPECT_FALSE(at.game.Get("hud/group/battle").Bounds().Overlaps(at.game.Get("tutorial/box14").Bounds()));
  // Moving to the group's own cell takes the pointer off the horde, which ends the preview.
  at.game.HoverCell(at.Group().currentPositionCell);
  at.game.Frames(3);
  EXPECT_TRUE(at.game.Get("tutorial/basics").IsShown()) << "the basics come back with the pointer";
}

// The place's one-time tip comes with the place panel as the player opens it: it goes when the panel
// closes and comes back with it until its own button closes it, and never with the option off.
TEST(TutorialTooltipBox, ThePlacesTipComesWithItsPanelUntilItsButtonClosesIt) {
  for (const bool option : {true, false}) {
    SCOPED_TRACE(option);
    // The setting is written to the store the game starts from, so it is in force from the first
    // frame. The option is captured by value.
    NewGame at({.storedSettings = [option](SettingsStore& s) {
      s.WriteBool(settings_tag::hasShowTooltips, option);
    }});
    at.game.Press("tutorial/box1/buttons/skip");
    CharacterGroup& group = at.Group();
    at.World().ui.selectedGroup = group.Handle();
    // Puts the group straight onto the first place that is not a camp and whose cell is marked as
    // a location, sparing the test a walk of unknown length.
    for (const Location& place : at.World().world.listOfLocations) {
      if (!place.IsCamp() && at.World().world.Cell(place.myHexPoint)->isLocation) {
        group.currentPositionCell = place.myHexPoint;
        break;
      }
    }
    // Opens the place panel by its key, checks that it came, and tells whether the tip came with
    // it. The first frames let the move or the closing before it settle.
    const auto open = [&] {
      at.game.Frames(2);
      at.game.PressKey("Q");
      at.game.Frames(2);
      EXPECT_TRUE(at.game.Get("location").IsShown());
      return at.game.Get("tutorial/tutorialTips/location").IsShown();
    };
    EXPECT_EQ(open(), option);
    at.game.Press("location/header/close");
    at.game.Frames(2);
    EXPECT_FALSE(at.game.Get("tutorial/tutorialTips/location").IsShown());
    EXPECT_EQ(open(), option) << "closing the panel is not closing the tip";
    // With the option off there is no tip and so no button to press; the rest concerns the other
    // case.
    if (!option) continue;
    at.game.Press("tutorial/tutorialTips/location/header/closeTip");
    at.game.Frames(2);
    EXPECT_FALSE(at.game.Get("tutorial/tutorialTips/location").IsShown());
    // The panel must be closed first, so that the last call opens it afresh and shows that the tip
    // stays away.
    at.game.Press("location/header/close");
    EXPECT_FALSE(open());
  }
}
