/*
 * Plays the camp manager and the farm panels as a player would: widgets are found by their path,
 * pressed with pointer events, and the outcome is read from the labels and from the game's own
 * state. The fixture sets up a bare map with a camp and a player group on the same cell. Its
 * helpers run a frame before they look at anything, so a test can change the game directly and
 * then ask what is shown. The farm tests reuse those helpers but start from a different position,
 * with the group beside the camp.
 */
#include <gtest/gtest.h>

#include "engine/fake_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "rules/locations/camp_fixture.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/farm_panels.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/panel_upkeep.h"
#include "rules/world/map_queries.h"
#include "screen/camp/place_panels.h"
#include "screen/group/group_panel.h"
#include "support/layout_check.h"
#include "support/tooltip_text.h"

namespace {

// Wrapped in std::string wherever something is appended, because two character arrays cannot be
// joined with +.
constexpr char kBuilding[] = "camp/body/open/building/";
constexpr char kStorage[] = "camp/body/camp/storageTab/";

// The camp manager as the game screen holds it, pressed through its widgets.
class CampControls : public testing::Test {
 protected:
  // The group is selected before the manager opens. The scrap question is switched off, so a test
  // that wants it has to turn it on.
  void SetUp() override {
    root.SetCanvasSize({1920, 1080});
    game->ui.selectedGroup = group.Handle();
    game->settings.scrapConfirmation = false;
    OpenEncampmentManager(*game);
  }
  // The order matters: the open panels are matched to the game first, then the widgets are
  // refreshed from it, and the layout comes last so that bounds fit what is shown.
  void Frame() {
    KeepOpenPanelsInStep(*game);  // as the game screen does before its panels are drawn
    panels.Update();
    root.Layout();
  }
  // A node that does not exist and one that is hidden both count as not shown, so a misspelt path
  // also gives false.
  bool Shown(const std::string& path) {
    Frame();
    const ui::Node* node = root.Find(path);
    return node && node->IsShown();
  }
  // Presses and releases at the centre of the node. The assertions leave only this helper, so
  // after a failed press the test itself carries on.
  void Click(const std::string& path, engine::PointerButton button = engine::PointerButton::Primary) {
    Frame();
    const ui::Node* node = root.Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->IsShown()) << path;
    // The point is kept as a value, so nothing needs the node once the events run, even if the
    // press removes it.
    const engine::Vec2 at = node->Bounds().Center();
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = at});
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Down, .position = at, .button = button});
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Up, .position = at, .button = button});
    // Runs a further frame, so that whatever the press changed is on screen when the helper
    // returns.
    Frame();
  }
  std::string Text(const std::string& path) {
    Frame();
    auto* label = root.FindAs<ui::Label>(path);
    return label ? label->Text() : "<none>";
  }
  // The manager keeps clear of the group panel at the bottom of the smallest window.
  float WindowBottom() {
    Frame();
    const ui::Rect window = root.Find("camp")->Bounds();
    return window.y + window.h;
  }
  // Rests the pointer on the node; the text of the tooltip that shows, its markup read plainly.
  std::string TooltipOf(const std::string& path) {
    Frame();
    return test::RestedTooltipText(root, path);
  }
  // Gives each fault with its path, so comparing with an empty list prints what went wrong and
  // where.
  std::vector<std::string> Faults() {
    Frame();
    std::vector<std::string> out;
    for (const auto& fault : ui::FindLayoutFaults(root)) out.push_back(fault.path + ": " + fault.what);
    return out;
  }
  // Sets the finished mark directly; no cost is paid and no turns pass.
  void Build(Building b) { camp.hasThisBuilding[Index(b)] = true; }

  // The order of these members is part of the setup, as they are initialised from top to bottom:
  // the root needs the painter, the camp and group are references into the game, the group needs
  // the camp's cell, and the panels need both game and root.
  test::FakePainter painter;
  ui::Root root{painter};
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint, 2);
  camp::PlacePanels panels{*game, root.Top()};
};

