/*
 * Drives the game through a simulated player and checks what its keys, buttons and panels do to
 * the world. A shared fixture starts a new game through the menu, skips the tutorial and selects
 * the first group, and its helpers then add groups and clear ground beside it. The tests send
 * input through the driver, let some frames pass so that the interface catches up, and compare
 * both the world's state and the widgets found by their path. Many of them also write straight
 * into the world to set up a case, so the order of set-up, frames, input and check matters.
 * References to groups are kept while further groups are added, so the tests rely on a group
 * staying at its address.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "rules/events/quests.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/cars.h"
#include "rules/turns/question.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "screen/kit/icon_button.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"

using driver::Driver;

namespace {

// A new game through the menu and the setup, its first group selected.
struct NewGame {
  // Takes only a window size and leaves the other options at their defaults, so the split panel
  // can be tried at two resolutions with one argument.
  explicit NewGame(engine::PixelSize window) : NewGame(driver::DriverOptions{.window = window}) {}
  // The order is fixed: the game must be on its playing screen before the tutorial's skip button
  // exists, and World() can reach the game only from then on. The closing frames let the interface
  // show the selection before a test presses anything.
  explicit NewGame(driver::DriverOptions options = {}) : game(options) {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");  // a new game opens on the tutorial
    // The selection is written straight into the state, with no click on the map, so a test starts
    // with a selected group wherever the camera stands.
    World().ui.selectedGroup = First().Handle();
    game.Frames(2);
  }
  // Looks the screen up afresh at each call. The cast is to a reference, so it throws
  // std::bad_cast if another screen, such as the menu, is showing, and a null game is never handed
  // out.
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  CharacterGroup& First() { return test::FirstPlayerGroup(World()); }
  // A free, walkable neighbour of the cell that holds no place.
  engine::HexPoint FreeNeighbour(engine::HexPoint of, engine::HexPoint besides = {9999, 9999}) {
    // Tries the directions in their fixed order and takes the first fit, so two calls with nothing
    // changed between them give the same cell. A caller that needs two different neighbours passes
    // the first one as the second argument; the default lies far off the map and excludes nothing.
    for (const engine::HexPoint d : engine::kHexDirections) {
      const engine::HexPoint p = of + d;
      WalkableNodeCell* cell = World().world.Cell(p);
      // The null check has to come before the flags are read, since a neighbour of a cell at the
      // map's edge can lie outside the grid.
      if (p == besides || !cell || cell->isOccupied || cell->isLocation || cell->isTempLocation) continue;
      // This changes the map: the chosen cell becomes open, flat ground, so a test does not hang
      // on the terrain that the seed put there. It happens even when the caller only wants a cell
      // to click on.
      cell->isWalkable = true;
      cell->isMountain = cell->isForest = cell->isHighGround = false;
      return p;
    }
    // Throwing here stops the test at its set-up, where returning some default cell would make a
    // later check fail for no visible reason.
    throw driver::DriverError("no free neighbour");
  }
  // Puts a group on the map that is ready to act. Only survivors become controllable; hordes and
  // gangs do not. The members are numbered from 10, so three of them are made from 10, 11 and 12.
  // Callers that want zombies pass 0 and fill the list themselves.
  CharacterGroup& Add(Faction faction, engine::HexPoint at, int members) {
    CharacterGroup& g = test::AddGroup(World(), faction, at);
    g.isControllable = faction == Faction::Survivor;
    g.actionPoints = 2;
    for (int i = 0; i < members; ++i) g.listOfCharacters.push_back(test::Member(10 + i));
    g.isSeen = true;
    // Comes last, so that sight is worked out with the new group's position, control flag and
    // members in place.
    SetLineOfSightForPlayerGroups(World());
    return g;
  }
  // Saves a picture only when the environment variable names a folder. In an ordinary run it does
  // nothing, and no check depends on it.
  void Keep(const char* name) {
    if (const char* folder = std::getenv("STRAGGLERS_GALLERY")) {
      game.SaveScreenshot(std::filesystem::path(folder) / name);
    }
  }
  Driver game;
};

}  // namespace

TEST(GameControls, XCyclesThroughThePlayerGroupsAndCAndVTurnTheFrontMember) {
  NewGame at;
  CharacterGroup& first = at.First();
  CharacterGroup& second = at.Add(Faction::Survivor, at.FreeNeighbour(first.currentPositionCell), 3);
  // With nothing selected the first press has to pick the first group. Three presses over two
  // groups then show the wrap: first, second, first.
  at.World().ui.selectedGroup = {};
  std::vector<GroupHandle> picked;
  for (int i = 0; i < 3; ++i) {
    at.game.PressKey("X");
    picked.push_back(at.World().ui.selectedGroup);
  }
  EXPECT_EQ(picked, (std::vector<GroupHandle>{first.Handle(), second.Handle(), first.Handle()}));

  const int count = static_cast<int>(first.listOfCharacters.size());
  // The front index goes from 0 to 1 with V, back to 0 with the previous button, and then C wraps
  // it to the last member. With four members that is 0, 1, 0, 3. If the button did nothing, C
  // would end on 0 and the last check would fail.
  at.game.PressKey("V");
  EXPECT_EQ(first.currentIndexOfFrontCharacter, 1);
  at.game.Press("hud/hudButtons/groupButtons/members/previous");
  at.game.PressKey("C");
  EXPECT_EQ(first.currentIndexOfFrontCharacter, count - 1);
}

TEST(GameControls, ZAndTheSplitButtonSwitchTheSplitModeAndEOpensTheInventory) {
  NewGame at;
  // The key enters the mode and the button leaves it, which shows that both switch the same state.
  // The inventory is opened here by its button.
  at.game.PressKey("Z");
  EXPECT_EQ(at.World().ui.mapMode, MapMode::SplitJoin);
  at.game.Press("hud/hudButtons/groupButtons/splitJoin");
  EXPECT_EQ(at.World().ui.mapMode, MapMode::None);
  at.game.Press("hud/hudButtons/groupButtons/inventory");
  EXPECT_TRUE(at.World().ui.panels.groupInventory);
}

// Z as the player meets it: over the inventory, twice over the map, over an open split panel, in a
// name being typed, and with no point left.
TEST(GameControls, TheZKeyMarksTheNeighboursTakesThemBackAndComesBackOverAnOpenPanel) {
  NewGame at;
  CharacterGroup& first = at.First();
  first.actionPoints = 2;
  CharacterGroup& other = at.Add(Faction::Survivor, at.FreeNeighbour(first.currentPositionCell), 2);
  // The other group's cell is passed as the one to leave out, so the horde cannot land on the cell
  // that is to be marked for joining.
  const engine::HexPoint hordeAt = at.FreeNeighbour(first.currentPositionCell, other.currentPositionCell);
  CharacterGroup& horde = at.Add(Faction::Zombie, hordeAt, 0);
  horde.listOfCharacters = {CharacterStats::Zombie(0), CharacterStats::Zombie(0)};
  // Tells whether a cell is among those the map offers at the moment. Comparing this list with the
  // mode shows that entering the mode fills it and leaving it takes the marks back.
  const auto marked = [&](engine::HexPoint p) {
    const auto& points = at.World().world.possiblePointsToUse;
    return std::find(points.begin(), points.end(), p) != points.end();
  };
  // The inventory is opened first so that the next key has something to close: Z must shut it and
  // enter the mode in a single press.
  at.game.PressKey("E");
  at.game.Frames(1);
  ASSERT_TRUE(at.World().ui.panels.groupInventory);

  at.game.PressKey("Z");
  at.game.Frames(1);
  EXPECT_FALSE(at.World().ui.panels.groupInventory);
  EXPECT_EQ(at.World().ui.mapMode, MapMode::SplitJoin);
  EXPECT_TRUE(marked(other.currentPositionCell));
  EXPECT_FALSE(marked(hordeAt)) << "a horde's cell is no place to split to";
  at.game.PressKey("Z");
  at.game.Frames(1);
  EXPECT_EQ(at.World().ui.mapMode, MapMode::None);
  EXPECT_FALSE(marked(other.currentPositionCell));

  at.game.PressKey("Z");
  // Pressing a marked cell opens the panel and ends the mode. That leaves the panel open with no
  // mode running, which is the state the later presses of Z start from.
  at.game.PressCell(other.currentPositionCell);
  at.game.Frames(2);
  const std::string panel = "splitJoinLayer/splitJoin";
  ASSERT_TRUE(at.game.Get(panel).IsShown());
  EXPECT_EQ(at.World().ui.mapMode, MapMode::None);
  at.game.Press(panel + "/sides/selected/portraits/portrait0");
  at.game.Frames(1);
  // Taken after one portrait has moved, and compared again once Z has been pressed over the open
  // panel. A panel rebuilt by that key would lose the move and give another count.
  const std::size_t moved = at.World().splitJoin.destinyListOfChars.size();
  at.game.Press("hud/group/cards/card1");  // the cards open no character card under the panel
  at.game.Frames(1);
  EXPECT_FALSE(at.World().ui.panels.characterCard);
  // Over the open panel Z marks the cells again and leaves the panel and its moves as they were;
  // once more, it ends the mode and closes the panel with nothing written back.
  at.game.PressKey("Z");
  at.game.Frames(2);
  EXPECT_EQ(at.World().ui.mapMode, MapMode::SplitJoin);
  EXPECT_TRUE(marked(other.currentPositionCell));
  EXPECT_TRUE(at.game.Get(panel).IsShown());
  EXPECT_EQ(at.World().splitJoin.destinyListOfChars.size(), moved);
  at.game.PressKey("Z");
  at.game.Frames(2);
  EXPECT_EQ(at.World().ui.mapMode, MapMode::None);
  EXPECT_FALSE(at.game.Get(panel).IsShown());
  // The moves are made on the panel's own lists until they are accepted. The other group therefore
  // still has the two members it began with, although a third was on its side when the panel
  // closed.
  EXPECT_EQ(other.listOfCharacters.size(), 2u);

  // A Z typed into the card's name field is a letter of the name.
  at.game.Press("hud/group/cards/card0");
  at.game.Press("side/card/info/name");
  at.game.Frames(1);
  ASSERT_TRUE(at.World().ui.isNameEditing);
  at.game.PressKey("Z");
  at.game.Frames(1);
  EXPECT_EQ(at.World().ui.mapMode, MapMode::None);
  // Ends the typing, so the next Z is a shortcut again. Without it the last part would pass
  // through the name field and never reach the refusal it is after.
  at.game.PressKey("Return");
  at.game.Frames(1);

  first.actionPoints = 0;
  at.game.Frames(1);
  at.game.PressKey("Z");
  at.game.Frames(1);
  EXPECT_EQ(at.World().ui.mapMode, MapMode::None);
  // The list must not be empty before its last entry is read, as back() on an empty vector is
  // undefined. The assertion ends the test at this point if nothing was written.
  ASSERT_FALSE(at.World().console.parts.empty());
  EXPECT_NE(at.World().console.parts.back().find("Not enough action points"), std::string::npos);
}

TEST(GameControls, QTakesTheActionOfTheGroupsCell) {
  NewGame at;
  CharacterGroup& group = at.First();
  WalkableNodeCell& cell = *at.World().world.Cell(group.currentPositionCell);
  // The forest is set by hand, so the action is offered whatever the map's seed gave the starting
  // cell. The frames after it let the row of actions notice the change.
  cell.isForest = true;
  at.game.Frames(2);
  EXPECT_TRUE(at.game.Get("hud/group/actions/collectWood").IsShown());
  at.game.PressKey("Q");
  EXPECT_TRUE(at.World().ui.panels.question);
  EXPECT_EQ(at.World().ui.questionType, 3);
}

TEST(GameControls, TheCodeFieldTakesTheKeysAndItsCodeShowsTheCheats) {
  NewGame at;
  engine::App& app = at.game.App();
  // Shift has to be held while Return goes down and up, so its press and its release are sent
  // separately around the other key.
  app.SendKey({"Left Shift", true});
  at.game.PressKey("Return");
  app.SendKey({"Left Shift", false});
  at.game.Frames(2);
  ASSERT_TRUE(at.game.Get("codeField").IsShown());
  auto& field = at.game.GetAs<ui::TextField>("codeField/text");
  field.Type("UseTricksUp");
  at.game.PressKey("E");  // typed into the field, not the shortcut
  EXPECT_FALSE(at.World().ui.panels.groupInventory);
  at.game.PressKey("Return");
  at.game.Frames(2);
  EXPECT_FALSE(at.game.Get("codeField").IsShown());
  ASSERT_TRUE(at.game.Get("cheatsButton").IsShown());

  // With no card open the level cheat changes nobody; with a card open, that member.
  CharacterGroup& group = at.First();
  // The same button is pressed twice, first without a card and then with the second member's card
  // open. Everybody must still have 0 unspent points after the first press, and after the second
  // that member has gained exactly one level and one point.
  const int level = group.listOfCharacters[1].currentLevel;
  at.game.Press("cheatsButton");
  at.game.Press("cheats/panel0/open1");
  at.game.Press("cheats/panel1/levelUp");
  for (const CharacterStats& m : group.listOfCharacters) EXPECT_EQ(m.unspentLevelPoint, 0);
  at.game.Press("hud/group/cards/card1");
  at.game.Press("cheats/panel1/levelUp");
  EXPECT_EQ(group.listOfCharacters[1].currentLevel, level + 1);
  EXPECT_EQ(group.listOfCharacters[1].unspentLevelPoint, 1);
  at.game.Press("cheats/panel1/items");
  at.game.Press("cheats/panel2/open3");
  // Counted just before the press, so the check holds whatever a new group carries at the start.
  // The button's name is built from the item's number and follows the enum if that changes.
  const std::size_t items = group.itemsInInventory.size();
  at.game.Press("cheats/panel3/items/item" + std::to_string(ToInt(ItemId::Grenade)));
  EXPECT_EQ(group.itemsInInventory.size(), items + 1);
  // Three steps back undo the three steps in: from panel 3 to 2, to 1 and to 0, which must then be
  // on view.
  at.game.Press("cheats/back");
  at.game.Press("cheats/back");
  at.game.Press("cheats/back");
  EXPECT_TRUE(at.game.Get("cheats/panel0").IsShown());
}

TEST(GameControls, TheCampMenuStoresItemsAndMovesTheGroupIn) {
  NewGame at;
  CharacterGroup& inCamp = at.First();
  Location& camp = SetEncampment(at.World(), inCamp.currentPositionCell);
  CharacterGroup& visitor = at.Add(Faction::Survivor, at.FreeNeighbour(inCamp.currentPositionCell), 2);
  // Three pieces of wood in front of one handgun: the wood can then be taken with three presses on
  // the first slot, and the gun is what remains.
  visitor.itemsInInventory.assign(3, Item(ItemId::Wood));
  visitor.itemsInInventory.push_back(Item(ItemId::Handgun));
  at.World().ui.selectedGroup = visitor.Handle();
  at.game.Frames(2);
  at.game.PressCell(camp.myHexPoint);
  at.game.Frames(2);
  ASSERT_TRUE(at.game.Get("campActionMenu").IsShown());
  at.game.Press("campActionMenu/buttons/store");
  ASSERT_TRUE(at.game.Get("storeAtCamp").IsShown());
  const int wood = camp.stored.amount[0];
  const float top = at.game.Get("storeAtCamp").Bounds().y;
  // The slot's number stays 0, because the items behind close up when the first one leaves.
  // Counting up to item2 would skip over pieces and end on another item.
  for (int i = 0; i < 3; ++i) at.game.Press("storeAtCamp/sides/group/items/item0");
  // The window stays where it was while its content changes, so Accept does not run off.
  at.game.Frames(1);
  EXPECT_EQ(at.game.Get("storeAtCamp").Bounds().y, top);
  at.game.Press("storeAtCamp/accept");
  EXPECT_FALSE(at.game.Get("storeAtCamp").IsShown());
  // Wood handed over is added to the camp's stock and does not stay an item, so the number rises
  // by three from what it was before the panel was used.
  EXPECT_EQ(camp.stored.amount[0], wood + 3);
  ASSERT_EQ(visitor.itemsInInventory.size(), 1u);
  EXPECT_EQ(visitor.itemsInInventory[0].itemID, ItemId::Handgun);

  // Next turn, with points again, the whole group moves in.
  const std::size_t members = inCamp.listOfCharacters.size();
  // The handle is taken before the move, because the group ceases to exist once its members are in
  // the camp. From then on the reference to it must not be read, and the handle is the only thing
  // left to ask with; it has to lead to nothing.
  const GroupHandle gone = visitor.Handle();
  visitor.actionPoints = 2;
  at.game.PressCell(camp.myHexPoint);
  at.game.Frames(2);
  at.game.Press("campActionMenu/buttons/moveAndJoin");
  EXPECT_EQ(inCamp.listOfCharacters.size(), members + 2);
  EXPECT_EQ(inCamp.actionPoints, 0);
  EXPECT_EQ(inCamp.itemsInInventory.back().itemID, ItemId::Handgun);
  EXPECT_EQ(at.World().world.Group(gone), nullptr);
}

// The press on the camp asks only a group on foot with a point left, and offers Move and Join only
// while the camp's group is on foot; the menu reads in the game's language.
TEST(GameControls, TheCampMenuOpensOnlyForAGroupOnFootWithAPointAndInItsLanguage) {
  struct Case {
    const char* language;
    const char *title, *joinSplit, *moveAndJoin, *store, *select, *cancel, *noPoints;
  };
  for (const Case& c :
       {Case{"en", "Action to take", "Join / Split Group", "Move and Join", "Store at the \nEncampment",
             "Select Group", "Cancel", "Not enough action points"},
        Case{"es", "Acción a realizar", "Unir / Dividir Grupo", "Mover y Unir", "Almacenar en el Campamento",
             "Seleccionar Grupo", "Cancelar", "No hay suficientes Puntos de Acción"},
        Case{"pt", "Ação a tomar", "Juntar / Dividir Grupo", "Mover e Juntar", "Armazenar no Acampamento",
             "Selecionar Grupo", "Cancelar", "Pontos de Ação insuficientes"}}) {
    SCOPED_TRACE(c.language);
    NewGame at({.systemLanguage = c.language});
    CharacterGroup& inCamp = at.First();
    Location& camp = SetEncampment(at.World(), inCamp.currentPositionCell);
    CharacterGroup& visitor = at.Add(Faction::Survivor, at.FreeNeighbour(inCamp.currentPositionCell), 2);
    // Appends a car on the group's own cell. Capacity and condition are written after the car's
    // number is set, so these values hold whatever that call picked with the random generator.
    const auto addCarUnder = [&](CharacterGroup& group) {
      CarScript& car = at.World().world.listOfUsableCars.emplace_back();
      car.SetCarNumber(1, false, at.World().random);
      car.myHexPoint = group.currentPositionCell;
      car.maxCarryCapacity = 8;
      car.condition = 60;
    };
    // Presses the camp and reports whether the menu came up, so the same step can be checked for a
    // group without points, on foot, or in a car.
    const auto pressCamp = [&] {
      at.game.PressCell(camp.myHexPoint);
      at.game.Frames(2);
      return at.game.Get("campActionMenu").IsShown();
    };
    at.World().ui.selectedGroup = visitor.Handle();
    visitor.actionPoints = 0;
    at.game.Frames(2);
    EXPECT_FALSE(pressCamp()) << "no point left";
    // The last line of the console is compared in part only, so anything the console puts around
    // the text does not matter.
    EXPECT_NE(at.World().console.parts.back().find(c.noPoints), std::string::npos);
    // The press then goes on as any press on a group: it selects the camp's group.
    EXPECT_TRUE(at.World().ui.IsSelected(inCamp.Handle()));

    // The refused press has just selected the camp's group, so the visitor must be selected again
    // before the menu can be tried for it.
    at.World().ui.selectedGroup = visitor.Handle();
    visitor.actionPoints = 3;
    at.game.Frames(1);
    ASSERT_TRUE(pressCamp());
    EXPECT_EQ(at.game.LabelText("campActionMenu/header/title"), c.title);
    const std::string buttons = "campActionMenu/buttons/";
    EXPECT_EQ(at.game.LabelText(buttons + "joinSplit/label"), c.joinSplit);
    EXPECT_EQ(at.game.LabelText(buttons + "moveAndJoin/label"), c.moveAndJoin);
    EXPECT_EQ(at.game.LabelText(buttons + "store/label"), c.store);
    EXPECT_EQ(at.game.LabelText(buttons + "selectGroup/label"), c.select);
    EXPECT_EQ(at.game.LabelText("campActionMenu/cancel/label"), c.cancel);
    // While the menu asks, the map takes no order.
    const engine::HexPoint at0 = visitor.currentPositionCell;
    // The neighbour is free and the visitor has 3 points, so only the open menu can hold it back.
    // The second that follows gives a walk time to begin, where a check after one frame could pass
    // too early.
    at.game.PressCell(at.FreeNeighbour(at0, inCamp.currentPositionCell));
    at.game.Seconds(1);
    EXPECT_EQ(visitor.currentPositionCell, at0);
    EXPECT_TRUE(at.game.Get("campActionMenu").IsShown());
    at.game.Press("campActionMenu/cancel");
    at.game.Frames(1);
    EXPECT_FALSE(at.game.Get("campActionMenu").IsShown());
    EXPECT_EQ(visitor.actionPoints, 3);
    EXPECT_TRUE(at.World().ui.IsSelected(visitor.Handle()));

    // The camp's group in a car: the menu still opens, and Move and Join takes no press.
    addCarUnder(inCamp);
    SetDrivingThisCar(at.World(), inCamp, 0, true);
    at.game.Frames(2);
    ASSERT_TRUE(pressCamp());
    EXPECT_FALSE(at.game.Get(buttons + "moveAndJoin").IsEnabled());
    // The button is pressed although it is disabled, since looking disabled and taking no press
    // are two things. The menu must stay open, and the visitor's handle must still lead to the
    // same group.
    at.game.Press(buttons + "moveAndJoin");
    at.game.Frames(1);
    EXPECT_TRUE(at.game.Get("campActionMenu").IsShown());
    EXPECT_EQ(at.World().world.Group(visitor.Handle()), &visitor) << "nobody moved in";
    at.game.Press(buttons + "joinSplit");
    at.game.Frames(2);
    EXPECT_FALSE(at.game.Get("campActionMenu").IsShown());
    ASSERT_TRUE(at.game.Get("splitJoinLayer/splitJoin").IsShown());
    // The other side of the panel starts with the members of the group that is joined, so its
    // length equals the size of the camp's group before anything is moved.
    EXPECT_EQ(at.World().splitJoin.destinyListOfChars.size(), inCamp.listOfCharacters.size());
    at.game.Press("splitJoinLayer/splitJoin/header/close");
    at.game.Frames(2);
    EXPECT_EQ(visitor.listOfCharacters.size(), 2u);

    // The visitor in a car of its own gets no menu.
    addCarUnder(visitor);
    at.game.Frames(2);
    at.game.Press("hud/group/actions/enterCar");
    ASSERT_TRUE(visitor.isInsideCar);
    // The points are filled up again so that the refusal which follows can only come from the car,
    // not from a lack of points.
    visitor.actionPoints = 3;
    at.game.Frames(1);
    EXPECT_FALSE(pressCamp()) << "from a car";
  }
}

// The store panel as a player uses it: closing it undoes every move; building resources already in
// the storage become stock; a gun taken lands where it stands on the group's side; what the group
// cannot carry stays in the camp.
TEST(GameControls, TheStorePanelKeepsTheCampsItemsAndTurnsItsResourcesIntoStock) {
  NewGame at;
  CharacterGroup& inCamp = at.First();
  Location& camp = SetEncampment(at.World(), inCamp.currentPositionCell);
  CharacterGroup& visitor = at.Add(Faction::Survivor, at.FreeNeighbour(inCamp.currentPositionCell), 1);
  visitor.listOfCharacters[0].baseStrength = 1;  // carries 4
  visitor.itemsInInventory = {Item(ItemId::Knife), Item(ItemId::Axe)};
  // The order is used below. The wood stays in slot 0, so the handgun and then the toasters come
  // one after another into slot 1.
  camp.itemsInInventory = {Item(ItemId::Wood), Item(ItemId::Handgun), Item(ItemId::Toaster),
                           Item(ItemId::Toaster), Item(ItemId::Toaster)};
  at.World().ui.selectedGroup = visitor.Handle();
  at.game.Frames(2);
  // Gives the visitor its points each time, since the menu does not open for a group without any.
  // The panel can therefore be opened afresh after a round that was closed.
  const auto open = [&] {
    visitor.actionPoints = 2;
    at.game.Frames(1);
    at.game.PressCell(camp.myHexPoint);
    at.game.Frames(2);
    at.game.Press("campActionMenu/buttons/store");
    at.game.Frames(1);
    return at.game.Get("storeAtCamp").IsShown();
  };
  const std::string group = "storeAtCamp/sides/group/", storage = "storeAtCamp/sides/storage/";

  ASSERT_TRUE(open());
  EXPECT_EQ(at.game.LabelText(group + "counter"), "2/4");
  EXPECT_FALSE(at.game.Get("storeAtCamp/accept").IsShown());
  // One item goes each way, so the close button has moves to undo on both sides. Accept appears
  // only now that something has moved. After closing, the group has its 2 items and the storage
  // its 5, the wood still among them as an item.
  at.game.Press(group + "items/item0");
  at.game.Press(storage + "items/item0");
  at.game.Frames(1);
  EXPECT_TRUE(at.game.Get("storeAtCamp/accept").IsShown());
  at.game.Press("storeAtCamp/header/close");
  at.game.Frames(1);
  EXPECT_FALSE(at.game.Get("storeAtCamp").IsShown());
  EXPECT_EQ(visitor.itemsInInventory.size(), 2u);
  EXPECT_EQ(camp.itemsInInventory.size(), 5u);
  EXPECT_EQ(visitor.actionPoints, 2) << "closing costs nothing";

  ASSERT_TRUE(open());
  const int wood = camp.stored.amount[0];
  at.game.Press(storage + "items/item1");  // the handgun, after the knife and the axe
  // The group may go over its limit while the panel is open: 2 items of its own, the handgun and
  // three toasters read 6/4. Slots 0 to 3 will be carried, and 4 and 5 are the ones over the
  // limit.
  for (int i = 0; i < 3; ++i) at.game.Press(storage + "items/item1");  // the toasters, past the limit
  at.game.Frames(1);
  EXPECT_EQ(at.game.LabelText(group + "counter"), "6/4");
  // The two the group cannot carry show faded, and say where they stay.
  const auto faded = [&](int i) {
    return at.game.GetAs<ui::Image>(group + "items/item" + std::to_string(i) + "/picture").Style().tint.a <
           0.5f;
  };
  EXPECT_FALSE(faded(3));
  EXPECT_TRUE(faded(4));
  EXPECT_TRUE(faded(5));
  at.game.Hover(group + "items/item5");
  at.game.Frames(2);
  ui::Root& root = at.game.Screen().Interface();
  // The layer must hold a tooltip before its first child is read. The label is then looked up by
  // name and checked for null before its text is compared.
  ASSERT_FALSE(root.TooltipLayer().Children().empty());
  const auto* stays = root.TooltipLayer().Children().front()->FindAs<ui::Label>("stays");
  ASSERT_NE(stays, nullptr);
  EXPECT_EQ(stays->Text(), "Too much to carry: it stays in the storage");
  at.game.Press("storeAtCamp/accept");
  at.game.Frames(1);
  EXPECT_FALSE(at.game.Get("storeAtCamp").IsShown());
  // Four items fit: the knife, the axe, the handgun and one toaster, in the order they stood in
  // the panel. The other two toasters go back to the camp, and its wood has left the item list for
  // the stock.
  ASSERT_EQ(visitor.itemsInInventory.size(), 4u);
  EXPECT_EQ(visitor.itemsInInventory[2].itemID, ItemId::Handgun);
  EXPECT_EQ(visitor.itemsInInventory[3].itemID, ItemId::Toaster);
  EXPECT_EQ(camp.stored.amount[0], wood + 1) << "the wood in the storage is stock now";
  ASSERT_EQ(camp.itemsInInventory.size(), 2u);
  EXPECT_EQ(camp.itemsInInventory[0].itemID, ItemId::Toaster);
  EXPECT_EQ(camp.itemsInInventory[1].itemID, ItemId::Toaster);
  EXPECT_EQ(visitor.actionPoints, 0);
}

TEST(GameControls, AHordeOrAGangOnViewShowsWhatIsKnownAndNoActions) {
  NewGame at;
  CharacterGroup& player = at.First();
  const engine::HexPoint near = at.FreeNeighbour(player.currentPositionCell);
  CharacterGroup& brute = at.Add(Faction::Zombie, near, 0);
  brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
  // The number of zombies and the list of characters are filled separately, and the set-up keeps
  // both at one.
  brute.numberOfZombies = 1;
  brute.listOfCharacters.push_back(CharacterStats::Zombie(brute.typeOfZombieGroupValue));
  at.World().ui.selectedGroup = brute.Handle();
  at.game.Frames(2);
  EXPECT_EQ(at.game.LabelText("hud/group/viewName"), "Zombie Brute");
  EXPECT_FALSE(at.game.Get("hud/group/actions").IsShown());
  EXPECT_FALSE(at.game.Get("hud/group/cards").IsShown());
  EXPECT_FALSE(at.game.Get("hud/hudButtons/groupButtons").IsShown());
  at.game.PressKey("E");
  EXPECT_FALSE(at.World().ui.panels.groupInventory);

  // The brute's cell is passed as the one to avoid, so the gang gets another neighbour of the
  // player's cell.
  CharacterGroup& gang = at.Add(Faction::NpcSurvivor, at.FreeNeighbour(player.currentPositionCell, near), 5);
  gang.listOfCharacters[1].currentHealth = 0;
  gang.listOfCharacters[3].currentHealth = 0;
  at.World().ui.selectedGroup = gang.Handle();
  at.game.Frames(2);
  // Members 1 and 3 are dead, so the cards 0, 2 and 4 show. The cards keep the number of their
  // member and do not close up over the dead.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(at.game.Get("hud/group/cards/card" + std::to_string(i)).IsShown(), i % 2 == 0) << i;
  }
  EXPECT_FALSE(at.game.Get("hud/group/cards/card0/face/levelBadge").IsShown());
  at.Keep("gang_view.png");
}

TEST(GameControls, TheInformationPanelKeepsTheRuleLastRead) {
  NewGame at;
  at.game.Press("hud/hudButtons/corner/information");
  ASSERT_TRUE(at.game.Get("information/objectivesPage").IsShown());
  at.game.Press("information/objectivesPage/quests/quest0");
  EXPECT_TRUE(at.game.Get("information/objectivesPage/details/objective0").IsShown());
  EXPECT_FALSE(at.game.Get("information/objectivesPage/details/objective1").IsShown());
  at.game.Press("information/tabs/book");
  at.game.Press("information/bookPage/titles/list/rule3");
  EXPECT_TRUE(at.game.Get("information/bookPage/rules/pages/rule3").IsShown());
  at.game.Press("information/header/close");
  EXPECT_FALSE(at.game.Get("information").IsShown());
  // The panel is opened again and only the tab is chosen. No rule is pressed this time, so the
  // page on view must be the one remembered from before.
  at.game.Press("hud/hudButtons/corner/information");
  at.game.Press("information/tabs/book");
  EXPECT_TRUE(at.game.Get("information/bookPage/rules/pages/rule3").IsShown());
  at.game.Press("information/tabs/session");
  EXPECT_EQ(at.game.LabelText("information/sessionPage/Difficulty"), "Easy");
}

TEST(GameControls, QuestNewsFlashesTheInformationButtonUntilThePanelOpens) {
  NewGame at;
  // Reads the button's border as it is at the moment. A skin without a border gives a default
  // colour, so the comparison works in that case too.
  const auto ring = [&] {
    return at.game.Get("hud/hudButtons/corner/information").GetSkin().normal.border.value_or(engine::Color{});
  };
  const engine::Color own = kit::IconButton::RingColour();
  EXPECT_EQ(ring(), own);
  ShowQuestUpdateInformation(at.World());
  bool flashed = false;
  // The ring is looked at eight times, a tenth of a second apart, and one different colour is
  // enough. A single look could fall on a moment when the flash shows the button's own colour.
  for (int i = 0; i < 8; ++i) {
    at.game.Seconds(0.1);
    flashed = flashed || !(ring() == own);
  }
  EXPECT_TRUE(flashed);
  at.game.Press("hud/hudButtons/corner/information");
  at.game.Frames(1);
  EXPECT_EQ(ring(), own);
}

TEST(GameControls, TheGridButtonSwitchesTheGridAndRemembersIt) {
  NewGame at;
  // The checks compare with the value found at the start, so they do not depend on the default.
  // The setting is checked in the running game and in the store, since remembering it needs both.
  const bool before = at.World().settings.hasGrids;
  at.game.Press("hud/hudButtons/corner/grid");
  EXPECT_EQ(at.World().settings.hasGrids, !before);
  EXPECT_EQ(at.game.Settings().LoadBool(settings_tag::hasGrids), !before);
  at.game.Press("hud/hudButtons/corner/followCamera");
  EXPECT_TRUE(at.World().ui.isFollowCamera);
  at.game.Frames(1);
  EXPECT_EQ(at.game.LabelText("hud/hudButtons/corner/followCamera/state"), "ON");
  at.game.Press("hud/hudButtons/corner/followCamera");
  at.game.Frames(1);
  EXPECT_EQ(at.game.LabelText("hud/hudButtons/corner/followCamera/state"), "OFF");
}

TEST(GameControls, AVolumeSliderSetsItsChannelAndRemembersIt) {
  NewGame at;
  at.game.PressKey("Escape");
  at.game.Press("options/tabs/audio");
  const engine::Rect slider = at.game.Get("options/audioPage/sound").Bounds();
  // Presses a quarter of the way along the slider. The range from 0.1 to 0.4 leaves room for how
  // the widget turns a position into a value; the exact number is then required to match in the
  // store and in the label.
  at.game.PressAt({slider.x + slider.w * 0.25f, slider.y + slider.h / 2});
  const float volume = at.World().settings.soundFxVolume;
  EXPECT_GT(volume, 0.1f);
  EXPECT_LT(volume, 0.4f);
  EXPECT_FLOAT_EQ(*at.game.Settings().LoadFloat(settings_tag::soundFxVolume), volume);
  // The label cuts the percentage off and does not round it: a volume of 0.259 reads 25.
  EXPECT_EQ(at.game.LabelText("options/audioPage/soundValue"),
            std::to_string(static_cast<int>(volume * 100)));
}

TEST(GameControls, F11HidesTheHeadsUpButtonsWithTheRestOfTheInterface) {
  NewGame at;
  ASSERT_TRUE(at.game.Get("hud/hudButtons/corner/grid").IsShown());
  // The same key hides and brings back. One button of the corner stands for the rest, and it must
  // be on view first or the hiding would prove nothing.
  at.game.PressKey("F11");
  EXPECT_FALSE(at.game.Get("hud/hudButtons/corner/grid").IsShown());
  at.game.PressKey("F11");
  EXPECT_TRUE(at.game.Get("hud/hudButtons/corner/grid").IsShown());
}

// Portraits moved across one after another, with the pointer left where it was.
TEST(GameControls, TheSplitPanelStaysPutAsPortraitsMoveAcross) {
  for (const engine::PixelSize window : {engine::PixelSize{1280, 720}, engine::PixelSize{1920, 1080}}) {
    NewGame at(window);
    CharacterGroup& first = at.First();
    CharacterGroup& other = at.Add(Faction::Survivor, at.FreeNeighbour(first.currentPositionCell), 2);
    at.game.PressKey("Z");
    at.game.PressCell(other.currentPositionCell);
    at.game.Frames(2);
    const std::string panel = "splitJoinLayer/splitJoin";
    ASSERT_TRUE(at.game.Get(panel).IsShown()) << window.width;
    const engine::Rect opened = at.game.Get(panel).Bounds();
    const std::string front = panel + "/sides/selected/portraits/portrait0";
    // The point is measured once and used for every press. The remaining portraits close up, so
    // the next one has to slide under it; a panel that shifted or shrank would make a press miss.
    const engine::Vec2 pointer = at.game.Get(front).Bounds().Center();
    const std::size_t members = first.listOfCharacters.size();
    // Stops with one member left on the selected side. A group of four gives the counts 3, 2 and
    // 1.
    for (std::size_t moved = 1; moved < members; ++moved) {
      at.game.PressAt(pointer);
      at.game.Frames(2);
      EXPECT_EQ(at.World().splitJoin.currentListOfSelectedChars.size(), members - moved) << window.width;
      const engine::Rect now = at.game.Get(panel).Bounds();
      // Position and width are compared exactly with the panel as it opened, so even a shift of a
      // fraction fails. The height is not compared.
      EXPECT_EQ(now.x, opened.x) << window.width << " after " << moved;
      EXPECT_EQ(now.y, opened.y) << window.width << " after " << moved;
      EXPECT_EQ(now.w, opened.w) << window.width << " after " << moved;
      EXPECT_FALSE(now.Overlaps(at.game.Get("console").Bounds()))
          << window.width << ": the console stays readable";
    }
  }
}

// A portrait dragged onto the other side's box moves across under the pointer; onto its own box, or a dead
// member's, nothing moves, though a click moves the dead across. The empty side is a box as tall as the
// other.
TEST(GameControls, APortraitDraggedOntoTheOtherSideMovesAcrossAndADeadOneOnlyByAClick) {
  NewGame at({.window = {1280, 720}});
  CharacterGroup& first = at.First();
  first.actionPoints = 2;
  first.listOfCharacters.resize(3);
  first.listOfCharacters[2].currentHealth = 0;
  // An empty cell is chosen, so the panel is about a new group and its other side begins without
  // any portraits.
  const engine::HexPoint empty = at.FreeNeighbour(first.currentPositionCell);
  at.game.Frames(1);
  at.game.PressKey("Z");
  at.game.PressCell(empty);
  at.game.Frames(2);
  const std::string panel = "splitJoinLayer/splitJoin/sides/";
  ASSERT_TRUE(at.game.Get("splitJoinLayer/splitJoin").IsShown());
  EXPECT_EQ(at.game.Get(panel + "destiny").Bounds().h, at.game.Get(panel + "selected").Bounds().h);
  const auto& l = at.World().splitJoin;

  at.game.Drag(panel + "selected/portraits/portrait0", panel + "selected");
  at.game.Frames(1);
  EXPECT_EQ(l.currentListOfSelectedChars.size(), 3u) << "dropped on its own side";
  // The third member has no health left. Dragging it must leave the other side empty, while a
  // click further down moves the same member.
  at.game.Drag(panel + "selected/portraits/portrait2", panel + "destiny");
  at.game.Frames(1);
  EXPECT_EQ(l.destinyListOfChars.size(), 0u) << "the dead are not dragged";
  // Halfway, the portrait follows the pointer; dropped, it is gone from under it.
  const engine::Vec2 from = at.game.Get(panel + "selected/portraits/portrait0").Bounds().Center();
  const engine::Vec2 to = at.game.Get(panel + "destiny").Bounds().Center();
  // Runs a step after each pointer event, so the interface sees the press, the movement and the
  // release one by one. The drag is done by hand here because it has to be looked at before the
  // pointer is let go.
  const auto send = [&](engine::PointerEvent::Kind kind, engine::Vec2 where) {
    at.game.App().SendPointer({.kind = kind, .position = where});
    at.game.Step();
  };
  send(engine::PointerEvent::Kind::Move, from);
  send(engine::PointerEvent::Kind::Down, from);
  // Eight equal steps: the fourth is halfway and the eighth lies exactly on the middle of the
  // other box. The button stays down, so the portrait is still being carried afterwards.
  for (int i = 1; i <= 8; ++i) send(engine::PointerEvent::Kind::Move, from + (to - from) * (i / 8.0f));
  ui::Root& root = at.game.Screen().Interface();
  ASSERT_EQ(root.DragLayer().Children().size(), 1u);
  const engine::Rect ghost = root.DragLayer().Children().front()->Bounds();
  // The pointer has to lie within the carried portrait, give or take 2 units: half its width
  // sideways and half its height up and down, counted from its middle.
  EXPECT_LT(std::abs(ghost.Center().x - to.x), 2 + ghost.w / 2);
  EXPECT_LT(std::abs(ghost.Center().y - to.y), 2 + ghost.h / 2);
  send(engine::PointerEvent::Kind::Up, to);
  at.game.Frames(1);
  EXPECT_TRUE(root.DragLayer().Children().empty());
  ASSERT_EQ(l.destinyListOfChars.size(), 1u);
  EXPECT_TRUE(at.game.Get("splitJoinLayer/splitJoin/accept").IsShown());
  // The first member has gone across, so the two left have moved up and the dead one is now
  // portrait 1 where it was portrait 2.
  at.game.Press(panel + "selected/portraits/portrait1");  // the dead member, second now
  at.game.Frames(1);
  EXPECT_EQ(l.destinyListOfChars.size(), 2u);
  EXPECT_FALSE(l.destinyListOfChars.back().IsAlive());
  // The other side now holds the living member first and the dead one second. Dragging portrait 0
  // back leaves two on the selected side and the dead member alone on the other.
  at.game.Drag(panel + "destiny/portraits/portrait0", panel + "selected");
  at.game.Frames(1);
  EXPECT_EQ(l.currentListOfSelectedChars.size(), 2u);
  EXPECT_EQ(l.destinyListOfChars.size(), 1u);
}

// The items tab marks what the new group cannot carry, and accept asks first: No goes back to the
// panel, Yes drops the marked items. A car full to its seats takes nobody more.
TEST(GameControls, TheSplitPanelMarksWhatCannotBeCarriedAsksFirstAndKeepsACarsSeats) {
  NewGame at({.window = {1280, 720}});
  CharacterGroup& first = at.First();
  first.actionPoints = 2;
  first.listOfCharacters.resize(3);
  first.listOfCharacters[0].baseStrength = 1;  // carries 4
  // The strength was written directly, so the stats that follow from it are worked out again
  // before the panel reads the limit.
  first.listOfCharacters[0].RefreshStats();
  first.itemsInInventory.assign(6, Item(ItemId::Knife));
  const engine::HexPoint empty = at.FreeNeighbour(first.currentPositionCell);
  at.game.Frames(1);
  at.game.PressKey("Z");
  at.game.PressCell(empty);
  at.game.Frames(2);
  const std::string window = "splitJoinLayer/splitJoin/", sides = window + "sides/";
  ASSERT_TRUE(at.game.Get("splitJoinLayer/splitJoin").IsShown());
  at.game.Press(sides + "selected/portraits/portrait0");
  at.game.Press(window + "tabs/items");
  at.game.Frames(1);
  // Five of the six knives go to a group that carries four. The counter reads 5/4, items 0 to 3
  // are kept and item 4, the one over the limit, gets the mark.
  for (int i = 0; i < 5; ++i) at.game.Press(sides + "selected/items/item0");
  at.game.Frames(1);
  EXPECT_EQ(at.game.LabelText(sides + "destiny/counter"), "5/4");
  EXPECT_FALSE(at.game.Get(sides + "destiny/items/item3/removed").IsShown());
  EXPECT_TRUE(at.game.Get(sides + "destiny/items/item4/removed").IsShown());
  // The item to be dropped fades under its mark; the ones kept stay whole.
  const auto alpha = [&](int item) {
    return at.game.GetAs<ui::Image>(fmt::format("{}destiny/items/item{}/picture", sides, item))
        .Style()
        .tint.a;
  };
  EXPECT_LT(alpha(4), 1.0f);
  EXPECT_FLOAT_EQ(alpha(3), 1.0f);

  at.game.Press(window + "accept");
  at.game.Frames(1);
  ASSERT_TRUE(at.game.Get(window + "confirmation").IsShown());
  at.game.Press(window + "confirmation/answers/no");
  at.game.Frames(1);
  EXPECT_FALSE(at.game.Get(window + "confirmation").IsShown());
  EXPECT_TRUE(at.game.Get("splitJoinLayer/splitJoin").IsShown());
  // Until Yes is pressed the panel works on its own lists, so the group on the map still has its
  // three members.
  EXPECT_EQ(first.listOfCharacters.size(), 3u) << "nothing written yet";
  at.game.Press(window + "accept");
  at.game.Press(window + "confirmation/answers/yes");
  at.game.Frames(2);
  EXPECT_FALSE(at.game.Get("splitJoinLayer/splitJoin").IsShown());
  // The new group is looked up by its cell, as the panel hands none back. The six knives are now 4
  // with it and 1 with the first group, and the marked one is gone.
  CharacterGroup* made = ReturnCharacterGroupIn(at.World().world, empty);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->listOfCharacters.size(), 1u);
  EXPECT_EQ(made->itemsInInventory.size(), 4u);
  EXPECT_EQ(first.itemsInInventory.size(), 1u);
  EXPECT_EQ(first.actionPoints, 0);

  // Next turn the two of the first group join the new group, which sits in a car with one seat free.
  CarScript& car = at.World().world.listOfUsableCars.emplace_back();
  car.SetCarNumber(1, false, at.World().random);
  car.myHexPoint = empty;
  car.condition = 60;
  // The group is filled up to one short of the car's seats, whatever the model has. With four
  // seats it grows from 1 to 3 members, and the label goes from 3/4 to 4/4 when one more joins.
  const auto seats = static_cast<std::size_t>(car.Model().seats);
  while (made->listOfCharacters.size() + 1 < seats) made->listOfCharacters.push_back(test::Member(20));
  // The car was appended, so its index is the last one in the list. The members are added before
  // the group is seated.
  SetDrivingThisCar(at.World(), *made, static_cast<int>(at.World().world.listOfUsableCars.size()) - 1, true);
  first.actionPoints = 2;
  at.game.Frames(2);
  at.game.PressKey("Z");
  at.game.PressCell(empty);
  at.game.Frames(2);
  ASSERT_TRUE(at.game.Get("splitJoinLayer/splitJoin").IsShown());
  at.game.Press(window + "tabs/members");
  EXPECT_EQ(at.game.LabelText(sides + "destiny/seats"), fmt::format("{}/{}", seats - 1, seats));
  EXPECT_TRUE(at.game.Get(sides + "destiny/carIcon").IsShown());
  EXPECT_FALSE(at.game.Get(sides + "selected/carIcon").IsShown()) << "a group on foot";
  // Pressed twice: the first member takes the last seat and the second press must do nothing. Of
  // the two on the selected side one is left.
  at.game.Press(sides + "selected/portraits/portrait0");
  at.game.Press(sides + "selected/portraits/portrait0");
  at.game.Frames(1);
  EXPECT_EQ(at.game.LabelText(sides + "destiny/seats"), fmt::format("{}/{}", seats, seats));
  EXPECT_EQ(at.World().splitJoin.currentListOfSelectedChars.size(), 1u) << "the car was full";
}

// The marker that stands in for the pointer over the map is as large on the screen at every
// interface scale, as the system's pointer is; it grows with the display, not with the scale.
TEST(GameControls, ThePointerMarkerKeepsItsSizeOnTheScreen) {
  for (const float scale : {0.75f, 1.0f, 1.1f}) {
    // The scale is written into the stored settings before the game starts, so the interface is
    // built with it from the beginning.
    Driver game({.window = {1920, 1080}, .storedSettings = [scale](SettingsStore& s) {
                   s.WriteFloat(settings_tag::uiScale, scale);
                 }});
    GameScreen& screen = test::PlayNewGame(game);
    EXPECT_FLOAT_EQ(game.App().CanvasScale(), scale);
    // The marker's side is in canvas units, so it is multiplied by the scale to get screen pixels.
    // On a display 1080 high it must come to 56: about 74.7 units at scale 0.75, 56 at 1 and about
    // 50.9 at 1.1.
    const float pixels = screen.MarkerSide() * game.App().CanvasScale();
    EXPECT_NEAR(pixels, 56.0f * static_cast<float>(game.App().DisplaySize().height) / 1080, 0.01f) << scale;
  }
}

// Q runs every step of its chain that the group's cell offers, in order: the camp manager, the
// place, the wood, the camp to found, and the car to push, which the camp to found overrides.
TEST(GameControls, QRunsEachActionOfTheChainThatTheCellOffers) {
  enum Ground { Forest, TentsAndCar, Car, Camp, Place };
  struct Case {
    Ground ground;
    int question;  // -1 none
    MapMode mode;
    bool camp, place;
  };
  for (const Case c : {Case{Forest, kQuestionCutWood, MapMode::None, false, false},
                       {TentsAndCar, kQuestionFoundCamp, MapMode::None, false, false},
                       {Car, -1, MapMode::PushCar, false, false},
                       {Camp, -1, MapMode::None, true, false},
                       {Place, -1, MapMode::None, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.ground));
    NewGame at;
    CharacterGroup& group = at.First();
    group.actionPoints = 2;
    // The pack is emptied so that tents from a new game's start cannot offer a camp in a case that
    // is not about one.
    group.itemsInInventory.clear();
    if (c.ground == Place) {
      // Moves the group onto the first place that is not a camp. It has to happen before the cell
      // is fetched below, or the flags of the old cell would be changed.
      for (const Location& place : at.World().world.listOfLocations) {
        if (!place.IsCamp()) {
          group.currentPositionCell = place.myHexPoint;
          break;
        }
      }
    }
    WalkableNodeCell& cell = *at.World().world.Cell(group.currentPositionCell);
    // Outside the place case the cell is cleared of everything that could offer another step, so
    // the key can only find what the case puts there.
    if (c.ground != Place) cell.isLocation = cell.isTempLocation = false;
    cell.isMountain = cell.isHighGround = false;
    cell.isForest = c.ground == Forest;
    if (c.ground == TentsAndCar) group.itemsInInventory.push_back(Item(ItemId::SurvivalTents));
    if (c.ground == TentsAndCar || c.ground == Car) {
      CarScript car;
      car.carID = 1;
      car.condition = 50;
      car.myHexPoint = group.currentPositionCell;
      car.locationPosition = cell.numberInGrid;
      // Replaces the whole list, so this is the only car on the map and none from the new game can
      // be the one that is pushed.
      at.World().world.listOfUsableCars = {car};
    }
    // Founded after the flags were reset, so that nothing it writes to the cell is wiped again.
    if (c.ground == Camp) SetEncampment(at.World(), group.currentPositionCell);
    at.game.Frames(2);
    at.game.PressKey("Q");
    at.game.Frames(1);
    EXPECT_EQ(at.World().ui.panels.question, c.question >= 0);
    // The question's type is compared only when one is open; for the other cases there is no type
    // to expect. The mode and both panels are checked for every case, so a step that ran beside
    // the expected one shows up.
    if (c.question >= 0) {
      EXPECT_EQ(at.World().ui.questionType, c.question);
    }
    EXPECT_EQ(at.World().ui.mapMode, c.mode);
    EXPECT_EQ(at.World().ui.panels.camp, c.camp);
    EXPECT_EQ(at.World().ui.panels.location, c.place);
  }
}

// Escape closes every open panel of its list at once and then opens nothing; with none open it
// opens the pause panel; either way it ends a map mode.
TEST(GameControls, EscapeClosesAllItsPanelsAtOnceOrOpensThePausePanel) {
  NewGame at;
  at.game.Press("hud/group/cards/card0");
  at.game.PressKey("E");
  at.game.Frames(1);
  ASSERT_TRUE(at.World().ui.panels.characterCard);
  ASSERT_TRUE(at.World().ui.panels.groupInventory);
  // The mode is written directly, so it runs beside two open panels. One Escape must end all three
  // and leave the pause panel shut.
  at.World().ui.mapMode = MapMode::PushCar;
  at.game.Frames(1);
  at.game.PressKey("Escape");
  at.game.Frames(1);
  EXPECT_FALSE(at.World().ui.panels.groupInventory);
  EXPECT_FALSE(at.World().ui.panels.characterCard);
  EXPECT_FALSE(at.game.Get("options").IsShown());
  EXPECT_EQ(at.World().ui.mapMode, MapMode::None);
  // Now no panel is open but a mode is running. The same key must open the pause panel and end the
  // mode in one press.
  at.World().ui.mapMode = MapMode::Throw;
  at.game.PressKey("Escape");
  at.game.Frames(1);
  EXPECT_TRUE(at.game.Get("options").IsShown());
  EXPECT_EQ(at.World().ui.mapMode, MapMode::None);
}

// The session page tells the game's own settings in its language; ON and OFF are the same in all.
TEST(GameControls, TheSessionPageTellsTheGamesSettingsInItsLanguage) {
  struct Case {
    const char* language;
    std::array<std::string, 7> rows;
  };
  for (const Case& c : {Case{"en", {"Hard", "ON", "3", "OFF", "ON", "Abundant", "High"}},
                        Case{"es", {"Difícil", "ON", "3", "OFF", "ON", "Abundante", "Alta"}},
                        Case{"pt", {"Difícil", "ON", "3", "OFF", "ON", "Abundante", "Alta"}}}) {
    SCOPED_TRACE(c.language);
    NewGame at({.systemLanguage = c.language});
    Settings& s = at.World().settings;
    // The settings are written before the page is opened and given as numbers: difficulty 2 must
    // read as Hard, item quantity 2 as Abundant and zombie quantity 1 as High.
    s.gameDifficulty = 2;
    s.forcePlayerSetEncampment = true;
    s.npcSurvivorEncampments = 3;
    s.npcRespawn = false;
    s.planeDrops = true;
    s.itemQuantity = 2;
    s.zombieQuantity = 1;
    at.game.Press("hud/hudButtons/corner/information");
    at.game.Press("information/tabs/session");
    at.game.Frames(1);
    // These are the names of the page's labels, in the same order as the words of a case. The two
    // arrays are matched by index, so a row added to one needs its partner at the same place in
    // the other.
    const std::array<const char*, 7> rows{"Difficulty", "forceCamp",    "npcCamps",      "npcRespawn",
                                          "planeDrop",  "itemQuantity", "zombieQuantity"};
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(at.game.LabelText(std::string("information/sessionPage/") + rows[i]), c.rows[i]) << rows[i];
  }
}
