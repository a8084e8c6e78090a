/*
 * Builds camps and places on a small bare map and checks the widget tree that the camp manager and
 * location panel make from them. A test writes game state directly, opens a panel through a rules
 * call, then presses nodes by path and reads back both the game and the widgets. Panels and state
 * meet only in Frame(), so a direct change to the game shows in a widget no sooner than the next
 * frame. Several tests end by asking the layout checker for faults, which should give an empty
 * list.
 */
#include <gtest/gtest.h>

#include "engine/fake_painter.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "engine/ui/text_field.h"
#include "rules/locations/camp_fixture.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/locations/job_assignment.h"
#include "rules/turns/panel_upkeep.h"
#include "screen/camp/place_panels.h"
#include "screen/kit/window.h"
#include "support/layout_check.h"
#include "support/press_node.h"
#include "support/tooltip_text.h"

namespace {

// The camp manager or the location panel on a root, as the game screen holds them.
class PlacePanelsTest : public testing::Test {
 protected:
  // The canvas size is set before the first layout, since the limits on the window's bounds are
  // measured against 1920 by 1080. The selected group is the one whose members the later
  // assignment clicks pick by index.
  void SetUp() override {
    root.SetCanvasSize({1920, 1080});
    group.listOfCharacters[0].characterID = 3;
    group.listOfCharacters[1].characterID = 3;  // two alike: the card must name the right one
    game->ui.selectedGroup = group.Handle();
  }
  // The order matters: the open flags are settled first, then the panels rebuild from them, and
  // the layout comes last so that bounds read by a test belong to the current content.
  void Frame() {
    KeepOpenPanelsInStep(*game);  // as the game screen does before its panels are drawn
    panels.Update();
    root.Layout();
  }
  // The frame before the press carries state the test has just written into the widgets, so the
  // node exists and is enabled as it should be; the frame after lets the assertions see the
  // result.
  void Click(const std::string& path) {
    Frame();
    test::PressNode(root, path);
    Frame();
  }
  // The placeholder keeps a missing label apart from one whose text is empty, and a wrong path
  // then fails with a readable value instead of a null dereference.
  std::string Text(const std::string& path) {
    auto* label = root.FindAs<ui::Label>(path);
    return label ? label->Text() : "<none>";
  }
  // A node that is absent and one that is hidden both give false, so a false result alone does not
  // prove that the path exists.
  bool Shown(const std::string& path) {
    const ui::Node* node = root.Find(path);
    return node && node->IsShown();
  }
  // Rests the pointer on the node; the text of the tooltip that shows, its markup read plainly.
  std::string TooltipOf(const std::string& path) {
    Frame();
    return test::RestedTooltipText(root, path);
  }
  // Joins path and description into strings so that a comparison with an empty vector prints each
  // fault when it fails.
  std::vector<std::string> Faults() {
    std::vector<std::string> out;
    for (const auto& fault : ui::FindLayoutFaults(root)) out.push_back(fault.path + ": " + fault.what);
    return out;
  }

  // Members are built in this order and destroyed in reverse: the root needs the painter, camp and
  // group refer into the game, and the panels need both the game and the root. Moving one above
  // what it uses would hand out an object not yet built.
  test::FakePainter painter;
  ui::Root root{painter};
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint, 3);
  camp::PlacePanels panels{*game, root.Top()};
};