TEST_F(CampControls, TheWorkshopCraftsAPickedItemAndTheCrewShowsOnCards) {
  Build(Building::Workshop);
  // All six resources are plentiful, so nothing in this test is held back by cost.
  camp.stored = {{100, 100, 100, 100, 100, 100}};
  Click("camp/body/camp/buildings/b12");
  Click(std::string(kBuilding) + "workshop/actions/craft");
  EXPECT_EQ(Text(std::string(kBuilding) + "workshop/craftList/title"), "Craft Items");
  // The workshop offers no consumables; those belong to the laboratory's list in the next test.
  EXPECT_FALSE(Shown(std::string(kBuilding) + "workshop/craftList/tabs/consumables"));
  Click(std::string(kBuilding) + "workshop/craftList/tabs/melee");
  EXPECT_EQ(Text(std::string(kBuilding) + "workshop/craftList/list/entry0/facts/name"), "Knife");
  // No accept button is shown until an entry has been picked.
  EXPECT_FALSE(Shown(std::string(kBuilding) + "workshop/craftList/buttons/accept"));
  Click(std::string(kBuilding) + "workshop/craftList/list/entry0");
  // Measured with an entry picked, when the accept button takes up room as well.
  EXPECT_LE(WindowBottom(), 1080 - 200);
  Click(std::string(kBuilding) + "workshop/craftList/buttons/accept");
  ASSERT_TRUE(camp.currentItemBeingCrafted.has_value());
  EXPECT_EQ(camp.currentItemBeingCrafted->itemID, ItemId::Knife);
  EXPECT_FALSE(Shown(std::string(kBuilding) + "workshop/craftList"));
  EXPECT_FALSE(Shown(std::string(kBuilding) + "workshop/actions/craft"));  // one thing at a time

  // The job is set directly in the game, and the crew card has to pick it up on the next frame.
  group.listOfCharacters[1].currentJob = Job::Crafting;
  EXPECT_EQ(Text(std::string(kBuilding) + "workshop/crew/card0/job"), "Crafting");
  Click(std::string(kBuilding) + "workshop/working/facts/autoCraft/on");
  EXPECT_TRUE(camp.isAutoCraftOn);
  // A copy of the stores after the cost was taken, to tell whether cancelling gives anything back.
  const ResourceAmounts paid = camp.stored;
  Click(std::string(kBuilding) + "workshop/working/cancel");
  EXPECT_FALSE(camp.currentItemBeingCrafted.has_value());
  EXPECT_NE(camp.stored, paid);  // the cost came back
  // Cancelling also releases the crew, since there is nothing left for them to make.
  EXPECT_EQ(group.listOfCharacters[1].currentJob, Job::None);
}

