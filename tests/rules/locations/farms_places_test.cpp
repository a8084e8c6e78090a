/*
 * Follows farms from purchase through growth, upgrade and harvest, then checks lootable places,
 * shack quests and the names and levels of locations. A farm depends on the camp beside it: the
 * camp's water tower lets it grow, farmers in the camp speed it up, and the camp's stores pay for
 * it. RefreshTempLocation is the turn step that drives growth, withering, harvest and the refill
 * of loot, so the tests call it once for each turn they need.
 */
#include <gtest/gtest.h>

#include "camp_fixture.h"
#include "rules/locations/building_costs.h"
#include "rules/locations/farms.h"
#include "rules/locations/locations.h"
#include "rules/locations/temp_locations.h"
#include "rules/world/map_queries.h"
#include "rules/world/sites.h"

namespace {

// Takes the first neighbour in the grid's own order. Tests that need a second cell beside the camp
// use points[1], which therefore differs from the farm's cell.
engine::HexPoint NextTo(const GameManager& game, engine::HexPoint p) {
  return game.world.grid.Neighbours(p).points[0];
}

// Members are initialised in the order written: camp and farm are references into game, and the
// farm's cell is worked out from the camp's, so the three lines must keep this order.
struct FarmWorld {
  std::unique_ptr<GameManager> game = BareMap(6);
  Location& camp = CampAtMiddle(*game);
  TempLocation& farm = SetTempLocationType(*game, TempLocationKind::Farm, NextTo(*game, camp.myHexPoint));
};

TEST(Farms, GrowWhileWateredAndWitherOtherwise) {
  FarmWorld w;
  EXPECT_EQ(w.farm.readyToBeLooted, 0);
  EXPECT_FALSE(w.farm.canBeLooted);
  RefreshTempLocation(*w.game, w.farm);
  EXPECT_EQ(w.farm.readyToBeLooted, 10);  // a never-built tower counts as watered
  // The tower is still not flagged as built, so its condition of 24 alone makes the farm dry. Two
  // dry turns bring the growth from 10 to 0 and not below.
  w.camp.buildingCurrentCondition[Index(Building::WaterTower)] = 24;
  RefreshTempLocation(*w.game, w.farm);
  RefreshTempLocation(*w.game, w.farm);
  EXPECT_EQ(w.farm.readyToBeLooted, 0);
  EXPECT_GE(w.farm.noWaterShownAt, 0);
}

// Growth is 10 a turn plus 1 for each farmer standing in the camp, not on the farm, so 12 here.
// With 395 of 400 grown, the missing 5 still take one whole turn.
TEST(Farms, FarmersInTheCampSpeedGrowthAndTheTurnsLeft) {
  FarmWorld w;
  CharacterGroup& g = PlayerGroupAt(*w.game, w.camp.myHexPoint, 3);
  g.listOfCharacters[0].perks.push_back(ToInt(Profession::Farmer));
  g.listOfCharacters[1].perks.push_back(ToInt(Profession::Farmer));
  EXPECT_EQ(GetNumberOfTurnsUntilFoodIsCompleted(w.game->world, w.farm), 34);  // 400 / 12, rounded up
  RefreshTempLocation(*w.game, w.farm);
  EXPECT_EQ(w.farm.readyToBeLooted, 12);
  w.farm.readyToBeLooted = 395;
  EXPECT_EQ(GetNumberOfTurnsUntilFoodIsCompleted(w.game->world, w.farm), 1);
}

// The picture changes at 134, 266 and 400, and the pairs test both sides of each step. An
// automatic farm shows the ripe picture at 390 already, where a plain farm would still be at stage
// 2.
TEST(Farms, StagesOfThePicture) {
  TempLocation farm;
  for (const auto& [growth, stage] :
       {std::pair{0, 0}, {133, 0}, {134, 1}, {265, 1}, {266, 2}, {399, 2}, {400, 3}}) {
    farm.readyToBeLooted = growth;
    EXPECT_EQ(FarmPictureStage(farm), stage) << growth;
  }
  farm.hasAutoFarm = true;
  farm.readyToBeLooted = 390;
  EXPECT_EQ(FarmPictureStage(farm), 3);
}

TEST(Farms, RipeFarmIsHarvestedIntoTheCampOrByAGroupWithRoom) {
  FarmWorld w;
  w.farm.hasAutoFarm = true;
  // 395 + 10 passes 400, so this one turn both ripens the crop and stores it in the camp, and
  // growth starts again from 0.
  w.farm.readyToBeLooted = 395;
  RefreshTempLocation(*w.game, w.farm);
  EXPECT_EQ(w.farm.readyToBeLooted, 0);
  ASSERT_EQ(w.camp.itemsInInventory.size(), 1U);
  EXPECT_TRUE(w.camp.itemsInInventory[0].IsFood());

  w.farm.hasAutoFarm = false;
  w.farm.readyToBeLooted = 400;
  RefreshTempLocation(*w.game, w.farm);  // nobody there: it stays ripe
  EXPECT_EQ(w.farm.readyToBeLooted, 400);
  CharacterGroup& g = PlayerGroupAt(*w.game, w.farm.myHexPoint, 1);
  // Fills the group to its limit with knives. The harvest needs a free slot, and without one the
  // crop stays on the field at 400 rather than being lost.
  for (int i = 0; i < g.GetMaxCarryValue(); ++i) g.itemsInInventory.emplace_back(ItemId::Knife);
  RefreshTempLocation(*w.game, w.farm);
  EXPECT_EQ(w.farm.readyToBeLooted, 400);
  g.itemsInInventory.pop_back();
  RefreshTempLocation(*w.game, w.farm);
  EXPECT_EQ(w.farm.readyToBeLooted, 0);
  EXPECT_TRUE(g.itemsInInventory.back().IsFood());
}

// The crop pops over the camp's farm, or over the token of the group that picked it.
TEST(Farms, AHarvestPopsTheCropThatWasGiven) {
  FarmWorld w;
  // Empties the whole cue queue and keeps the harvests, so a second call returns just what was
  // added since the first.
  const auto harvests = [&] {
    std::vector<cue::Harvest> found;
    while (!w.game->cues.Empty()) {
      const Cue c = w.game->cues.Pop();
      if (const auto* h = std::get_if<cue::Harvest>(&c)) found.push_back(*h);
    }
    return found;
  };
  w.farm.hasAutoFarm = true;
  w.farm.readyToBeLooted = 395;
  RefreshTempLocation(*w.game, w.farm);
  auto popped = harvests();
  ASSERT_EQ(popped.size(), 1U);
  // No group in the cue means that the crop went to the camp, and the picture belongs over the
  // farm's cell.
  EXPECT_TRUE(popped[0].group.IsNone());
  EXPECT_EQ(popped[0].cell, w.farm.myHexPoint);
  // Compared with the item really stored, so the crop shown and the food received cannot drift
  // apart.
  EXPECT_EQ(popped[0].crop, static_cast<int>(w.camp.itemsInInventory.back().itemID));

  w.farm.hasAutoFarm = false;
  w.farm.readyToBeLooted = 400;
  CharacterGroup& g = PlayerGroupAt(*w.game, w.farm.myHexPoint, 1);
  RefreshTempLocation(*w.game, w.farm);
  popped = harvests();
  ASSERT_EQ(popped.size(), 1U);
  EXPECT_EQ(popped[0].group, g.Handle());
  EXPECT_EQ(popped[0].crop, static_cast<int>(g.itemsInInventory.back().itemID));
}

// Each refusal is cured before the next one is set up, so that a false has one cause at a time.
// The stores hold exactly the price, 20, 4 and 8, from the start, so a refusal that still took
// payment would make the later purchase fail.
TEST(Farms, BuyingTestsTheCellAgainAndPays) {
  FarmWorld w;
  const engine::HexPoint spot = w.game->world.grid.Neighbours(w.camp.myHexPoint).points[1];
  CharacterGroup& g = PlayerGroupAt(*w.game, spot, 1);
  w.camp.stored = ResourceAmounts{{20, 4, 8, 0, 0, 0}};
  EXPECT_FALSE(BuyFarm(*w.game, g));  // no water tower
  // Buying asks for the built flag, whereas growth goes by the tower's condition.
  w.camp.hasThisBuilding[Index(Building::WaterTower)] = true;
  w.game->world.Cell(spot)->isForest = true;
  EXPECT_FALSE(BuyFarm(*w.game, g));  // walked onto a forest since the panel opened
  w.game->world.Cell(spot)->isForest = false;
  g.currentPositionCell = w.farm.myHexPoint;
  EXPECT_FALSE(BuyFarm(*w.game, g));  // another farm stands here
  g.currentPositionCell = spot;
  ASSERT_TRUE(BuyFarm(*w.game, g));
  EXPECT_TRUE(w.camp.stored.IsZero());
  EXPECT_TRUE(w.game->world.Cell(spot)->isTempLocation);
  EXPECT_FALSE(BuyFarm(*w.game, g));
}

// Four circuits are one short. The refused attempt must take nothing, since adding a single
// circuit is then enough and the stores end at zero.
TEST(Farms, TheAutomaticUpgradeNeedsItsCost) {
  FarmWorld w;
  CharacterGroup& g = PlayerGroupAt(*w.game, w.farm.myHexPoint, 1);
  w.camp.stored = ResourceAmounts{{0, 8, 6, 8, 4, 0}};
  EXPECT_FALSE(UpgradeFarm(*w.game, g));
  w.camp.stored[Resource::Circuits] = 5;
  EXPECT_TRUE(UpgradeFarm(*w.game, g));
  EXPECT_TRUE(w.farm.hasAutoFarm);
  EXPECT_TRUE(w.camp.stored.IsZero());
}

// In test mode a shortage does not block, and a store stops at zero instead of going negative. The
// farm takes the 5 and the 3 and leaves the fourth resource, which it does not cost; the upgrade
// then takes those 2.
TEST(Farms, TestModeBuysAndUpgradesWithWhatTheStoresHold) {
  FarmWorld w;
  w.game->world.isTestMode = true;
  w.camp.hasThisBuilding[Index(Building::WaterTower)] = true;
  const engine::HexPoint spot = w.game->world.grid.Neighbours(w.camp.myHexPoint).points[1];
  CharacterGroup& g = PlayerGroupAt(*w.game, spot, 1);
  w.camp.stored = ResourceAmounts{{5, 0, 3, 2, 0, 0}};
  ASSERT_TRUE(BuyFarm(*w.game, g));
  EXPECT_EQ(w.camp.stored, (ResourceAmounts{{0, 0, 0, 2, 0, 0}}));
  ASSERT_TRUE(UpgradeFarm(*w.game, g));
  EXPECT_TRUE(GetTempLocationWithThePoint(w.game->world, spot)->hasAutoFarm);
  EXPECT_TRUE(w.camp.stored.IsZero());
}

// Asking has a side effect: a true answer uses up the loot and starts the wait, so the second call
// is false. Asking again during the wait does not restart it. The test pins 199 turns as too few
// and 201 as enough.
TEST(TempLocations, LootRefillsAfterTwoHundredTurns) {
  auto game = BareMap(5);
  TempLocation car;
  SetTypeOfTempLocation(car, TempLocationKind::AbandonedCar, game->random);
  EXPECT_TRUE(IsReadyToBeLoot(car));
  EXPECT_FALSE(IsReadyToBeLoot(car));
  for (int i = 0; i < 199; ++i) RefreshTempLocation(*game, car);
  EXPECT_FALSE(IsReadyToBeLoot(car));
  RefreshTempLocation(*game, car);
  RefreshTempLocation(*game, car);
  EXPECT_TRUE(IsReadyToBeLoot(car));

  TempLocation crash;
  // Set before the type is given, to show that neither the type change nor a turn touches the
  // counter of a crash, which is not lootable this way.
  crash.readyToBeLooted = 3;
  SetTypeOfTempLocation(crash, TempLocationKind::PlaneCrash, game->random);
  RefreshTempLocation(*game, crash);
  EXPECT_EQ(crash.readyToBeLooted, 3);
  EXPECT_FALSE(IsReadyToBeLoot(crash));
}

TEST(TempLocations, ShackQuests) {
  TempLocation shack;
  for (const auto& [quest, event] : {std::pair{1, EventId::ShackSurvivor},
                                     {2, EventId::ShackAlarmTrap},
                                     {5, EventId::StrayDog},
                                     {6, EventId::ShackSurvivor}}) {
    SetQuest(shack, quest);
    EXPECT_EQ(ReturnEventAccordingToQuest(shack), event);
  }
  // Quest 0 is a real quest with an icon, so zero must not be used to mean that the shack has
  // none; RemoveQuest does that.
  SetQuest(shack, 0);
  EXPECT_TRUE(shack.showsQuestIcon);
  RemoveQuest(shack);
  EXPECT_FALSE(shack.showsQuestIcon);
}

// A camp's name is stored when it is set, so a later language change leaves it alone. A gang camp
// without a stored name gets the generic label in the current language until SetTypeOfLocation
// gives it the owner's name.
TEST(Locations, LabelsAndLevels) {
  auto game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  EXPECT_EQ(camp.campName, "Encampment");
  game->settings.language = 1;
  EXPECT_EQ(LocationLabel(*game, camp), "Encampment");  // named once, in the language of then
  Location town;
  town.typeOfLocation = LocationKind::Town;
  town.encampmentLevel = 1;
  EXPECT_EQ(LocationLabel(*game, town), "Goodwinds");

  Location gangCamp;
  gangCamp.typeOfLocation = LocationKind::GangCamp;
  gangCamp.groupNameAndFlagAssociatedWithEncampment = 2;
  EXPECT_EQ(LocationLabel(*game, gangCamp), "Campamento");
  SetTypeOfLocation(*game, gangCamp);  // a loaded camp keeps its owner's name
  EXPECT_EQ(LocationLabel(*game, gangCamp), "Vengeance's Lair");

  // Levels stay within 0 and 5: raising at the top and razing at the bottom both change nothing.
  gangCamp.encampmentLevel = 5;
  IncreaseEncampmentLevel(gangCamp);
  EXPECT_EQ(gangCamp.encampmentLevel, 5);
  gangCamp.encampmentLevel = 0;
  GetRazed(gangCamp);
  EXPECT_EQ(gangCamp.encampmentLevel, 0);
}

}  // namespace
