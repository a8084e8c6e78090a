/*
 * Holds the gallery's whole list of pages, each a name with a function that drives a new game to
 * the state to be pictured. The steps build on one another: Menu leads to Setup, Survivors and
 * Editor, while TutorialMap and NewMap give the game screen that the map, camp, event and tooltip
 * pages arrange. ScreenPages makes the first part of the list and Pages appends the camp's and the
 * controls' pages. A page's name becomes the name of its PNG, so two pages with one name would
 * write the same file.
 */
#include "pages.h"

#include <array>

#include "camp_pages.h"
#include "card_page.h"
#include "controls_pages.h"
#include "engine/hex/hex_layout.h"
#include "first_map.h"
#include "hud_pages.h"
#include "inventory_page.h"
#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "quest_pages.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/locations/group_arrival.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/composition.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/weather.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "speech_page.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "talk_page.h"
#include "tooltip_page.h"
#include "tutorial_page.h"

namespace gallery {
namespace {

// Leaves the tutorial's first box open. The tutorial's own pages start from here, while the other
// map pages go through NewMap, which skips it.
GameScreen& TutorialMap(driver::Driver& game) { return FirstMap(game, Tutorial::Ahead); }

// The same, with the tutorial skipped from its first box.
GameScreen& NewMap(driver::Driver& game) {
  GameScreen& screen = TutorialMap(game);
  // The box must be on the screen before its button can be pressed, so a frame runs first.
  game.Frames(1);
  game.Press("tutorial/box1/buttons/skip");
  return screen;
}

// A free cell three steps from the group, out of its reach: a press there shows what stands on it
// instead of ordering an attack.
engine::HexPoint CellThreeAway(GameManager& g, const CharacterGroup& group) {
  const engine::HexPoint from = group.currentPositionCell;
  // Goes through the 49 offsets of a 7 by 7 square, and the distance test keeps only the ring at
  // exactly three steps. The first cell that is lit, not occupied and without a place is taken.
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      const engine::HexPoint p{from.x + dx, from.y + dy};
      const WalkableNodeCell* cell = g.world.Cell(p);
      if (engine::HexDistance(p, from) == 3 && cell && cell->isLit && !cell->isOccupied &&
          !cell->isLocation && !cell->isTempLocation) {
        return p;
      }
    }
  }
  return from + engine::HexPoint{3, 0};
}

// The first group of a new map, which the map pages arrange things around.
CharacterGroup& FirstGroup(GameManager& g) {
  // The group is found through the selection, which a new map sets on its first group. A page that
  // selects another group must call this before it does so.
  CharacterGroup* player = g.world.Group(g.ui.selectedGroup);
  if (!player) throw driver::DriverError("no first group");
  return *player;
}

// A car of the given model parked on a cell, in the given condition.
CarScript& ParkCar(GameManager& g, engine::HexPoint cell, int model, int condition) {
  // The new car goes to the end of the list, which is how map_group_in_car knows its index: the
  // size less one.
  CarScript& car = g.world.listOfUsableCars.emplace_back();
  car.SetCarNumber(model, true, g.random);
  car.myHexPoint = cell;
  car.condition = condition;
  return car;
}

// The menu follows the loading screen, hence the long limit. The exception ends the page and is
// reported as its fault.
void Menu(driver::Driver& game) {
  if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
  game.Seconds(1.2);  // the fade in from black
}

void Setup(driver::Driver& game) {
  Menu(game);
  game.Press("main/newGame");
}

void Survivors(driver::Driver& game) {
  Setup(game);
  game.Press("setup/difficulty/buttons/next");
}

// Each of these steps runs the one before it, so a page that opens the editor has passed through
// the menu, the difficulty and the survivors.
void Editor(driver::Driver& game) {
  Survivors(game);
  game.Press("setup/survivors/cards/card1/buttons/edit");
}

