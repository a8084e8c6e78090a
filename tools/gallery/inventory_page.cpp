#include "inventory_page.h"

#include <memory>

#include "engine/ui/layout.h"
#include "frontend/application.h"
#include "model/game_manager.h"
#include "screen/inventory/equipment_slots.h"
#include "screen/inventory/inventory_panel.h"
#include "screen/kit/palette.h"
#include "screen/kit/ui_screen.h"
#include "support/driver.h"

namespace gallery {

namespace {

// What the page shows lives as long as the screen it lies on.
struct InventoryScene {
  GameManager game;
  std::unique_ptr<inventory::InventoryPanel> panel;
  std::unique_ptr<inventory::EquipmentSlots> equipment;
};

void Stock(CharacterGroup& group) {
  group.supportFaction = Faction::Survivor;
  group.isControllable = true;
  group.isCharacterGroupActive = true;
  group.listOfCharacters = {CharacterStats::NewGameSurvivor(0, "Marta", Profession::Police, 3, 2, 2, 2, 2),
                            CharacterStats::NewGameSurvivor(1, "Rui", Profession::Student, 2, 2, 2, 2, 2)};
  group.listOfCharacters[1].currentHealth = 0;  // his slots carry the dead marks
  CharacterStats& marta = group.listOfCharacters[0];
  marta.equipmentWeaponItem = Item(ItemId::Axe);
  marta.equipmentClothItem = Item(ItemId::LeatherJacket);
  marta.equipmentUtilityItem1 = Item(ItemId::Binoculars);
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
  group.listOfCharacters[0].RefreshStats();
}

}  // namespace

void ArrangeInventoryPage(driver::Driver& game) {
  if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
  auto& screen = game.Screen();
  static std::unique_ptr<InventoryScene> scene;
  scene = std::make_unique<InventoryScene>();
  CharacterGroup& group = scene->game.world.listOfCharacterGroups.HandOut();
  Stock(group);
  scene->game.ui.selectedGroup = group.Handle();
  scene->game.ui.panels.groupInventory = true;
  scene->game.ui.panels.characterCard = true;

  auto& cover = screen.Interface().Top().Add<ui::Node>("page");
  cover.SetAnchor(ui::Anchor::Fill);
  cover.SetBackground({kit::colour::kInk.WithAlpha(0.7f), {}, 0, 0});
  auto& row = cover.Add<ui::Row>("screen", 16.0f, ui::Cross::Start);
  row.SetAnchor(ui::Anchor::Right, {-64, 0});
  auto& card = row.Add<ui::Column>("card", kit::kGap);
  card.SetBackground({kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  card.SetPadding(ui::Insets::All(kit::kPad));
  InventoryScene& s = *scene;
  s.equipment = std::make_unique<inventory::EquipmentSlots>(s.game, card, [&s] { s.panel->Refresh(); });
  s.panel = std::make_unique<inventory::InventoryPanel>(s.game, game.Game().texts, row);
  s.panel->SetEquipment(s.equipment.get());
  s.panel->Refresh();
  game.Frames(2);
  game.Hover("page/screen/inventory/slots/slot1");
  game.Seconds(1.0);
}

}  // namespace gallery
