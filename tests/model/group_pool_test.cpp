/*
 * Checks a pool that hands out group tokens, takes them back and reuses them in place. Tokens keep
 * their addresses as the pool grows, so an address alone cannot tell an old group from its
 * successor. Handles fill that gap: they resolve to a token only while the group they were made
 * from is still there.
 */
#include <gtest/gtest.h>

#include "model/group_pool.h"

namespace {

constexpr int ToInt(GroupType t) { return static_cast<int>(t); }

// Sets many fields to values that differ from a new group's, so that anything left over after
// reuse shows up.
CharacterGroup& SpawnOldGang(GroupPool& pool) {
  CharacterGroup& g = pool.HandOut();
  g.supportFaction = Faction::NpcSurvivor;
  g.isCharacterGroupActive = true;
  g.typeOfZombieGroupValue = ToInt(GroupType::Screamer);
  g.hasPointToGo = true;
  g.currentPositionToGo = {4, -2};
  g.isInsideCar = true;
  g.currentIndexOfCarDriving = 3;
  g.currentIndexOfFrontCharacter = 7;
  g.currentTradeDeals = {1, 2, 3, 4};
  g.counterUntilTurnHostile = 9;
  g.itemsInInventory.emplace_back(ItemId::Knife);
  g.listOfCharacters.resize(3);
  return g;
}

TEST(GroupPool, AReusedTokenStartsFromConstructionValuesAtTheSameAddress) {
  GroupPool pool;
  CharacterGroup& old = SpawnOldGang(pool);
  old.isCharacterGroupActive = false;
  pool.Release(old);

  CharacterGroup& reused = pool.HandOut();
  // The same object is reused, so the old reference now sees the new group.
  EXPECT_EQ(&reused, &old);
  EXPECT_EQ(pool.size(), 1u);
  const CharacterGroup fresh;
  EXPECT_FALSE(reused.hasPointToGo);
  EXPECT_EQ(reused.currentPositionToGo, fresh.currentPositionToGo);
  EXPECT_FALSE(reused.isInsideCar);
  EXPECT_EQ(reused.currentIndexOfCarDriving, -1);
  EXPECT_EQ(reused.currentIndexOfFrontCharacter, 0);
  EXPECT_EQ(reused.typeOfZombieGroupValue, 0);
  EXPECT_TRUE(reused.currentTradeDeals.empty());
  EXPECT_EQ(reused.counterUntilTurnHostile, 0);
  EXPECT_TRUE(reused.itemsInInventory.empty());
  // Handing out marks the token as spawned, which keeps it from being given away again before its
  // release.
  EXPECT_TRUE(reused.hasSpawned);
  EXPECT_EQ(reused.supportFaction, Faction::Survivor);
}

TEST(GroupPool, ATokenFadingOutIsNotHandedOut) {
  GroupPool pool;
  CharacterGroup& dying = pool.HandOut();
  // Going inactive is not enough for reuse. The token has to be released, otherwise its slot would
  // be taken while it is still fading.
  dying.isCharacterGroupActive = false;  // out of play, still marked as spawned
  CharacterGroup& other = pool.HandOut();
  EXPECT_NE(&other, &dying);
  EXPECT_EQ(pool.size(), 2u);
}

TEST(GroupPool, AHandleTellsWhenItsGroupHasGone) {
  GroupPool pool;
  CharacterGroup& first = pool.HandOut();
  first.isCharacterGroupActive = true;
  const GroupHandle handle = first.Handle();
  EXPECT_EQ(pool.Find(handle), &first);

  pool.Release(first);
  EXPECT_EQ(pool.Find(handle), nullptr);

  CharacterGroup& next = pool.HandOut();
  next.isCharacterGroupActive = true;
  EXPECT_EQ(&next, &first);
  // The address and slot are the same as before, yet the old handle stays dead because it belongs
  // to the previous use.
  EXPECT_EQ(pool.Find(handle), nullptr);
  EXPECT_EQ(pool.Find(next.Handle()), &next);
  EXPECT_EQ(pool.Find(GroupHandle{}), nullptr);
  // Index 5 is past the end of a pool with one token, so the lookup must check the range.
  EXPECT_EQ(pool.Find(GroupHandle{5, 0}), nullptr);
}

TEST(GroupPool, TokensKeepTheirAddressesAsThePoolGrows) {
  GroupPool pool;
  CharacterGroup* first = &pool.HandOut();
  // None of these tokens is released, so each call adds one. Storage that moved its elements while
  // growing would break the pointer taken above.
  for (int i = 0; i < 200; ++i) pool.HandOut();
  EXPECT_EQ(&pool[0], first);
  EXPECT_EQ(pool.Find(first->Handle()), first);
  EXPECT_EQ(pool[150].Handle().index, 150);
}

}  // namespace