// Faces a stranger can tell apart on the job cards.
void Portraits(CharacterGroup& group) {
  // Six ids are at hand: a group of four takes 3, 17, 22 and 8, and members beyond the sixth keep
  // the face they have.
  constexpr std::array<int, 6> kIds{3, 17, 22, 8, 30, 12};
  for (std::size_t i = 0; i < group.listOfCharacters.size() && i < kIds.size(); ++i)
    group.listOfCharacters[i].characterID = kIds[i];
}

// A camp under the first group with a few buildings standing, one damaged and one being built.
Location& CampWithBuildings(GameScreen& screen) {
  GameManager& g = screen.Game();
  CharacterGroup& group = *g.world.Group(g.ui.selectedGroup);
  // A place that already stands on the cell is used as it is; a camp is set up only where there is
  // none, so the cell does not get a second.
  Location* camp = GetLocationWithThePoint(g.world, group.currentPositionCell);
  if (!camp) camp = &SetEncampment(g, group.currentPositionCell);
  camp->stored = {{42, 18, 9, 4, 2, 0}};
  Portraits(group);
  for (const Building b : {Building::CansAndWire, Building::WatchTower, Building::Wall, Building::Houses})
    camp->hasThisBuilding[Index(b)] = true;
  // The wall stands, as its flag is set above, but at a condition of 70, which makes it the
  // damaged one that the repair page opens.
  camp->buildingCurrentCondition[Index(Building::Wall)] = 70;
  // The workshop is left out of the standing buildings above and marked as under way here, with
  // its own count of progress beside the mark.
  camp->isBuildingThisBuilding[Index(Building::Workshop)] = 1;
  camp->currentTimesBuildings[Index(Building::Workshop)] = 80;
  // The job alone does not tell which building is meant, so the workshop's index is stored with
  // it. The second member's watching goes with the watch tower set standing above. Both lines need
  // a group of at least two.
  group.listOfCharacters[0].currentJob = Job::Building;
  group.listOfCharacters[0].currentBuildingWorking = static_cast<int>(Index(Building::Workshop));
  group.listOfCharacters[1].currentJob = Job::Watching;
  return *camp;
}

// The building to open decides which state the panel shows: after CampWithBuildings the watch
// tower stands, the wall is damaged, the workshop is under way and the garage is not there.
void CampManager(driver::Driver& game, Building open) {
  GameScreen& screen = NewMap(game);
  CampWithBuildings(screen);
  OpenEncampmentManager(screen.Game());
  // The manager's buttons have to be on the screen before one can be pressed. Their paths end in
  // the building's index, as in b0 for index 0.
  game.Frames(2);
  game.Press("camp/body/camp/buildings/b" + std::to_string(Index(open)));
  game.Seconds(0.5);
}

// The event is copied into the function, since the page is kept in a list and run long after this
// call has returned. The name has to outlive only the call if the page copies it, as a string
// does.
Page EventPage(const char* name, EventId event) {
  return {name, [event](driver::Driver& game) {
            GameScreen& screen = NewMap(game);
            ArrangeEvent(game, screen.Game(), event);
          }};
}

// The choice of tooltip is copied into the function for the same reason as in EventPage.
Page TooltipPage(const char* name, TooltipShown shown) {
  return {name, [shown](driver::Driver& game) { ArrangeTooltip(game, NewMap(game).Game(), shown); }};
}

}  // namespace

