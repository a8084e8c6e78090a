/*
 * Checks how exploring turns raise a place's percentages and what happens when one reaches 100.
 * Ordinary zones advance an entry of locationAreaExplored, while the runway uses
 * locationActionPercentage and also moves the rescue plane quest. Most tests call
 * IncreaseExploredAreas on a place that stands alone; the cleared runway goes through
 * ExploreLocationArea, which needs the place in the world and a group with matching jobs on its
 * cell.
 */
#include <gtest/gtest.h>

#include "camp_fixture.h"
#include "rules/locations/exploring.h"
#include "rules/locations/group_work.h"

namespace {

// The value pointer must be the counter inside place that this zone advances, as it is read again
// after each turn. With another counter the loop runs to the cap and returns -1. Turns are counted
// from 1.
int TurnsToFinish(GameManager& game, Location& place, LootZone zone, float* value, int cap = 5000) {
  for (int turn = 1; turn <= cap; ++turn) {
    IncreaseExploredAreas(game, place, zone);
    if (*value >= kFullyExplored) return turn;
  }
  return -1;
}

// Turn counts depend on float rounding. The runway's 501 turns fit a step of 0.2 whose running sum
// is still just under 100 after 500 additions. Changing the type or computing step times turns
// would shift these counts.
TEST(Exploring, StepsAddUpInSinglePrecision) {
  auto game = BareMap(5);
  game->settings.itemQuantity = 0;
  Location station;
  station.typeOfLocation = LocationKind::GasStation;
  EXPECT_EQ(TurnsToFinish(*game, station, LootZone::GasStation, &station.locationAreaExplored[0]), 1429);
  // Exact equality holds because the finishing step sets the value to 100 instead of leaving the
  // overshoot.
  EXPECT_EQ(station.locationAreaExplored[0], 100.0F);
  EXPECT_TRUE(IsAlreadyExplored(station, LootZone::GasStation));

  Location airport;
  airport.typeOfLocation = LocationKind::Airport;
  game->quests[QuestSlot::RescuePlane] = 0;
  EXPECT_EQ(TurnsToFinish(*game, airport, LootZone::Runway, &airport.locationActionPercentage), 501);
  EXPECT_EQ(game->quests[QuestSlot::RescuePlane], 1);
  EXPECT_EQ(airport.locationActionPercentage, 100.0F);
  // A finished runway still does not count as an explored zone; its completion shows in the quest,
  // which went from 0 to 1.
  EXPECT_FALSE(IsAlreadyExplored(airport, LootZone::Runway));
}

TEST(Exploring, ZonesAdvanceTheirOwnAreaOnly) {
  auto game = BareMap(5);
  Location town;
  town.typeOfLocation = LocationKind::Town;
  IncreaseExploredAreas(*game, town, LootZone::UtilityServices);  // the town's third area
  EXPECT_EQ(town.locationAreaExplored[2], 0.015F);
  IncreaseExploredAreas(*game, town, LootZone::PrisonCells);  // not a town zone
  // Progress is never negative here, so a zero sum means that each of the other three areas is
  // untouched.
  EXPECT_EQ(town.locationAreaExplored[0] + town.locationAreaExplored[1] + town.locationAreaExplored[3], 0.0F);
  EXPECT_FALSE(IsAlreadyExplored(town, LootZone::PrisonCells));
}

// The 120 is cut to 100 before averaging, and the cut is written back to the city: (100 + 100 + 40
// + 0) / 4 = 60, where the raw values would give 65. A player camp reports 0 whatever its areas
// hold.
TEST(Exploring, ShareOfAPlace) {
  Location city;
  city.typeOfLocation = LocationKind::City;
  city.locationAreaExplored = {120.0F, 100.0F, 40.0F, 0.0F};
  EXPECT_FLOAT_EQ(GetPercentageOfExploredLocation(city), 60.0F);
  EXPECT_EQ(city.locationAreaExplored[0], 100.0F);
  Location camp;
  camp.typeOfLocation = LocationKind::PlayerCamp;
  camp.locationAreaExplored[0] = 50;
  EXPECT_EQ(GetPercentageOfExploredLocation(camp), 0.0F);
}

// With the quest already at 2, passing 100 neither sets it back to 1 nor pulls the percentage down
// to 100.
TEST(Exploring, RunwayPastItsEndWithThePlaneComeDoesNothingMore) {
  auto game = BareMap(5);
  game->quests[QuestSlot::RescuePlane] = 2;
  Location airport;
  airport.typeOfLocation = LocationKind::Airport;
  airport.locationActionPercentage = 100.1F;
  IncreaseExploredAreas(*game, airport, LootZone::Runway);
  EXPECT_GT(airport.locationActionPercentage, 100.2F);
  EXPECT_EQ(game->quests[QuestSlot::RescuePlane], 2);
}

TEST(Exploring, ClearedRunwayTakesTheGroupOffItsJobs) {
  auto game = BareMap(5);
  Location& airport = game->world.listOfLocations.Add();
  airport.typeOfLocation = LocationKind::Airport;
  airport.myHexPoint = Middle(*game);
  airport.locationActionPercentage = 99.9F;
  game->world.Cell(Middle(*game))->isLocation = true;
  CharacterGroup& g = PlayerGroupAt(*game, Middle(*game));
  // Both the first member and the others get the runway job, so the test can see that the member
  // who finishes it frees the rest as well. Index 0 is the airport's place in listOfLocations.
  for (CharacterStats& c : g.listOfCharacters) {
    c.currentJob = Job::Exploring;
    c.typeOfLocationExploring = static_cast<int>(LocationKind::Airport);
    c.currentLocationZoneExploring = 4;
    c.lastIndexOfCurrentLocation = 0;
  }
  TurnWorkFlags flags;
  ExploreLocationArea(*game, g, 0, flags);
  EXPECT_EQ(airport.locationActionPercentage, 100.0F);
  EXPECT_EQ(g.listOfCharacters[1].currentJob, Job::None);
  EXPECT_EQ(g.listOfCharacters[1].lastIndexOfCurrentLocation, -1);
  ExploreLocationArea(*game, g, 1, flags);  // taken off, it adds nothing
  EXPECT_EQ(airport.locationActionPercentage, 100.0F);
}

TEST(Exploring, HighScorePlaces) {
  Location l;
  for (const auto& [kind, high] : {std::pair{LocationKind::City, true},
                                   {LocationKind::Airport, true},
                                   {LocationKind::GasStation, false},
                                   {LocationKind::Prison, false}}) {
    l.typeOfLocation = kind;
    EXPECT_EQ(IsHighScoreLocation(l), high);
  }
}

}  // namespace
