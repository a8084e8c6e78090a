/*
 * Checks the questions asked of a group and the small changes made to it: who can shoot or fill a
 * role, hunger and stats, attack power, action points, reputation, jobs and exploring. Many cases
 * put dead members beside living ones, because some queries skip corpses and others count them.
 * Groups are plain local objects; a map is built just where a camp has to be found under the
 * group.
 */
#include "rules/survivors/group.h"

#include "model/map_generator.h"
#include "rules/survivors/fixture.h"

namespace {

using test::Dead;
using test::Survivor;

CharacterStats Armed(ItemId weapon, CharacterStats c = Survivor()) {
  c.equipmentWeaponItem = Item{weapon};
  return c;
}

TEST(GroupQueries, CorpsesMeetNoRequirementFireNoShotAndSayNothing) {
  CharacterStats genius = Survivor();
  genius.baseIntelligence = 9;
  CharacterGroup g;
  g.listOfCharacters = {Survivor(),
                        Dead(Armed(ItemId::Handgun)),
                        Dead(genius),
                        Dead(Survivor(Profession::Priest)),
                        Dead(Survivor(Profession::Philosopher)),
                        Dead(Survivor(Profession::Politician))};
  EXPECT_FALSE(HasCharactersWithFirearms(g));
  EXPECT_FALSE(HasAtLeast1FireArmCharacterEnable(g));
  EXPECT_FALSE(HasAtLeastOneCharWithIntelligence(g, 9));
  // Position 0 is the answer when no living priest is found, so 0 alone does not prove that member
  // 0 is one.
  EXPECT_EQ(GetPriestPos(g), 0);
  EXPECT_EQ(GetPhilosopherPos(g), 0);
  EXPECT_EQ(GetPoliticianPos(g), 0);

  // These three land at indexes 6, 7 and 8, after the first survivor and five corpses; the priest
  // is therefore expected at 8.
  g.listOfCharacters.push_back(Armed(ItemId::Handgun));
  g.listOfCharacters.push_back(genius);
  g.listOfCharacters.push_back(Survivor(Profession::Priest));
  EXPECT_TRUE(HasCharactersWithFirearms(g));
  EXPECT_TRUE(HasAtLeast1FireArmCharacterEnable(g));
  EXPECT_TRUE(HasAtLeastOneCharWithIntelligence(g, 9));
  EXPECT_EQ(GetPriestPos(g), 8);
  // Member 6 is the only living gunner. Once barred from attacking, the group has no one able to
  // fire.
  g.listOfCharacters[6].isEnableToAttack = false;
  EXPECT_FALSE(HasAtLeast1FireArmCharacterEnable(g));
}

TEST(GroupQueries, HungerStatsAndFront) {
  CharacterStats peckish = Survivor();
  peckish.hungryLevel = 30;
  CharacterGroup g;
  g.listOfCharacters = {peckish, Survivor()};
  engine::Random random{1};
  // Hunger 30 is enough for the yes-or-no query but not for the random pick, which returns -1 when
  // nobody qualifies.
  EXPECT_TRUE(HasCharacterWithHunger(g));
  EXPECT_EQ(GetRandomCharacterWithHunger(g, random), -1);
  // An unknown stat number totals 0; stat 4 adds up two members with 2 each.
  EXPECT_EQ(GetTotalStat(g, 5), 0);
  EXPECT_EQ(GetTotalStat(g, 4), 4);
  g.listOfCharacters[0].baseIntelligence = 3;
  g.listOfCharacters[1].baseIntelligence = 4;
  g.listOfCharacters.push_back(Survivor());
  g.listOfCharacters[2].baseIntelligence = 4;
  // Members with 3, 4 and 4 give 3, which is neither the sum, nor the best value, nor a rounded
  // average.
  EXPECT_EQ(GetGroupIntelligence(g), 3);
  g.listOfCharacters[1].characterID = 6;
  // Index 3 lies past the three members and yields id 0; index 1 is valid and yields that member's
  // own characterID.
  g.currentIndexOfFrontCharacter = 3;
  EXPECT_EQ(GetIDOfFrontCharacter(g), 0);
  g.currentIndexOfFrontCharacter = 1;
  EXPECT_EQ(GetIDOfFrontCharacter(g), 6);
}

TEST(GroupQueries, PowerAttackOfAHordeIsItsSizeAndOfOthersCountsTheDead) {
  CharacterGroup horde;
  horde.supportFaction = Faction::Zombie;
  horde.numberOfZombies = 40;
  EXPECT_EQ(GetPowerAttack(horde), 40);
  CharacterGroup g;
  g.listOfCharacters = {Armed(ItemId::Knife), Dead(Armed(ItemId::Knife))};
  // One living and one dead member still give a factor of 2, so the corpse is counted.
  EXPECT_EQ(GetPowerAttack(g), 2 * GetMaxTotalAttack(g));
}

struct PointsCase {
  // Printed when a row fails, to tell which one it was.
  const char* what;
  std::vector<CharacterStats> members;
  int points;
};

CharacterStats OneLegged(bool prosthesis = false) {
  CharacterStats c = Survivor();
  c.hasLeftLeg = false;
  if (prosthesis) c.equipmentUtilityItem1 = Item{ItemId::ProstheticLeg};
  return c;
}

CharacterStats Dog(int race) {
  CharacterStats c = Survivor();
  c.isDog = true;
  c.perks = {race};
  // The missing leg is on purpose: dogs must reach their points regardless of it.
  c.hasLeftLeg = false;
  return c;
}

// Two points is the normal result. A missing leg without prosthesis brings the whole group down to
// 1, even when its owner is dead. Dogs alone get 3, or 4 with a husky among them, and a group with
// nobody alive gets 3.
TEST(GroupActionPoints, ByLegsAndDogs) {
  const PointsCase cases[] = {
      {"healthy", {Survivor(), Survivor()}, 2},
      {"one leg", {Survivor(), OneLegged()}, 1},
      {"prosthesis", {Survivor(), OneLegged(true)}, 2},
      {"dead one-legged", {Survivor(), Dead(OneLegged())}, 1},
      {"dogs", {Dog(67), Dog(68)}, 3},
      {"husky", {Dog(67), Dog(69)}, 4},
      {"nobody alive", {Dead(Survivor())}, 3},
  };
  for (const PointsCase& c : cases) {
    CharacterGroup g;
    g.listOfCharacters = c.members;
    ResetActionPoints(g);
    EXPECT_EQ(g.actionPoints, c.points) << c.what;
  }
}

// SetReputation adds its argument to the current value and clamps to 0 to 100: 90 + 30 ends at
// 100, 20 - 50 at 0. Bands change at 40 and 80. The empty map has no camp to recolour.
TEST(GroupReputation, ClampsAndBands) {
  MapGenerator world;
  CharacterGroup g;
  g.currentReputation = 90;
  SetReputation(world, g, 30);
  EXPECT_EQ(g.currentReputation, 100);
  g.currentReputation = 20;
  SetReputation(world, g, -50);
  EXPECT_EQ(g.currentReputation, 0);
  EXPECT_EQ(ReputationBand(39), 0);
  EXPECT_EQ(ReputationBand(40), 1);
  EXPECT_EQ(ReputationBand(79), 1);
  EXPECT_EQ(ReputationBand(80), 2);
}

TEST(GroupReputation, AGangInItsOwnCampGivesTheCampItsBand) {
  MapGenerator world;
  world.grid = engine::HexGrid(2);
  world.cells.resize(static_cast<std::size_t>(world.grid.Count()));
  for (int i = 0; i < world.grid.Count(); ++i)
    world.cells[static_cast<std::size_t>(i)].myHexPoint = world.grid.PointAt(i);
  const engine::HexPoint home = world.grid.Middle();
  world.Cell(home)->isLocation = true;
  Location& camp = world.listOfLocations.Add();
  camp.myHexPoint = home;
  camp.typeOfLocation = LocationKind::GangCamp;
  camp.groupNameAndFlagAssociatedWithEncampment = 4;

  CharacterGroup gang;
  gang.supportFaction = Faction::NpcSurvivor;
  // For a gang this number is its id, and it has to equal the camp's id of 4 for the camp to count
  // as its own.
  gang.numberOfZombies = 4;
  gang.currentPositionCell = home;
  gang.currentReputation = 70;
  // 70 + 15 = 85 falls in band 2; the later 85 - 60 = 25 falls in band 0.
  SetReputation(world, gang, 15);
  EXPECT_EQ(camp.ownerColourBand, 2);
  EXPECT_TRUE(camp.showsOwnerCampName);
  SetReputation(world, gang, -60);
  EXPECT_EQ(camp.ownerColourBand, 0);

  // Another gang's camp keeps its tint, and so does a camp the gang is away from.
  gang.numberOfZombies = 5;
  // 25 + 50 = 75 would be band 1, and the 85 reached further down band 2, yet the camp stays at 0
  // because first the id and then the position does not match.
  SetReputation(world, gang, 50);
  EXPECT_EQ(camp.ownerColourBand, 0);
  gang.numberOfZombies = 4;
  gang.currentPositionCell = world.grid.PointAt(0);
  SetReputation(world, gang, 10);
  EXPECT_EQ(camp.ownerColourBand, 0);
}

TEST(GroupMembers, RemovalAndJobs) {
  engine::Random random{3};
  CharacterStats leaving = Survivor();
  leaving.isCharacterLeaving = true;
  CharacterGroup g;
  g.listOfCharacters = {leaving, Dead(Survivor())};
  // One member is already leaving and the other is dead, so there is no candidate and the list
  // keeps its size.
  RemoveRandomCharacter(g, random);
  EXPECT_EQ(g.listOfCharacters.size(), 2u);

  g.listOfCharacters[0].currentJob = Job::Crafting;
  g.listOfCharacters[0].perks.push_back(ToInt(Perk::Craftsmanship));
  g.listOfCharacters[1].currentJob = Job::Repairing;
  EXPECT_EQ(GetNumberOfCraftingWorkers(g), 2);
  // Just the crafter is released; the repairing member keeps the job.
  RemoveAllCraftingJob(g);
  EXPECT_EQ(g.listOfCharacters[0].currentJob, Job::None);
  EXPECT_EQ(g.listOfCharacters[1].currentJob, Job::Repairing);
}

TEST(GroupQueries, WhereMembersExplore) {
  CharacterGroup g;
  g.listOfCharacters = {Survivor(), Survivor()};
  g.listOfCharacters[0].typeOfLocationExploring = static_cast<int>(LocationKind::Prison);
  g.listOfCharacters[1].typeOfLocationExploring = static_cast<int>(LocationKind::MilitaryBase);
  EXPECT_TRUE(IsCharacterInPossibleEventLocations(g, 0));
  EXPECT_FALSE(IsCharacterInPossibleEventLocations(g, 1));
  EXPECT_TRUE(IsCharacterExploring(g, 1, LocationKind::MilitaryBase));
  // An index past the last member answers false instead of reading beyond the list.
  EXPECT_FALSE(IsCharacterInPossibleEventLocations(g, 5));
}

TEST(GroupQueries, ASniperWatchesOnlyFromThePlayersCamp) {
  MapGenerator world;
  world.grid = engine::HexGrid{2};
  world.cells.resize(static_cast<std::size_t>(world.grid.Count()));
  // Camp and group keep their default positions, which meet on this cell; it must be marked as a
  // location for the camp to be found.
  world.Cell({0, 0})->isLocation = true;
  Location& camp = world.listOfLocations.Add();
  camp.typeOfLocation = LocationKind::GangCamp;
  CharacterGroup g;
  g.listOfCharacters = {Armed(ItemId::SniperRifle)};
  g.listOfCharacters[0].currentJob = Job::Watching;
  EXPECT_FALSE(HasSniperOnAWatchTower(world, g));
  // Changing the kind of the same camp, and later just the job, shows that each condition is
  // needed on its own.
  camp.typeOfLocation = LocationKind::PlayerCamp;
  EXPECT_TRUE(HasSniperOnAWatchTower(world, g));
  g.listOfCharacters[0].currentJob = Job::Resting;
  EXPECT_FALSE(HasSniperOnAWatchTower(world, g));
}

}  // namespace
