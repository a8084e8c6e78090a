/*
 * Tests the inventory panel with its equipment slots, and the item slots of the split and store
 * panels, through pointer events sent to a UI root on a fake painter. A click or drag travels from
 * the root to the slot under the pointer, the slot's action changes the game model, and the tests
 * compare both the model and the redrawn nodes. Items written straight into the model need a
 * refresh before the panel shows them. Time moves by hand: the game clock after clicks and drags,
 * the root's own update for tooltips.
 */
#include "screen/inventory/inventory_panel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/fake_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "screen/inventory/equipment_slots.h"
#include "screen/inventory/item_slot.h"
#include "screen/inventory/split_item_slot.h"
#include "support/layout_check.h"
#include "texts/language/localization.h"

namespace {

using engine::PointerButton;
using engine::PointerEvent;

// Two living members of strength 2 give the group ten slots, five to a member. The group is
// selected and its inventory and card are marked open, because with the card closed a click on an
// item neither equips nor consumes it.
class Inventory : public testing::Test {
 protected:
  Inventory() {
    texts.LoadLocalizedText("localizedText_en");
    root.SetCanvasSize({1920, 1080});
    group = &game.world.listOfCharacterGroups.HandOut();
    group->supportFaction = Faction::Survivor;
    group->isControllable = true;
    group->isCharacterGroupActive = true;
    // Strength 2 carries 5 items each.
    group->listOfCharacters = {CharacterStats::NewGameSurvivor(0, "Ann", Profession::Student, 2, 2, 2, 2, 2),
                               CharacterStats::NewGameSurvivor(1, "Bo", Profession::Student, 2, 2, 2, 2, 2)};
    game.ui.selectedGroup = group->Handle();
    game.ui.panels.groupInventory = true;
    game.ui.panels.characterCard = true;
    auto& row = root.Top().Add<ui::Row>("screen", 16.0f, ui::Cross::Start);
    panel = std::make_unique<inventory::InventoryPanel>(game, texts, row);
    // The panel and the equipment slots know each other: a change of equipment refreshes the panel
    // through this callback, and the panel gets the slots by SetEquipment. The callback reads the
    // panel member when it runs, so the panel has to outlive the calls.
    equipment = std::make_unique<inventory::EquipmentSlots>(game, row, [this] { panel->Refresh(); });
    panel->SetEquipment(equipment.get());
  }