TEST_F(CampControls, AShortColumnIsRedAndKeepsTheAcceptButtonAway) {
  Build(Building::Laboratory);
  Click("camp/body/camp/buildings/b13");
  // Nothing is put into the stores in this test, so the first entry cannot be paid for.
  Click(std::string(kBuilding) + "workshop/actions/craft");
  EXPECT_EQ(Text(std::string(kBuilding) + "workshop/craftList/title"), "Craft a Consumable");
  EXPECT_TRUE(Shown(std::string(kBuilding) + "workshop/craftList/tabs/consumables"));
  EXPECT_FALSE(Shown(std::string(kBuilding) + "workshop/craftList/tabs/firearms"));
  EXPECT_EQ(Text(std::string(kBuilding) + "workshop/craftList/list/entry3/facts/effect"),
            "Survivor gains immunity to Z Virus.");
  Click(std::string(kBuilding) + "workshop/craftList/list/entry0");
  // The entry can still be picked, but no accept button comes with it and nothing is started.
  EXPECT_FALSE(Shown(std::string(kBuilding) + "workshop/craftList/buttons/accept"));
  EXPECT_FALSE(camp.currentMedBeingCrafted.has_value());
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(CampControls, AModIsFittedToTheWeaponInHandAndThenShowsAsFitted) {
  Build(Building::Workshop);
  // Exactly the price of a suppressor, 10 materials and 3 tools, so the stores must be empty after
  // the fitting.
  camp.stored[Resource::ConstructionMaterials] = 10;
  camp.stored[Resource::Tools] = 3;
  group.listOfCharacters[0].equipmentWeaponItem = Item(ItemId::Handgun);
  group.listOfCharacters[1].equipmentWeaponSecondaryItem = Item(ItemId::Shotgun);  // not in hand
  Click("camp/body/camp/buildings/b12");
  Click(std::string(kBuilding) + "workshop/actions/mods");
  const std::string entry = std::string(kBuilding) + "workshop/modList/list/entry0/";
  // Only weapons in hand are listed. The second member's shotgun is in the secondary slot and
  // makes no entry.
  EXPECT_FALSE(Shown(std::string(kBuilding) + "workshop/modList/list/entry1"));
  // A handgun has no place for a sight, so that row is left out altogether.
  EXPECT_FALSE(Shown(entry + "facts/mods/sight"));
  EXPECT_FALSE(Shown(std::string(kBuilding) + "workshop/modList/buttons/accept"));
  Click(entry + "facts/mods/suppressor/button");
  EXPECT_LE(WindowBottom(), 1080 - 200);
  Click(std::string(kBuilding) + "workshop/modList/buttons/accept");
  EXPECT_TRUE(group.listOfCharacters[0].equipmentWeaponItem->HasMod(WeaponMod::Suppressor));
  EXPECT_TRUE(camp.stored.IsZero());
  // The row stays after the fitting, but its cost gives way to the fitted mark.
  EXPECT_TRUE(Shown(entry + "facts/mods/suppressor/fitted"));
  EXPECT_FALSE(Shown(entry + "facts/mods/suppressor/cost"));
}

TEST_F(CampControls, AnUnaffordableModPickLeavesNoAcceptBlock) {
  Build(Building::Workshop);
  camp.stored = {{100, 100, 100, 100, 100, 100}};
  group.listOfCharacters[0].equipmentWeaponItem = Item(ItemId::SniperRifle);
  Click("camp/body/camp/buildings/b12");
  Click(std::string(kBuilding) + "workshop/actions/mods");
  const std::string entry = std::string(kBuilding) + "workshop/modList/list/entry0/";
  Click(entry + "facts/mods/sight/button");
  // The first pick is affordable and brings up the accept button, so its absence later is a real
  // change.
  EXPECT_TRUE(Shown(std::string(kBuilding) + "workshop/modList/buttons/accept"));
  // The stores are emptied between the picks, so the second pick must be judged by what is there
  // now.
  camp.stored = {};
  Click(entry + "facts/mods/grip/button");
  EXPECT_FALSE(Shown(std::string(kBuilding) + "workshop/modList/buttons/accept"));
}

TEST_F(CampControls, TheGarageFitsArmouredPlatesOnlyWhileTheStoresCoverThem) {
  Build(Building::Garage);
  CarScript& car = game->world.listOfUsableCars.emplace_back();
  car.carID = 0;
  // The garage deals with cars standing on the camp's own cell.
  car.myHexPoint = camp.myHexPoint;
  // One short of the 16 materials the plates cost, while the 6 tools are exactly enough.
  camp.stored[Resource::ConstructionMaterials] = 15;
  camp.stored[Resource::Tools] = 6;
  Click("camp/body/camp/buildings/b16");
  Click(std::string(kBuilding) + "garage/upgrade");
  Click(std::string(kBuilding) + "garage/upgrades/blocks/armoured/pick");
  EXPECT_FALSE(Shown(std::string(kBuilding) + "garage/upgrades/buttons/accept"));
  camp.stored[Resource::ConstructionMaterials] = 16;
  // The pick is not repeated: the accept button appears by itself once the stores cover the cost,
  // because each frame checks them again.
  Click(std::string(kBuilding) + "garage/upgrades/buttons/accept");
  EXPECT_TRUE(game->world.listOfUsableCars[0].hasArmoredPlates);
  EXPECT_TRUE(camp.stored.IsZero());
  // Accepting closes the upgrade list, so it has to be opened again to see the fitted mark.
  EXPECT_FALSE(Shown(std::string(kBuilding) + "garage/upgrades"));
  Click(std::string(kBuilding) + "garage/upgrade");
  EXPECT_TRUE(Shown(std::string(kBuilding) + "garage/upgrades/blocks/armoured/fitted"));
  Click(std::string(kBuilding) + "garage/upgrades/blocks/armoured/pick");  // fitted: no accept
  EXPECT_FALSE(Shown(std::string(kBuilding) + "garage/upgrades/buttons/accept"));
}

TEST_F(CampControls, TheFenceSwitchesOnOnlyWithPower) {
  Build(Building::ElectricFence);
  Click("camp/body/camp/buildings/b6");
  Click(std::string(kBuilding) + "fence/on");
  // The press itself goes through, but without power the fence stays off.
  EXPECT_FALSE(camp.isElectricFenceOn);
  // Solar panels alone are enough to supply the power.
  Build(Building::SolarPanels);
  Click(std::string(kBuilding) + "fence/on");
  EXPECT_TRUE(camp.isElectricFenceOn);
  EXPECT_EQ(Text(std::string(kBuilding) + "fence/state"), "Fence: ON");
  Click(std::string(kBuilding) + "fence/off");
  EXPECT_FALSE(camp.isElectricFenceOn);
}

TEST_F(CampControls, TheStorageTabMovesStacksAndScrapsItems) {
  // Seven items fill three slots: the five toasters stack in slot 0 with a count, and the two
  // boxes of ammunition take slots 1 and 2, the first of them without a count.
  for (int i = 0; i < 5; ++i) camp.itemsInInventory.emplace_back(ItemId::Toaster);
  camp.itemsInInventory.emplace_back(ItemId::FirearmAmmunition);
  camp.itemsInInventory.emplace_back(ItemId::FirearmAmmunition);
  camp.stored[Resource::Wood] = 2;
  Click("camp/body/camp/tabs/storage");
  EXPECT_FALSE(Shown("camp/body/camp/buildings"));
  EXPECT_EQ(Text(std::string(kStorage) + "lists/storage/items/slots/slot0/count"), "x 5");
  EXPECT_FALSE(Shown(std::string(kStorage) + "lists/storage/items/slots/slot1/count"));
  EXPECT_TRUE(Shown(std::string(kStorage) + "lists/storage/items/slots/slot2"));
  EXPECT_FALSE(Shown(std::string(kStorage) + "lists/storage/items/slots/slot3"));

  // A press outside scrap mode moves one item, not the stack, so the count drops from 5 to 4.
  Click(std::string(kStorage) + "lists/storage/items/slots/slot0");  // one toaster over to the group
  ASSERT_EQ(group.itemsInInventory.size(), 1u);
  EXPECT_EQ(Text(std::string(kStorage) + "lists/storage/items/slots/slot0/count"), "x 4");
  // One unit of wood leaves the store, 2 to 1, and becomes an item in the group's inventory.
  Click(std::string(kStorage) + "take/wood");
  EXPECT_EQ(camp.stored[Resource::Wood], 1);
  ASSERT_EQ(group.itemsInInventory.size(), 2u);
  // Slot 1 holds the wood, behind the toaster. Given back, it is added to the store's amount again
  // and does not become an item in storage.
  Click(std::string(kStorage) + "lists/group/items/slots/slot1");  // and the wood back into its store
  EXPECT_EQ(camp.stored[Resource::Wood], 2);

  // Turns the question back on, as the fixture switched it off. Without it the item would be
  // scrapped without asking.
  Click(std::string(kStorage) + "controls/ask");
  Click(std::string(kStorage) + "controls/scrapMode");
  EXPECT_EQ(Text(std::string(kStorage) + "controls/scrapMode/label"), "Scrap Mode: ON");
  // The same kind of press that moved an item before now asks to scrap it.
  Click(std::string(kStorage) + "lists/group/items/slots/slot0");
  EXPECT_EQ(Text(std::string(kStorage) + "controls/question/text"), "Scrap Toaster?");
  EXPECT_LE(WindowBottom(), 1080 - 200);
  Click(std::string(kStorage) + "controls/question/yes");
  EXPECT_TRUE(group.itemsInInventory.empty());
  EXPECT_FALSE(Shown(std::string(kStorage) + "controls/question"));
  EXPECT_FALSE(camp.stored.IsZero());
  Click(std::string(kStorage) + "controls/transfer");  // moves nothing
  // Of the seven items at the start only one toaster left, so six remain. Scrapping took the
  // toaster the group was carrying.
  EXPECT_EQ(camp.itemsInInventory.size(), 6u);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
  Click("camp/body/camp/tabs/buildings");
  EXPECT_TRUE(Shown("camp/body/camp/buildings"));
}

// A switch's sides, and the manager's two tabs, differ in colour only: the chosen side keeps the
// font of the other, so that a press does not make the row jump.
TEST_F(CampControls, BothSidesOfEverySwitchReadInOneFont) {
  Build(Building::ElectricFence);
  Build(Building::SolarPanels);
  // Runs a frame first, so that the styles compared are those after the last press. One side must
  // be lit, so the fills have to differ while font and size agree.
  const auto sameFont = [this](const std::string& a, const std::string& b) {
    Frame();
    const auto* first = root.FindAs<ui::Button>(a);
    const auto* second = root.FindAs<ui::Button>(b);
    ASSERT_NE(first, nullptr) << a;
    ASSERT_NE(second, nullptr) << b;
    EXPECT_EQ(first->Style().text.font, second->Style().text.font) << a;
    EXPECT_EQ(first->Style().text.size, second->Style().text.size) << a;
    EXPECT_NE(first->Style().skin.normal.fill, second->Style().skin.normal.fill) << a << ": one side is lit";
  };
  Click("camp/body/camp/buildings/b6");
  Click(std::string(kBuilding) + "fence/on");
  sameFont(std::string(kBuilding) + "fence/on", std::string(kBuilding) + "fence/off");
  sameFont("camp/body/camp/tabs/buildings", "camp/body/camp/tabs/storage");
  // The tabs are compared again with the other one chosen, so neither of them may change its font
  // when lit.
  Click("camp/body/camp/tabs/storage");
  sameFont("camp/body/camp/tabs/storage", "camp/body/camp/tabs/buildings");
  Click(std::string(kStorage) + "controls/scrapMode");
  sameFont(std::string(kStorage) + "controls/scrapMode", std::string(kStorage) + "controls/transfer");
}

TEST_F(CampControls, TheTabsTheScrapSwitchAndTheTakeButtonsExplainThemselves) {
  camp.stored[Resource::Wood] = 2;
  EXPECT_EQ(TooltipOf("camp/body/camp/tabs/buildings"),
            "Buildings\nSet available buildings to be constructed.");
  EXPECT_EQ(TooltipOf("camp/body/camp/tabs/storage"),
            "Storage\nSet the encampment storage. You can manage your items here.");
  Click("camp/body/camp/tabs/storage");
  EXPECT_EQ(TooltipOf(std::string(kStorage) + "take/wood"), "Send to group inventory");
  // The language is changed while the manager is open, and the tooltip must follow without the
  // panel being opened anew.
  game->settings.language = static_cast<int>(Language::Portuguese);
  EXPECT_EQ(
      TooltipOf(std::string(kStorage) + "controls/scrapMode"),
      "Se ativo (ON), toque nos itens para desmontá-los e obter recursos. Nota: só armas de fogo, armas "
      "corpo a corpo, roupas, acessórios, capacetes e sucata podem ser desmontados.");
}

TEST_F(CampControls, TheOpenListsLayOutInEachLanguage) {
  for (const Building b : {Building::Workshop, Building::Laboratory, Building::Garage}) Build(b);
  camp.stored = {{100, 100, 100, 100, 100, 100}};
  group.listOfCharacters[0].equipmentWeaponItem = Item(ItemId::Shotgun);
  group.listOfCharacters[1].equipmentWeaponItem = Item(ItemId::SniperRifle);
  CarScript& car = game->world.listOfUsableCars.emplace_back();
  car.carID = 4;
  car.myHexPoint = camp.myHexPoint;
  // Item ids 2000 to 2005 in turn, so twenty items make several different stacks and fill the
  // storage list.
  for (int i = 0; i < 20; ++i) camp.itemsInInventory.emplace_back(static_cast<ItemId>(2000 + i % 6));
  // Enough toasters for slot 0 to stay filled in all three rounds, since items are scrapped from
  // it along the way.
  group.itemsInInventory.assign(6, Item(ItemId::Toaster));
  for (const int language : {0, 1, 2}) {
    game->settings.language = language;
    // Checked after each list is opened: no layout faults, the bottom edge at 880 or above, and a
    // width of at most 1740. Texts differ in length between languages, so each one needs its own
    // check.
    const auto check = [&](const char* what) {
      EXPECT_EQ(Faults(), std::vector<std::string>{}) << what << ", language " << language;
      EXPECT_LE(WindowBottom(), 1080 - 200) << what << ", language " << language;
      EXPECT_LE(root.Find("camp")->Bounds().w, 1740) << what << ", language " << language;
    };
    // Each round ends on the storage tab, so the next has to switch back before it can press a
    // building.
    Click("camp/body/camp/tabs/buildings");
    Click("camp/body/camp/buildings/b12");
    Click(std::string(kBuilding) + "workshop/actions/craft");
    Click(std::string(kBuilding) + "workshop/craftList/tabs/melee");
    Click(std::string(kBuilding) + "workshop/craftList/list/entry0");
    check("craft list");
    Click(std::string(kBuilding) + "workshop/actions/mods");
    Click(std::string(kBuilding) + "workshop/modList/list/entry0/facts/mods/grip/button");
    check("mods");
    Click("camp/body/camp/buildings/b13");
    Click(std::string(kBuilding) + "workshop/actions/craft");
    check("laboratory list");
    Click("camp/body/camp/buildings/b16");
    Click(std::string(kBuilding) + "garage/upgrade");
    Click(std::string(kBuilding) + "garage/upgrades/blocks/spiked/pick");
    check("car upgrades");
    Click("camp/body/camp/tabs/storage");
    // The secondary button scraps without scrap mode being on. With the question off nothing is
    // asked; with it on, the same press brings the question up.
    Click(std::string(kStorage) + "lists/group/items/slots/slot0", engine::PointerButton::Secondary);
    game->settings.scrapConfirmation = true;
    Click(std::string(kStorage) + "lists/group/items/slots/slot0", engine::PointerButton::Secondary);
    EXPECT_TRUE(Shown(std::string(kStorage) + "controls/question"));
    check("storage");
    Click(std::string(kStorage) + "controls/question/no");
    // Puts the setting back, or the first secondary press of the next language would already ask.
    game->settings.scrapConfirmation = false;
  }
}

TEST_F(CampControls, CostRowsNameTheArchitectAndLeaveOutWhatIsNotNeeded) {
  Click("camp/body/camp/buildings/b0");
  EXPECT_EQ(Text(std::string(kBuilding) + "build/cost/title"), "Cost");
  // A resource the building does not need gets no row, not a row with a zero.
  EXPECT_FALSE(Shown(std::string(kBuilding) + "build/cost/woodCost"));
  EXPECT_TRUE(Shown(std::string(kBuilding) + "build/cost/materialsCost"));
  auto& perks = group.listOfCharacters[0].perks;
  // The profession goes in as a perk, at the front of the member's list, and the title and amount
  // of the open panel follow on the next frame.
  perks.insert(perks.begin(), static_cast<int>(Profession::Architect));
  EXPECT_EQ(Text(std::string(kBuilding) + "build/cost/title"), "Cost (with architect)");
  EXPECT_EQ(Text(std::string(kBuilding) + "build/cost/materialsCost/materials"), "1");
}

}  // namespace

