/*
 * Checks the random generator's integer and real ranges, its certain and impossible chances, and
 * its picks and shuffles. Seeds are fixed and each test builds its own generators, so a result
 * does not depend on test order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/hex/random.h"

TEST(Random, IntegerRangesExcludeTheUpperBound) {
  engine::Random random(7);
  std::set<int> seen;
  // With 2000 draws over five values a missed one is practically impossible, so the set can be
  // compared exactly.
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(random.Range(4, 4), 4);
  std::set<int> reversed;
  // Reversed bounds still leave out the larger: 5 and 2 give 2 to 4.
  for (int i = 0; i < 500; ++i) reversed.insert(random.Range(5, 2));
  EXPECT_EQ(reversed, (std::set<int>{2, 3, 4}));
  // This span is 2^32 - 1, more than an int can hold.
  const int wide = random.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, RealRangesIncludeBothBounds) {
  engine::Random random(11);
  // Both start beyond the range, on the wrong sides, so the first draw replaces them.
  float low = 1, high = 0;
  for (int i = 0; i < 5000; ++i) {
    const float v = random.Range(0.25f, 0.75f);
    ASSERT_GE(v, 0.25f);
    ASSERT_LE(v, 0.75f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, 0.26f);
  EXPECT_GT(high, 0.74f);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  const float swapped = random.Range(3.0f, 1.0f);
  EXPECT_TRUE(swapped >= 1 && swapped <= 3);
  EXPECT_FALSE(random.Chance(0));
  EXPECT_TRUE(random.Chance(1));
}

TEST(Random, ASeedRepeatsItsSequenceOfPicksAndShuffles) {
  const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  auto run = [&](std::uint64_t seed) {
    engine::Random random(seed);
    std::vector<int> out;
    for (int i = 0; i < 10; ++i) out.push_back(random.Pick(list));
    auto shuffled = list;
    random.Shuffle(shuffled);
    // Ten picks, then eight shuffled values: one comparison covers both calls.
    out.insert(out.end(), shuffled.begin(), shuffled.end());
    return out;
  };
  EXPECT_EQ(run(42), run(42));
  EXPECT_NE(run(42), run(43));

  engine::Random random(5);
  auto shuffled = list;
  random.Shuffle(shuffled);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));
  std::array<int, 3> fixed{9, 9, 9};
  EXPECT_EQ(random.Pick(fixed), 9);
  EXPECT_EQ(random.Pick(std::vector<int>{}), 0);  // an empty list gives a default value
}
