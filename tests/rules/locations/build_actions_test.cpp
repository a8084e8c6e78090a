/*
 * Building, repairing and upgrading are tested here through the same calls a button press makes,
 * each of which returns whether it went ahead. A press reads the camp's built flags, conditions
 * and stores, and the perks of the group; when it succeeds it pays from the stores and changes the
 * camp. A refused press must leave the stores as they were. The later tests cover the views drawn
 * from that state: turns left, condition bands, and the closing of the camp panel.
 */
#include <gtest/gtest.h>

#include "camp_fixture.h"
#include "rules/locations/build_actions.h"
#include "rules/locations/building_costs.h"
#include "rules/locations/camp_manager.h"

namespace {

// The members are built in the order they are declared. The camp and group references point into
// the game, so the game has to come first and outlive them.
struct Camp {
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint, 2);

  void Stock(int each) { camp.stored = {{each, each, each, each, each, each}}; }
  // Sets a building up as finished without paying. It leaves the under-way mark and the concrete
  // flags alone, so a test that needs those sets them itself.
  void Stand(Building b, int condition) {
    camp.hasThisBuilding[Index(b)] = true;
    camp.buildingCurrentCondition[Index(b)] = condition;
  }
  int Condition(Building b) const { return camp.buildingCurrentCondition[Index(b)]; }
};

// The console must already hold a line, since back() on an empty list is undefined.
std::string LastLine(const GameManager& game) { return game.console.parts.back(); }

// The wall takes 26 wood once, from 100 to 74, and the later presses leave it at 74.
TEST(BuildActions, AConstructionIsPaidOnceAndNeverRestartsABuildingUnderWayOrBuilt) {
  Camp c;
  c.Stock(100);
  EXPECT_TRUE(PressBuildOnEncampment(*c.game, c.camp, c.group, Building::Wall));
  EXPECT_EQ(c.camp.isBuildingThisBuilding[Index(Building::Wall)], 1);
  EXPECT_EQ(c.camp.stored[Resource::Wood], 100 - 26);
  // Pressed again while it is under way, and once it stands: nothing paid, nothing restarted.
  EXPECT_FALSE(PressBuildOnEncampment(*c.game, c.camp, c.group, Building::Wall));
  EXPECT_EQ(c.camp.stored[Resource::Wood], 100 - 26);
  // The end of the work is set by hand: the mark is cleared and the wall stands.
  c.camp.isBuildingThisBuilding[Index(Building::Wall)] = 0;
  c.Stand(Building::Wall, 150);
  EXPECT_FALSE(PressBuildOnEncampment(*c.game, c.camp, c.group, Building::Wall));
  EXPECT_EQ(c.camp.isBuildingThisBuilding[Index(Building::Wall)], 0);
  EXPECT_EQ(c.camp.stored[Resource::Wood], 100 - 26);
}

// Houses cost far more than 1 of each store, so the press is refused and the single wood stays. In
// test mode the same press goes ahead with empty stores, and the wood stays at 0 instead of
// falling below it.
TEST(BuildActions, ShortStoresStartNothingAndTestModeTakesOnlyWhatThereIs) {
  Camp c;
  c.Stock(1);
  EXPECT_FALSE(PressBuildOnEncampment(*c.game, c.camp, c.group, Building::Houses));
  EXPECT_EQ(c.camp.stored[Resource::Wood], 1);
  c.game->world.isTestMode = true;
  c.Stock(0);
  EXPECT_TRUE(PressBuildOnEncampment(*c.game, c.camp, c.group, Building::Houses));
  EXPECT_EQ(c.camp.stored[Resource::Wood], 0);
}

TEST(BuildActions, TheElectricFenceWaitsForAFinishedWireFence) {
  Camp c;
  c.Stock(100);
  // A wire fence that is only under way does not meet the requirement, and the refused press takes
  // nothing.
  c.camp.isBuildingThisBuilding[Index(Building::WireFence)] = 1;
  EXPECT_FALSE(PressBuildOnEncampment(*c.game, c.camp, c.group, Building::ElectricFence));
  EXPECT_EQ(LastLine(*c.game), "<color=#ff0002>Electric Fence requires Wire Fence</color>");
  EXPECT_EQ(c.camp.stored[Resource::ConstructionMaterials], 100);
  c.Stand(Building::WireFence, 300);
  EXPECT_TRUE(PressBuildOnEncampment(*c.game, c.camp, c.group, Building::ElectricFence));
}

