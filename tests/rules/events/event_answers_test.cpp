// What the answers of a few events do to the group, where a fault would be easy to miss.
#include "model/literal_text.h"
#include "rules/events/event_fixture.h"
#include "rules/survivors/inventory.h"

namespace {

using test::Events;

using enum EventId;

TEST_F(Events, TheWoundedStrangerTakesTheKitAndLeavesTheBag) {
  CharacterGroup& group = test::Survivors(game, 2);
  // The group carries both medical items so that the test can tell which one the answer uses up.
  test::Fill(group, ItemId::MedicBag, 1);
  test::Fill(group, ItemId::FirstAidKit, 1);
  SetGameEvent(game, WoundedSurvivor, group, 0);
  // Read while the event is open, to compare it with the member who joins after the answer.
  const int stranger = game.event.survivorIdFound;
  ASSERT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Applied);
  EXPECT_EQ(test::Ids(group), std::vector<ItemId>{ItemId::MedicBag});
  ASSERT_EQ(group.listOfCharacters.size(), 3u);
  EXPECT_EQ(group.listOfCharacters.back().characterID, stranger);
}

TEST_F(Events, AnAmputationThatWorksCutsTheLimbAndCuresTheBite) {
  CharacterGroup& group = test::Survivors(game, 2);
  group.listOfCharacters[0] = test::Member(0, "Doc", Profession::Doctor);
  group.listOfCharacters[1].perks.push_back(ToInt(Perk::Butcher));
  int survived = 0;
  // The outcome is drawn, so forty rounds are played. Each one restores health, leg and infection,
  // because the round before may have killed the patient or taken the leg.
  for (int i = 0; i < 40; ++i) {
    CharacterStats& m = group.listOfCharacters[1];
    m.currentHealth = 10;
    m.hasLeftLeg = true;
    m.infectedInTheLeftLeg = true;
    m.turnsInfected = 1;
    test::OpenBitten(game, group, 1, BittenLimb);
    EXPECT_EQ(game.event.panel.answers[0].odds, OddsColour::Red);
    OnClick_ChooseCharacterEventAnswer(game, 0);
    if (m.IsAlive()) {
      ++survived;
      EXPECT_FALSE(m.hasLeftLeg);
      EXPECT_FALSE(m.IsCharacterInfected());
      EXPECT_EQ(m.turnsInfected, 0);
      // The tip comes after the first amputation; once closed it does not come again.
      EXPECT_EQ(game.ui.tutorial.isAfterAmputationHintShown, survived == 1);
      // Stands in for the player closing the tip, which is why only the first survivor of the loop
      // may see it.
      game.ui.tutorial.alreadyShowTutorialAfterAmputation = true;
    }
  }
  // More than half of the forty must live, although the answer is shown in red.
  EXPECT_GT(survived, 20);
  EXPECT_FALSE(game.ui.tutorial.isAfterAmputationHintShown);
}

TEST_F(Events, SayingGoodbyeSendsTheEquipmentToTheInventoryOnlyWithTheOption) {
  for (const bool autoUnequip : {true, false}) {
    game.settings.hasAutoUnequip = autoUnequip;
    CharacterGroup& group = test::Survivors(game, 2);
    group.listOfCharacters[0].equipmentWeaponItem = Item(ItemId::Grenade);
    group.listOfCharacters[0].turnsInfected = 2;
    test::OpenBitten(game, group, 0, BittenTooLate);
    OnClick_ChooseCharacterEventAnswer(game, 0);
    const CharacterStats& m = group.listOfCharacters[0];
    EXPECT_TRUE(m.isCharacterLeaving);
    EXPECT_FALSE(m.IsAlive());
    // The grenade must be in exactly one place: in the inventory with the option on, still on the
    // member with it off.
    EXPECT_EQ(HasItemWithId(group, ItemId::Grenade), autoUnequip);
    EXPECT_EQ(m.equipmentWeaponItem.has_value(), !autoUnequip);
  }
}

TEST_F(Events, TheCorridorFightKillsAMemberAtTwoHealthWhateverTheDraw) {
  CharacterGroup& group = test::Survivors(game, 2);
  for (int i = 0; i < 30; ++i) {
    // Health goes back to 2 before each round, which also revives the member killed in the last
    // one. Thirty draws without a survivor show that the fight costs at least two points.
    group.listOfCharacters[0].currentHealth = 2;
    SetGameEvent(game, TrappedInCorridor, group, 0);
    OnClick_ChooseCharacterEventAnswer(game, 1);
    EXPECT_FALSE(group.listOfCharacters[0].IsAlive());
  }
}

// A member killed by the collapsing floor or the grenade trap leaves its equipment to the group
// when that option is on, as every other event death does, and nobody loses morale.
struct TrapDeathCase {
  // One case names the event, the answer to click and the state of the option; the expected place
  // of the vest follows from the option alone.
  EventId id;
  int answer;
  bool autoUnequip;
};

