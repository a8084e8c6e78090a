/*
 * Checks the road from the custom-survivor setting to the first player group, and the later
 * arrival of new members. The setting is text: records separated by ';', each with nine
 * comma-separated fields. Parsing yields six survivors whose bad fields have taken defaults, and
 * founding turns them into members and adds the starting items. The last test covers the pool of
 * portrait ids that are still free for newcomers.
 */
#include "rules/survivors/founding.h"

#include "rules/survivors/fixture.h"
#include "rules/survivors/inventory.h"

namespace {

using enum ItemId;

// In order: portrait, name, profession, five stats with strength first, and the VIP flag.
constexpr std::string_view kPlain = "1,Bo,0,2,2,2,2,2,0";

// One record under test plus five copies of the other makes the full party of six.
std::string SixOf(std::string_view first, std::string_view rest = kPlain) {
  std::string s{first};
  for (int i = 0; i < 5; ++i) s += ";" + std::string{rest};
  return s;
}

TEST(CustomSurvivors, AFieldThatIsNoNumberTakesItsDefault) {
  const auto s = ParseCustomSurvivors(SixOf("3,Ann,doctor?,2,2,2,2,2,1"));
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0].portraitId, 3);
  EXPECT_EQ(s[0].name, "Ann");
  // "doctor?" is no number, so the profession falls back to index 1, while the fields around it
  // are still read.
  EXPECT_EQ(s[0].professionIndex, 1);
  EXPECT_EQ(s[0].strength, 2);
  EXPECT_TRUE(s[0].isVIP);
}

struct MalformedCase {
  std::string record;
  CustomSurvivor expected;
};

// GoogleTest finds this overload through the type's namespace and prints the record when a case
// fails, in place of a dump of the object's bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << '"' << c.record << '"'; }

class MalformedRecords : public ::testing::TestWithParam<MalformedCase> {};

// The record goes in first among six, so its result is element 0 even when a stray ';' produces an
// extra record.
TEST_P(MalformedRecords, OutOfRangeOrMissingFieldsTakeTheDefaults) {
  const CustomSurvivor got = ParseCustomSurvivors(SixOf(GetParam().record))[0];
  const CustomSurvivor& want = GetParam().expected;
  EXPECT_EQ(got.portraitId, want.portraitId);
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.professionIndex, want.professionIndex);
  EXPECT_EQ(got.strength, want.strength);
  EXPECT_EQ(got.intelligence, want.intelligence);
  EXPECT_EQ(got.isVIP, want.isVIP);
}

// A bad number costs just its own field: portrait 77 becomes 0, profession -3 becomes 1, strength
// 0 becomes 1. A record with too few fields loses all of them, even the valid 5 and "Zed". Names
// drop ':' and tabs and may be empty, "4 " with its trailing space is not a number, and a VIP
// value of 2 counts as true while "yes" does not.
INSTANTIATE_TEST_SUITE_P(
    Records, MalformedRecords,
    ::testing::Values(MalformedCase{"77,Zed,40,3,3,3,3,3,0", {0, "Zed", 1, 3, 1, 1, 1, 3, false}},
                      MalformedCase{"-1,Zed,-3,0,3,3,3,99,0", {0, "Zed", 1, 1, 3, 3, 3, 1, false}},
                      MalformedCase{"5,Zed,4,3", {}},  // a short record: every default
                      MalformedCase{"", {}},
                      MalformedCase{"5,,4,3,3,3,3,3,2", {5, "", 4, 3, 3, 3, 3, 3, true}},
                      MalformedCase{"5,Zed,4,3,3,3,3,3,yes", {5, "Zed", 4, 3, 3, 3, 3, 3, false}},
                      MalformedCase{"5,Z;ed,4,3,3,3,3,3,0", {}},  // the ';' cut the record short
                      MalformedCase{"5,Z:e\td,4,3,3,3,3,3,0", {5, "Zed", 4, 3, 3, 3, 3, 3, false}},
                      MalformedCase{"5,Zed,4 ,3,3,3,3,3,0", {5, "Zed", 1, 3, 3, 3, 3, 3, false}}));

TEST(CustomSurvivors, AMissingSettingGivesSixDefaultSurvivors) {
  const auto s = ParseCustomSurvivors("");
  ASSERT_EQ(s.size(), 6u);
  for (const CustomSurvivor& c : s) {
    EXPECT_EQ(c.portraitId, 0);
    EXPECT_EQ(c.professionIndex, 1);
  }
  // A setting with a single record is filled up to six survivors as well.
  EXPECT_EQ(ParseCustomSurvivors("2,Al,3,1,1,1,1,1,0").size(), 6u);
}

