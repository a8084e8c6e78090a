/*
 * Stages the camp, shack and farm pages, each a name paired with a function that takes the driver.
 * A page starts a new map without the tutorial, writes the state it wants straight into that
 * screen's GameManager, and only then opens a panel and presses its controls by path. Helpers
 * share the selected group as the place where things happen: the camp goes on its cell, and the
 * other cells are counted from there. Each page ends by letting half a second run, so that the
 * last change is on the screen.
 */
#include "camp_pages.h"

#include <array>
#include <string>

#include "first_map.h"
#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/farm_panels.h"
#include "rules/locations/jobs.h"
#include "rules/locations/temp_locations.h"
#include "rules/turns/group_moves.h"
#include "rules/world/map_queries.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/map_world.h"

namespace gallery {
namespace {

constexpr char kBuilding[] = "camp/body/open/building/";

GameScreen& NewMap(driver::Driver& game) { return FirstMap(game, Tutorial::Off); }

// The result is dereferenced unchecked, so a group must be selected before this is called.
CharacterGroup& FirstGroup(GameManager& g) { return *g.world.Group(g.ui.selectedGroup); }

// The first group's camp with the given buildings and fair stores.
Location& Camp(GameManager& g, std::initializer_list<Building> buildings) {
  CharacterGroup& group = FirstGroup(g);
  Location* camp = GetLocationWithThePoint(g.world, group.currentPositionCell);
  // A location already on the group's cell is used as the camp; a new encampment is made only
  // where there is none.
  if (!camp) camp = &SetEncampment(g, group.currentPositionCell);
  camp->stored = {{42, 18, 9, 4, 2, 1}};
  constexpr std::array<int, 6> kIds{3, 17, 22, 8, 30, 12};
  // Stops at the shorter of the two lists: a group of four takes 3, 17, 22 and 8, and a seventh
  // member would keep its own number.
  for (std::size_t i = 0; i < group.listOfCharacters.size() && i < kIds.size(); ++i)
    group.listOfCharacters[i].characterID = kIds[i];
  // Flags are only switched on, so a reused location keeps the buildings it had.
  for (const Building b : buildings) camp->hasThisBuilding[Index(b)] = true;
  return *camp;
}

// The building must already be set in the camp by Camp(). Its Index makes the button's name, the
// same number that picks its flag in hasThisBuilding. The two frames let the manager appear before
// a button in it is pressed.
void OpenBuilding(driver::Driver& game, Building b) {
  OpenEncampmentManager(dynamic_cast<GameScreen&>(game.Screen()).Game());
  game.Frames(2);
  game.Press("camp/body/camp/buildings/b" + std::to_string(Index(b)));
}

// Both lists are reached through the same "workshop" controls, whichever building was opened. Only
// the workshop's page picks the melee tab first; the laboratory's goes straight to the entry.
void CraftList(driver::Driver& game, bool laboratory) {
  GameManager& g = NewMap(game).Game();
  Camp(g, {Building::Workshop, Building::Laboratory});
  OpenBuilding(game, laboratory ? Building::Laboratory : Building::Workshop);
  game.Press(std::string(kBuilding) + "workshop/actions/craft");
  if (!laboratory) game.Press(std::string(kBuilding) + "workshop/craftList/tabs/melee");
  game.Press(std::string(kBuilding) + "workshop/craftList/list/entry1");
  game.Seconds(0.5);
}

void WeaponMods(driver::Driver& game) {
  GameManager& g = NewMap(game).Game();
  Camp(g, {Building::Workshop});
  CharacterGroup& group = FirstGroup(g);
  constexpr std::array kWeapons{ItemId::Handgun, ItemId::SniperRifle, ItemId::Minigun};
  for (std::size_t m = 0; m < group.listOfCharacters.size() && m < kWeapons.size(); ++m)
    group.listOfCharacters[m].equipmentWeaponItem = Item(kWeapons[m]);
  // The second member was armed by the loop above, which makes the weapon there to take the sight.
  // The group's size is checked again because a lone survivor leaves no second weapon.
  if (group.listOfCharacters.size() > 1)
    group.listOfCharacters[1].equipmentWeaponItem->SetMod(WeaponMod::Sight);
  OpenBuilding(game, Building::Workshop);
  game.Press(std::string(kBuilding) + "workshop/actions/mods");
  game.Press(std::string(kBuilding) + "workshop/modList/list/entry0/facts/mods/suppressor/button");
  game.Seconds(0.5);
}

// Nothing is pressed after the building opens: the item, the 9 left to finish it, the auto-craft
// switch and up to two members on the job are all written beforehand, so the page opens on work
// under way.
void Crafting(driver::Driver& game) {
  GameManager& g = NewMap(game).Game();
  Location& camp = Camp(g, {Building::Workshop});
  camp.currentItemBeingCrafted = Item(ItemId::Katana);
  camp.currentTimeToFinishCrafting = 9;
  camp.isAutoCraftOn = true;
  CharacterGroup& group = FirstGroup(g);
  for (std::size_t m = 0; m < 2 && m < group.listOfCharacters.size(); ++m)
    group.listOfCharacters[m].currentJob = Job::Crafting;
  OpenBuilding(game, Building::Workshop);
  game.Seconds(0.5);
}

void CarUpgrades(driver::Driver& game) {
  GameManager& g = NewMap(game).Game();
  Location& camp = Camp(g, {Building::Garage});
  camp.stored = {{10, 17, 5, 2, 0, 0}};
  CarScript& car = g.world.listOfUsableCars.emplace_back();
  car.SetCarNumber(0, true, g.random);
  // The car is put on the camp's own cell, which ties it to this garage, and has its spikes
  // already, so the page shows one upgrade fitted while another is picked.
  car.myHexPoint = camp.myHexPoint;
  car.hasBumperSpikes = true;
  OpenBuilding(game, Building::Garage);
  game.Press(std::string(kBuilding) + "garage/upgrade");
  game.Press(std::string(kBuilding) + "garage/upgrades/blocks/armoured/pick");
  game.Seconds(0.5);
}

void Fence(driver::Driver& game) {
  GameManager& g = NewMap(game).Game();
  Location& camp = Camp(g, {Building::ElectricFence, Building::SolarPanels});
  camp.electricFenceKills = 7;
  OpenBuilding(game, Building::ElectricFence);
  game.Press(std::string(kBuilding) + "fence/on");
  game.Seconds(0.5);
}

void Storage(driver::Driver& game) {
  GameManager& g = NewMap(game).Game();
  Location& camp = Camp(g, {});
  // Repeated ids add separate items: three toasters and two lots of ammunition among the eight
  // entries.
  for (const ItemId id :
       {ItemId::Toaster, ItemId::Toaster, ItemId::Toaster, ItemId::Knife, ItemId::CannedFood,
        ItemId::FirearmAmmunition, ItemId::FirearmAmmunition, ItemId::PoliceVest})
    camp.itemsInInventory.emplace_back(id);
  CharacterGroup& group = FirstGroup(g);
  group.itemsInInventory = {Item(ItemId::Axe), Item(ItemId::Wood), Item(ItemId::FirstAidKit)};
  // With confirmation on, pressing a slot in scrap mode brings up the question this page is meant
  // to show. Scrap mode therefore has to be switched on before the slot is pressed.
  g.settings.scrapConfirmation = true;
  OpenEncampmentManager(g);
  game.Frames(2);
  game.Press("camp/body/camp/tabs/storage");
  game.Press("camp/body/camp/storageTab/controls/scrapMode");
  game.Press("camp/body/camp/storageTab/lists/group/items/slots/slot0");
  game.Seconds(0.5);
}

// The first group one cell off its camp, which has a water tower.
GameManager& BesideCamp(driver::Driver& game) {
  GameManager& g = NewMap(game).Game();
  Location& camp = Camp(g, {Building::WaterTower});
  camp.stored = {{24, 3, 9, 8, 5, 0}};
  CharacterGroup& group = FirstGroup(g);
  for (const engine::HexPoint step :
       {engine::HexPoint{1, 0}, engine::HexPoint{-1, 0}, engine::HexPoint{0, 1}}) {
    // Cell() gives null for a step that has no cell, so that is tested before the flags. The first
    // free step wins, in the order (1, 0), (-1, 0), (0, 1); if none is free the group stays on the
    // camp's cell.
    const WalkableNodeCell* cell = g.world.Cell(camp.myHexPoint + step);
    if (cell && !cell->isForest && !cell->isMountain && !cell->isLocation && !cell->isHighGround &&
        !cell->isTempLocation && !cell->isOccupied) {
      MoveGroup(g.world, group, camp.myHexPoint + step);
      break;
    }
  }
  return g;
}

}  // namespace

// The craft list serves two pages and needs its extra argument bound, hence the lambdas; functions
// that take just the driver are listed by name.
std::vector<Page> CampPages() {
  return {
      {"camp_craft_list", [](driver::Driver& game) { CraftList(game, false); }},
      {"camp_laboratory_list", [](driver::Driver& game) { CraftList(game, true); }},
      {"camp_workshop_crafting", Crafting},
      {"camp_weapon_mods", WeaponMods},
      {"camp_car_upgrades", CarUpgrades},
      {"camp_electric_fence", Fence},
      {"camp_storage", Storage},
      {"shack_quest",
       [](driver::Driver& game) {
         // A shack beside the first group that a radio call has sent it to.
         GameManager& g = NewMap(game).Game();
         const engine::HexPoint cell = FirstGroup(g).currentPositionCell + engine::HexPoint{1, 0};
         TempLocation& shack = SetTempLocationType(g, TempLocationKind::Shack, cell);
         SetQuest(shack, 2);
         game.Seconds(0.5);
       }},
      {"map_gang_camps",
       [](driver::Driver& game) {
         // The player's camp under the first group, and two gang camps, small and grown, beside it.
         GameManager& g = NewMap(game).Game();
         Camp(g, {Building::WatchTower, Building::Wall});
         const engine::HexPoint at = FirstGroup(g).currentPositionCell;
         int level = 1;
         // The level is raised after the first round, so the camp at (1, 0) gets level 1 and the
         // one at (-1, 1) gets level 4.
         for (const engine::HexPoint step : {engine::HexPoint{1, 0}, engine::HexPoint{-1, 1}}) {
           Location& gang = SetEncampment(g, at + step);
           // SetEncampment makes an ordinary encampment first; the kind and level are then changed
           // on the location it returns.
           gang.typeOfLocation = LocationKind::GangCamp;
           gang.encampmentLevel = level;
           level = 4;
         }
         game.Seconds(0.5);
       }},
      {"farm_purchase",
       [](driver::Driver& game) {
         OnClick_BuildStuff(BesideCamp(game));
         game.Seconds(0.5);
       }},
      {"farm_panel",
       [](driver::Driver& game) {
         GameManager& g = BesideCamp(game);
         CharacterGroup& group = FirstGroup(g);
         // The farm goes under the group, which BesideCamp has moved off the camp. Its stock and
         // the first member's job are set before the panel is opened on them.
         TempLocation& farm = SetTempLocationType(g, TempLocationKind::Farm, group.currentPositionCell);
         farm.readyToBeLooted = 170;
         group.listOfCharacters[0].currentJob = Job::Farming;
         OnClick_ManageEncampmentExtension(g);
         game.Frames(2);
         game.Press("farm/body/tile");
         game.Seconds(0.5);
       }},
  };
}

}  // namespace gallery