  // Replaces the whole list without any check of capacity. Changes a test makes to the members
  // beforehand, such as a death, are drawn by the same refresh.
  void Give(std::vector<Item> items) {
    group->itemsInInventory = std::move(items);
    panel->Refresh();
    root.Layout();
  }
  // Lays out before reading, since a refresh may have shown or hidden nodes and moved others. An
  // unknown path fails the test and gives the point 0, 0, so the test runs on instead of crashing
  // here.
  engine::Vec2 At(std::string_view path) {
    root.Layout();
    const ui::Node* node = root.Find(path);
    EXPECT_NE(node, nullptr) << path;
    return node ? node->Bounds().Center() : engine::Vec2{};
  }
  // The clock moves a tenth of a second after the release, so two calls in a row on the same
  // ammunition stack count as a double tap.
  void Click(std::string_view path, PointerButton button = PointerButton::Primary) {
    const engine::Vec2 at = At(path);
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = at});
    root.HandlePointer({.kind = PointerEvent::Kind::Down, .position = at, .button = button});
    root.HandlePointer({.kind = PointerEvent::Kind::Up, .position = at, .button = button});
    game.clock.Advance(engine::Seconds{0.1});
  }
  // Both centres are taken before the button goes down, so the drop lands where the target stood
  // when the drag began. The second that passes afterwards keeps the press of a drag from pairing
  // with a following click as a double tap.
  void Drag(std::string_view from, std::string_view to) {
    const engine::Vec2 a = At(from), b = At(to);
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = a});
    root.HandlePointer({.kind = PointerEvent::Kind::Down, .position = a});
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = {(a.x + b.x) / 2, (a.y + b.y) / 2}});
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = b});
    root.HandlePointer({.kind = PointerEvent::Kind::Up, .position = b});
    game.clock.Advance(engine::Seconds{1});
  }
  // The path must name an existing ItemSlot, because the found pointer is dereferenced at once.
  inventory::ItemSlot& Slot(std::string_view path) { return *root.FindAs<inventory::ItemSlot>(path); }
  // Holding an item is not enough: a slot whose picture stayed hidden after a drag counts as not
  // showing, which is what the tests of refused and aborted drags look for.
  bool Shows(std::string_view path) {
    inventory::ItemSlot& slot = Slot(path);
    return !slot.IsEmpty() && slot.Picture().IsVisible();
  }
  std::vector<ItemId> Ids() const {
    std::vector<ItemId> ids;
    for (const Item& i : group->itemsInInventory) ids.push_back(i.itemID);
    return ids;
  }
  static Item Ammo(int shots) {
    Item a(ItemId::FirearmAmmunition);
    a.uses = shots;
    return a;
  }

  // The panel and the equipment slots are declared after the game, the root and the texts they are
  // built from, so they are destroyed first. The group is a plain pointer to an entry that the
  // world owns.
  GameManager game;
  test::FakePainter painter;
  ui::Root root{painter};
  LocalizationManager texts{std::filesystem::path(std::getenv("STRAGGLERS_ASSETS")) / "text"};
  CharacterGroup* group = nullptr;
  std::unique_ptr<inventory::InventoryPanel> panel;
  std::unique_ptr<inventory::EquipmentSlots> equipment;
};

TEST_F(Inventory, ShowsASlotForEachUnitOfCapacityWithTheDeadMembersMarked) {
  // Set before Give, whose refresh then draws the marks. The second member's share is slots 5 to
  // 9; the counter still reads 3/10, so a dead member's slots go on counting as capacity.
  group->listOfCharacters[1].currentHealth = 0;
  Give({Item(ItemId::Axe), Item(ItemId::Handgun), Ammo(40)});
  EXPECT_EQ(root.FindAs<ui::Label>("screen/inventory/header/counter")->Text(), "3/10");
  EXPECT_TRUE(Shows("screen/inventory/slots/slot0"));
  EXPECT_FALSE(Shows("screen/inventory/slots/slot3"));
  EXPECT_EQ(root.FindAs<ui::Label>("screen/inventory/slots/slot2/count")->Text(), "40");
  for (int i = 0; i < 10; ++i) {
    for (const char* mark : {"deadTop", "deadBottom"}) {
      EXPECT_EQ(root.Find(fmt::format("screen/inventory/slots/slot{}/{}", i, mark))->IsShown(), i >= 5) << i;
    }
  }
  EXPECT_TRUE(ui::FindLayoutFaults(root).empty());

  group->listOfCharacters.pop_back();  // a smaller group hides the slots it no longer carries
  panel->Refresh();
  // One member is left, carrying five items, so slot 4 is the last one visible.
  EXPECT_FALSE(panel->Slot(5).IsVisible());
  EXPECT_TRUE(panel->Slot(4).IsVisible());
}

