/*
 * Checks which perks the chooser offers, when they can be bought and how their texts are built.
 * Two numberings meet here: IsPerkOffered and BuyPerk take a position in the chooser, while
 * MeetsPerkRequirements and the text functions take a perk number. PerkAtChoice turns a position
 * into a perk, and PositionOf searches it for the way back. The perks, level, points and
 * intelligence in CharacterStats decide the outcome, so the tests change one of them at a time.
 */
#include "rules/survivors/perks.h"

#include "model/perk.h"
#include "rules/survivors/fixture.h"
#include "texts/tooltips/perk_texts.h"

namespace {

using test::Survivor;

// Returns -1 for a perk that no position offers, the same value PerkAtChoice gives for a position
// out of range.
int PositionOf(int perk) {
  for (int p = 0; p < kPerkChoiceCount; ++p) {
    if (PerkAtChoice(p) == perk) return p;
  }
  return -1;
}

TEST(PerkChooser, PositionsOfferPerksZeroToEighteenThenTheDogPerks) {
  EXPECT_EQ(PerkAtChoice(0), 0);
  EXPECT_EQ(PerkAtChoice(18), 18);
  // From position 19 on the perk is the position plus 8, so 19 gives 27 and 25 gives 33. The
  // numbers 19 to 26 are skipped, and a position must not be used as a perk number.
  EXPECT_EQ(PerkAtChoice(19), 27);
  EXPECT_EQ(PerkAtChoice(25), 33);
  EXPECT_EQ(PerkAtChoice(26), -1);
  EXPECT_EQ(PerkAtChoice(-1), -1);
}

TEST(PerkChooser, ADogSeesEvasionSmallBellyAndTheDogPerksASurvivorNoDogPerk) {
  CharacterStats dog = Survivor();
  dog.isDog = true;
  const CharacterStats person = Survivor();
  std::vector<int> dogSees;
  for (int p = 0; p < kPerkChoiceCount; ++p) {
    if (IsPerkOffered(dog, p)) dogSees.push_back(PerkAtChoice(p));
    // A person is offered positions 0 to 18 and nothing after them; a dog gets only 7 and 9 of
    // those, and then all seven dog perks.
    EXPECT_EQ(IsPerkOffered(person, p), p < 19) << p;
  }
  EXPECT_EQ(dogSees, (std::vector<int>{7, 9, 27, 28, 29, 30, 31, 32, 33}));
}

TEST(PerkChooser, RequirementsGreyByLevelPerkAndIntelligenceWithEquipment) {
  CharacterStats c = Survivor();
  c.currentLevel = 4;
  EXPECT_FALSE(MeetsPerkRequirements(c, ToInt(Perk::MunitionsExpert)));
  c.currentLevel = 5;
  EXPECT_TRUE(MeetsPerkRequirements(c, ToInt(Perk::MunitionsExpert)));

  c.currentLevel = 20;
  c.baseIntelligence = 7;
  // Two conditions are unmet here, the earlier perk and the intelligence of 8. Adding the perk
  // leaves only the intelligence, so the next refusal is due to the 7 alone.
  EXPECT_FALSE(MeetsPerkRequirements(c, ToInt(Perk::VirologistExpert)));
  c.perks.push_back(ToInt(Perk::ChemistExpert));
  EXPECT_FALSE(MeetsPerkRequirements(c, ToInt(Perk::VirologistExpert)));
  c.equipmentClothItem = Item{ItemId::LabCoat};
  // The coat lifts the intelligence from 7 to the 8 required while the base stays at 7. The stats
  // are refreshed after the slot is filled so that its bonus counts.
  c.RefreshStats();
  EXPECT_TRUE(MeetsPerkRequirements(c, ToInt(Perk::VirologistExpert)));
}

TEST(PerkChooser, BuyingSpendsAPointHidesTheBoughtPerkAndOpensTheNextRung) {
  CharacterStats c = Survivor();
  c.unspentLevelPoint = 2;
  // Points are at hand, but the first rung is missing. The refusal costs nothing, as both points
  // are still there for the two purchases that follow.
  EXPECT_FALSE(BuyPerk(c, PositionOf(ToInt(Perk::SharpshooterII))));
  EXPECT_TRUE(BuyPerk(c, PositionOf(ToInt(Perk::SharpshooterI))));
  EXPECT_FALSE(IsPerkOffered(c, PositionOf(ToInt(Perk::SharpshooterI))));
  EXPECT_TRUE(MeetsPerkRequirements(c, ToInt(Perk::SharpshooterII)));
  EXPECT_EQ(c.unspentLevelPoint, 1);
  EXPECT_TRUE(CanChoosePerk(c));
  EXPECT_TRUE(BuyPerk(c, PositionOf(ToInt(Perk::SharpshooterII))));
  EXPECT_FALSE(CanChoosePerk(c));
  // Both points are spent, so the purchase fails and the list of perks must still end with the
  // second rung.
  EXPECT_FALSE(BuyPerk(c, PositionOf(ToInt(Perk::GoodEyes))));
  EXPECT_EQ(c.perks.back(), ToInt(Perk::SharpshooterII));
}

TEST(PerkChooser, FiftyPerksCloseTheChooser) {
  CharacterStats c = Survivor();
  c.unspentLevelPoint = 1;
  // A point is still unspent, so it is the number of perks that closes the chooser. Repeats count
  // towards the fifty.
  c.perks.resize(50, ToInt(Perk::Afraid));
  EXPECT_FALSE(CanChoosePerk(c));
}

TEST(PerkTexts, TheMissingRequirementsAreListedInOrderOneALine) {
  CharacterStats c = Survivor();
  c.currentLevel = 12;
  c.baseIntelligence = 6;
  // Level 12, no chemist perk and intelligence 6 fail all three conditions. The order is level,
  // perk, intelligence, with a line break between lines and none after the last.
  EXPECT_EQ(UnmetRequirementLines(Language::English, c, ToInt(Perk::VirologistExpert)),
            "Requires Level 20\nRequires Chemist Expert\nRequires 8 Intelligence");
  c.baseIntelligence = 4;
  EXPECT_EQ(UnmetRequirementLines(Language::English, c, ToInt(Perk::ChemistExpert)),
            "Requires 5 Intelligence");
  // Exactly the required value is enough, and with nothing unmet the text is empty.
  c.baseIntelligence = 5;
  EXPECT_EQ(UnmetRequirementLines(Language::English, c, ToInt(Perk::ChemistExpert)), "");
  c.currentLevel = 4;
  EXPECT_EQ(UnmetRequirementLines(Language::Spanish, c, ToInt(Perk::MunitionsExpert)),
            "Requiere al menos Nivel 5");
  EXPECT_EQ(UnmetRequirementLines(Language::Portuguese, c, ToInt(Perk::SharpshooterII)),
            "Requer Bom Atirador I");
  EXPECT_EQ(UnmetRequirementLines(Language::Spanish, c, ToInt(Perk::SharpshooterII)),
            "Require Tirador de Primera I");
}

TEST(PerkTexts, TimedPerksTellTheTurnsLeftAndProfessionsAndRacesGoByKey) {
  CharacterStats c = Survivor();
  // The number in the text is the timer itself, so 21 here must appear as 21 turns in each
  // language.
  c.wellRestedTimer = 21;
  EXPECT_EQ(PerkDescription(Language::English, c, ToInt(Perk::WellRested)),
            "Gets 1 additional XP from actions.\n(21 turns remaining)");
  EXPECT_EQ(PerkDescription(Language::Portuguese, c, ToInt(Perk::WellRested)),
            "Ganha 1 XP adicional por suas ações.\n(21 turnos restantes)");
  EXPECT_EQ(PerkTitle(Language::English, ToInt(Perk::GuardDogIII)), "Guard Dog III");
  EXPECT_EQ(PerkTitle(Language::English, 40), "");
  // Professions and dog races go through the same functions as perks, so their integer values must
  // not overlap with perk numbers. The digit at the end of the key counts within its own list. A
  // number that belongs to none of them, such as 23, gives an empty key.
  EXPECT_EQ(PerkTitleKey(ToInt(Profession::Soldier)), "professionNameList6");
  EXPECT_EQ(PerkDescriptionKey(ToInt(Profession::Soldier)), "professionDescList6");
  EXPECT_EQ(PerkTitleKey(ToInt(DogRace::Rottweiler)), "dogRace1");
  EXPECT_EQ(PerkDescriptionKey(ToInt(DogRace::Husky)), "dogRaceDesc3");
  EXPECT_EQ(PerkTitleKey(23), "");
}

}  // namespace
