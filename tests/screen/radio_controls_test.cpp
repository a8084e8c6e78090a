/*
 * Works the radio tower's controls in the camp panels by pressing nodes, with no running app, and
 * checks the effect on the camp itself. The tower and the upgrade's items are put in place before
 * the camp is opened.
 */
#include <gtest/gtest.h>

#include "engine/fake_painter.h"
#include "engine/ui/root.h"
#include "rules/locations/camp_fixture.h"
#include "rules/locations/camp_manager.h"
#include "screen/camp/place_panels.h"
#include "support/press_node.h"

namespace {

TEST(RadioControls, TheSwitchAndTheUpgradeActThroughTheirButtons) {
  test::FakePainter painter;
  ui::Root root{painter};
  root.SetCanvasSize({1920, 1080});
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint, 2);
  camp::PlacePanels panels{*game, root.Top()};
  game->ui.selectedGroup = group.Handle();
  camp.hasThisBuilding[Index(Building::RadioTower)] = true;
  // With the two items below this makes five, and the upgrade has to use up all of them for the
  // inventory to end empty.
  for (int i = 0; i < 3; ++i) camp.itemsInInventory.emplace_back(ItemId::AdvancedSatelliteDish);
  camp.itemsInInventory.emplace_back(ItemId::AdvancedRadioTransmitter);
  camp.itemsInInventory.emplace_back(ItemId::MilitaryRadioCodes);
  auto click = [&](const std::string& path) {
    // The panels are updated and laid out before the press so that the node matches the game's
    // state, and again after it so that the next lookup sees the result.
    panels.Update();
    root.Layout();
    test::PressNode(root, path);
    panels.Update();
    root.Layout();
  };
  OpenEncampmentManager(*game);
  click("camp/body/camp/buildings/b14");
  click("camp/body/open/building/radio/power/on");
  EXPECT_TRUE(camp.isRadioOn);
  click("camp/body/open/building/radio/power/off");
  EXPECT_FALSE(camp.isRadioOn);
  click("camp/body/open/building/radio/upgrade/button");
  EXPECT_TRUE(camp.hasAdvancedRadioTower);
  EXPECT_TRUE(camp.itemsInInventory.empty());
  EXPECT_FALSE(root.Find("camp/body/open/building/radio/upgrade")->IsShown());
}

}  // namespace