TEST_F(Inventory, DraggingAWeaponOntoTheWeaponSlotEquipsIt) {
  // The member already wears a knife, so the drag has to swap: the shotgun leaves index 1, and the
  // knife joins the end of the list, which is index 1 again.
  group->listOfCharacters[0].equipmentWeaponItem = Item(ItemId::Knife);
  Give({Item(ItemId::Wood), Item(ItemId::Shotgun)});
  Drag("screen/inventory/slots/slot1", "screen/equipment/weapon");
  EXPECT_EQ(group->listOfCharacters[0].equipmentWeaponItem->itemID, ItemId::Shotgun);
  EXPECT_EQ(Ids(), (std::vector{ItemId::Wood, ItemId::Knife}));
  EXPECT_TRUE(Shows("screen/inventory/slots/slot1"));  // the knife, drawn where the shotgun was
  EXPECT_TRUE(Shows("screen/equipment/weapon"));
  // The dragged picture lives in the root's drag layer while the button is held; anything left
  // there after the drop would stay on screen over the panel.
  EXPECT_TRUE(root.DragLayer().Children().empty());

  // And back: the worn weapon dragged onto the inventory goes to its end.
  Drag("screen/equipment/weapon", "screen/inventory/slots/slot0");
  EXPECT_FALSE(group->listOfCharacters[0].equipmentWeaponItem);
  EXPECT_EQ(Ids(), (std::vector{ItemId::Wood, ItemId::Knife, ItemId::Shotgun}));
}

TEST_F(Inventory, ADogRefusesEquipmentAndTheDraggedItemIsShownAgain) {
  // The equipment slots act for the member this index selects, so the dog has to be chosen before
  // the drag.
  game.ui.currentSelectedCharacterIndex = 1;
  group->listOfCharacters[1].isDog = true;
  Give({Item(ItemId::Handgun)});
  Drag("screen/inventory/slots/slot0", "screen/equipment/weapon");
  EXPECT_FALSE(group->listOfCharacters[1].equipmentWeaponItem);
  EXPECT_EQ(Ids(), std::vector{ItemId::Handgun});
  EXPECT_TRUE(Shows("screen/inventory/slots/slot0"));
  // A pistol is no coat, for anyone.
  game.ui.currentSelectedCharacterIndex = 0;
  Drag("screen/inventory/slots/slot0", "screen/equipment/cloth");
  EXPECT_FALSE(group->listOfCharacters[0].equipmentClothItem);
  EXPECT_TRUE(Shows("screen/inventory/slots/slot0"));
}

TEST_F(Inventory, NothingIsDraggedWhileTheCampManagerOrTheSplitPanelIsShown) {
  Give({Item(ItemId::Handgun), Item(ItemId::Wood)});
  // The loop goes through pointers to the two flags. Each is cleared at the end of its round, so
  // one flag at a time is at work, and the last drag, the same one that was refused before,
  // succeeds with both off.
  for (bool OpenPanels::*panel : {&OpenPanels::camp, &OpenPanels::splitJoin}) {
    game.ui.panels.*panel = true;
    Drag("screen/inventory/slots/slot0", "screen/equipment/weapon");
    Drag("screen/inventory/slots/slot0", "screen/inventory/slots/slot1");
    EXPECT_FALSE(group->listOfCharacters[0].equipmentWeaponItem);
    EXPECT_EQ(Ids(), (std::vector{ItemId::Handgun, ItemId::Wood}));
    EXPECT_TRUE(Shows("screen/inventory/slots/slot0"));
    game.ui.panels.*panel = false;
  }
  Drag("screen/inventory/slots/slot0", "screen/inventory/slots/slot1");
  EXPECT_EQ(Ids(), (std::vector{ItemId::Wood, ItemId::Handgun}));
}

TEST_F(Inventory, ADragThatEndsOnNothingAfterAClickActionRedrawsItsSlot) {
  Give({Item(ItemId::Axe), Item(ItemId::Wood)});
  Click("screen/inventory/slots/slot0");  // equips the axe by a click
  ASSERT_EQ(group->listOfCharacters[0].equipmentWeaponItem->itemID, ItemId::Axe);
  // With the axe worn, the wood has moved up into slot 0. It is dropped on the title, which is no
  // slot, and its picture must come back although the slot's content changed just before the drag.
  Drag("screen/inventory/slots/slot0", "screen/inventory/header/title");
  EXPECT_TRUE(Shows("screen/inventory/slots/slot0"));
  EXPECT_EQ(Ids(), std::vector{ItemId::Wood});
}

