/*
 * Lists the pages that show the game screen's controls, each a name with a function that brings a
 * driver to the state to be pictured. Each function begins with Map, which gives a running game
 * past its tutorial, then changes the model directly and presses or hovers controls by their path.
 * First, FreeNeighbour and Add supply the groups, and CampWithVisitor, Information and Cheats hold
 * the steps that several pages share. Where a control appears because of a change in the model,
 * frames must run between the change and the press.
 */
#include "controls_pages.h"

#include <string>

#include "engine/ui/text_field.h"
#include "first_map.h"
#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "rules/locations/jobs.h"
#include "rules/turns/store_at_camp.h"
#include "rules/world/intro_cover.h"
#include "rules/world/line_of_sight.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"
#include "support/map_world.h"

namespace gallery {
namespace {

// Asks for the tutorial ahead because the skip button pressed here belongs to its first box, and
// runs a frame first so that the box is there. The manager belongs to the screen, so the reference
// serves only while that screen lives.
GameManager& Map(driver::Driver& game) {
  GameScreen& screen = FirstMap(game, Tutorial::Ahead);
  game.Frames(1);
  game.Press("tutorial/box1/buttons/skip");
  LiftIntroCurtain(screen.Game());
  game.Seconds(0.5);
  return screen.Game();
}

// Follows the selection and not the order of the groups: once a page selects another group, this
// returns that one. It needs a group to be selected.
CharacterGroup& First(GameManager& manager) { return *manager.world.Group(manager.ui.selectedGroup); }

// Finds a cell beside the given one that exists, is not occupied and holds no place, and throws
// when there is none. The count to skip comes last in the test, so only cells that pass the rest
// use it up: with skip 1 the first free cell is passed over and the second returned.
engine::HexPoint FreeNeighbour(GameManager& manager, engine::HexPoint of, int skip = 0) {
  for (const engine::HexPoint d : engine::kHexDirections) {
    const engine::HexPoint p = of + d;
    WalkableNodeCell* cell = manager.world.Cell(p);
    if (!cell || cell->isOccupied || cell->isLocation || cell->isTempLocation || skip-- > 0) continue;
    // The chosen cell is changed into open, walkable ground, so the page does not depend on the
    // terrain that the map put there.
    cell->isWalkable = true;
    cell->isMountain = cell->isForest = cell->isHighGround = false;
    return p;
  }
  throw driver::DriverError("no free neighbour");
}

// Only a survivor group can be controlled. The group is placed, filled and marked as seen before
// the line of sight is worked out again.
CharacterGroup& Add(GameManager& manager, Faction faction, engine::HexPoint at,
                    std::initializer_list<int> ids) {
  CharacterGroup& g = test::AddGroup(manager, faction, at);
  g.isControllable = faction == Faction::Survivor;
  g.actionPoints = 2;
  for (const int id : ids) g.listOfCharacters.push_back(test::Member(id));
  g.isSeen = true;
  SetLineOfSightForPlayerGroups(manager);
  return g;
}

// A camp under the first group and a second group beside it carrying a few things, selected.
Location& CampWithVisitor(driver::Driver& game, GameManager& manager) {
  CharacterGroup& home = First(manager);
  Location& camp = SetEncampment(manager, home.currentPositionCell);
  // The store page presses the first item on both sides, so the camp needs a stock of its own as
  // well as what the visitor carries.
  camp.itemsInInventory = {Item(ItemId::Shotgun), Item(ItemId::CannedFood), Item(ItemId::FirstAidKit)};
  CharacterGroup& visitor =
      Add(manager, Faction::Survivor, FreeNeighbour(manager, home.currentPositionCell), {5, 27});
  visitor.itemsInInventory = {Item(ItemId::Wood), Item(ItemId::Wood), Item(ItemId::Tools),
                              Item(ItemId::Handgun), Item(ItemId::Grenade)};
  // The visitor must be the selected group when the camp's cell is pressed, for the action menu is
  // about a group beside the camp. The frames let the screen take up the new selection first.
  manager.ui.selectedGroup = visitor.Handle();
  game.Frames(2);
  game.PressCell(camp.myHexPoint);
  game.Seconds(0.3);
  return camp;
}

// The tab is the last part of a control's path, so "groups" presses information/tabs/groups. The
// corner button has to open the panel before a tab can be pressed.
void Information(driver::Driver& game, GameManager& manager, const char* tab) {
  RemoveFog(manager.world);
  game.Press("hud/hudButtons/corner/information");
  game.Press(std::string("information/tabs/") + tab);
  game.Seconds(0.3);
}

void Cheats(driver::Driver& game, GameManager& manager) {
  // The flag brings up the button that is pressed two frames later.
  manager.ui.isCheatButtonShown = true;
  game.Frames(2);
  game.Press("cheatsButton");
}

}  // namespace

std::vector<Page> ControlsPages() {
  return {
      {"hud_buttons",
       [](driver::Driver& game) {
         Map(game);
         game.Hover("hud/hudButtons/groupButtons/splitJoin");
         game.Seconds(1.0);
       }},
      {"action_button_tooltip",
       [](driver::Driver& game) {
         GameManager& manager = Map(game);
         // Wood is collected in a forest, so the group's own cell is made one to bring up the
         // button that is hovered next.
         manager.world.Cell(First(manager).currentPositionCell)->isForest = true;
         game.Frames(2);
         game.Hover("hud/group/actions/collectWood");
         game.Seconds(1.0);
       }},
      {"camp_action_menu", [](driver::Driver& game) { CampWithVisitor(game, Map(game)); }},
      {"store_at_camp",
       [](driver::Driver& game) {
         CampWithVisitor(game, Map(game));
         game.Press("campActionMenu/buttons/store");
         game.Press("storeAtCamp/sides/group/items/item0");
         game.Press("storeAtCamp/sides/storage/items/item0");
         game.Seconds(0.3);
       }},
      {"information_objectives",
       [](driver::Driver& game) {
         GameManager& manager = Map(game);
         Location& camp = SetEncampment(manager, First(manager).currentPositionCell);
         camp.hasThisBuilding[Index(Building::RadioTower)] = true;
         camp.itemsInInventory = {Item(ItemId::MilitaryRadioCodes)};
         Information(game, manager, "objectives");
         game.Press("information/objectivesPage/quests/quest0");
       }},
      {"information_groups",
       [](driver::Driver& game) {
         GameManager& manager = Map(game);
         // The name carries markup tags on purpose: the page shows what the panel makes of them in
         // a camp's name.
         SetEncampment(manager, First(manager).currentPositionCell).campName = "Hill <b>Fort</b>";
         const int reputations[] = {15, 55, 90};
         // Gang i gets one member with id i + 1, i * 3 zombies and its own reputation: the last
         // has id 3, 6 zombies and 90. The index is also the skip count, to spread the gangs over
         // different cells.
         for (int i = 0; i < 3; ++i) {
           CharacterGroup& gang = Add(manager, Faction::NpcSurvivor,
                                      FreeNeighbour(manager, First(manager).currentPositionCell, i), {i + 1});
           gang.numberOfZombies = i * 3;
           gang.currentReputation = reputations[i];
           gang.currentHomePoint = gang.currentPositionCell;
         }
         Information(game, manager, "groups");
       }},
      {"information_book",
       [](driver::Driver& game) {
         GameManager& manager = Map(game);
         Information(game, manager, "book");
         game.Press("information/bookPage/titles/list/rule4");
         game.Seconds(0.3);
       }},
      {"information_session",
       [](driver::Driver& game) {
         GameManager& manager = Map(game);
         Information(game, manager, "session");
       }},
      {"cheats_menu",
       [](driver::Driver& game) {
         Cheats(game, Map(game));
         game.Seconds(0.3);
       }},
      {"cheats_weapons",
       [](driver::Driver& game) {
         Cheats(game, Map(game));
         // The presses follow the chain of panels, each made on a panel that the steps before have
         // opened, so their order matters.
         game.Press("cheats/panel0/open1");
         game.Press("cheats/panel1/items");
         game.Press("cheats/panel2/open3");
         game.Seconds(0.3);
       }},
      {"cheats_events",
       [](driver::Driver& game) {
         Cheats(game, Map(game));
         game.Press("cheats/panel0/open9");
         game.Press("cheats/panel9/alwaysEvents");
         game.Seconds(0.3);
       }},
      {"code_field",
       [](driver::Driver& game) {
         GameManager& manager = Map(game);
         manager.ui.isCodeFieldShown = true;
         game.Frames(2);
         game.GetAs<ui::TextField>("codeField/text").Type("MapO");
         game.Seconds(0.3);
       }},
      {"horde_view",
       [](driver::Driver& game) {
         GameManager& manager = Map(game);
         // Added with no ids, since Add would make ordinary members of them; the brute's one
         // member is built as a special zombie below.
         CharacterGroup& brute =
             Add(manager, Faction::Zombie, FreeNeighbour(manager, First(manager).currentPositionCell), {});
         brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
         brute.numberOfZombies = 1;
         brute.listOfCharacters.push_back(
             CharacterStats::Zombie(SpecialZombieType(GroupType::Brute, Difficulty::Normal)));
         manager.ui.selectedGroup = brute.Handle();
         game.Seconds(0.5);
       }},
      {"gang_view",
       [](driver::Driver& game) {
         GameManager& manager = Map(game);
         CharacterGroup& gang =
             Add(manager, Faction::NpcSurvivor, FreeNeighbour(manager, First(manager).currentPositionCell),
                 {1, 2, 3, 4, 5});
         gang.numberOfZombies = 3;
         for (CharacterStats& m : gang.listOfCharacters) {
           // The assignment replaces the whole member, its id included, so the id is kept aside
           // and put back. The five faces stay 1 to 5 while the stats come from GangMember.
           const int portrait = m.characterID;
           m = CharacterStats::GangMember(Difficulty::Normal, manager.random);
           m.characterID = portrait;
         }
         // One dead and one nearly dead member among the healthy let the view show all three
         // states.
         gang.listOfCharacters[1].currentHealth = 0;
         gang.listOfCharacters[3].currentHealth = 4;
         manager.ui.selectedGroup = gang.Handle();
         game.Seconds(0.5);
       }},
  };
}

}  // namespace gallery
