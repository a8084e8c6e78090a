/*
 * Checks when hordes and gangs appear, where they may stand and how they are filled. Each test
 * sets the turn, the difficulty, the road ends or end points and the occupied cells on a bare map,
 * then calls one spawn or search function. A refusal shows as a null pointer, an empty optional or
 * -1, with no group added. Group size, behaviour and cell flags show what a successful spawn has
 * set up.
 */
#include "rules/turns/spawning.h"

#include <gtest/gtest.h>

#include "model/group_kinds.h"
#include "turn_fixture.h"

namespace {

using engine::HexPoint;

// The period depends on difficulty, turn and invasion together. Easy with invasion 2 gives 400 at
// turn 800, still 400 at 2200, and 300 at 2401. The 1000 passed as the last argument comes back
// where no band applies, as at easy turn 799 or with invasion 0 on hard.
TEST(Spawning, TheBrutePeriodFollowsTheBandsAndTheGapsTakeTheBandBefore) {
  struct Case {
    Difficulty d;
    int turn, invasion, expected;
  };
  const Case cases[] = {
      {Difficulty::Easy, 799, 2, 1000},   {Difficulty::Easy, 800, 2, 400},
      {Difficulty::Easy, 2200, 2, 400},   {Difficulty::Easy, 2401, 2, 300},
      {Difficulty::Easy, 3001, 2, 250},   {Difficulty::Normal, 1350, 1, 700},
      {Difficulty::Normal, 1401, 3, 220}, {Difficulty::Normal, 2001, 1, 400},
      {Difficulty::Hard, 1300, 2, 200},   {Difficulty::Hard, 1401, 3, 140},
      {Difficulty::Hard, 5000, 0, 1000},
  };
  for (const Case& c : cases) EXPECT_EQ(BrutePeriod(c.d, c.turn, c.invasion, 1000), c.expected) << c.turn;
}

TEST(Spawning, TurnsOutsideTheBandsSpawnNoHorde) {
  for (const int turn : {30, 50, 100, 150, 200}) {
    auto game = BareMap(6);
    // Road ends and end points are supplied so that an empty map afterwards is due to the turn
    // number, not to a lack of places to spawn.
    game->world.listOfRoadsEnds = {0, 5};
    game->world.allEndPointsLocationNumbers = {0, 1, 2};
    game->world.turnCounter = turn;
    game->settings.npcSurvivorEncampments = 0;
    CheckForZombieSpawn(*game);
    EXPECT_EQ(game->world.listOfCharacterGroups.size(), 0u) << turn;
  }
}

TEST(Spawning, AMigrationHordeTopsUpToTheCap) {
  auto game = BareMap(6);
  game->world.listOfRoadsEnds = {0};
  game->world.turnCounter = 60;
  game->settings.npcSurvivorEncampments = 0;
  // Three hordes already stand on {-1, 2}, {0, 2} and {1, 2}, just within the limit, so the first
  // check adds a fourth. The second finds 4, which is above 1 + 2, and adds none.
  for (int i = 0; i < 3; ++i) StandHorde(*game, {i - 1, 2}, 5, GroupBehavior::Migration, GroupType::Horde);
  CheckForZombieSpawn(*game);
  EXPECT_EQ(GetNumberOfZombieMigrationGroups(game->world), 4);  // 3 <= q + 2 with q = 1
  CheckForZombieSpawn(*game);
  EXPECT_EQ(GetNumberOfZombieMigrationGroups(game->world), 4);
}

TEST(Spawning, ATakenCellDropsTheSpawn) {
  auto game = BareMap(4);
  // Cell 0 is the only end point, so the spawn has no other place to fall back on when it is
  // taken.
  game->world.allEndPointsLocationNumbers = {0};
  game->world.Cell(game->world.grid.PointAt(0))->isOccupied = true;
  EXPECT_EQ(SpawnZombieExplorerHordeNew(*game), nullptr);
  EXPECT_EQ(game->world.listOfCharacterGroups.size(), 0u);
}

TEST(Spawning, EmptyListsSpawnNothing) {
  auto game = BareMap(4);
  EXPECT_FALSE(GetPlayerEncampmentPoint(*game));
  EXPECT_EQ(SpawnZombieAttackerHorde(*game), nullptr);
  EXPECT_EQ(SpawnZombiePatrolHordeNew(*game), nullptr);
  EXPECT_FALSE(GetPointNotInRangeOfPlayerGroup(*game).has_value() &&
               game->world.Cell(*GetPointNotInRangeOfPlayerGroup(*game))->isOccupied);
  // With the group's cell and its whole ring taken, both searches come back empty although the
  // rest of the map is free.
  for (HexPoint n : game->world.grid.Neighbours({0, 0})) game->world.Cell(n)->isOccupied = true;
  StandGroup(*game, Faction::Survivor, {0, 0}, 1);
  EXPECT_FALSE(GetPointNotInRangeOfPlayerGroup(*game));
  EXPECT_FALSE(GetPatrolLocationRandomPoint(*game, {0, 0}, 1));
}

// Migrating hordes all turn into attackers with the camp as their goal, but only the plain one
// changes its type, to AttackerHorde. The patrolling brute keeps its behaviour.
TEST(Spawning, ScreamersAndPukersKeepTheirKindWhenAllMarchOnTheCamp) {
  auto game = BareMap(5);
  CharacterGroup& screamer = StandHorde(*game, {1, 0}, 1, GroupBehavior::Migration, GroupType::Screamer);
  CharacterGroup& puker = StandHorde(*game, {2, 0}, 1, GroupBehavior::Migration, GroupType::Puker);
  CharacterGroup& horde = StandHorde(*game, {3, 0}, 9, GroupBehavior::Migration, GroupType::Horde);
  CharacterGroup& brute = StandHorde(*game, {-1, 0}, 1, GroupBehavior::Patrol, GroupType::Brute);
  TurnAllZombiesToAttackPlayerEncampment(*game, {0, 0});
  EXPECT_EQ(screamer.Type(), GroupType::Screamer);
  EXPECT_EQ(puker.Type(), GroupType::Puker);
  EXPECT_EQ(horde.Type(), GroupType::AttackerHorde);
  for (const CharacterGroup* g : {&screamer, &puker, &horde}) {
    EXPECT_EQ(g->characterGroupBehavior, GroupBehavior::Attacker);
    EXPECT_EQ(g->currentPositionToGo, (HexPoint{0, 0}));
  }
  EXPECT_EQ(brute.characterGroupBehavior, GroupBehavior::Patrol);
}

TEST(Spawning, IdsHeldByGangCampsAreNotFree) {
  auto game = BareMap(4);
  // Camps hold ids 0 to 8 with no gang group on the map, so the ids can only be found taken by
  // looking at the locations.
  for (int id = 0; id < 9; ++id) {
    Location& camp = game->world.listOfLocations.Add();
    camp.typeOfLocation = LocationKind::GangCamp;
    camp.groupNameAndFlagAssociatedWithEncampment = id;  // their gangs are dead
  }
  // Twenty calls make it unlikely that a draw which ignored the camps would pass by luck. Once 9
  // is held too, the answer is -1.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(GenerateFreeGangIdForNewCamp(*game), 9);
  Location& last = game->world.listOfLocations.Add();
  last.typeOfLocation = LocationKind::GangCamp;
  last.groupNameAndFlagAssociatedWithEncampment = 9;
  EXPECT_EQ(GenerateFreeGangIdForNewCamp(*game), -1);
}

TEST(Spawning, AnOccupiedCellIsNoCampSite) {
  auto game = BareMap(8);
  // Only the middle cell and its ring lie away from the border; fill all but the middle.
  for (int i = 0; i < game->world.CellCount(); ++i) {
    const HexPoint p = game->world.grid.PointAt(i);
    if (p != HexPoint{0, 0}) game->world.Cell(p)->isForest = true;
  }
  StandGroup(*game, Faction::Survivor, {0, 0}, 1);
  EXPECT_FALSE(GetRandomPointAwayFromPlayerEncampment(*game));
  // The group still stands here; clearing the cell's flag alone makes the site available, so the
  // search goes by isOccupied.
  game->world.Cell({0, 0})->isOccupied = false;
  // {9, 9} is a fallback that differs from the expected cell, so an empty result fails the
  // comparison instead of being dereferenced.
  EXPECT_EQ(GetRandomPointAwayFromPlayerEncampment(*game).value_or(HexPoint{9, 9}), (HexPoint{0, 0}));
}

// The number of hordes is (open + 1) / 2 in whole numbers: 5 gives 3, 2 gives 1 and 1 gives 1.
TEST(Spawning, AnAmbushFillsHalfTheOpenCellsRoundedUp) {
  for (const auto& [open, hordes] : {std::pair{5, 3}, std::pair{2, 1}, std::pair{1, 1}}) {
    auto game = BareMap(4);
    const auto around = game->world.grid.Neighbours({0, 0});
    // Forest closes the neighbours from index open onwards, leaving exactly that many cells to
    // spawn on.
    for (int i = open; i < around.size(); ++i) game->world.Cell(around.points[i])->isForest = true;
    SpawnZombiesAmbush(*game, {0, 0});
    EXPECT_EQ(static_cast<int>(game->world.listOfCharacterGroups.size()), hordes) << open;
  }
}

TEST(Spawning, AHordeGetsItsKindAndOneZombieOfSixHealthPerHead) {
  auto game = BareMap(6);
  game->settings.gameDifficulty = 1;
  const CharacterGroup* drawn = SpawnZombieExplorerHorde(*game, 0, {1, 0});
  ASSERT_NE(drawn, nullptr);
  // The size is drawn, so only its range can be checked, both ends included. numberOfZombies must
  // agree with the list's length.
  const SizeRange size = HordeSize(GroupType::ExplorerHorde, Difficulty::Normal);
  EXPECT_GE(drawn->numberOfZombies, size.min);
  EXPECT_LE(drawn->numberOfZombies, size.max);
  EXPECT_EQ(static_cast<int>(drawn->listOfCharacters.size()), drawn->numberOfZombies);
  EXPECT_EQ(drawn->supportFaction, Faction::Zombie);
  EXPECT_EQ(drawn->characterGroupBehavior, GroupBehavior::Explorer);
  EXPECT_FALSE(drawn->isControllable);
  for (const CharacterStats& z : drawn->listOfCharacters) EXPECT_EQ(z.currentHealth, 6);
  // A count of 2 passed in settles the size, with no draw from a range.
  const CharacterGroup* counted = SpawnZombieAttackerHorde(*game, {-1, 0}, {0, 0}, 2);
  EXPECT_EQ(counted->listOfCharacters.size(), 2u);
  EXPECT_EQ(counted->numberOfZombies, 2);
  EXPECT_EQ(counted->characterGroupBehavior, GroupBehavior::Attacker);
  EXPECT_TRUE(game->world.Cell({-1, 0})->isOccupied);
}

TEST(Spawning, AGangKeepsItsIdAndGetsMembersByTheDifficulty) {
  auto game = BareMap(6);
  game->settings.gameDifficulty = 2;
  const CharacterGroup* gang = SpawnNPCGroupAccordingToGroupID(*game, {1, 1}, 4);
  ASSERT_NE(gang, nullptr);
  EXPECT_TRUE(HasNPCSurvivorWithThisID(game->world, 4));
  EXPECT_EQ(gang->supportFaction, Faction::NpcSurvivor);
  EXPECT_EQ(gang->characterGroupBehavior, GroupBehavior::Defender);
  EXPECT_EQ(gang->currentHomePoint, (HexPoint{1, 1}));
  EXPECT_EQ(gang->actionPoints, 2);
  // On hard the gang has at least 6 members, and GangSizeLimit is exclusive: the size stays below
  // it.
  EXPECT_GE(gang->listOfCharacters.size(), 6u);
  EXPECT_LT(static_cast<int>(gang->listOfCharacters.size()), GangSizeLimit(Difficulty::Hard));
}

}  // namespace