TEST_F(Inventory, AClickOnFoodHealsTheMemberOfTheCard) {
  group->listOfCharacters[0].currentHealth = 3;
  Give({Item(ItemId::CannedFood)});
  Click("screen/inventory/slots/slot0");
  EXPECT_GT(group->listOfCharacters[0].currentHealth, 3);
  EXPECT_TRUE(group->itemsInInventory.empty());
  EXPECT_FALSE(Shows("screen/inventory/slots/slot0"));

  // With the card closed a click only redraws.
  game.ui.panels.characterCard = false;
  Give({Item(ItemId::CannedFood), Item(ItemId::Handgun)});
  Click("screen/inventory/slots/slot0");
  Click("screen/inventory/slots/slot1");
  EXPECT_EQ(Ids(), (std::vector{ItemId::CannedFood, ItemId::Handgun}));
}

TEST_F(Inventory, AmmunitionMergesByDragAndDividesByADoubleTap) {
  // The dragged stack fills the target to 100 and keeps the rest: 60 + 50 = 110, so 10 shots stay
  // in slot 0.
  Give({Ammo(60), Ammo(50), Item(ItemId::Wood)});
  Drag("screen/inventory/slots/slot0", "screen/inventory/slots/slot1");
  EXPECT_EQ(group->itemsInInventory[0].uses, 10);
  EXPECT_EQ(group->itemsInInventory[1].uses, 100);
  EXPECT_EQ(root.FindAs<ui::Label>("screen/inventory/slots/slot1/count")->Text(), "100");

  Click("screen/inventory/slots/slot1");
  Click("screen/inventory/slots/slot1");
  // Halving 100 leaves 50 in place and appends the other 50 behind the wood, at index 3.
  ASSERT_EQ(group->itemsInInventory.size(), 4u);
  EXPECT_EQ(group->itemsInInventory[1].uses, 50);
  EXPECT_EQ(group->itemsInInventory[3].uses, 50);
  EXPECT_TRUE(Shows("screen/inventory/slots/slot3"));

  // Two taps on an empty slot read nothing.
  Click("screen/inventory/slots/slot8");
  Click("screen/inventory/slots/slot8");
  EXPECT_EQ(group->itemsInInventory.size(), 4u);
}

TEST_F(Inventory, ThrowingTheGrenadesAwayLeavesTheMolotovChosenForAThrow) {
  Give({Item(ItemId::Grenade), Item(ItemId::CocktailMolotov)});
  game.ui.currentThrowableSelected = Throwable::Grenade;
  Click("screen/inventory/slots/slot0", PointerButton::Secondary);
  Click("screen/inventory/removal/answers/yes");
  EXPECT_EQ(Ids(), std::vector{ItemId::CocktailMolotov});
  // The chosen grenade is gone, so the choice passes to the throwable the group still has.
  EXPECT_EQ(game.ui.currentThrowableSelected, Throwable::Molotov);
}

