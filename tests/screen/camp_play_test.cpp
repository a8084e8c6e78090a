/*
 * Plays a camp through the whole game screen, from the menu to closing the manager with Escape.
 * CampGame brings a new game to an open manager, and the single test then works through crafting,
 * weapon mods, a car upgrade, the fence and the storage in turn. Presses go through the driver
 * while results are read from the game's own state, and later steps build on what earlier ones
 * left behind.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "model/game_manager.h"
#include "rules/locations/jobs.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

// A widget of the open building.
std::string InBuilding(std::string_view rest) { return fmt::format("camp/body/open/building/{}", rest); }

// A new game played from the menu, its first group on a camp with the given buildings, the
// manager opened by the group panel's control.
struct CampGame {
  // The tutorial is skipped before anything else is pressed. Group, camp and buildings are then
  // written straight into the state, and the frames after that let the screen catch up before the
  // manager's control is pressed.
  CampGame() {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");  // a new game opens on the tutorial
    World().settings.hasShowTooltips = false;  // and the first visit to the camp opens a hint
    group = &test::FirstPlayerGroup(World());
    World().ui.selectedGroup = group->Handle();
    camp = &SetEncampment(World(), group->currentPositionCell);
    camp->stored = {{60, 60, 30, 20, 10, 10}};
    for (const Building b :
         {Building::Workshop, Building::Garage, Building::ElectricFence, Building::SolarPanels})
      camp->hasThisBuilding[Index(b)] = true;
    game.Frames(2);
    game.Press("hud/group/actions/manageCamp");
  }
  // The screen is looked up at each call; the cast to a reference throws if the driver is not on
  // the game screen.
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  void Press(const std::string& path) {
    game.Press(path);
    game.Frames(1);
  }

  driver::Driver game;
  CharacterGroup* group = nullptr;
  Location* camp = nullptr;
};

TEST(CampPlay, ThroughTheGameScreenTheCampCraftsModsUpgradesSwitchesAndScraps) {
  CampGame at;
  CharacterStats& member = at.group->listOfCharacters[0];
  // The weapon in hand gives the mod list its first entry, the one that receives the suppressor
  // below.
  member.equipmentWeaponItem = Item(ItemId::Handgun);
  CarScript& car = at.World().world.listOfUsableCars.emplace_back();
  car.carID = 0;
  // The car stands on the camp's own cell, which gives the garage something to upgrade.
  car.myHexPoint = at.camp->myHexPoint;

  at.Press("camp/body/camp/buildings/b12");
  at.Press(InBuilding("workshop/actions/craft"));
  at.Press(InBuilding("workshop/craftList/list/entry0"));
  at.Press(InBuilding("workshop/craftList/buttons/accept"));
  ASSERT_TRUE(at.camp->currentItemBeingCrafted.has_value());
  EXPECT_EQ(at.camp->currentItemBeingCrafted->uses, 20);  // a stack of ammunition

  at.Press(InBuilding("workshop/actions/mods"));
  at.Press(InBuilding("workshop/modList/list/entry0/facts/mods/suppressor/button"));
  at.Press(InBuilding("workshop/modList/buttons/accept"));
  EXPECT_TRUE(member.equipmentWeaponItem->HasMod(WeaponMod::Suppressor));

  at.Press("camp/body/camp/buildings/b16");
  at.Press(InBuilding("garage/upgrade"));
  at.Press(InBuilding("garage/upgrades/blocks/spiked/pick"));
  at.Press(InBuilding("garage/upgrades/buttons/accept"));
  EXPECT_TRUE(at.World().world.listOfUsableCars.back().hasBumperSpikes);

  at.Press("camp/body/camp/buildings/b6");
  at.Press(InBuilding("fence/on"));
  EXPECT_TRUE(at.camp->isElectricFenceOn);

  at.Press("camp/body/camp/tabs/storage");
  const std::size_t carried = at.group->itemsInInventory.size();
  // Guards the press on slot0: with an empty inventory there would be nothing to move.
  ASSERT_GT(carried, 0u);
  at.Press("camp/body/camp/storageTab/lists/group/items/slots/slot0");  // into the storage
  EXPECT_EQ(at.group->itemsInInventory.size(), carried - 1);
  ASSERT_EQ(at.camp->itemsInInventory.size(), 1u);
  const ItemId stored = at.camp->itemsInInventory[0].itemID;
  at.Press("camp/body/camp/storageTab/lists/storage/items/slots/slot0");  // and back
  EXPECT_EQ(at.group->itemsInInventory.back().itemID, stored);
  // Confirmation is switched off before the scrapping below, so that one press on the slot is
  // enough.
  at.Press("camp/body/camp/storageTab/controls/atOnce");
  EXPECT_FALSE(at.World().settings.scrapConfirmation);
  EXPECT_EQ(at.game.Settings().LoadBool(settings_tag::scrapConfirmation), false);  // at once
  // The toaster goes in last, so its slot is the size minus one. At least one other item was
  // carried, so back() stays valid once the toaster is gone.
  at.group->itemsInInventory.push_back(Item(ItemId::Toaster));
  at.game.Frames(1);
  const ResourceAmounts before = at.camp->stored;
  at.Press("camp/body/camp/storageTab/controls/scrapMode");
  at.Press(fmt::format("camp/body/camp/storageTab/lists/group/items/slots/slot{}",
                       at.group->itemsInInventory.size() - 1));
  EXPECT_NE(at.group->itemsInInventory.back().itemID, ItemId::Toaster);
  EXPECT_NE(at.camp->stored, before);

  at.game.PressKey("Escape");
  at.game.Frames(1);
  EXPECT_FALSE(at.World().ui.panels.camp);
  EXPECT_FALSE(at.game.Get("camp").IsShown());
}

}  // namespace