// A plain wall has a maximum of 200, so 100 is exactly half and needs no repair. At 10 it would
// qualify, but a horde on the next cell blocks the repair and the condition stays at 10.
TEST(BuildActions, ARepairRestoresTheMaximumOnlyBelowHalfAndNotUnderAttack) {
  Camp c;
  c.Stock(100);
  c.Stand(Building::Wall, 100);  // half of 200 is still good repair
  EXPECT_FALSE(PressRepairOnEncampment(*c.game, c.camp, c.group, Building::Wall));
  c.Stand(Building::Wall, 10);
  HordeAt(*c.game, c.camp.myHexPoint + engine::HexPoint{1, 0});
  EXPECT_FALSE(PressRepairOnEncampment(*c.game, c.camp, c.group, Building::Wall));
  EXPECT_EQ(LastLine(*c.game), "<color=#ff0002>Can't repair while under attack</color>");
  EXPECT_EQ(c.Condition(Building::Wall), 10);
}

// A repair goes straight to the maximum in one press, whatever was missing, and the defence points
// follow.
TEST(BuildActions, RepairsReachTheirMaximumAndCleanTheSpikes) {
  Camp c;
  c.Stock(100);
  c.Stand(Building::Wall, 10);
  EXPECT_TRUE(PressRepairOnEncampment(*c.game, c.camp, c.group, Building::Wall));
  EXPECT_EQ(c.Condition(Building::Wall), 200);
  EXPECT_EQ(c.camp.stored[Resource::Wood], 100 - 6);
  EXPECT_EQ(c.camp.currentDefensePoints, 200);
  // Concrete raises the wall's maximum to 500, so the same 100 that was good enough for a plain
  // wall is now below half.
  c.camp.hasConcreteWall = true;
  c.Stand(Building::Wall, 100);
  EXPECT_TRUE(PressRepairOnEncampment(*c.game, c.camp, c.group, Building::Wall));
  EXPECT_EQ(c.Condition(Building::Wall), 500);
  c.Stand(Building::SpikedWall, 20);
  c.camp.hasBloodiedSpikes = true;
  EXPECT_TRUE(PressRepairOnEncampment(*c.game, c.camp, c.group, Building::SpikedWall));
  EXPECT_FALSE(c.camp.hasBloodiedSpikes);
}

// With the architect in the group the upgrade takes 10, 38 and 18 from the first three stores. The
// second press finds the concrete flag set, so it is refused and the wood stays at 90.
TEST(BuildActions, UpgradesHappenOnceForTheirCostWithTheArchitectsDiscount) {
  Camp c;
  c.Stock(100);
  c.group.listOfCharacters[0].perks.push_back(ToInt(Profession::Architect));
  c.Stand(Building::Houses, 150);
  EXPECT_TRUE(PressUpgradeBuildingButton(*c.game, c.camp, c.group, Building::Houses));
  EXPECT_TRUE(c.camp.hasConcreteHouses);
  EXPECT_EQ(c.camp.stored, (ResourceAmounts{{90, 62, 82, 100, 100, 100}}));
  EXPECT_FALSE(PressUpgradeBuildingButton(*c.game, c.camp, c.group, Building::Houses));
  EXPECT_EQ(c.camp.stored[Resource::Wood], 90);
  // A building that has none, or one not yet built, cannot be upgraded.
  EXPECT_FALSE(PressUpgradeBuildingButton(*c.game, c.camp, c.group, Building::Gym));
  EXPECT_FALSE(PressUpgradeBuildingButton(*c.game, c.camp, c.group, Building::WaterTower));
}

// This call only opens the upgrade panel, while PressUpgradeBuildingButton does the paying. The
// stores are empty throughout, so opening does not depend on being able to pay.
TEST(BuildActions, TheUpgradeOpensOnlyForABuiltBuildingNotYetUpgraded) {
  Camp c;
  EXPECT_FALSE(PressUpgradeBuilding(*c.game, c.camp, Building::Wall));  // not built yet
  EXPECT_FALSE(c.game->ui.isUpgradePanelShown);
  // The gym is built and is still refused, because it has no upgrade.
  c.Stand(Building::Gym, 100);
  EXPECT_FALSE(PressUpgradeBuilding(*c.game, c.camp, Building::Gym));
  c.Stand(Building::Wall, 200);
  c.camp.hasConcreteWall = true;
  EXPECT_FALSE(PressUpgradeBuilding(*c.game, c.camp, Building::Wall));
  EXPECT_FALSE(c.game->ui.isUpgradePanelShown);
  c.Stand(Building::WaterTower, 100);
  EXPECT_TRUE(PressUpgradeBuilding(*c.game, c.camp, Building::WaterTower));
  EXPECT_TRUE(c.game->ui.isUpgradePanelShown);
  EXPECT_EQ(c.camp.stored, ResourceAmounts{});  // opening it takes nothing
}

