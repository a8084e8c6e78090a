/*
 * Places groups, places and cars by hand on a small board and asks the map queries about them.
 * Most tests set up a case where two similar queries must differ: an active group against an
 * inactive one, a cell's mark against the place standing on it, or one ground flag against
 * another. The order in which things are added matters, since several queries return the first
 * match in their list and some checks read the lists by index.
 */
#include <gtest/gtest.h>

#include "model/game_manager.h"
#include "rules/world/map_queries.h"
#include "rules/world/sight_small_world.h"

using engine::HexPoint;
namespace sw = small_world;

namespace {

class MapQueries : public ::testing::Test {
 protected:
  void SetUp() override { sw::Build(game, 3); }
  GameManager game;
  // Must stay below game: members are initialised in the order of declaration, and this reference
  // binds to a part of game.
  MapGenerator& world = game.world;
};

TEST_F(MapQueries, TheFirstTokenInThePoolWinsAmongActiveOnes) {
  const HexPoint p{1, 0};
  CharacterGroup& gone = sw::Horde(game, p);
  world.listOfCharacterGroups.Release(gone);  // a free token still naming the cell
  CharacterGroup& first = sw::Horde(game, {0, 0});
  // Moved by setting the position alone, after being placed on {0, 0}. The last check of the test
  // finds no horde on {0, 0}, so the queries go by the group's own position.
  first.currentPositionCell = p;
  CharacterGroup& second = sw::Horde(game, p);
  CharacterGroup& gangA = sw::Gang(game, p);
  sw::Gang(game, p);

  EXPECT_EQ(&world.listOfCharacterGroups[0], &first) << "the freed slot is handed out first";
  EXPECT_EQ(ReturnCharacterGroupIn(world, p), &first);
  EXPECT_EQ(GetZombieCharacter(world, p), &first);
  EXPECT_EQ(GetNPCSurvivorGroup(world, p), &gangA);

  // Inactive groups stay in the pool but are passed over. With both hordes off, the first active
  // group on the cell is gangA, although it comes later in the list.
  first.isCharacterGroupActive = false;
  second.isCharacterGroupActive = false;
  EXPECT_FALSE(HasZombieCharacter(world, p));
  EXPECT_EQ(ReturnCharacterGroupIn(world, p), &gangA);
  EXPECT_EQ(GetZombieCharacter(world, {0, 0}), nullptr);
}

TEST_F(MapQueries, EachCellQueryTestsItsOwnFlags) {
  const HexPoint p{0, 1};
  CharacterGroup& player = sw::Player(game, p);
  player.listOfCharacters[0].currentHealth = 0;
  player.isCharacterGroupActive = false;  // its last member died; the fade-out has not ended

  // Starts out pointing at a real group, so the null check after the call shows that a failed
  // query clears the pointer rather than leaving it as it was.
  CharacterGroup* out = &player;
  EXPECT_FALSE(HasSurvivorInThisPoint(world, p, out));
  EXPECT_EQ(out, nullptr);
  EXPECT_FALSE(HasPlayerSurvivorGroup(world, p));

  CharacterGroup& gang = sw::Gang(game, p);
  EXPECT_TRUE(HasSurvivorInThisPoint(world, p, out));
  EXPECT_EQ(out, &gang);
  EXPECT_FALSE(HasSurvivorPlayerInThisPoint(world, p, out)) << "a gang is never controllable";
  EXPECT_TRUE(HasNPCSurvivorGroup(world, p));

  gang.isControllable = true;  // a controllable gang or horde is not a gang or horde to the queries
  EXPECT_FALSE(HasNPCSurvivorGroup(world, p));
  EXPECT_TRUE(HasSurvivorPlayerInThisPoint(world, p, out));

  sw::Horde(game, p, GroupType::Brute);
  EXPECT_TRUE(HasZombieBruteCharacter(world, p));
  EXPECT_FALSE(HasZombieScreamerCharacter(world, p));
  EXPECT_TRUE(IsThereAnyOtherBrute(world));
}

TEST_F(MapQueries, PlayerGroupsCountedByTheirOwnRules) {
  CharacterGroup& alive = sw::Player(game, {0, 0});
  CharacterGroup& dying = sw::Player(game, {1, 0});
  dying.listOfCharacters[0].currentHealth = 0;
  dying.isCharacterGroupActive = false;
  sw::Horde(game, {2, 0});

  // This list takes in the inactive group as well, while the lists and the first-group query below
  // see just the active one. Callers that need groups able to act cannot swap one for the other.
  EXPECT_EQ(GetPlayerCharacterGroups(world).size(), 2u);
  EXPECT_EQ(GetTotalNumberOfPlayerSurvivors(world), 2);
  EXPECT_EQ(ReturnListOfPlayerCharacterGroups(world), std::vector<CharacterGroup*>{&alive});
  EXPECT_EQ(GetListOfPlayerGroups(world), std::vector<CharacterGroup*>{&alive});
  EXPECT_EQ(ReturnFirstCharacterGroup(world), &alive);

  alive.isCharacterGroupActive = false;
  EXPECT_EQ(ReturnFirstCharacterGroup(world), nullptr);
  EXPECT_EQ(GetAnyPlayerCharPoint(world), world.grid.PointAt(0)) << "no active player group: the first cell";
}

TEST_F(MapQueries, PlaceKindNeedsTheCellMarkAndAPlaceOnIt) {
  const HexPoint camp{1, 0};
  Location& first = sw::Place(game, {0, 0}, LocationKind::City);
  sw::Place(game, camp, LocationKind::PlayerCamp);
  sw::At(game, {0, 1}).isLocation = true;  // marked, with nothing on it

  CharacterGroup& group = sw::Player(game, {0, 1});
  EXPECT_FALSE(IsCharacterInLocationButNotAnyEncampment(world, group)) << "marked, but no place on it";

  // Needed by the last check of this test, where GetAirportPoint finds no airport and falls back
  // on the cell of the selected group, which by then stands on the camp.
  game.ui.selectedGroup = group.Handle();
  group.currentPositionCell = first.myHexPoint;
  EXPECT_TRUE(IsInLocationCity(world, group));
  EXPECT_TRUE(IsCharacterInLocationButNotAnyEncampment(world, group));
  group.currentPositionCell = camp;
  EXPECT_TRUE(IsInLocationPlayerEncampment(world, group));
  EXPECT_FALSE(IsCharacterInLocationButNotAnyEncampment(world, group));

  sw::At(game, camp).isLocation = false;
  EXPECT_FALSE(IsInLocationPlayerEncampment(world, group)) << "the cell's mark is tested first";
  // Still true with the mark gone: this query looks for the place itself and does not depend on
  // the cell's flag.
  EXPECT_TRUE(HasPlayerEncampment(world));
  EXPECT_EQ(GetAirportPoint(game), camp) << "no airport: the selected group's cell";
}

TEST_F(MapQueries, GroundTestsUnderAGroupEachAllowTheirOwnFlags) {
  struct Case {
    const char* flag;
    // A pointer to the one flag the row switches on, null for plain ground, so the same loop can
    // set a different flag in each round.
    bool WalkableNodeCell::*field;
    bool normal, butPlace, canBeForest;
  };
  const Case cases[] = {
      {"plain", nullptr, true, true, true},
      {"forest", &WalkableNodeCell::isForest, false, false, true},
      {"mountain", &WalkableNodeCell::isMountain, false, false, false},
      {"high ground", &WalkableNodeCell::isHighGround, false, false, false},
      {"place", &WalkableNodeCell::isLocation, false, true, false},
      {"temporary place", &WalkableNodeCell::isTempLocation, false, true, false},
  };
  const HexPoint p{1, 0};
  CharacterGroup& group = sw::Player(game, p);
  for (const Case& c : cases) {
    WalkableNodeCell& cell = sw::At(game, p);
    // Resets everything except the cell's coordinates and number. Without this the flag of the
    // previous row would still be set, and the row for a place would also be a mountain.
    cell = WalkableNodeCell{.myHexPoint = cell.myHexPoint, .numberInGrid = cell.numberInGrid};
    if (c.field) cell.*c.field = true;
    EXPECT_EQ(IsCurrentPositionNormalGround(world, group), c.normal) << c.flag;
    EXPECT_EQ(IsCurrentPositionNormalGroundButCanBeLocationOrTempLocation(world, group), c.butPlace)
        << c.flag;
    EXPECT_EQ(IsCurrentPositionNormalGroundCanBeForest(world, group), c.canBeForest) << c.flag;
    // On the plain row the field is null, which differs from isForest, so the expected answer
    // there is false.
    EXPECT_EQ(IsCurrentPositionForest(world, group), c.field == &WalkableNodeCell::isForest) << c.flag;
  }
}

TEST_F(MapQueries, SurroundedCountsOnlyNeighboursOnTheGrid) {
  // A corner of the map has three neighbours on the grid instead of six, so three hordes are
  // enough to surround the group.
  const HexPoint corner = world.grid.PointAt(0);
  CharacterGroup& group = sw::Player(game, corner);
  const auto neighbours = world.grid.Neighbours(corner);
  ASSERT_EQ(neighbours.size(), 3);
  for (const HexPoint n : neighbours) sw::Horde(game, n);
  EXPECT_TRUE(IsSurvivorGroupSurroundedWithZombies(world, group));
  EXPECT_TRUE(HasAnyZombieCharacterNextTo(world, group));
  EXPECT_TRUE(HasZombieCharacterNextTo(world, group, neighbours.points[0]));
  EXPECT_FALSE(HasZombieCharacterNextTo(world, group, corner));

  // Index 0 is the player's group and 1 to 3 are the hordes in the order they were added. Turning
  // one of them into a gang leaves a neighbour without zombies, and the group is no longer
  // surrounded.
  world.listOfCharacterGroups[2].supportFaction = Faction::NpcSurvivor;
  EXPECT_FALSE(IsSurvivorGroupSurroundedWithZombies(world, group));
}

TEST_F(MapQueries, RangeSearchesStartOnTheGroupsOwnCell) {
  CharacterGroup& group = sw::Player(game, {0, 0});
  sw::Horde(game, {1, 0});
  // Range 0 covers the group's own cell alone; the horde one step away comes into sight at range
  // 1.
  EXPECT_FALSE(HasAnyZombieOrNPCSurvivorGroupOnSight(world, 0, group));
  EXPECT_TRUE(HasAnyZombieOrNPCSurvivorGroupOnSight(world, 1, group));

  sw::Place(game, {2, 0}, LocationKind::PlayerCamp);
  // Two queries with different reach: at two steps the camp is too far for this one, yet
  // GetEncampmentNear still finds it from the same cell. From {-2, 0} it is four steps away and
  // out of reach for both.
  EXPECT_FALSE(PositionIsNearAPlayerEncampment(world, group));
  EXPECT_EQ(GetEncampmentNear(world, {0, 0}), &world.listOfLocations[0]);
  EXPECT_EQ(GetEncampmentNear(world, {-2, 0}), nullptr);
}

TEST_F(MapQueries, FarmersAreThoseOfTheGroupInTheNearCamp) {
  TempLocation& farm = world.listOfTempLocations.Add();
  farm.typeOfTempLocation = TempLocationKind::Farm;
  farm.myHexPoint = {-1, 0};
  sw::Place(game, {1, 0}, LocationKind::PlayerCamp);
  EXPECT_EQ(GetNumberOfFarmsWorkingHere(world, farm), 0) << "nobody in the camp";

  CharacterGroup& group = sw::Player(game, {1, 0});
  group.listOfCharacters.push_back(
      CharacterStats::NewGameSurvivor(1, "Bo", Profession::Farmer, 2, 2, 2, 2, 2));
  group.listOfCharacters.push_back(
      CharacterStats::NewGameSurvivor(2, "Cy", Profession::Farmer, 2, 2, 2, 2, 2));
  // Two is the number of farmers just added; the member the group started with adds nothing. The
  // farm at {-1, 0} is two steps from the camp at {1, 0}, which still counts as near.
  EXPECT_EQ(GetNumberOfFarmsWorkingHere(world, farm), 2);
  farm.myHexPoint = {-2, 0};
  EXPECT_EQ(GetNumberOfFarmsWorkingHere(world, farm), 0) << "three steps from the camp";
}

TEST_F(MapQueries, CarsAndTemporaryPlacesOnACell) {
  const HexPoint p{1, 0};
  EXPECT_EQ(GetIndexOfCarAt(world, p), -1);
  world.listOfUsableCars.emplace_back().myHexPoint = {0, 0};
  world.listOfUsableCars.emplace_back().myHexPoint = p;
  EXPECT_EQ(GetIndexOfCarAt(world, p), 1);
  EXPECT_EQ(GetCarPlaceWithThePoint(world, p), &world.listOfUsableCars[1]);
  // Two cars exist, but one of them is on another cell; the answer turns true with the second car
  // on p.
  EXPECT_FALSE(HasMoreThanOneCarPlace(world, p));
  world.listOfUsableCars.emplace_back().myHexPoint = p;
  EXPECT_TRUE(HasMoreThanOneCarPlace(world, p));

  TempLocation& town = world.listOfTempLocations.Add();
  town.typeOfTempLocation = TempLocationKind::TinyTown;
  town.myHexPoint = p;
  EXPECT_FALSE(HasAnyTempLocationButTinyTown(world, p));
  world.listOfTempLocations.Add().myHexPoint = p;  // an abandoned car
  EXPECT_TRUE(HasAnyTempLocationButTinyTown(world, p));
  // Two temporary places now share the cell, and the one added first is returned.
  EXPECT_EQ(GetTempLocationWithThePoint(world, p), &town);
}

TEST_F(MapQueries, QuestShackIsOneWithoutAQuest) {
  engine::Random random(7);
  EXPECT_EQ(GetTempLocationAvailableForQuest(world, random), nullptr);
  // The third shack, at index 2, has quest number 0 and is the one that is free; the others are
  // taken.
  for (int quest : {1, 2, 0, 3}) {
    TempLocation& shack = world.listOfTempLocations.Add();
    shack.typeOfTempLocation = TempLocationKind::Shack;
    shack.questNumber = quest;
  }
  world.listOfTempLocations.Add().typeOfTempLocation = TempLocationKind::Farm;
  // The choice is random, so it is repeated: a query that sometimes offered a taken shack or the
  // farm could pass a single try.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(GetTempLocationAvailableForQuest(world, random), &world.listOfTempLocations[2]);
  }
  world.listOfTempLocations[2].questNumber = 4;
  EXPECT_EQ(GetTempLocationAvailableForQuest(world, random), nullptr);
  // Counts shacks with and without a quest and leaves out the farm, hence 4 of the 5 temporary
  // places.
  EXPECT_EQ(GetListOfTempLocationsCabins(world).size(), 4u);
}

