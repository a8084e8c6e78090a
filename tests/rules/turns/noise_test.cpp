/*
 * Spreads one noise from the origin of a bare map and reads hasHeardSound and pointWithSound to
 * see which groups it reached.
 */
#include "rules/turns/noise.h"

#include <gtest/gtest.h>

#include "turn_fixture.h"

namespace {

TEST(Noise, CarriesThreeStepsOnEasyAndFiveOnHard) {
  // heardAt is the last distance that still hears. On difficulty 0 the horde at {3, 0} hears and
  // the one at {-4, 0} does not.
  for (const auto& [difficulty, heardAt] : {std::pair{0, 3}, std::pair{2, 5}}) {
    auto game = BareMap(9);
    game->settings.gameDifficulty = difficulty;
    CharacterGroup& near = StandHorde(*game, {heardAt, 0}, 5);
    CharacterGroup& far = StandHorde(*game, {-(heardAt + 1), 0}, 5);
    SetZombiesHeardNoiseTo(*game, {0, 0});
    EXPECT_TRUE(near.hasHeardSound) << difficulty;
    EXPECT_EQ(near.pointWithSound, (engine::HexPoint{0, 0}));
    EXPECT_FALSE(far.hasHeardSound) << difficulty;
  }
}

TEST(Noise, AForestInTheWayAndPlayerGroupsDoNotHear) {
  auto game = BareMap(6);
  // The gang hears from two cells away, so the horde at the same distance is deaf because of this
  // forest, not the range.
  game->world.Cell({1, 0})->isForest = true;
  CharacterGroup& behind = StandHorde(*game, {2, 0}, 5);
  CharacterGroup& player = StandGroup(*game, Faction::Survivor, {-2, 0}, 2);
  CharacterGroup& gang = StandGroup(*game, Faction::NpcSurvivor, {0, 2}, 2);
  gang.isControllable = false;
  SetZombiesHeardNoiseTo(*game, {0, 0});
  EXPECT_FALSE(behind.hasHeardSound);
  EXPECT_FALSE(player.hasHeardSound);
  EXPECT_TRUE(gang.hasHeardSound);
}

}  // namespace