// The upgrade also lifts the condition, from 150 to the full 500, not just the maximum.
TEST(BuildActions, TheConcreteWallStandsAtItsNewMaximum) {
  Camp c;
  c.Stock(100);
  c.Stand(Building::Wall, 150);
  EXPECT_TRUE(PressUpgradeBuildingButton(*c.game, c.camp, c.group, Building::Wall));
  EXPECT_EQ(c.Condition(Building::Wall), 500);
  EXPECT_EQ(c.camp.currentDefensePoints, 500);
  // Half of 500 is 250, so 249 is the highest condition that asks for a repair.
  c.Stand(Building::Wall, 249);
  EXPECT_EQ(ViewOfBuilding(c.camp, Building::Wall), BuildingView::Repair);
}

// The member is found by place in the list, not by characterID, since two members can share one. A
// building of -1 means the member works on none.
TEST(BuildActions, TakingAWorkerOffClearsOnlyThatMember) {
  Camp c;
  for (CharacterStats& m : c.group.listOfCharacters) {
    m.currentJob = Job::Building;
    m.currentBuildingWorking = 3;
  }
  c.group.listOfCharacters[1].characterID = c.group.listOfCharacters[0].characterID;  // two of one portrait
  RemoveCharacterFromBuildingThis(c.group, 1);
  EXPECT_EQ(c.group.listOfCharacters[1].currentJob, Job::None);
  EXPECT_EQ(c.group.listOfCharacters[1].currentBuildingWorking, -1);
  EXPECT_EQ(c.group.listOfCharacters[0].currentJob, Job::Building);
}

// One member with the builder perk does 2 units of work a turn and the result is rounded up: 120
// gives 60 turns, 121 gives 61, and 1 still takes a whole turn.
TEST(CampManager, TurnsLeftAndConditionBands) {
  Camp c;
  CharacterStats& builder = c.group.listOfCharacters[0];
  builder.perks.push_back(ToInt(Profession::Builder));
  builder.currentJob = Job::Building;
  builder.currentBuildingWorking = static_cast<int>(Index(Building::Workshop));
  struct Case {
    int left, turns;
  };
  for (const Case k : {Case{120, 60}, Case{121, 61}, Case{1, 1}, Case{2, 1}}) {
    c.camp.currentTimesBuildings[Index(Building::Workshop)] = k.left;
    EXPECT_EQ(GetTurnsUntilConstructionComplete(c.group, c.camp, Building::Workshop), k.turns) << k.left;
  }
  EXPECT_EQ(GetTurnsUntilConstructionComplete(c.group, c.camp, Building::Gym), 1);  // nobody on it
  // Against a maximum of 200, 100 is still good, 99 is damaged and already shows the repair view,
  // and 50 is badly damaged.
  c.Stand(Building::Wall, 100);
  EXPECT_EQ(BandOfBuilding(c.camp, Building::Wall), ConditionBand::Good);
  c.Stand(Building::Wall, 99);
  EXPECT_EQ(BandOfBuilding(c.camp, Building::Wall), ConditionBand::Damaged);
  EXPECT_EQ(ViewOfBuilding(c.camp, Building::Wall), BuildingView::Repair);
  c.Stand(Building::Wall, 50);
  EXPECT_EQ(BandOfBuilding(c.camp, Building::Wall), ConditionBand::BadlyDamaged);
}

// The check is made on request: it compares the selected group with the camp's cell and leaves the
// panel open as long as nothing has changed.
TEST(CampManager, ThePanelsCloseWhenTheSelectionChangesOrTheGroupLeaves) {
  Camp c;
  c.game->ui.selectedGroup = c.group.Handle();
  OpenEncampmentManager(*c.game);
  ASSERT_TRUE(c.game->ui.panels.camp);
  ClosePlacePanelsIfGroupMoved(*c.game);
  EXPECT_TRUE(c.game->ui.panels.camp);
  c.group.currentPositionCell = c.camp.myHexPoint + engine::HexPoint{1, 0};
  ClosePlacePanelsIfGroupMoved(*c.game);
  EXPECT_FALSE(c.game->ui.panels.camp);

  c.group.currentPositionCell = c.camp.myHexPoint;
  OpenEncampmentManager(*c.game);
  // The first group has not left the camp this time; the panel closes because the newly selected
  // group is another one, standing one cell away.
  CharacterGroup& other = PlayerGroupAt(*c.game, c.camp.myHexPoint + engine::HexPoint{0, 1});
  c.game->ui.selectedGroup = other.Handle();
  ClosePlacePanelsIfGroupMoved(*c.game);
  EXPECT_FALSE(c.game->ui.panels.camp);
}

}  // namespace