TEST(MapQueriesOnAGang, HostileByReputationAndStance) {
  struct Case {
    GroupBehavior behavior;
    int reputation;
    int stance;
    bool hostile;
  };
  // Reputation 39 against 40 shows the raider's limit at stance 1, and stance 4 is hostile too.
  // Scavenge and Defender answer the opposite way to stances 1 and 3 at the same reputation, so a
  // stance means nothing without the behaviour beside it.
  const Case cases[] = {
      {GroupBehavior::Raider, 39, 1, true},   {GroupBehavior::Raider, 39, 2, false},
      {GroupBehavior::Raider, 40, 1, false},  {GroupBehavior::Raider, 0, 4, true},
      {GroupBehavior::Scavenge, 10, 3, true}, {GroupBehavior::Scavenge, 10, 1, false},
      {GroupBehavior::Defender, 10, 1, true}, {GroupBehavior::Defender, 10, 3, false},
      {GroupBehavior::Guard, 0, 1, false},
  };
  for (const Case& c : cases) {
    CharacterGroup gang;
    gang.supportFaction = Faction::NpcSurvivor;
    gang.characterGroupBehavior = c.behavior;
    gang.currentReputation = c.reputation;
    gang.currentBehaviourNPC = static_cast<GangMood>(c.stance);
    EXPECT_EQ(HasNPCSurvivorGroupIsHostile(gang), c.hostile)
        << static_cast<int>(c.behavior) << " " << c.reputation << " " << c.stance;
  }
  // Behaviour and mood are set as for a raiding gang, so it is the faction that makes the answer
  // false.
  CharacterGroup horde;
  horde.supportFaction = Faction::Zombie;
  horde.characterGroupBehavior = GroupBehavior::Raider;
  horde.currentBehaviourNPC = GangMood::Aggressive;
  EXPECT_FALSE(HasNPCSurvivorGroupIsHostile(horde));
}

}  // namespace
