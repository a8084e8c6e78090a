/*
 * Stages the card and split pages by writing a fixed survivor or group state into the game, then
 * working the panels by path. Each works on the first player group that is not free, and presses
 * nothing when there is none. The Z virus page builds on the finished card page.
 */
#include "card_page.h"

#include "model/game_manager.h"
#include "rules/survivors/split_join.h"
#include "support/driver.h"

namespace gallery {

namespace {

CharacterGroup* FirstPlayerGroup(GameManager& manager) {
  for (CharacterGroup& group : manager.world.listOfCharacterGroups) {
    if (!group.IsFree() && group.IsPlayerGroup()) return &group;
  }
  return nullptr;
}

}  // namespace

void ArrangeCharacterCard(driver::Driver& game, GameManager& manager) {
  CharacterGroup* group = FirstPlayerGroup(manager);
  if (!group) return;
  CharacterStats& m = group->listOfCharacters[0];
  m.characterName = "Marta";
  m.currentLevel = 4;
  m.unspentLevelPoint = 2;
  m.xp = 120;
  m.morale = 35;
  m.hungryLevel = 150;
  m.perks = {ToInt(Profession::Police), ToInt(Perk::SharpshooterI), ToInt(Perk::GoodEyes),
             ToInt(Perk::Encouraged)};
  m.infectedInTheLeftArm = true;
  m.turnsInfected = 2;
  m.equipmentClothItem = Item(ItemId::LabCoat);
  m.equipmentWeaponItem = Item(ItemId::Axe);
  m.equipmentWeaponSecondaryItem = Item(ItemId::Handgun);
  // Refreshed once the perks, infection and equipment are all in place, so that the stats take
  // account of them.
  m.RefreshStats();
  manager.ui.selectedGroup = group->Handle();
  manager.ui.panels.groupInventory = true;
  game.Seconds(0.3);
  game.Press("hud/group/cards/card0");
  game.Seconds(0.3);
  // The skills tab is pressed only if the card shows one.
  if (game.Find("side/card/tabs/skills")) game.Press("side/card/tabs/skills");
  game.Seconds(0.3);
  // The pointer is left resting for a second so that the tooltip has time to appear.
  game.Hover("side/card/skills/chooser/choices/choice10");
  game.Seconds(1.0);
}

void ArrangeZVirusChoice(driver::Driver& game, GameManager& manager) {
  ArrangeCharacterCard(game, manager);
  CharacterGroup* group = FirstPlayerGroup(manager);
  if (!group) return;
  // Put at the front of the inventory so that slot0, pressed below, holds it.
  group->itemsInInventory.insert(group->itemsInInventory.begin(), Item(ItemId::ZVirus));
  game.Press("side/card/tabs/info");
  game.Press("side/inventory/slots/slot0");
  game.Seconds(0.5);
}

void ArrangeSplitJoin(driver::Driver& game, GameManager& manager) {
  CharacterGroup* group = FirstPlayerGroup(manager);
  if (!group) return;
  manager.ui.selectedGroup = group->Handle();
  group->actionPoints = 2;
  OnPressSplitJoinGroup(manager);
  // The list is read after the split/join press, and the panel opens on the first point that
  // passes the target test, then the search stops.
  for (const engine::HexPoint p : manager.world.possiblePointsToUse) {
    if (IsSplitJoinTarget(manager.world, *group, p)) {
      OpenSplitJoinGroupPanel(manager, p);
      break;
    }
  }
  game.Seconds(0.3);
  game.Press("splitJoinLayer/splitJoin/sides/selected/portraits/portrait1");
  game.Seconds(1.0);
}

}  // namespace gallery