class TrapDeath : public test::Events, public ::testing::WithParamInterface<TrapDeathCase> {};

TEST_P(TrapDeath, TheEquipmentGoesToTheInventoryOnlyWithTheOption) {
  const TrapDeathCase c = GetParam();
  game.settings.gameDifficulty = 1;
  game.settings.hasAutoUnequip = c.autoUnequip;
  CharacterGroup& group = test::Survivors(game, 2);
  CharacterStats& m = group.listOfCharacters[0];
  // Taken from the other member, whose morale must be the same after the death.
  const int moraleBefore = group.listOfCharacters[1].morale;
  // A speed of 1 still passes one time in ten: try again until the member falls.
  for (int attempt = 0; attempt < 50 && (attempt == 0 || m.IsAlive()); ++attempt) {
    // A member who passed the last try is rebuilt from scratch. Assigning to the element keeps m
    // valid, and health 1 lets the first failed test kill.
    m = test::Member(0, "Low", Profession::Student, 0);
    m.currentHealth = 1;
    m.equipmentClothItem = Item(ItemId::PoliceVest);
    // Emptied on every try, so a vest found afterwards can only come from this death.
    group.itemsInInventory.clear();
    SetGameEvent(game, c.id, group, 0);
    ASSERT_EQ(OnClick_ChooseCharacterEventAnswer(game, c.answer), AnswerResult::Applied);
  }
  // Stops here if fifty tries killed nobody, since the checks below are about a dead member.
  ASSERT_FALSE(m.IsAlive());
  EXPECT_EQ(HasItemWithId(group, ItemId::PoliceVest), c.autoUnequip);
  EXPECT_EQ(m.equipmentClothItem.has_value(), !c.autoUnequip);
  EXPECT_EQ(group.listOfCharacters[1].morale, moraleBefore);
}

// The floor is tried with the option on and off. The grenade trap is tried with all three of its
// answers, one setting each.
INSTANTIATE_TEST_SUITE_P(Events, TrapDeath,
                         ::testing::Values(TrapDeathCase{FloorCollapsed, 0, true},
                                           TrapDeathCase{FloorCollapsed, 0, false},
                                           TrapDeathCase{GrenadeTrap, 0, true},
                                           TrapDeathCase{GrenadeTrap, 1, false},
                                           TrapDeathCase{GrenadeTrap, 2, true}));

TEST_F(Events, TheBarricadedSurvivorCannotJoinAtTheSurvivorLimit) {
  CharacterGroup& group = test::Survivors(game, 2);
  // The number passed is that of the survivors already there; the dog's test passes 3 once its
  // group has grown to three.
  test::FillToLimit(game, 2);
  SetGameEvent(game, ShackSurvivor, group, 0);
  EXPECT_TRUE(game.event.panel.answers[0].greyed);
  // Being greyed is not only a matter of drawing: the click itself is refused and nobody joins.
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Refused);
  EXPECT_EQ(group.listOfCharacters.size(), 2u);
}

TEST_F(Events, TheStrayDogJoinsBelowTheLimitAndStaysBehindAtIt) {
  CharacterGroup& group = test::Survivors(game, 2);
  SetGameEvent(game, StrayDog, group, 0);
  const int race = game.event.randomDog;
  // Dogs use the numbers from 40 up for both picture and character id, so race 2 would give 42 for
  // both.
  EXPECT_EQ(game.event.panel.picture, 40 + race);
  OnClick_ChooseCharacterEventAnswer(game, 0);
  ASSERT_EQ(group.listOfCharacters.size(), 3u);
  EXPECT_TRUE(group.listOfCharacters.back().isDog);
  EXPECT_EQ(group.listOfCharacters.back().characterID, 40 + race);

  // With the third member counted the limit is reached, and the same answer now leaves the group
  // at three.
  test::FillToLimit(game, 3);
  SetGameEvent(game, StrayDog, group, 0);
  OnClick_ChooseCharacterEventAnswer(game, 0);
  EXPECT_EQ(group.listOfCharacters.size(), 3u);
}

TEST_F(Events, TheMilitaryVehicleNeedsTheGroupsStrengthOrFocusAndRoom) {
  CharacterGroup& weak = test::Survivors(game, 4, 5);  // totals of 20
  SetGameEvent(game, MilitaryVehicle, weak, 0);
  EXPECT_TRUE(game.event.panel.answers[0].greyed);
  EXPECT_TRUE(game.event.panel.answers[1].greyed);
  EXPECT_FALSE(game.event.panel.answers[2].greyed);
  // The third answer is never greyed here, and taking it ends this event before the stronger group
  // opens its own.
  OnClick_ChooseCharacterEventAnswer(game, 2);

  CharacterGroup& strong = test::Survivors(game, 4, 8);  // totals of 32
  SetGameEvent(game, MilitaryVehicle, strong, 0);
  EXPECT_FALSE(game.event.panel.answers[0].greyed);
  EXPECT_FALSE(game.event.panel.answers[1].greyed);
  // The strength and focus are still enough, so a full inventory is the only thing that can grey
  // the two answers now.
  test::Fill(strong, ItemId::Grenade, strong.GetMaxCarryValue());
  SetGameEvent(game, MilitaryVehicle, strong, 0);
  EXPECT_TRUE(game.event.panel.answers[0].greyed);
  EXPECT_TRUE(game.event.panel.answers[1].greyed);
}