// The screens and panels but the camp's controls, which have a list of their own.
static const std::vector<Page>& ScreenPages() {
  // A local static is built on the first call and kept, so later calls return the same list. The
  // pages written here pass through WithQuestPages before they are stored.
  static const std::vector<Page> pages = WithQuestPages({
      {"loading", [](driver::Driver& game) { game.Seconds(5.0); }},  // the logo and the title are in
      {"menu", Menu},
      {"menu-options-general",
       [](driver::Driver& game) {
         // The options open on their general tab, so no tab is pressed here, unlike on the video
         // and audio pages.
         Menu(game);
         game.Press("main/options");
       }},
      {"menu-options-video",
       [](driver::Driver& game) {
         Menu(game);
         game.Press("main/options");
         game.Press("options/tabs/video");
       }},
      {"menu-options-audio",
       [](driver::Driver& game) {
         Menu(game);
         game.Press("main/options");
         game.Press("options/tabs/audio");
       }},
      {"menu-credits",
       [](driver::Driver& game) {
         Menu(game);
         game.Press("main/credits");
       }},
      {"menu-exit",
       [](driver::Driver& game) {
         Menu(game);
         game.Press("main/exit");
       }},
      {"setup-difficulty",
       [](driver::Driver& game) {
         Setup(game);
         game.Press("setup/difficulty/gameOptions/mapSize/value");  // large: the memory warning shows
         game.Press("setup/difficulty/gameOptions/challenge/value");
       }},
      {"setup-survivors",
       [](driver::Driver& game) {
         Setup(game);
         game.Press("setup/difficulty/gameOptions/challenge/value");  // the V.I.P. markers show
         game.Press("setup/difficulty/buttons/next");
         // The pointer stays on the icon for half a second so that its tooltip is in the picture.
         game.Hover("setup/survivors/cards/card0/top/side/profession/icon");
         game.Seconds(0.5);
       }},
      {"setup-editor",
       [](driver::Driver& game) {
         Editor(game);
         game.Hover("setup/editor/side/stats/str");
         game.Seconds(0.5);
       }},
      {"setup-editor-portraits",
       [](driver::Driver& game) {
         Editor(game);
         game.Press("setup/editor/portrait");
       }},
      {"setup-editor-professions",
       [](driver::Driver& game) {
         Editor(game);
         // The chooser has to be opened by this press before one of its professions can be
         // hovered.
         game.Press("setup/editor/side/profession/change");
         game.Hover("professionChooser/professions/profession2");
         game.Seconds(0.5);
       }},
      {"map_first_group",
       [](driver::Driver& game) {
         NewMap(game);
         game.Seconds(2.0);
       }},
      {"group_panel_marks",
       [](driver::Driver& game) {
         GameManager& manager = NewMap(game).Game();
         for (CharacterGroup& group : manager.world.listOfCharacterGroups) {
           // Free slots and groups of other sides are passed over, and the loop stops at the first
           // player group. The marks go on members 1 to 3, so that group needs at least four.
           if (group.IsFree() || !group.IsPlayerGroup()) continue;
           // Near death, infected and starving: the marks that pulse; and a turn running.
           group.listOfCharacters[1].currentHealth = 3;
           group.listOfCharacters[2].infectedInTheTorso = true;
           group.listOfCharacters[3].hungryLevel = 20;
           manager.ui.selectedGroup = group.Handle();
           break;
         }
         // The page sets the two flags itself and does not press the next-turn control, so the
         // panel shows a running turn around a group that stays as arranged.
         manager.ui.isTurnRunning = true;
         manager.ui.isNextTurnButtonShown = false;
         game.Seconds(0.3);
       }},
      {"group_panel_battle",
       [](driver::Driver& game) {
         // The battle summary box as the pointer rests on a horde beside the group.
         GameManager& g = NewMap(game).Game();
         CharacterGroup* player = &FirstGroup(g);
         // One step along x is a neighbouring cell, close enough for the group to attack, which is
         // when the summary box shows.
         const engine::HexPoint beside = player->currentPositionCell + engine::HexPoint{1, 0};
         CharacterGroup& horde = test::AddGroup(g, Faction::Zombie, beside);
         horde.numberOfZombies = 12;
         horde.isSeen = true;
         // Time passes before the hover so that the new horde stands on the map when the pointer
         // reaches it.
         game.Seconds(0.3);
         game.HoverCell(beside);
         game.Seconds(0.3);
       }},
      {"map_zoomed_out",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         RemoveFog(screen.Game().world);
         // The largest zoom value is the widest view, not the closest. The fog is removed first,
         // or it would hide much of what the wider view takes in.
         screen.Camera().SetZoom(mapview::MapCamera::kMaxZoom);
         game.Seconds(2.0);
       }},
      {"map_blow",
       [](driver::Driver& game) {
         // A shot from the first group at a horde beside it, caught as its gun kicks and flashes.
         GameScreen& screen = NewMap(game);
         GameManager& g = screen.Game();
         CharacterGroup* player = &FirstGroup(g);
         const engine::HexPoint beside = player->currentPositionCell + engine::HexPoint{1, 0};
         CharacterGroup& horde = test::AddGroup(g, Faction::Zombie, beside);
         horde.numberOfZombies = 5;
         horde.isSeen = true;
         horde.isZombieAlarmed = true;  // it has noticed the group beside it
         // The front member is the one who stands for the group on the map, so the shotgun goes to
         // that one and not simply to the first in the list.
         auto& front =
             player->listOfCharacters[static_cast<std::size_t>(player->currentIndexOfFrontCharacter)];
         front.equipmentWeaponItem = Item(ItemId::Shotgun);
         // The cues only make the screen play the blow. No attack is worked out: the "-12" is
         // plain text, and the horde keeps its 5 zombies.
         g.cues.Push(cue::Blow{.group = player->handle, .target = horde.handle, .kind = cue::BlowKind::Shot});
         g.cues.Push(cue::FloatingText{.group = horde.handle, .text = "-12"});
         // The wait is short on purpose; a longer one would let the kick and the flash pass before
         // the picture is taken.
         game.Seconds(0.12);
       }},
      {"map_puker_vomit",
       [](driver::Driver& game) {
         // A puker spits at the first group on its left, and a screamer beyond calls for more.
         GameScreen& screen = NewMap(game);
         GameManager& g = screen.Game();
         CharacterGroup* player = &FirstGroup(g);
         const engine::HexPoint cell = player->currentPositionCell;
         // The puker stands one step along x, to the right of the group, and so must face left and
         // use the leftward effect to spit at it. The screamer stands on another neighbouring cell
         // and gets the call.
         for (const auto& [step, type] : {std::pair{engine::HexPoint{1, 0}, GroupType::Puker},
                                          std::pair{engine::HexPoint{-1, 1}, GroupType::Screamer}}) {
           CharacterGroup& zombie = test::AddGroup(g, Faction::Zombie, cell + step);
           zombie.typeOfZombieGroupValue = static_cast<int>(type);
           zombie.numberOfZombies = 1;
           zombie.listOfCharacters.push_back(
               CharacterStats::Zombie(SpecialZombieType(type, Difficulty::Easy)));
           zombie.isSeen = true;
           zombie.facingLeft = type == GroupType::Puker;
           const auto kind =
               type == GroupType::Puker ? cue::TokenEffectKind::VomitLeft : cue::TokenEffectKind::ZombieCall;
           // The effects are cues for the screen, pushed once the zombie is complete. The picture
           // is taken 0.35 seconds later, while they still play.
           g.cues.Push(cue::TokenEffect{zombie.handle, kind});
         }
         game.Seconds(0.35);
       }},
      {"map_gang_labels",
       [](driver::Driver& game) {
         // Three gangs around the first group, one in each band of their standing.
         GameScreen& screen = NewMap(game);
         GameManager& g = screen.Game();
         CharacterGroup* player = &FirstGroup(g);
         // The standings 20, 50 and 90 fall in three different bands, and each gang gets a
         // neighbouring cell of its own.
         const std::pair<engine::HexPoint, int> gangs[] = {{{1, 0}, 20}, {{-1, 1}, 50}, {{0, -1}, 90}};
         for (const auto& [step, reputation] : gangs) {
           CharacterGroup& gang = test::AddGroup(g, Faction::NpcSurvivor, player->currentPositionCell + step);
           gang.typeOfZombieGroupValue = static_cast<int>(GroupType::GangDefender);
           for (int id : {12, 25, 31}) gang.listOfCharacters.push_back(test::Member(id));
           gang.currentIndexOfFrontCharacter = 12;
           gang.currentReputation = reputation;
           gang.isSeen = true;
         }
         game.Seconds(1.0);
       }},
      {"map_group_in_car",
       [](driver::Driver& game) {
         // The first group gets into a car on its cell: its front member shows over the car.
         GameScreen& screen = NewMap(game);
         GameManager& g = screen.Game();
         CharacterGroup* player = &FirstGroup(g);
         ParkCar(g, player->currentPositionCell, 0, 80);
         // ParkCar has just added the car at the end, so with n cars in the list its index is n -
         // 1.
         SetDrivingThisCar(g, *player, static_cast<int>(g.world.listOfUsableCars.size()) - 1, true);
         game.Seconds(1.0);
       }},
      {"group_panel_car_actions",
       [](driver::Driver& game) {
         // A car on the cell of a full group: three actions stack beside the cards.
         GameScreen& screen = NewMap(game);
         GameManager& g = screen.Game();
         CharacterGroup* player = &FirstGroup(g);
         // The car is only parked on the cell. The group does not get in, unlike on the page
         // before, so the actions offered are those of a group on foot.
         ParkCar(g, player->currentPositionCell, 0, 80);
         game.Seconds(1.0);
       }},
      {"map_group_in_camp",
       [](driver::Driver& game) {
         // The first group inside its camp: its moves left stand over the camp.
         GameScreen& screen = NewMap(game);
         CampWithBuildings(screen);
         // The camp was put under a group that already stood there, so no move brought it in. The
         // step that follows a move is run by hand to bring the group inside.
         UpdateCharacterAfterMove(screen.Game(), *screen.Game().world.Group(screen.Game().ui.selectedGroup));
         game.Seconds(1.0);
       }},
      {"map_special_zombie",
       [](driver::Driver& game) {
         // A brute beside the first group: its label tells its health.
         GameScreen& screen = NewMap(game);
         GameManager& g = screen.Game();
         CharacterGroup* player = &FirstGroup(g);
         CharacterGroup& brute =
             test::AddGroup(g, Faction::Zombie, player->currentPositionCell + engine::HexPoint{1, 0});
         brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
         brute.numberOfZombies = 1;
         brute.listOfCharacters.push_back(
             CharacterStats::Zombie(SpecialZombieType(GroupType::Brute, Difficulty::Hard)));
         // The hit of 250 comes after the brute's member is added, so that the label shows a
         // health below full.
         brute.listOfCharacters.front().GetHit(250);
         brute.isSeen = true;
         game.Seconds(1.0);
       }},
      {"group_view_horde",
       [](driver::Driver& game) {
         // A press on a screamer three cells from the selected group shows what is known of it.
         GameScreen& screen = NewMap(game);
         GameManager& g = screen.Game();
         CharacterGroup* player = &FirstGroup(g);
         const engine::HexPoint at = CellThreeAway(g, *player);
         CharacterGroup& screamer = test::AddGroup(g, Faction::Zombie, at);
         screamer.typeOfZombieGroupValue = static_cast<int>(GroupType::Screamer);
         screamer.numberOfZombies = 1;
         screamer.listOfCharacters.push_back(CharacterStats::Zombie(screamer.typeOfZombieGroupValue));
         screamer.isSeen = true;
         // The cell is lit by hand, after the screamer is placed, so that the press below finds it
         // in view.
         g.world.Cell(at)->isLit = g.world.Cell(at)->isUncovered = true;  // as from high ground
         // The first press selects the player's group, and the second shows the other one. The
         // second between them lets the first take effect.
         game.PressCell(player->currentPositionCell);
         game.Seconds(1.0);
         game.PressCell(at);
         game.Seconds(0.5);
       }},
      {"group_view_gang",
       [](driver::Driver& game) {
         // A press on a gang three cells from the selected group: its living members' health, with a gap
         // where one has died.
         GameScreen& screen = NewMap(game);
         GameManager& g = screen.Game();
         CharacterGroup* player = &FirstGroup(g);
         const engine::HexPoint at = CellThreeAway(g, *player);
         CharacterGroup& gang = test::AddGroup(g, Faction::NpcSurvivor, at);
         gang.typeOfZombieGroupValue = static_cast<int>(GroupType::GangDefender);
         // This may make fewer than four members, so the loop below adds more until there are
         // four. With four, the dead one at index 1 leaves its gap between living ones, and the
         // weakened last one at index 3 is another member.
         GenerateSurvivorsForNPCSurvivorGroup(g, gang, 2);
         while (gang.listOfCharacters.size() < 4) AddNewNPCSurvivor(g, gang);
         gang.listOfCharacters[1].currentHealth = 0;
         gang.listOfCharacters.back().currentHealth = 4;
                  gang.currentReputation = 50;
         gang.isSeen = true;
         g.world.Cell(at)->isLit = g.world.Cell(at)->isUncovered = true;  // as from high ground
         game.PressCell(player->currentPositionCell);
         game.Seconds(1.0);
         game.PressCell(at);
         game.Seconds(0.5);
       }},
      {"map_rain",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         StartRain(screen.Game(), RainLevel::Heavy);
         // The rain gets three seconds to set in before the picture.
         game.Seconds(3.0);
       }},
      {"inventory",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         ArrangeInventory(game, screen.Game());
       }},
      {"camp_manager", [](driver::Driver& game) { CampManager(game, Building::Workshop); }},
      {"camp_building_watch_tower", [](driver::Driver& game) { CampManager(game, Building::WatchTower); }},
      {"camp_building_radio",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         Location& camp = CampWithBuildings(screen);
         // This page does not use CampManager because the radio tower and its switch must be set
         // between the making of the camp and the opening of its manager.
         camp.hasThisBuilding[Index(Building::RadioTower)] = true;
         camp.isRadioOn = true;
         OpenEncampmentManager(screen.Game());
         game.Frames(2);
         game.Press("camp/body/camp/buildings/b" + std::to_string(Index(Building::RadioTower)));
         game.Seconds(0.5);
       }},
      {"camp_building_repair", [](driver::Driver& game) { CampManager(game, Building::Wall); }},
      {"camp_building_build", [](driver::Driver& game) { CampManager(game, Building::Garage); }},
      {"camp_building_garage",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         Location& camp = CampWithBuildings(screen);
         camp.hasThisBuilding[Index(Building::Garage)] = true;
         GameManager& g = screen.Game();
         // The car stands on the camp's own cell, at a condition of 60, so there is something for
         // the garage to repair.
         ParkCar(g, camp.myHexPoint, kElectricCarModel, 60);
         // Members 0 and 1 already have jobs from CampWithBuildings, so the third is the first one
         // left for the repair.
         g.world.Group(g.ui.selectedGroup)->listOfCharacters[2].currentJob = Job::Repairing;
         OpenEncampmentManager(g);
         game.Frames(2);
         // The garage's index is written out here, where CampManager works it out, so this number
         // has to follow the order of the Building values.
         game.Press("camp/body/camp/buildings/b16");
         game.Seconds(0.5);
       }},
      {"camp_building_houses",
       [](driver::Driver& game) {
         // CampManager opens the manager on another building first. The jobs are changed after
         // that, and only then are the houses pressed, so their panel shows the members who rest.
         CampManager(game, Building::CansAndWire);
         // A cast to a reference throws when the screen is of another type, which ends the page
         // with a fault.
         auto& g = dynamic_cast<GameScreen&>(game.Screen()).Game();
         CharacterGroup& group = *g.world.Group(g.ui.selectedGroup);
         for (std::size_t m = 2; m < group.listOfCharacters.size(); ++m)
           group.listOfCharacters[m].currentJob = Job::Resting;
         // As with the garage, the index of the houses is written out and has to follow the
         // Building values.
         game.Press("camp/body/camp/buildings/b8");
         game.Seconds(0.5);
       }},
      {"location_panel",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         GameManager& g = screen.Game();
         CharacterGroup& group = *g.world.Group(g.ui.selectedGroup);
         Location* place = &test::CityUnder(g, group);
         Portraits(group);
         // The four areas show four states: partly explored with a fraction, finished, barely
         // begun and untouched.
         place->locationAreaExplored = {35.5f, 100, 4.25f, 0};
         g.quests[QuestSlot::CivilianRescue] = 1;
         OpenLocationPanel(g);
         SelectLocationDropZone(g, 0);
         // Members 0 and 1 go to zone 0 and member 2 to zone 2, passing over zone 1, which stands
         // at 100 above. The panel is opened and a zone selected before the members are assigned.
         for (int m = 0; m < 3; ++m) AssignToExplore(g, group, m, m == 2 ? 2 : 0);
         game.Seconds(0.5);
       }},
      {"console_full",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         // The messages are written on a map whose tutorial is already skipped, so its first box
         // does not stand beside the console.
         ArrangeFullConsole(game, screen.Game());
       }},
      {"notifications_crowded",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         ArrangeCrowdedNotifications(game, screen.Game());
       }},
      EventPage("event_panel_bitten", EventId::BittenLimb),
      EventPage("event_panel_survivor", EventId::SurvivorFound),
      EventPage("event_panel_car", EventId::SurvivorInCar),
      EventPage("event_panel_shack", EventId::ShackSurvivor),
      EventPage("event_panel_dog", EventId::StrayDog),
      {"character_card",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         ArrangeCharacterCard(game, screen.Game());
       }},
      {"character_card_info",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         ArrangeCharacterCard(game, screen.Game());
         // The button for more stats lies within the info tab, so the tab has to be pressed first.
         game.Press("side/card/tabs/info");
         game.Press("side/card/info/buttons/moreStats");
         game.Seconds(0.5);
       }},
      {"character_card_equipment",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         ArrangeCharacterCard(game, screen.Game());
         // Bitten, so that the mark that asks for action shows beside the tabs.
         GameManager& g = screen.Game();
         // The card shows the member at the selected index, so the bite goes to that one; on
         // another member the mark would not show on this card.
         CharacterStats& bitten =
             FirstGroup(g).listOfCharacters[static_cast<std::size_t>(g.ui.currentSelectedCharacterIndex)];
         bitten.infectedInTheLeftArm = true;
         bitten.turnsInfected = 1;
         game.Press("side/card/tabs/equipment");
         game.Seconds(0.5);
       }},
      {"character_card_zvirus",
       [](driver::Driver& game) {
         // The Z virus used from the inventory asks on the card where to inject it.
         GameScreen& screen = NewMap(game);
         ArrangeZVirusChoice(game, screen.Game());
       }},
      {"information_after_card",
       [](driver::Driver& game) {
         // The information panel opened over the character card and the inventory closes them.
         GameScreen& screen = NewMap(game);
         ArrangeCharacterCard(game, screen.Game());
         // The panel is opened by its button, as a player would, because closing the card and the
         // inventory is part of what the press has to do.
         game.Press("hud/hudButtons/corner/information");
         game.Seconds(0.5);
       }},
      {"card_speech",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         ArrangeCardSpeech(game, screen.Game());
       }},
      {"split_join",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         ArrangeSplitJoin(game, screen.Game());
       }},
      {"talk", [](driver::Driver& game) { ArrangeTalk(game, NewMap(game).Game(), TalkShown::Friendly); }},
      {"talk-raid",
       [](driver::Driver& game) { ArrangeTalk(game, NewMap(game).Game(), TalkShown::RaidDemand); }},
      {"talk-trades",
       [](driver::Driver& game) { ArrangeTalk(game, NewMap(game).Game(), TalkShown::Trades); }},
      {"tutorial_first_box",
       [](driver::Driver& game) { ArrangeTutorial(game, TutorialMap(game).Game(), 1); }},
      {"tutorial_group_panel",
       [](driver::Driver& game) { ArrangeTutorial(game, TutorialMap(game).Game(), 4); }},
      {"tutorial_inventory",
       [](driver::Driver& game) { ArrangeTutorial(game, TutorialMap(game).Game(), 6); }},
      {"tutorial_weapons", [](driver::Driver& game) { ArrangeTutorial(game, TutorialMap(game).Game(), 10); }},
      {"tutorial_attack", [](driver::Driver& game) { ArrangeTutorial(game, TutorialMap(game).Game(), 14); }},
      {"tutorial_attack_preview",
       [](driver::Driver& game) {
         // The box that asks for an attack, and the preview as the pointer rests on a horde.
         GameManager& g = TutorialMap(game).Game();
         // The box is arranged before the horde is added, so the horde and the pointer come on top
         // of the tutorial's state.
         ArrangeTutorial(game, g, 14);
         for (const char* panel : {"side/card", "side/inventory"}) {
           // Either panel may be open once the box is arranged. The close button is pressed only
           // on a panel that shows, as a hidden one has none to press.
           if (game.Get(panel).IsShown()) game.Press(std::string(panel) + "/header/close");
         }
         const engine::HexPoint beside = FirstGroup(g).currentPositionCell + engine::HexPoint{1, 0};
         CharacterGroup& horde = test::AddGroup(g, Faction::Zombie, beside);
         horde.numberOfZombies = 12;
         horde.isSeen = true;
         game.Seconds(0.3);
         // The pointer rests on the horde's cell without a press, so the preview shows and no
         // attack is ordered.
         game.HoverCell(beside);
         game.Seconds(0.3);
       }},
      {"tutorial_camp",
       [](driver::Driver& game) { ArrangeTutorialWithCamp(game, TutorialMap(game).Game(), 15); }},
      {"tutorial_tooltip_wood",
       [](driver::Driver&
              game) { ArrangeTutorialTooltip(game, NewMap(game).Game(), TutorialTooltip::CollectWood); }},
      {"talk-gift", [](driver::Driver& game) { ArrangeTalk(game, NewMap(game).Game(), TalkShown::Gift); }},
      {"ending", [](driver::Driver& game) { ArrangeEnding(game, NewMap(game).Game(), false); }},
      {"ending-lost", [](driver::Driver& game) { ArrangeEnding(game, NewMap(game).Game(), true); }},
      TooltipPage("tooltip_stat", TooltipShown::Stat),
      TooltipPage("tooltip_body", TooltipShown::Body),
      TooltipPage("tooltip_damage", TooltipShown::Damage),
      TooltipPage("tooltip_perk", TooltipShown::OwnedPerk),
      TooltipPage("tooltip_perk_offer", TooltipShown::OfferedPerk),
      TooltipPage("tooltip_rain", TooltipShown::Rain),
      TooltipPage("tooltip_guard", TooltipShown::GuardMode),
      TooltipPage("tooltip_place_help", TooltipShown::PlaceHelp),
  });
  return pages;
}

const std::vector<Page>& Pages() {
  // The function runs once, on the first call of Pages, and its list is then kept; later calls
  // return the same one.
  static const std::vector<Page> pages = [] {
    // ScreenPages returns a reference to its own kept list, so this makes a copy, and the pages
    // appended below do not change the original. The order here is the order in which the pages
    // are drawn.
    std::vector<Page> list = ScreenPages();
    for (Page& page : CampPages()) list.push_back(std::move(page));
    // ControlsPages returns its list by value, so its pages can be moved out. The temporary list
    // lives until the loop ends.
    for (Page& page : ControlsPages()) list.push_back(std::move(page));
    return list;
  }();
  return pages;
}

}  // namespace gallery