class Founding : public test::World {};

TEST_F(Founding, TheFirstGroupGetsTheKitAndABagPerDoctor) {
  CharacterGroup& g = game.world.listOfCharacterGroups.HandOut();
  GenerateRandomListOfCharactersForFirstPlayerGroup(game, g,
                                                    SixOf("3,Ann,x,2,2,2,2,2,1", "4,Al,5,1,1,1,1,1,0"));
  EXPECT_TRUE(g.isControllable);
  EXPECT_TRUE(g.isCharacterGroupActive);
  EXPECT_TRUE(g.canAction);
  EXPECT_EQ(g.supportFaction, Faction::Survivor);
  ASSERT_EQ(g.listOfCharacters.size(), 6u);
  const CharacterStats& ann = g.listOfCharacters[0];
  EXPECT_EQ(ann.characterID, 3);
  // The profession "x" falls back to index 1, which is the doctor; that is why this party gets a
  // medic bag.
  EXPECT_TRUE(ann.HasProfession(Profession::Doctor));
  EXPECT_TRUE(ann.isVIP);
  EXPECT_EQ(ann.currentHealth, 12);
  // Thirteen items of the kit plus one bag for the only doctor make 14; the bag comes last, at
  // index 13.
  EXPECT_EQ(g.itemsInInventory.size(), 14u);
  EXPECT_EQ(g.itemsInInventory[12].uses, 100);
  EXPECT_EQ(g.itemsInInventory[13].itemID, MedicBag);

  CharacterGroup& doctors = game.world.listOfCharacterGroups.HandOut();
  GenerateRandomListOfCharactersForFirstPlayerGroup(game, doctors,
                                                    SixOf("1,Bo,1,1,1,1,1,1,0", "1,Bo,1,1,1,1,1,1,0"));
  // Six doctors: 13 + 6 = 19 items.
  EXPECT_EQ(doctors.itemsInInventory.size(), 19u);  // whatever they can carry
}

TEST_F(Founding, Newcomers) {
  CharacterGroup g;
  // Dog ids start at 40: an argument of 2 gives 42, while 5 gives 40.
  AddNewRandomDogCharacter(game, g, 5);
  AddNewRandomDogCharacter(game, g, 2);
  EXPECT_EQ(g.listOfCharacters[0].characterID, 40);
  EXPECT_EQ(g.listOfCharacters[1].characterID, 42);
  EXPECT_TRUE(g.listOfCharacters[1].isDog);
  AddNewCharacterBasedWithID(game, g, 7, 1);
  EXPECT_EQ(g.listOfCharacters[2].currentHealth, 1);
  EXPECT_EQ(g.listOfCharacters[2].characterID, 7);
  AddNewAmputatedCharacterBasedWithID(game, g, 8);
  EXPECT_EQ(g.listOfCharacters[3].NumberOfLimbs(), 3);
  // A size of 0 adds nobody, so the four newcomers remain.
  GenerateCommonZombieGroup(g, 0);
  EXPECT_EQ(g.listOfCharacters.size(), 4u);
}

TEST_F(Founding, PortraitPoolLeavesOutActiveSurvivorsDeadOrAliveAndGangs) {
  CharacterStats dead = test::Dead(test::Survivor());
  dead.characterID = 5;
  CharacterGroup& players = test::PlayerGroup(game, {test::Survivor(), dead});  // ids 0 and 5
  CharacterGroup& gang = game.world.listOfCharacterGroups.HandOut();
  gang.supportFaction = Faction::NpcSurvivor;
  gang.isCharacterGroupActive = true;
  // For a gang this field holds a portrait id, not a position in its empty member list, so id 9
  // counts as taken.
  gang.currentIndexOfFrontCharacter = 9;
  SetPossiblePlayerIDsAfterInit(game);
  const auto& pool = game.possiblePlayerCharactersListOfIDs;
  // Of the 40 ids from 0 to 39, three are in use: 0, 5 and 9.
  EXPECT_EQ(pool.size(), 37u);
  for (const int used : {0, 5, 9}) EXPECT_EQ(std::count(pool.begin(), pool.end(), used), 0) << used;

  players.listOfCharacters.clear();
  for (int id = 0; id < 40; ++id) {
    CharacterStats c = test::Survivor();
    c.characterID = id;
    players.listOfCharacters.push_back(c);
  }
  // The pool still held 37 ids from the earlier call, so finding it empty afterwards shows that
  // this call rebuilds it. With no id free, the answer is 0.
  EXPECT_EQ(GeneratePossiblePlayerCharacterID(game), 0);
  EXPECT_TRUE(game.possiblePlayerCharactersListOfIDs.empty());
}

}  // namespace