TEST_F(PlacePanelsTest, BuildingThroughTheTilesAndButtons) {
  // One amount for each of six resources. The press on build takes 26 wood, so 100 becomes 74
  // further down, and the wall's counter goes from zero to 1 although nobody works on it yet.
  camp.stored = {{100, 100, 100, 100, 100, 100}};
  OpenEncampmentManager(*game);
  Frame();
  EXPECT_TRUE(Shown("camp/body/open/hint"));
  Click("camp/body/camp/buildings/b3");
  EXPECT_EQ(Text("camp/body/open/building/title"), "wood walls");
  EXPECT_EQ(Text("camp/body/open/building/description"), "+200 Defense  while defending the camp");
  Click("camp/body/open/building/build/button");
  EXPECT_EQ(camp.isBuildingThisBuilding[Index(Building::Wall)], 1);
  EXPECT_EQ(camp.stored[Resource::Wood], 74);
  EXPECT_EQ(Text("camp/body/camp/buildings/b3/status"), "Building\nAssign people To build");
  EXPECT_TRUE(Shown("camp/body/open/building/builders"));
  // The builders take the open building from a click on their card in the group panel.
  EXPECT_TRUE(AssignByClick(*game, 1));
  // Member 1 was assigned before member 0, so the order of the clicks differs from the order in
  // the group.
  EXPECT_TRUE(AssignByClick(*game, 0));
  Frame();
  EXPECT_EQ(Text("camp/body/camp/buildings/b3/status"), "Building\n25 Turns left");
  // The first card belongs to member 0 despite the later click, so cards follow the group's order.
  // Both members carry ID 3, and a lookup by ID could not tell which of them to free.
  Click("camp/body/open/building/builders/cards/card0/cancel");
  EXPECT_EQ(group.listOfCharacters[0].currentJob, Job::None);  // the card's own member
  EXPECT_EQ(group.listOfCharacters[1].currentJob, Job::Building);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(PlacePanelsTest, TheBuildButtonIsGreyWhileTheStoresAreShort) {
  camp.stored = {};
  OpenEncampmentManager(*game);
  Frame();
  Click("camp/body/camp/buildings/b3");
  // This pointer is used again after another frame, so the test also relies on updates changing
  // the button in place rather than replacing it.
  const ui::Node* button = root.Find("camp/body/open/building/build/button");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsEnabled());
  // Nothing is pressed here: the frame alone has to notice the fuller stores and enable the
  // button.
  camp.stored = {{100, 100, 100, 100, 100, 100}};
  Frame();
  EXPECT_TRUE(button->IsEnabled());
}

