/*
 * Checks what happens when a car drives into a horde, a boss or a gang: who is hurt, where the
 * struck group is thrown and what the ram costs the car. The fixture starts after the drive, with
 * the car's group already on the rammed cell, and a case adds the victim there and calls the hit
 * with the direction of travel. The throw takes game time, so the world is run on before positions
 * are read. Damage and landing cells involve chance, hence the ranges and repeated tries.
 */
#include <gtest/gtest.h>

#include "rules/turns/car_hits.h"
#include "rules/turns/turns_world.h"
#include "rules/world/map_queries.h"
#include "support/shown_icons.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

// A car group has just driven east from {0, 0} onto {1, 0}, where the hit group stands.
class CarHits : public ::testing::Test {
 protected:
  void SetUp() override {
    small_world::Build(game, 5);
    driver = &tw::Player(game, kRammed);
    CarScript& car = game.world.listOfUsableCars.emplace_back();
    car.carID = 2;  // ram damage 30 to 50
    car.condition = 70;
    car.myHexPoint = kRammed;
    driver->isInsideCar = true;
    // An index into listOfUsableCars, not the carID: the only car has ID 2 but stands at position
    // 0.
    driver->currentIndexOfCarDriving = 0;
  }
  CarScript& Car() { return game.world.listOfUsableCars.front(); }
  // Starts from a horde of none and adds one zombie, whose health is set last. A value of 1000
  // outlasts any ram here, so the damage can be read as the difference.
  CharacterGroup& Boss(GroupType type, int health) {
    CharacterGroup& boss = tw::Horde(game, kRammed, 0);
    boss.typeOfZombieGroupValue = static_cast<int>(type);
    boss.listOfCharacters.push_back(CharacterStats::Zombie(1));
    boss.listOfCharacters.front().currentHealth = health;
    return boss;
  }
  void Run() { small_world::Run(game, engine::Seconds{0.5}); }
  static constexpr HexPoint kFrom{0, 0};
  static constexpr HexPoint kRammed{1, 0};
  GameManager game;
  CharacterGroup* driver = nullptr;
};

TEST_F(CarHits, DirectionsRunClockwiseFromNorthEast) {
  const HexPoint o{2, 2};
  EXPECT_EQ(GetDirectionOfTheMovementBetweenTwoPoints(o, o + HexPoint{0, 1}), MoveDirection::NorthEast);
  EXPECT_EQ(GetDirectionOfTheMovementBetweenTwoPoints(o, o + HexPoint{1, 0}), MoveDirection::East);
  EXPECT_EQ(GetDirectionOfTheMovementBetweenTwoPoints(o, o + HexPoint{1, -1}), MoveDirection::SouthEast);
  EXPECT_EQ(GetDirectionOfTheMovementBetweenTwoPoints(o, o + HexPoint{0, -1}), MoveDirection::SouthWest);
  EXPECT_EQ(GetDirectionOfTheMovementBetweenTwoPoints(o, o + HexPoint{-1, 0}), MoveDirection::West);
  EXPECT_EQ(GetDirectionOfTheMovementBetweenTwoPoints(o, o + HexPoint{-1, 1}), MoveDirection::NorthWest);
  // Three cells east is no single step, so it matches none of the six offsets and falls back to
  // NorthEast.
  EXPECT_EQ(GetDirectionOfTheMovementBetweenTwoPoints(o, o + HexPoint{3, 0}), MoveDirection::NorthEast);
}

// Driving east, the cells ahead are north-east, east and south-east of the rammed one. Water and a
// gang close all three, which leaves the cell the car came from.
TEST_F(CarHits, AHordeWithNowhereAheadIsThrownBackWhereTheCarCameFrom) {
  CharacterGroup& horde = tw::Horde(game, kRammed, 50);
  game.world.Cell(kRammed + HexPoint{0, 1})->isWalkable = false;   // north-east: water
  game.world.Cell(kRammed + HexPoint{1, -1})->isWalkable = false;  // south-east: water
  small_world::Gang(game, kRammed + HexPoint{1, 0});               // east: a gang
  AttackedByCar(game, horde, MoveDirection::East, *driver);
  Run();
  EXPECT_EQ(horde.currentPositionCell, kFrom);
  EXPECT_TRUE(game.world.Cell(kFrom)->isOccupied);
  EXPECT_TRUE(game.world.Cell(kRammed)->isOccupied) << "the car's group holds the rammed cell";
  const int killed = 50 - static_cast<int>(horde.listOfCharacters.size());
  // Six damage fell one zombie: 30 / 6 = 5 and 49 / 6 = 8 in whole numbers. The car then pays a
  // quarter of the kills, 5 / 4 = 1 up to 8 / 4 = 2, and ends at 69 or 68.
  EXPECT_GE(killed, 30 / 6);
  EXPECT_LE(killed, 49 / 6);
  EXPECT_EQ(Car().condition, 70 - (killed >= 4 ? killed / 4 : 0)) << "a quarter of the kills";
  EXPECT_EQ(game.totals.totalZombiesKilled, killed);
}

TEST_F(CarHits, RammingABruteCostsAQuarterOfTheDamage) {
  CharacterGroup& brute = Boss(GroupType::Brute, 1000);
  AttackedByCar(game, brute, MoveDirection::East, *driver);
  Run();
  const int dealt = 1000 - brute.listOfCharacters.front().currentHealth;
  EXPECT_GE(dealt, 30);
  EXPECT_LT(dealt, 50);
  // Against a brute the cost follows the damage instead of kills: 30 / 4 = 7 up to 49 / 4 = 12, so
  // the condition ends between 58 and 63.
  EXPECT_EQ(Car().condition, 70 - dealt / 4);
  EXPECT_NE(brute.currentPositionCell, kRammed) << "thrown aside";
}

TEST_F(CarHits, ACarBrokenByTheRamLeavesItsGroupOnTheCell) {
  // The least cost of ramming a brute is 7, so a condition of 1 is sure to break the car.
  Car().condition = 1;
  Boss(GroupType::Brute, 1000);
  AttackedByCar(game, *GetZombieCharacter(game.world, kRammed), MoveDirection::East, *driver);
  Run();
  EXPECT_FALSE(driver->isInsideCar);
  EXPECT_EQ(driver->currentIndexOfCarDriving, -1);
  EXPECT_EQ(driver->currentPositionCell, kRammed);
  // The parts are joined first, because a message may be spread over more than one of them.
  std::string console;
  for (const std::string& part : game.console.parts) console += part;
  EXPECT_NE(console.find("The car is too damaged to be usable."), std::string::npos);
  EXPECT_EQ(test::ShownIcons(game.notifications), 1);
}

TEST_F(CarHits, AHordeThrownOntoAnotherMergesAndLeavesAtOnce) {
  CharacterGroup& horde = tw::Horde(game, kRammed, 50);
  const HexPoint east = kRammed + HexPoint{1, 0};
  CharacterGroup& other = tw::Horde(game, east, 10);
  game.world.Cell(kRammed + HexPoint{0, 1})->isWalkable = false;
  game.world.Cell(kRammed + HexPoint{1, -1})->isWalkable = false;
  AttackedByCar(game, horde, MoveDirection::East, *driver);
  small_world::Run(game, engine::Seconds{0.1});
  // Read while the throw is still under way: the kills are already taken off, but the survivors
  // haven't yet been handed to the other horde. After the merge this number could no longer be
  // had.
  const int left = static_cast<int>(horde.listOfCharacters.size());
  small_world::Run(game, engine::Seconds{0.2});
  EXPECT_FALSE(horde.isCharacterGroupActive) << "not counted twice while it fades";
  EXPECT_EQ(horde.numberOfZombies, 0);
  EXPECT_EQ(other.numberOfZombies, 10 + left);
  EXPECT_TRUE(game.world.Cell(east)->isOccupied);
  // The two are the rammed cell, held by the car's group, and the east cell with the merged horde.
  EXPECT_EQ(tw::OccupiedCount(game), 2);
}

TEST_F(CarHits, OnlyCommonHordesMergeSoABossOrAGangAvoidsAHorde) {
  CharacterGroup& puker = Boss(GroupType::Puker, 1000);
  CharacterGroup& gang = small_world::Gang(game, {3, 3});
  for (MoveDirection d : {MoveDirection::NorthEast, MoveDirection::SouthEast, MoveDirection::East}) {
    tw::Horde(game, StepInDirection(kRammed, d), 5);
  }
  // The landing cell is drawn at random, so one try could miss a wrong choice. The struck cell is
  // passed in, so it doesn't matter that the gang stands at {3, 3}.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(GetRandomPointPushedByCarToZombie(game, puker, kRammed, MoveDirection::East), kFrom);
    EXPECT_EQ(GetRandomPointPushedByCarToZombie(game, gang, kRammed, MoveDirection::East), kFrom);
  }
}

TEST_F(CarHits, AToughGangMemberStillLosesOneWhenStruck) {
  bool struck = false;
  bool spared = false;
  for (int seed = 1; seed <= 40; ++seed) {
    // Fixed seeds make the forty tries repeatable, and they have to show both outcomes: a miss
    // that costs nothing, and a hit that still takes 1 despite an endurance of 50.
    game.random.Seed(static_cast<std::uint64_t>(seed));
    CharacterGroup& gang = small_world::Gang(game, {3, 3});
    CharacterStats& m = gang.listOfCharacters.emplace_back(tw::Fighter(3));
    m.baseEndurance = 50;
    const int health = m.currentHealth;
    const int dealt = SetSurvivorAttackNPCSurvivorOnCar(game, gang, *driver);
    EXPECT_TRUE(dealt == 0 || dealt == 1);
    EXPECT_EQ(health - gang.listOfCharacters.front().currentHealth, dealt);
    struck |= dealt == 1;
    spared |= dealt == 0;
    // Given back each round, so the next gang doesn't share the cell with the last one and the
    // pool doesn't fill up.
    game.world.listOfCharacterGroups.Release(gang);
  }
  EXPECT_TRUE(struck);
  EXPECT_TRUE(spared);
}

TEST_F(CarHits, ARammedGangIsThrownAsideEvenUnhurt) {
  CharacterGroup& gang = small_world::Gang(game, kRammed);
  gang.listOfCharacters.push_back(tw::Fighter(3));
  gang.currentReputation = 70;
  NPCAttackedByCar(game, gang, MoveDirection::East, *driver);
  Run();
  EXPECT_NE(gang.currentPositionCell, kRammed);
  EXPECT_TRUE(gang.isCharacterGroupActive);
  // Half of 70. The loss is due even if the ram hurt nobody, as is the throw to another cell.
  EXPECT_EQ(gang.currentReputation, 35) << "taken as an attack";
  EXPECT_EQ(tw::OccupiedCount(game), 2);
}

}  // namespace
