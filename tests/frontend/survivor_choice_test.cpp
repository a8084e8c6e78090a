/*
 * Checks the survivor choice by itself, without the menu: the random draw, the names that belong
 * to portraits, and the stored text written by GetSurvivorChoiceSaveFormat and read by
 * LoadValuesFromPreviousGame. The points left are not part of that text; the reader works them out
 * as 10 less the stats.
 */
#include "frontend/survivor_choice.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/hex/random.h"

TEST(SurvivorChoice, ADrawingGivesSixDistinctSurvivorsWithTenPointsEach) {
  // The fixed seed makes a failure repeat, and fifty draws from one generator cover many different
  // choices.
  engine::Random random(7);
  SurvivorChoice choice;
  choice.SetSurvivorVIP(3);
  for (int round = 0; round < 50; ++round) {
    choice.GenerateRandomSurvivorsToPlayWith(random);
    std::set<int> portraits, professions;
    for (const SurvivorSlot& slot : choice.slots) {
      portraits.insert(slot.portrait);
      professions.insert(slot.profession);
      EXPECT_GE(slot.portrait, 0);
      EXPECT_LT(slot.portrait, kChoosablePortraits);
      EXPECT_LT(slot.profession, 16) << "the priest is never drawn";
      EXPECT_EQ(slot.name, GetSurvivorNameById(slot.portrait));
      EXPECT_EQ(std::accumulate(slot.stats.begin(), slot.stats.end(), 0), 10);
      // Ten points with at least 1 in each of five stats leave 6 as the most one can have.
      for (int stat : slot.stats) EXPECT_TRUE(stat >= 1 && stat <= 6);
      EXPECT_EQ(slot.pointsLeft, 0);
    }
    // A set drops duplicates, so a size of 6 means that no two slots share a value.
    EXPECT_EQ(portraits.size(), 6u);
    EXPECT_EQ(professions.size(), 6u);
    EXPECT_EQ(choice.slots[3].vip, 1) << "the V.I.P. belongs to the slot";
    EXPECT_EQ(choice.slots[0].vip, 0);
  }
}

TEST(SurvivorChoice, NamesByPortraitKeepTheirSpellingAndOthersAreEmpty) {
  EXPECT_EQ(GetSurvivorNameById(1), "Jonh");
  EXPECT_EQ(GetSurvivorNameById(3), "Kurt");
  EXPECT_EQ(GetSurvivorNameById(29), "Kristy");
  EXPECT_EQ(GetSurvivorNameById(30), "");
  EXPECT_EQ(GetSurvivorNameById(-1), "");
}

TEST(SurvivorChoice, TheStoredFormReadsBackWithPointsLeftFromTheStats) {
  SurvivorChoice choice;
  choice.slots[0] = {
      .portrait = 3, .name = "Kurt", .profession = 7, .stats = {2, 3, 1, 2, 2}, .pointsLeft = 0, .vip = 0};
  choice.slots[1].vip = 1;
  const std::string stored = choice.GetSurvivorChoiceSaveFormat();
  EXPECT_EQ(stored.substr(0, stored.find(';')), "3,Kurt,7,2,3,1,2,2,0");
  SurvivorChoice read;
  // The reader's own mark is on slot 4 and the text has it on slot 1, so the two can be told apart
  // after loading.
  read.SetSurvivorVIP(4);
  ASSERT_TRUE(read.LoadValuesFromPreviousGame(stored));
  EXPECT_EQ(read.slots[0].name, "Kurt");
  EXPECT_EQ(read.slots[0].stats, (std::array<int, 5>{2, 3, 1, 2, 2}));
  EXPECT_EQ(read.slots[0].pointsLeft, 0);
  EXPECT_EQ(read.slots[1].pointsLeft, 5) << "all at 1: five to spend";
  EXPECT_EQ(read.slots[4].vip, 1) << "the flags are not read back";
}

// A field that is no number gets a default, 0 for the portrait and 1 for a profession or stat, and
// the text is still accepted.
TEST(SurvivorChoice, UnreadableNumbersTakeTheReadersDefaults) {
  SurvivorChoice read;
  ASSERT_TRUE(
      read.LoadValuesFromPreviousGame("x,Nancy,y,2,2,2,2,2,1;1,B,2,1,1,1,1,1,0;2,C,3,1,1,1,1,1,0;4,D,4,1,1,1,"
                                      "1,1,0;5,E,5,1,1,1,1,1,0;6,F,6,q,1,1,1,1,0"));
  EXPECT_EQ(read.slots[0].portrait, 0);
  EXPECT_EQ(read.slots[0].name, "Nancy");
  EXPECT_EQ(read.slots[0].profession, 1);
  EXPECT_EQ(read.slots[0].stats, (std::array<int, 5>{2, 2, 2, 2, 2}));
  EXPECT_EQ(read.slots[5].stats[0], 1);
}

// A comma left in the name would shift the later fields, and a semicolon would begin another
// survivor.
TEST(SurvivorChoice, AStoredNameNeverCarriesTheSeparators) {
  SurvivorChoice choice;
  choice.slots[0].name = "A,b;c:d";
  const std::string stored = choice.GetSurvivorChoiceSaveFormat();
  EXPECT_EQ(stored.substr(0, stored.find(';')), "0,Abcd,0,1,1,1,1,1,1");
}