TEST_F(PlacePanelsTest, TheTabsStayInPlaceBetweenBuildingsAndStorage) {
  OpenEncampmentManager(*game);
  Frame();
  // A copy of the rectangle, so the layout after the click cannot change it. Only the position is
  // compared, as the tabs may differ in size.
  const engine::Rect onBuildings = root.Find("camp/body/camp/tabs")->Bounds();
  Click("camp/body/camp/tabs/storage");
  ASSERT_TRUE(Shown("camp/body/camp/storageTab"));
  const engine::Rect onStorage = root.Find("camp/body/camp/tabs")->Bounds();
  EXPECT_EQ(onStorage.x, onBuildings.x);
  EXPECT_EQ(onStorage.y, onBuildings.y);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(PlacePanelsTest, ARepairAndAnUpgradeOfTheWall) {
  camp.stored = {{100, 100, 100, 100, 100, 100}};
  camp.hasThisBuilding[Index(Building::Wall)] = true;
  // A wall at 40 is worn: it shows the warning and offers no upgrade. The repair lifts it to 200,
  // which clears the warning and brings the upgrade within reach.
  camp.buildingCurrentCondition[Index(Building::Wall)] = 40;
  OpenEncampmentManager(*game);
  Click("camp/body/camp/buildings/b3");
  EXPECT_TRUE(Shown("camp/body/camp/buildings/b3/warning"));
  EXPECT_FALSE(Shown("camp/body/open/building/upgrade"));
  Click("camp/body/open/building/repair/button");
  EXPECT_EQ(camp.buildingCurrentCondition[Index(Building::Wall)], 200);
  EXPECT_FALSE(Shown("camp/body/camp/buildings/b3/warning"));
  Click("camp/body/open/building/upgrade");
  EXPECT_EQ(Text("camp/body/open/building/upgradePanel/title"), "Concrete Wall");
  Click("camp/body/open/building/upgradePanel/button");
  // The upgrade is a flag on the camp, not another building: the wall keeps its tile and index,
  // and only its title changes. With the flag set there is nothing further to offer.
  EXPECT_TRUE(camp.hasConcreteWall);
  EXPECT_EQ(Text("camp/body/open/building/title"), "Concrete Wall");
  EXPECT_FALSE(Shown("camp/body/open/building/upgrade"));
  EXPECT_FALSE(Shown("camp/body/camp/head/packUp"));  // a building stands
}

TEST_F(PlacePanelsTest, OwnPanelsShowWorkshopRadioAndKills) {
  for (const Building b : {Building::Workshop, Building::RadioTower, Building::SpikedWall})
    camp.hasThisBuilding[Index(b)] = true;
  camp.currentItemBeingCrafted = Item(ItemId::Wood);
  // This is work left, not turns: with two members crafting, one of them with the perk, the panel
  // turns 10 into 4 turns.
  camp.currentTimeToFinishCrafting = 10;
  for (int m = 0; m < 2; ++m) group.listOfCharacters[static_cast<std::size_t>(m)].currentJob = Job::Crafting;
  group.listOfCharacters[0].perks.push_back(ToInt(Perk::Craftsmanship));
  camp.spikedWallKills = 12;
  // Two dishes still leave their count in red, while a single set of codes is enough to keep its
  // count out of it. The need rows are numbered from zero, so need2 is the codes.
  for (int i = 0; i < 2; ++i) camp.itemsInInventory.emplace_back(ItemId::AdvancedSatelliteDish);
  camp.itemsInInventory.emplace_back(ItemId::AdvancedRadioTransmitter);
  camp.itemsInInventory.emplace_back(ItemId::MilitaryRadioCodes);
  OpenEncampmentManager(*game);
  Click("camp/body/camp/buildings/b12");
  EXPECT_EQ(Text("camp/body/open/building/workshop/working/facts/status"), "Crafting\nTurns Left: 4");
  EXPECT_EQ(Text("camp/body/open/building/workshop/working/facts/workers"), "2/6");
  Click("camp/body/camp/buildings/b14");
  EXPECT_FALSE(Shown("camp/body/open/building/workshop"));
  auto* dishes = root.FindAs<ui::Label>("camp/body/open/building/radio/upgrade/items/need0/count");
  auto* codes = root.FindAs<ui::Label>("camp/body/open/building/radio/upgrade/items/need2/count");
  ASSERT_TRUE(dishes && codes);
  EXPECT_EQ(dishes->Style().color, (engine::Color{0.75f, 0, 0, 1}));
  EXPECT_NE(codes->Style().color, (engine::Color{0.75f, 0, 0, 1}));
  Click("camp/body/camp/buildings/b4");
  EXPECT_EQ(Text("camp/body/open/building/kills"), "Kills: 12");
  // The garage is added while the manager is open and reaches the tiles through the click's first
  // frame. The test adds no car, so the message takes the place of the car's block.
  camp.hasThisBuilding[Index(Building::Garage)] = true;
  Click("camp/body/camp/buildings/b16");
  EXPECT_TRUE(Shown("camp/body/open/building/garage/message"));
  EXPECT_FALSE(Shown("camp/body/open/building/garage/car"));
}

TEST_F(PlacePanelsTest, EveryBuildingLaysOutWithoutFaultsInEachLanguage) {
  // Everything stands first and the exceptions follow, so one pass meets finished buildings, a
  // worn wall, a garage not built and a gym under construction. Filling afterwards would wipe
  // those cases out.
  camp.hasThisBuilding.fill(true);
  camp.buildingCurrentCondition[Index(Building::Wall)] = 10;
  camp.hasThisBuilding[Index(Building::Garage)] = false;
  camp.isBuildingThisBuilding[Index(Building::Gym)] = 1;
  camp.hasThisBuilding[Index(Building::Gym)] = false;
  OpenEncampmentManager(*game);
  for (const int language : {0, 1, 2}) {
    // The manager stays open through the change of language, so the next click has to redraw its
    // texts before the layout is checked.
    game->settings.language = language;
    for (std::size_t b = 0; b < kBuildingCount; ++b) {
      Click("camp/body/camp/buildings/b" + std::to_string(b));
      EXPECT_EQ(Faults(), std::vector<std::string>{}) << "building " << b << ", language " << language;
      // The window may be at most 1740 wide, and its lower edge may reach 880 at most, which
      // leaves the bottom 200 of the canvas free.
      const ui::Rect window = root.Find("camp")->Bounds();
      EXPECT_LE(window.w, 1740) << "building " << b << ", language " << language;
      EXPECT_LE(window.y + window.h, 1080 - 200) << "building " << b << ", language " << language;
    }
  }
}

TEST_F(PlacePanelsTest, RedrawsKeepTheOpenBuildingAndPlayNoClick) {
  OpenEncampmentManager(*game);
  Click("camp/body/camp/buildings/b5");
  // The click above may have queued cues of its own; once they are cleared, whatever is in the
  // queue after five idle frames came from redrawing.
  game->cues.queue.clear();
  for (int frame = 0; frame < 5; ++frame) Frame();
  EXPECT_TRUE(game->cues.Empty());
  EXPECT_EQ(game->ui.currentEncampmentBuildingOpen, 5);
  EXPECT_EQ(Text("camp/body/open/building/title"), "Wire Fence");
}

TEST_F(PlacePanelsTest, TheNameIsKeptLiterallyAndTheManagerClosesWhenTheGroupLeaves) {
  OpenEncampmentManager(*game);
  Frame();
  auto* name = root.FindAs<ui::TextField>("camp/body/camp/head/name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Text(), "Encampment");
  name->BeginEdit();
  // The default name is emptied first, so that the result holds only what is typed. The semicolon
  // is dropped and the angle brackets stay as plain characters: "Hope;<b>" becomes "Hope<b>", in
  // the camp by the end of the edit without another frame.
  name->SetText("");
  name->Type("Hope;<b>");
  name->EndEdit();
  EXPECT_EQ(camp.campName, "Hope<b>");
  // Only the group's cell changes here, one hex away from the camp. The panel is closed by the
  // step at the start of the next frame.
  group.currentPositionCell = camp.myHexPoint + engine::HexPoint{1, 0};
  Frame();
  EXPECT_FALSE(game->ui.panels.camp);
  // Closed, it stands hidden for the next opening.
  ASSERT_NE(root.Find("camp"), nullptr);
  EXPECT_FALSE(root.Find("camp")->IsShown());
}

TEST_F(PlacePanelsTest, TheLocationPanelShowsAreasAndTakesExplorersOff) {
  // The camp reference is still read after this call, so adding a location must not move those
  // already in the list.
  Location& town = game->world.listOfLocations.Add();
  town.typeOfLocation = LocationKind::Town;
  town.myHexPoint = camp.myHexPoint + engine::HexPoint{0, 1};
  // Amounts count from zero, the panel's areas from one. 130 is shown capped as 100.0%, and 12.25
  // with one decimal as 12.2%. The fourth amount has no visible area in a town.
  town.locationAreaExplored = {130, 12.25f, 0, 0};
  game->world.Cell(town.myHexPoint)->isLocation = true;
  group.currentPositionCell = town.myHexPoint;
  OpenLocationPanel(*game);
  Frame();
  EXPECT_EQ(root.FindAs<kit::Window>("location") != nullptr, true);
  EXPECT_EQ(Text("location/areas/area1/name"), "Houses");
  EXPECT_EQ(Text("location/areas/area1/explored"), "Explored: 100.0%");
  EXPECT_EQ(Text("location/areas/area2/explored"), "Explored: 12.2%");
  EXPECT_FALSE(Shown("location/areas/area4"));
  EXPECT_FALSE(Shown("location/areas/runway"));
  EXPECT_FALSE(Shown("location/areas/area1/loot/weapons"));
  EXPECT_TRUE(Shown("location/areas/area2/loot/weapons"));
  // The grey the panel gives a loot icon is what its tooltip reads back.
  EXPECT_EQ(TooltipOf("location/areas/area1/loot/clothes"), "Clothes\nAverage likelihood to find.");
  EXPECT_EQ(TooltipOf("location/areas/area1/loot/accessories"), "Accessories\nVery unlikely to find");
  EXPECT_EQ(TooltipOf("location/areas/area2/loot/weapons"), "Weapons\nUnlikely to find.");
  Click("location/areas/area2");
  // Area 2 on the panel is drop zone 1 in the state, and the assignments that follow go to this
  // zone.
  EXPECT_EQ(game->ui.selectedLocationDropZone, 1);
  EXPECT_TRUE(AssignByClick(*game, 1));
  EXPECT_TRUE(AssignByClick(*game, 2));
  Frame();
  EXPECT_EQ(Text("location/areas/area2/cards/card0/job"), "Exploring");
  // Members 1 and 2 explore and member 0 does not, so card0 stands for member 1: the card's number
  // is not the member's index.
  Click("location/areas/area2/cards/card0/cancel");
  EXPECT_EQ(group.listOfCharacters[1].currentJob, Job::None);
  EXPECT_EQ(group.listOfCharacters[2].currentJob, Job::Exploring);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace

namespace {

// A gas station has one narrow area; its help once widened the centred window, moved the sign from
// under the pointer and so flickered on and off without ever being drawn.
TEST_F(PlacePanelsTest, TheHelpOfANarrowPlaceStaysUnderThePointer) {
  Location& station = game->world.listOfLocations.Add();
  station.typeOfLocation = LocationKind::GasStation;
  station.myHexPoint = camp.myHexPoint + engine::HexPoint{0, 1};
  game->world.Cell(station.myHexPoint)->isLocation = true;
  group.currentPositionCell = station.myHexPoint;
  OpenLocationPanel(*game);
  Frame();
  // Width and sign position are taken before the pointer moves, as the layout without help is what
  // the later frames must keep.
  const float width = root.Find("location")->Bounds().w;
  const engine::Vec2 sign = root.Find("location/help")->Bounds().Center();
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = sign});
  // The pointer moved once and now rests. Several frames are needed because a help that flickers
  // could be showing in any single one of them.
  for (int i = 0; i < 4; ++i) {
    Frame();
    EXPECT_TRUE(Shown("location/largeTooltip")) << "frame " << i;
    EXPECT_EQ(root.Find("location")->Bounds().w, width);
  }
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace
