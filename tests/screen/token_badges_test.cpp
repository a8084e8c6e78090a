// The badge over a player group's token: the moves the group has left, and while it drives, the
// car's beside them.
#include <gtest/gtest.h>

#include "model/map_generator.h"
#include "screen/map/token_badges.h"

namespace {

TEST(PlayerTokenBadges, TellTheGroupsActionPointsAndTheDrivenCarsBesideThem) {
  MapGenerator world;
  CharacterGroup& group = world.listOfCharacterGroups.HandOut();
  group.actionPoints = 1;
  EXPECT_EQ(PlayerBadgesOf(world, group).group, "1");
  EXPECT_FALSE(PlayerBadgesOf(world, group).car);

  world.listOfUsableCars.emplace_back().actionPoints = 2;
  world.listOfUsableCars.emplace_back().actionPoints = 5;
  group.isInsideCar = true;
  group.currentIndexOfCarDriving = 1;
  const PlayerTokenBadges driving = PlayerBadgesOf(world, group);
  EXPECT_EQ(driving.group, "1");
  EXPECT_EQ(driving.car, "5");

  group.currentIndexOfCarDriving = 7;  // a car index the list does not hold shows no car badge
  EXPECT_FALSE(PlayerBadgesOf(world, group).car);
}

}  // namespace