namespace {

// The farm panels and the group panel whose cards are dragged onto the farm's workers.
class FarmControls : public CampControls {
 protected:
  // Replaces the base setup and does not call it, so the camp manager stays closed here and the
  // scrap setting keeps its default.
  void SetUp() override {
    root.SetCanvasSize({1920, 1080});
    game->ui.selectedGroup = group.Handle();
    Build(Building::WaterTower);
    // Exactly the price of a farm, as the stores must be empty after the purchase. The water tower
    // above is the other thing it requires.
    camp.stored = {{20, 4, 8, 0, 0, 0}};
    // A farm stands on the cell where the group is, so the group first steps off the camp onto a
    // neighbouring cell.
    MoveGroup(game->world, group, camp.myHexPoint + engine::HexPoint{1, 0});
  }
};

TEST_F(FarmControls, AFarmIsBoughtBesideTheCampAndFarmedByADroppedCard) {
  OnClick_BuildStuff(*game);
  EXPECT_EQ(Text("farmPurchase/body/title"), "FARM");
  EXPECT_EQ(Text("farmPurchase/body/description"), "Produces food.");
  EXPECT_EQ(Text("farmPurchase/body/water"), "Requires\nWater Tower");
  Click("farmPurchase/body/buy");
  EXPECT_TRUE(camp.stored.IsZero());
  EXPECT_FALSE(Shown("farmPurchase"));
  // Looked up by the group's cell, which shows that the farm was built where the group stands.
  const TempLocation* farm = GetTempLocationWithThePoint(game->world, group.currentPositionCell);
  ASSERT_NE(farm, nullptr);
  EXPECT_EQ(farm->typeOfTempLocation, TempLocationKind::Farm);

  OnClick_ManageEncampmentExtension(*game);
  EXPECT_EQ(Text("farm/body/tile/title"), "Farm");
  EXPECT_EQ(Text("farm/body/tile/countdown"), "Harvest ready in\n40 Turns");
  // The details stay hidden until the farm's tile is pressed.
  EXPECT_FALSE(Shown("farm/body/information"));
  Click("farm/body/tile");
  EXPECT_TRUE(Shown("farm/body/information/upgrade"));

  auto& cards = root.Top().Add<GroupPanel>("group", *game);
  // Refreshed by hand, because the fixture's frame updates only the camp's panels and would leave
  // this one without its cards.
  cards.Refresh();
  Frame();
  const engine::Vec2 from = root.Find("group/cards/card1")->Bounds().Center();
  const engine::Vec2 to = root.Find("farm/body/workers")->Bounds().Center();
  // A drag needs the press and the release at different points, which Click cannot do. Both points
  // are taken before the first event, while the layout is settled.
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = from});
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Down, .position = from});
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = to});
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Up, .position = to});
  // Card 1 stands for member 1, so that member and no other gets the job.
  EXPECT_EQ(group.listOfCharacters[1].currentJob, Job::Farming);
  EXPECT_EQ(Text("farm/body/workers/cards/card0/job"), "Farming");
  Click("farm/body/workers/cards/card0/cancel");
  EXPECT_EQ(group.listOfCharacters[1].currentJob, Job::None);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(FarmControls, APurchaseNeedsTheCellStillAndThePanelsCloseWhenTheGroupLeaves) {
  OnClick_BuildStuff(*game);
  ASSERT_TRUE(game->ui.panels.farmPurchase);
  // The cell on the other side of the camp, so the group is still beside it but no longer where
  // the panel was opened.
  const engine::HexPoint away = camp.myHexPoint + engine::HexPoint{-1, 0};
  MoveGroup(game->world, group, away);
  // Called directly and before any frame, because a frame would close the panel first and the
  // refusal itself would go untested.
  EXPECT_FALSE(PressBuyEncampmentExtension(*game, 0));
  // The wood is still at its starting 20, so a refused purchase costs nothing.
  EXPECT_EQ(camp.stored[Resource::Wood], 20);
  // The upkeep at the start of the frame notices that the group has moved and closes the panel;
  // its widgets must then be gone from the tree, not just hidden.
  Frame();
  EXPECT_FALSE(game->ui.panels.farmPurchase);
  EXPECT_EQ(root.Find("farmPurchase"), nullptr);
}

}  // namespace
