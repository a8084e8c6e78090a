/*
 * Pins down values looked up by group type and difficulty: special zombie kinds, reward odds and
 * size limits.
 */
#include <gtest/gtest.h>

#include "model/group_kinds.h"

namespace {

TEST(GroupKinds, SpecialZombiesAndRewardsByType) {
  EXPECT_EQ(SpecialZombieType(GroupType::Screamer, Difficulty::Easy), 4);
  EXPECT_EQ(SpecialZombieType(GroupType::Brute, Difficulty::Hard), 3);
  EXPECT_EQ(SpecialZombieType(GroupType::Puker, Difficulty::Normal), 8);
  EXPECT_EQ(RewardOneIn(GroupType::Horde), 1);
  EXPECT_EQ(RewardOneIn(GroupType::ExplorerHorde), 8);
  // Zero is a possible result here, so a caller must not use the number as a divisor or random
  // bound unchecked.
  EXPECT_EQ(RewardOneIn(GroupType::Puker), 0);
  EXPECT_EQ(RewardOneIn(GroupType::GangScavenger), 1);
  EXPECT_EQ(HordeSize(GroupType::AttackerHorde, Difficulty::Hard).max, 99);
  EXPECT_EQ(HordeSize(GroupType::Horde, Difficulty::Normal).min, 60);
  EXPECT_EQ(GangSizeLimit(Difficulty::Easy), 7);
  EXPECT_EQ(GangSizeLimit(Difficulty::Hard), 11);
}

}  // namespace
