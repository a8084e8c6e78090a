/*
 * Puts a camp on a bare map, damages it through hordes, a brute or a raid, and checks building
 * conditions together with the camp's defence points. Two values have to stay in step: the
 * condition kept per building and currentDefensePoints, a stored total that is recomputed when
 * walls change. The remaining tests cover state the player sees: the under-attack flag, blood on
 * the spikes, the raid report and the owner gang's name and colour.
 */
#include <gtest/gtest.h>

#include "camp_fixture.h"
#include "rules/locations/defences.h"
#include "rules/locations/raids.h"
#include "support/shown_icons.h"

namespace {

// Sets the built flags directly, with no cost or construction turns, so the stored defence total
// has to be recomputed before the camp is handed out. The returned reference points into the game,
// which must outlive it.
Location& CampWithWalls(GameManager& game, std::initializer_list<Building> walls) {
  Location& camp = CampAtMiddle(game);
  for (const Building w : walls) camp.hasThisBuilding[Index(w)] = true;
  UpdateEncampmentDefense(camp);
  return camp;
}

int Condition(const Location& camp, Building b) { return camp.buildingCurrentCondition[Index(b)]; }

// Divisions drop the remainder. At difficulty 0, 8 zombies give 8 / 3 = 2 damage, and two walls
// lose 1 each; 2 zombies still cost a lone wall 2, so so small a horde is not divided by three. At
// difficulty 1, 9 zombies cost one wall 9 / 2 = 4.
TEST(Defences, HordeDamageIsSharedByTheStandingWallsByDifficulty) {
  struct Case {
    int difficulty;
    int zombies;
    std::initializer_list<Building> walls;
    int lossEach;
  };
  const Case cases[] = {
      {0, 2, {Building::Wall}, 2},
      {0, 8, {Building::Wall, Building::SpikedWall}, 1},
      {1, 9, {Building::Wall}, 4},
      {2, 7, {Building::Wall, Building::SpikedWall, Building::WireFence}, 1},
  };
  for (const Case& c : cases) {
    // A new game for each case keeps the losses of one case out of the next.
    auto game = BareMap(5);
    game->settings.gameDifficulty = c.difficulty;
    Location& camp = CampWithWalls(*game, c.walls);
    DamageDefences(*game, camp, c.zombies);
    for (const Building w : c.walls)
      EXPECT_EQ(Condition(camp, w), BuildingInfo(w).maxCondition - c.lossEach) << c.zombies;
  }
}

// If the fallen wall counted as a sharer, 1 damage split in two would round down to 0 and the
// spiked wall would stay at 1.
TEST(Defences, AWallAtZeroTakesNoShareAndHitsGoBelowZero) {
  auto game = BareMap(5);
  game->settings.gameDifficulty = 0;
  Location& camp = CampWithWalls(*game, {Building::Wall, Building::SpikedWall});
  camp.buildingCurrentCondition[Index(Building::Wall)] = 0;
  camp.buildingCurrentCondition[Index(Building::SpikedWall)] = 1;
  DamageDefences(*game, camp, 3);  // 3 / 3 = 1, all on the spiked wall
  EXPECT_EQ(Condition(camp, Building::SpikedWall), 0);
  // Raised again because a wall at 0 takes no damage. Then 9 / 3 = 3 brings it from 1 to -2: the
  // loss is not clipped at zero.
  camp.buildingCurrentCondition[Index(Building::SpikedWall)] = 1;
  DamageDefences(*game, camp, 9);
  EXPECT_EQ(Condition(camp, Building::Wall), 0);
  EXPECT_EQ(Condition(camp, Building::SpikedWall), -2);
  EXPECT_EQ(camp.currentDefensePoints, 0);
}

// The fence gives 300 points and the wall 200, or 500 once it is concrete, hence 500 before and
// 800 after.
TEST(Defences, ConcreteWallRaisesItsMaximumAndCountsInTheDefence) {
  auto game = BareMap(5);
  Location& camp = CampWithWalls(*game, {Building::Wall, Building::WireFence});
  EXPECT_EQ(camp.currentDefensePoints, 500);
  camp.hasConcreteWall = true;
  // Passing -1000 leaves the wall at its raised maximum of 500, not at a negative condition.
  SetCurrentBuildingCondition(camp, Building::Wall, -1000);
  EXPECT_EQ(Condition(camp, Building::Wall), 500);
  UpdateEncampmentDefense(camp);
  EXPECT_EQ(camp.buildingCondition[Index(Building::Wall)], 500);
  EXPECT_EQ(camp.currentDefensePoints, 800);
  EXPECT_EQ(GetEncampmentDefense(camp), 800);
}

// The gym is the one building flagged as built, so the random choice must land on it. The damage
// is random too, 45 to 79 at this difficulty, so the test checks bounds instead of one value.
TEST(Defences, BruteOnACampWithoutDefenceHitsOneBuiltBuilding) {
  auto game = BareMap(5);
  game->settings.gameDifficulty = 2;
  Location& camp = CampAtMiddle(*game);
  camp.hasThisBuilding[Index(Building::Gym)] = true;
  DamageRandomBuildings(*game, camp);
  const int gym = Condition(camp, Building::Gym);
  EXPECT_GE(gym, 100 - 79);
  EXPECT_LE(gym, 100 - 45);
  EXPECT_TRUE(camp.raidNotReported);
}

TEST(Defences, UnderAttackWhileAHordeStandsNextToTheCamp) {
  auto game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  EXPECT_FALSE(IsUnderAttack(game->world, camp));
  HordeAt(*game, game->world.grid.Neighbours(camp.myHexPoint).points[0]);
  EXPECT_TRUE(IsUnderAttack(game->world, camp));
  // IsUnderAttack answers from where the hordes stand now; camp.isUnderAttack is a stored copy
  // that needs this call to catch up.
  UpdateIsUnderAttack(game->world);
  EXPECT_TRUE(camp.isUnderAttack);
}

TEST(Defences, ElevenSpikedKillsBloodyTheWallAndTenQuietTurnsCleanIt) {
  Location camp;
  for (int i = 0; i < 11; ++i) CheckForBloodedSpikedAll(camp);
  EXPECT_TRUE(camp.hasBloodiedSpikes);
  for (int i = 0; i < 9; ++i) RefreshForVisuals(camp);
  EXPECT_TRUE(camp.hasBloodiedSpikes);
  RefreshForVisuals(camp);
  EXPECT_FALSE(camp.hasBloodiedSpikes);
  EXPECT_EQ(camp.counterUntilBloodedSpikedAll, 0);
}

TEST(Raids, ARaidDropsBuildingsTakesNoWoodAndRecomputesTheDefence) {
  auto game = BareMap(5);
  game->settings.gameDifficulty = 0;
  Location& camp = CampWithWalls(*game, {Building::Wall, Building::SpikedWall});
  camp.stored = ResourceAmounts{{50, 0, 0, 0, 0, 0}};
  // Stops the test if the walls gave no points to begin with, as the zero expected after the raid
  // would then prove nothing.
  ASSERT_EQ(camp.currentDefensePoints, 350);
  // The raid recomputes the defence itself; no UpdateEncampmentDefense call follows here.
  GetRaided(*game, camp, 4);
  EXPECT_EQ(Condition(camp, Building::Wall), 0);
  EXPECT_EQ(Condition(camp, Building::SpikedWall), 0);
  EXPECT_EQ(camp.stored[Resource::Wood], 50);
  EXPECT_EQ(camp.currentDefensePoints, 0);  // the badge shows the walls down at once
  EXPECT_TRUE(camp.raidNotReported);
}

TEST(Raids, TheRaidIsReportedOnceAtThePlayersCamp) {
  auto game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  // With no raid pending the check adds nothing, which fixes the baseline at one console line.
  CheckIfItWasRaided(*game, camp);
  EXPECT_EQ(game->console.parts.size(), 1U);
  camp.raidNotReported = true;
  CheckIfItWasRaided(*game, camp);
  EXPECT_FALSE(camp.raidNotReported);
  EXPECT_EQ(game->console.parts.size(), 2U);
  EXPECT_EQ(test::ShownIcons(game->notifications), 1);
  // Reporting cleared raidNotReported, and that flag is what keeps this further check silent.
  CheckIfItWasRaided(*game, camp);
  EXPECT_EQ(game->console.parts.size(), 2U);
}

TEST(Raids, OnlyTheOwnerGangNamesAndTintsItsCamp) {
  Location camp;
  camp.typeOfLocation = LocationKind::GangCamp;
  camp.groupNameAndFlagAssociatedWithEncampment = 3;
  // The second argument is the gang whose reputation changed. Gang 5 does not own this camp, so
  // the name stays hidden and the colour band keeps -1, its value for no tint.
  camp.UpdateReputationOfGroupOwner(2, 5);
  EXPECT_FALSE(camp.showsOwnerCampName);
  EXPECT_EQ(camp.ownerColourBand, -1);
  camp.UpdateReputationOfGroupOwner(2, 3);
  EXPECT_TRUE(camp.showsOwnerCampName);
  EXPECT_EQ(camp.ownerColourBand, 2);
}

}  // namespace