TEST_F(Inventory, ARightClickPicksOnceAndYesThrowsOnlyThePickedItemAway) {
  Give({Item(ItemId::Axe), Item(ItemId::Wood), Item(ItemId::Knife), Item(ItemId::Boots)});
  Click("screen/inventory/slots/slot3", PointerButton::Secondary);
  Click("screen/inventory/slots/slot3", PointerButton::Secondary);
  Click("screen/inventory/slots/slot7", PointerButton::Secondary);  // empty: nothing to pick
  // With braces this is a list holding the index 3, not a list of three elements. The second right
  // click neither adds the index again nor takes the pick back.
  EXPECT_EQ(game.ui.indexOfItemsSelectedToThrowAway, std::vector{3});
  EXPECT_TRUE(panel->Slot(3).IsSelected());
  EXPECT_TRUE(root.Find("screen/inventory/removal")->IsShown());
  Click("screen/inventory/removal/answers/yes");
  EXPECT_EQ(Ids(), (std::vector{ItemId::Axe, ItemId::Wood, ItemId::Knife}));
  EXPECT_FALSE(root.Find("screen/inventory/removal")->IsShown());
  EXPECT_FALSE(panel->Slot(3).IsSelected());

  // In dispose mode clicks pick and unpick, and No keeps everything.
  Click("screen/inventory/buttons/dispose");
  Click("screen/inventory/slots/slot0");
  Click("screen/inventory/slots/slot1");
  Click("screen/inventory/slots/slot0");
  // Slot 0 was picked and then unpicked by its second click, which leaves index 1 alone.
  EXPECT_EQ(game.ui.indexOfItemsSelectedToThrowAway, std::vector{1});
  EXPECT_TRUE(game.ui.isDisposeModeOn);
  EXPECT_FALSE(group->listOfCharacters[0].equipmentWeaponItem);  // picking equips nothing
  Click("screen/inventory/buttons/remove");
  Click("screen/inventory/removal/answers/no");
  EXPECT_EQ(Ids().size(), 3u);
  EXPECT_TRUE(game.ui.indexOfItemsSelectedToThrowAway.empty());
}

TEST_F(Inventory, AltPutsAWeaponInTheAlternativeSlotAndEveryChangeRedrawsTheOtherPanels) {
  int redraws = 0;
  panel->SetOnChanged([&] { ++redraws; });
  Give({Item(ItemId::Handgun), Item(ItemId::Axe), Item(ItemId::Wood)});
  // The flag is set in the model, as this fixture sends no key events. It must be cleared before
  // the next click, or the axe would go to the alternative slot as well.
  game.ui.pressKeys.leftAlt = true;
  Click("screen/inventory/slots/slot0");
  game.ui.pressKeys.leftAlt = false;
  Click("screen/inventory/slots/slot0");  // the axe, now first
  EXPECT_EQ(group->listOfCharacters[0].equipmentWeaponSecondaryItem->itemID, ItemId::Handgun);
  EXPECT_EQ(group->listOfCharacters[0].equipmentWeaponItem->itemID, ItemId::Axe);
  // Give refreshed the panel after the callback was set, yet the count is two for two clicks: a
  // refresh by itself reports no change. The throwing away below adds one for the right click and
  // the answer together.
  EXPECT_EQ(redraws, 2);

  // Throwing away redraws the group panel, whose controls may offer items that are gone.
  Click("screen/inventory/slots/slot0", PointerButton::Secondary);
  Click("screen/inventory/removal/answers/yes");
  EXPECT_TRUE(group->itemsInInventory.empty());
  EXPECT_EQ(redraws, 3);
}

TEST_F(Inventory, HoveringAnItemShowsItsTooltipWithWhatAClickDoes) {
  Give({Item(ItemId::Handgun), Item(ItemId::MedicBag)});
  // Joins the labels directly under the first tooltip node, each followed by a bar, so one
  // comparison covers their texts, number and order. No tooltip gives an empty string. The update
  // lets a second pass, enough for a tooltip to appear.
  const auto tooltipText = [&](std::string_view path) {
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = At(path)});
    root.Update(1);
    std::string all;
    if (root.TooltipLayer().Children().empty()) return all;
    for (const auto& child : root.TooltipLayer().Children().front()->Children()) {
      if (const auto* label = dynamic_cast<const ui::Label*>(child.get())) all += label->Text() + "|";
    }
    return all;
  };
  // The damage numbers come from the catalogue, so a change of balance does not break the test,
  // while a change of wording or order does.
  EXPECT_EQ(tooltipText("screen/inventory/slots/slot0"),
            std::string("Handgun|[Ranged Attack, makes noise]|DMG  ") +
                std::to_string(CatalogueEntry(ItemId::Handgun).attack.min) + "-" +
                std::to_string(CatalogueEntry(ItemId::Handgun).attack.max) + "|to equip|");
  EXPECT_NE(tooltipText("screen/inventory/slots/slot1").find("to consume (Medic Only)"), std::string::npos);
  EXPECT_EQ(tooltipText("screen/inventory/slots/slot5"), "");  // past the last item
}

}  // namespace