TEST_F(Events, ThePoliceArmoryOpensToAPoliceman) {
  CharacterGroup& group = test::Survivors(game, 2);
  SetGameEvent(game, PoliceArmory, group, 0);
  EXPECT_TRUE(game.event.panel.answers[0].greyed);
  EXPECT_EQ(game.event.panel.layout, EventLayout::LongText);
  EXPECT_EQ(game.event.panel.picture, 11);
  group.listOfCharacters[1] = test::Member(1, "Cop", Profession::Police);
  // The event is opened again after the change, so that the answers are judged with the policeman
  // in the group.
  SetGameEvent(game, PoliceArmory, group, 0);
  EXPECT_FALSE(game.event.panel.answers[0].greyed);
}

TEST_F(Events, TheMembersNameStaysLiteralInTheTitle) {
  CharacterGroup& group = test::Survivors(game, 1);
  // A name with markup in it must appear as typed. Only the name is made literal in the expected
  // title, not the sentence after it.
  group.listOfCharacters[0].characterName = "<b>Bo</b>";
  SetGameEvent(game, Safe, group, 0);
  EXPECT_EQ(game.event.panel.title, LiteralText("<b>Bo</b>") + " found a safe.");
}

}  // namespace

namespace {

using test::Events;
using enum EventId;

TEST_F(Events, TheBloodbathGivesOnlyWhatFits) {
  CharacterGroup& group = test::Survivors(game, 1);
  // Leaves room for one unit. The first event has to fill exactly that, and the second, with no
  // room at all, must not push the load past the maximum.
  test::Fill(group, ItemId::Grenade, group.GetMaxCarryValue() - 1);
  SetGameEvent(game, ShackBloodbath, group, 0);
  OnClick_ChooseCharacterEventAnswer(game, 0);
  EXPECT_EQ(group.GetCurrentMaxCarryValue(), group.GetMaxCarryValue());
  SetGameEvent(game, ShackBloodbath, group, 0);
  OnClick_ChooseCharacterEventAnswer(game, 0);
  EXPECT_EQ(group.GetCurrentMaxCarryValue(), group.GetMaxCarryValue());
}

TEST_F(Events, TheVehicleOnceOpenedRaisesNoMoreEvents) {
  CharacterGroup& group = test::Survivors(game, 4, 8);
  TempLocation& vehicle = game.world.listOfTempLocations.Add();
  vehicle.typeOfTempLocation = TempLocationKind::MilitaryVehicle;
  vehicle.readyToBeLooted = 1;
  vehicle.myHexPoint = {2, 3};
  // The group stands on the vehicle's cell, which links the event to this temporary place.
  group.currentPositionCell = {2, 3};
  SetGameEvent(game, MilitaryVehicle, group, 0);
  // Answer 2 leaves the vehicle shut and its counter at 1, so it can raise the event again; answer
  // 1 opens it and brings the counter to 0.
  OnClick_ChooseCharacterEventAnswer(game, 2);
  EXPECT_EQ(vehicle.readyToBeLooted, 1);
  SetGameEvent(game, MilitaryVehicle, group, 0);
  OnClick_ChooseCharacterEventAnswer(game, 1);
  EXPECT_EQ(vehicle.readyToBeLooted, 0);
}

TEST_F(Events, AHeroOfTheCorridorIsLeftWithOneHealth) {
  CharacterGroup& group = test::Survivors(game, 2);
  CharacterStats& m = group.listOfCharacters[0];
  bool survived = false;
  // Surviving depends on the draw, so up to 200 fights are tried, each with a newly built member
  // at health 3 and morale 0.
  for (int i = 0; i < 200 && !survived; ++i) {
    m = test::Member(0, "Hero");
    m.currentHealth = 3;
    m.morale = 0;
    SetGameEvent(game, TrappedInCorridor, group, 0);
    OnClick_ChooseCharacterEventAnswer(game, 1);
    survived = m.IsAlive();
  }
  ASSERT_TRUE(survived);
  // One point more than the two that always prove fatal is enough to live: the hero ends with 1,
  // and morale rises from 0 to 20.
  EXPECT_EQ(m.currentHealth, 1);
  EXPECT_EQ(m.morale, 20);
}

}  // namespace
