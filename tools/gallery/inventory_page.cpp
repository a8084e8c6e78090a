/*
 * Gives the first player group of a running game two members and a set of items, opens the
 * inventory and the character card on it, and hovers an item. Stock replaces the group's members
 * and items, so whatever the new game gave them is lost.
 */
#include "inventory_page.h"

#include "model/game_manager.h"
#include "support/driver.h"

namespace gallery {

namespace {

void Stock(CharacterGroup& group) {
  group.listOfCharacters = {CharacterStats::NewGameSurvivor(0, "Marta", Profession::Police, 3, 2, 2, 2, 2),
                            CharacterStats::NewGameSurvivor(1, "Rui", Profession::Student, 2, 2, 2, 2, 2)};
  group.listOfCharacters[1].currentHealth = 0;  // his slots carry the dead marks
  CharacterStats& marta = group.listOfCharacters[0];
  marta.equipmentWeaponItem = Item(ItemId::Axe);
  marta.equipmentClothItem = Item(ItemId::LeatherJacket);
  marta.equipmentUtilityItem1 = Item(ItemId::Binoculars);
  // Runs once the three pieces of equipment are on, so that the stats take them into account.
  marta.RefreshStats();
  Item shotgun(ItemId::Shotgun);
  shotgun.SetMod(WeaponMod::Sight);
  Item ammo(ItemId::FirearmAmmunition);
  ammo.uses = 64;
  group.itemsInInventory = {Item(ItemId::Handgun),
                            shotgun,
                            ammo,
                            Item(ItemId::CannedFood),
                            Item(ItemId::FirstAidKit),
                            Item(ItemId::MedicBag),
                            Item(ItemId::Wood),
                            Item(ItemId::Wood),
                            Item(ItemId::MilitaryHelmet),
                            Item(ItemId::Trainers)};
}

}  // namespace

void ArrangeInventory(driver::Driver& game, GameManager& manager) {
  for (CharacterGroup& group : manager.world.listOfCharacterGroups) {
    if (group.IsFree() || !group.IsPlayerGroup()) continue;
    Stock(group);
    manager.ui.selectedGroup = group.Handle();
    // Index 0 is Marta, the living member with the equipment, so the card opens on her.
    manager.ui.currentSelectedCharacterIndex = 0;
    manager.ui.panels.groupInventory = true;
    manager.ui.panels.characterCard = true;
    break;
  }
  game.Seconds(0.5);
  // Slots count from zero: slot1 is the second item, the shotgun with its sight.
  game.Hover("side/inventory/slots/slot1");
  game.Seconds(1.0);
}

}  // namespace gallery
