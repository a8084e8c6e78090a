/*
 * Covers names typed by the player, the names and sex tied to portrait ids, and the token
 * pictures. Typed text is first stripped of separators and control characters and then, for
 * survivors, cut to length. A portrait id fixes the sex however the character was created, and
 * dogs use ids above those of people.
 */
#include <gtest/gtest.h>

#include "model/character_stats.h"
#include "model/names.h"
#include "model/portraits.h"

namespace {

// The accented case matters because the second byte of a UTF-8 Ñ lies in the range of C1 control
// codes. Filtering byte by byte would damage it, whereas the real control character U+0085 has to
// lose both its bytes.
TEST(Names, TheSanitiserDropsSeparatorsAndControlCharacters) {
  struct Case {
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {"Ann", "Ann"},
      {"", ""},
      {"a;b:c,d", "abcd"},
      {";;;", ""},
      {"tab\there\nnew\rline", "tabherenewline"},
      {std::string("nul\0x", 5), "nulx"},
      {"del\x7f", "del"},
      {"<color=red>Bob</color>", "<color=red>Bob</color>"},  // shown literally, not parsed
      {"José Ñandú", "José Ñandú"},
      {"c1\xc2\x85x", "c1x"},
  };
  for (const Case& c : cases) EXPECT_EQ(SanitizeName(c.typed), c.kept) << c.typed;
}

// Cleaning comes before cutting. The lettered case has 33 characters but only 17 letters, so 16
// letters survive; cutting first would leave 8.
TEST(Names, ASurvivorsNameIsCutToSixteenCharactersAfterSanitising) {
  struct Case {
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {"Bartholomew Jones", "Bartholomew Jone"},                  // 17 in, 16 kept
      {"a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q", "abcdefghijklmnop"},  // separators do not count
      {"ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ", "ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ"},               // characters, not bytes
      {"José", "José"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SanitizeSurvivorName(c.typed), c.kept) << c.typed;
}

TEST(Names, SexFollowsThePortraitId) {
  for (int id = 0; id < kPeoplePortraitCount; ++id) {
    // Women have ids 16-29 and 35 upwards; the men at 30-34 interrupt the run, so a single
    // threshold is not enough.
    const bool woman = (id >= 16 && id < 30) || id >= 35;  // Roy to Lonnie are men
    EXPECT_EQ(IsFemalePortrait(id), woman) << id;
  }
  EXPECT_EQ(PortraitFirstName(30), "Roy");
  EXPECT_EQ(PortraitFirstName(34), "Lonnie");
  EXPECT_EQ(PortraitFirstName(35), "Lilah");
  EXPECT_EQ(PortraitFirstName(40), "");
  EXPECT_FALSE(IsFemalePortrait(-1));
}

TEST(Names, TheSetupAndTheFixedNamesAgreeOnSex) {
  // These ids sit on both sides of each change of sex, where two separate rules would first
  // disagree.
  for (const int id : {0, 15, 16, 29, 30, 34, 35, 39}) {
    CharacterStats recruit;
    recruit.characterID = id;
    recruit.SetNameById();
    const CharacterStats chosen = CharacterStats::NewGameSurvivor(id, "X", Profession::Doctor, 1, 1, 1, 1, 1);
    EXPECT_EQ(recruit.isFemale, chosen.isFemale) << id;
    EXPECT_EQ(recruit.isFemale, IsFemalePortrait(id)) << id;
  }
}

TEST(Names, ADogKeepsItsNameOrIsCalledAfterItsRace) {
  CharacterStats dog;
  dog.characterID = 41;
  dog.characterName = "Rex";
  dog.isDog = true;
  dog.SetNameById();
  // The race name is used only when the dog has no name yet, but the race perk is added either
  // way.
  dog.SetDogByRace(Language::English);
  EXPECT_EQ(dog.characterName, "Rex");
  EXPECT_TRUE(dog.isFemale);
  EXPECT_EQ(dog.perks, std::vector<int>{ToInt(DogRace::GermanShepherd)});

  CharacterStats stray;
  stray.characterID = 41;
  stray.SetDogByRace(Language::Spanish);
  EXPECT_EQ(stray.characterName, "Pastor Alemán");
}

TEST(Portraits, EveryPortraitIdHasATokenPicture) {
  EXPECT_EQ(SurvivorPiecePicture(3), "portraits/3_kurt");
  EXPECT_EQ(SurvivorPiecePicture(39), "portraits/39_gretchen");
  EXPECT_EQ(SurvivorPiecePicture(42), "portraits/42_husky");
  // Ids outside the known pictures, above or below, fall back to the first portrait.
  EXPECT_EQ(SurvivorPiecePicture(43), SurvivorPiecePicture(0));
  EXPECT_EQ(SurvivorPiecePicture(-1), SurvivorPiecePicture(0));
}

}  // namespace
