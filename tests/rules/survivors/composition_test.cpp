/*
 * Checks how a group handed out by the world's pool is turned into a horde, a special zombie or a
 * rival gang, and how its reward flag is drawn again on restoring. Difficulty is set before a
 * group is composed, because sizes and health are expected to follow it. Random results are tested
 * by range over repeated rounds, fixed ones by exact value.
 */
#include "rules/survivors/composition.h"

#include "rules/survivors/fixture.h"

namespace {

class Composition : public test::World {
 protected:
  CharacterGroup& Token() { return game.world.listOfCharacterGroups.HandOut(); }
};

TEST_F(Composition, ACommonHordeBySizeOfTheDifficultyAlwaysRewards) {
  game.settings.gameDifficulty = 1;
  for (int i = 0; i < 20; ++i) {
    CharacterGroup& g = Token();
    // Size argument 0 leaves the size to the draw, 60 to 119 on this difficulty; the attacker
    // below passes 40 and gets exactly 40.
    SetTypeOfZombieGroup(game, g, 0, 0);
    EXPECT_EQ(g.characterGroupBehavior, GroupBehavior::Migration);
    EXPECT_GE(g.numberOfZombies, 60);
    EXPECT_LE(g.numberOfZombies, 119);
    EXPECT_EQ(static_cast<int>(g.listOfCharacters.size()), g.numberOfZombies);
    EXPECT_EQ(g.listOfCharacters[0].currentHealth, 6);
    EXPECT_TRUE(g.willRewardItems);
    EXPECT_TRUE(g.isCharacterGroupActive);
    // Handing the token back each round keeps the twenty hordes from piling up in the pool.
    game.world.listOfCharacterGroups.Release(g);
  }
  CharacterGroup& attacker = Token();
  SetTypeOfZombieGroup(game, attacker, 3, 40);
  EXPECT_EQ(attacker.numberOfZombies, 40);
  EXPECT_EQ(attacker.characterGroupBehavior, GroupBehavior::Attacker);
}

TEST_F(Composition, SpecialZombiesByDifficulty) {
  game.settings.gameDifficulty = 2;
  CharacterGroup& brute = Token();
  SetTypeOfZombieGroup(game, brute, 5, 0);
  ASSERT_EQ(brute.listOfCharacters.size(), 1u);
  EXPECT_EQ(brute.listOfCharacters[0].currentHealth, 4000);
  EXPECT_EQ(brute.numberOfZombies, 1);
  EXPECT_EQ(brute.characterGroupBehavior, GroupBehavior::Attacker);

  game.settings.gameDifficulty = 0;
  CharacterGroup& puker = Token();
  SetTypeOfZombieGroup(game, puker, 10, 0);
  EXPECT_EQ(puker.listOfCharacters[0].currentHealth, 300);
  EXPECT_EQ(puker.characterGroupBehavior, GroupBehavior::Migration);
  EXPECT_FALSE(puker.willRewardItems);
}

// The groups are deliberately not released: each gang keeps its id in numberOfZombies, so after
// ten rounds no id is left and the generator answers -1.
TEST_F(Composition, ANewGangOnHard) {
  game.settings.gameDifficulty = 2;
  for (int i = 0; i < 10; ++i) {
    CharacterGroup& g = Token();
    SetTypeOfSurvivorGroup(game, g, 0, 2 * 2 + 7, false, 0);
    EXPECT_EQ(g.supportFaction, Faction::NpcSurvivor);
    EXPECT_EQ(g.typeOfZombieGroupValue, 6);
    EXPECT_EQ(g.characterGroupBehavior, GroupBehavior::Defender);
    EXPECT_GE(g.listOfCharacters.size(), 6u);
    EXPECT_LE(g.listOfCharacters.size(), 10u);
    EXPECT_TRUE(g.listOfCharacters[0].IsEquippedWith(ItemId::Knife));
    EXPECT_EQ(g.actionPoints, 2);
    const int r = g.currentReputation;
    // Reputation comes from two separate ranges, so a value such as 20 fails although it lies
    // between the extremes.
    EXPECT_TRUE((r >= 5 && r <= 14) || (r >= 37 && r <= 59)) << r;
    EXPECT_GE(g.numberOfZombies, 0);  // ten gangs at most: each has its own id
  }
  EXPECT_EQ(GeneratePossibleNPCGroupNamesAndFlagID(game), -1);
}

TEST_F(Composition, RestoringDrawsTheRewardByCode) {
  struct Case {
    Faction faction;
    int code;
    bool rewards;
  };
  const Case cases[] = {
      {Faction::Zombie, 0, true},      {Faction::Zombie, 4, false},   {Faction::Zombie, 10, false},
      {Faction::NpcSurvivor, 8, true}, {Faction::Survivor, 0, false}, {Faction::Zombie, 42, false},
  };
  for (const Case& c : cases) {
    CharacterGroup& g = Token();
    g.supportFaction = c.faction;
    g.typeOfZombieGroupValue = c.code;
    g.isCharacterGroupActive = true;
    SetFactionSettings(game, g);
    EXPECT_EQ(g.willRewardItems, c.rewards) << c.code;
  }

  // One in eight of 400 draws is about 50, and the limits of 20 and 90 leave wide room for chance.
  // Local groups are enough here and take nothing from the pool.
  int explorersRewarding = 0;
  for (int i = 0; i < 400; ++i) {
    CharacterGroup g;
    g.supportFaction = Faction::Zombie;
    g.typeOfZombieGroupValue = 1;
    g.isCharacterGroupActive = true;
    SetFactionSettings(game, g);
    explorersRewarding += g.willRewardItems;
  }
  EXPECT_GT(explorersRewarding, 20);  // about one in eight
  EXPECT_LT(explorersRewarding, 90);
}

}  // namespace
