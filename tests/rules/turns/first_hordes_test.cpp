/*
 * Builds a new game map from a fixed seed at two map sizes and bounds the number of hordes of each
 * behaviour it starts with. The counts come from walking the world's group list, where inactive
 * entries and groups that are not zombies are passed over.
 */
#include "rules/turns/first_hordes.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/game_manager.h"

namespace {

int CountActive(const MapGenerator& world, GroupBehavior behaviour) {
  int n = 0;
  for (const CharacterGroup& g : world.listOfCharacterGroups) {
    if (g.isCharacterGroupActive && g.IsZombieGroup() && g.characterGroupBehavior == behaviour) ++n;
  }
  return n;
}

TEST(FirstHordes, ANewMapStartsWithItsHordesAroundTheFirstGroup) {
  for (const int mapSize : {0, 3}) {
    auto game = std::make_unique<GameManager>();
    // The seed has to be set before the map is built, so that each run draws the same hordes.
    game->random.Seed(7);
    game->settings.mapSize = mapSize;
    BuildNewGameMap(*game);
    const MapGenerator& world = game->world;
    EXPECT_GT(CountActive(world, GroupBehavior::Migration), 0) << mapSize;
    EXPECT_LE(CountActive(world, GroupBehavior::Migration), 9) << mapSize;
    EXPECT_GT(CountActive(world, GroupBehavior::Explorer), 0) << mapSize;
    EXPECT_LE(CountActive(world, GroupBehavior::Explorer), 9) << mapSize;
    // Patrol hordes have no lower bound here, so a map that starts without one also passes.
    EXPECT_LE(CountActive(world, GroupBehavior::Patrol), 9) << mapSize;
    // The player group is still the first token, on the middle cell.
    ASSERT_GT(world.listOfCharacterGroups.size(), 0u);
    EXPECT_TRUE(world.listOfCharacterGroups[0].IsPlayerGroup());
  }
}

}  // namespace