namespace {

TEST(SplitItemSlot, HoverTellsOfTheTransferAndOfADeadMembersSlotsAndAnyClickMoves) {
  test::FakePainter painter;
  ui::Root root{painter};
  root.SetCanvasSize({1920, 1080});
  std::vector<Item> items{Item(ItemId::Axe), Item(ItemId::Wood), Item(ItemId::Knife), Item(ItemId::Wood)};
  std::vector<CharacterStats> members{
      CharacterStats::NewGameSurvivor(0, "Ann", Profession::Student, 0, 2, 2, 2, 2),
      CharacterStats::NewGameSurvivor(1, "Bo", Profession::Student, 0, 2, 2, 2, 2)};
  members[1].currentHealth = 0;  // each carries 3: positions 3 to 5 are lost
  std::vector<int> moved;
  auto& row = root.Top().Add<ui::Row>("row");
  // The written return types make these lambdas hand out references to the test's own lists;
  // without them the deduced type would be a copy.
  const inventory::SplitSideLists lists{[&]() -> const std::vector<Item>& { return items; },
                                        [&]() -> const std::vector<CharacterStats>& { return members; }};
  const auto english = [] { return Language::English; };
  // Five slots over four items, so split4 lies past the end and stands for an empty slot.
  for (int i = 0; i < 5; ++i) {
    row.Add<inventory::SplitItemSlot>("split" + std::to_string(i), i, inventory::SplitSide::Selected, false,
                                      english, lists, [&](int p) { moved.push_back(p); });
  }
  // It has the same position 3 and the same lists as split3, so the different warning in the
  // tooltip and the missing removal mark come from the flag alone.
  auto& store = row.Add<inventory::SplitItemSlot>("store3", 3, inventory::SplitSide::Selected, true, english,
                                                  lists, [&](int p) { moved.push_back(p); });
  const auto hover = [&](std::string_view path) {
    root.Layout();
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = root.Find(path)->Bounds().Center()});
    root.Update(1);
    std::string all;
    if (root.TooltipLayer().Children().empty()) return all;
    for (const auto& child : root.TooltipLayer().Children().front()->Children()) {
      if (const auto* label = dynamic_cast<const ui::Label*>(child.get())) all += label->Text() + "|";
    }
    return all;
  };
  EXPECT_EQ(hover("row/split2"),
            "Knife|[Melee Attack]|DMG  " + std::to_string(CatalogueEntry(ItemId::Knife).attack.min) + "-" +
                std::to_string(CatalogueEntry(ItemId::Knife).attack.max) + "|to transfer|");
  EXPECT_EQ(hover("row/split3"), "Wood|[Resource]|to transfer|Item will be removed!|");
  // Storing loses nothing: what the group cannot carry is told to stay in the storage.
  EXPECT_EQ(hover("row/store3"), "Wood|[Resource]|to transfer|Too much to carry: it stays in the storage|");
  EXPECT_EQ(hover("row/split4"), "");
  EXPECT_FALSE(store.IsMarkedRemoved());

  for (const char* path : {"row/split1", "row/split4"}) {
    // No layout is run here, because the hovers above have already placed the row.
    const engine::Vec2 at = root.Find(path)->Bounds().Center();
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = at});
    root.HandlePointer(
        {.kind = PointerEvent::Kind::Down, .position = at, .button = PointerButton::Secondary});
    root.HandlePointer({.kind = PointerEvent::Kind::Up, .position = at, .button = PointerButton::Secondary});
  }
  EXPECT_EQ(moved, std::vector{1});  // a right click moves too; an empty slot moves nothing
}

}  // namespace
