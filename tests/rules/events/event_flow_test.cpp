/*
 * Drives the event panel from opening to answer and checks what is left behind. A test builds
 * groups, opens an event through SetGameEvent, the bitten window or the take-action mark, and
 * answers it by index; the result tells whether the answer was refused, applied or only closed the
 * panel. The tests read the shared state of the game object: the event record, the panel flag and
 * the world's pending event. Two value tables fix the amputation odds and the choice of the bitten
 * event. Saving runs as a routine, so the test of it has to advance the clock.
 */
#include "rules/events/bitten_events.h"
#include "rules/events/event_fixture.h"
#include "rules/survivors/inventory.h"

namespace {

using test::Events;

using enum EventId;

// The greyed flag is asserted before the click, so that the refusal can be put down to it. Answer
// 1 is then taken on the same panel, which shows that a refusal leaves the event answerable.
TEST_F(Events, AGreyedAnswerIsRefusedAndThePanelStaysOpen) {
  CharacterGroup& group = test::Survivors(game, 2);
  SetGameEvent(game, WoundedSurvivor, group, 0);  // no kit, no bag
  ASSERT_TRUE(game.event.panel.answers[0].greyed);
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Refused);
  EXPECT_TRUE(game.ui.panels.event);
  EXPECT_EQ(group.listOfCharacters.size(), 2u);
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 1), AnswerResult::Applied);
  EXPECT_FALSE(game.ui.panels.event);
}

TEST_F(Events, AHiddenAnswerAndNoOpenEventAreRefused) {
  CharacterGroup& group = test::Survivors(game, 2);
  // Nothing has been opened yet, so even index 0 has no event to act on.
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Refused);
  SetGameEvent(game, FloorCollapsed, group, 0);
  // The panel is open now, so these two refusals come from the index alone: this event shows no
  // answer under 2 or 3.
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 2), AnswerResult::Refused);
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 3), AnswerResult::Refused);
}

TEST_F(Events, ANewEventShowsEveryAnswerNormalAgain) {
  CharacterGroup& group = test::Survivors(game, 2);
  // The first event leaves a greyed answer in the panel record and the second a hidden one. A
  // field that is not reset on opening would therefore still be visible under the third event.
  SetGameEvent(game, WoundedSurvivor, group, 0);
  SetGameEvent(game, FloorCollapsed, group, 0);
  SetGameEvent(game, SurvivorFound, group, 0);
  for (const EventAnswerRecord& a : game.event.panel.answers) {
    EXPECT_TRUE(a.shown);
    EXPECT_FALSE(a.greyed);
    EXPECT_EQ(a.odds, OddsColour::None);
  }
}

TEST_F(Events, AGroupGoneUnderTheEventOnlyClosesIt) {
  CharacterGroup& group = test::Survivors(game, 2);
  SetGameEvent(game, SurvivorFound, group, 0);
  // Set by hand, so that the last check proves that closing cleared the record and not that it was
  // empty all along.
  game.world.pendingEvent.eventNumber = SurvivorFound;
  game.world.listOfCharacterGroups.Release(group);
  CharacterGroup& reused = test::Survivors(game, 1);  // the same token, now another group
  // The new group sits at the old address, so comparing addresses could not tell the two apart.
  // Only a handle that no longer matches the released group keeps the answer away from it.
  ASSERT_EQ(&reused, &group);
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Closed);
  EXPECT_EQ(reused.listOfCharacters.size(), 1u);
  EXPECT_FALSE(game.ui.panels.event);
  EXPECT_TRUE(game.world.pendingEvent.IsNone());
}

TEST_F(Events, AGroupNoLongerInPlayOrWithoutTheMemberOnlyClosesIt) {
  CharacterGroup& group = test::Survivors(game, 3);
  SetGameEvent(game, SurvivorFound, group, 2);
  // Members 0 and 1 remain, so the event's member index 2 now points past the end of the list.
  group.listOfCharacters.pop_back();
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Closed);
  EXPECT_EQ(group.listOfCharacters.size(), 2u);

  // The first half closed the panel, so the event is opened afresh on member 0, who is still
  // there. That leaves the inactive flag as the cause of the closing.
  SetGameEvent(game, SurvivorFound, group, 0);
  group.isCharacterGroupActive = false;
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Closed);
  EXPECT_EQ(group.listOfCharacters.size(), 2u);
}

// The bitten window takes its group from characterGroupInEvent, while other events keep theirs in
// auxCharacterInEvent. Both can hold a group at once, so the lookup has to follow the event that
// is open.
TEST_F(Events, TheBittenWindowConcernsItsOwnGroupNotTheLastEventsOne) {
  CharacterGroup& other = test::Survivors(game, 2);
  CharacterGroup& bitten = test::Survivors(game, 2);
  SetGameEvent(game, SurvivorFound, other, 0);
  OnClick_ChooseCharacterEventAnswer(game, 1);
  test::OpenBitten(game, bitten, 0, BittenTooLate);
  EXPECT_EQ(GroupOfEvent(game), bitten.Handle());
  // The bitten window is replaced without being answered, which tests the switch in the other
  // direction.
  SetGameEvent(game, SurvivorFound, other, 0);
  EXPECT_EQ(GroupOfEvent(game), other.Handle());
}

// The answer updates the group of the event it answers, once: a builder there earns one XP, and
// the group of an earlier event earns nothing.
TEST_F(Events, TheAnswerUpdatesOnlyTheEventsGroupAndOnlyOnce) {
  CharacterGroup& earlier = test::Survivors(game, 2);
  CharacterGroup& bitten = test::Survivors(game, 2);
  earlier.listOfCharacters[0] = test::Member(0, "Ed", Profession::Builder);
  bitten.listOfCharacters[1] = test::Member(1, "Bea", Profession::Builder);  // a student would earn 2
  earlier.listOfCharacters[0].currentJob = Job::Building;
  bitten.listOfCharacters[1].currentJob = Job::Building;
  SetGameEvent(game, CelebrityZombie, earlier, 0);
  OnClick_ChooseCharacterEventAnswer(game, 0);
  // Read only after the first answer, which may give XP of its own, so that the checks below
  // measure the second answer alone.
  const int earlierXp = earlier.listOfCharacters[0].xp;
  const int bittenXp = bitten.listOfCharacters[1].xp;
  bitten.listOfCharacters[0].turnsInfected = 2;
  test::OpenBitten(game, bitten, 0, BittenTooLate);
  OnClick_ChooseCharacterEventAnswer(game, 1);
  EXPECT_EQ(earlier.listOfCharacters[0].xp, earlierXp);
  EXPECT_EQ(bitten.listOfCharacters[1].xp, bittenXp + 1);
}

TEST_F(Events, AnAnswerThatKillsTheLastMemberTakesTheGroupOffTheMap) {
  CharacterGroup& group = test::Survivors(game, 1);
  game.ui.selectedGroup = group.Handle();
  group.listOfCharacters[0].turnsInfected = 2;
  test::OpenBitten(game, group, 0, BittenTooLate);
  // Answer 2 kills the bitten member, here the only one. The selection must be dropped together
  // with the active flag, or the interface would go on pointing at a group with nobody in it.
  OnClick_ChooseCharacterEventAnswer(game, 2);
  EXPECT_FALSE(group.isCharacterGroupActive);
  EXPECT_FALSE(game.ui.IsSelected(group.Handle()));
}

// The mourning over a card is the game's own list in the player's language, so that the words
// follow the language files.
TEST_F(Events, AFarewellAnswerSaysTheLanguagesSecondMourningLine) {
  // Three different strings, so that the text of the bubble tells which entry was used.
  game.speeches.restInPeace = {"rip0", "rip1", "rip2"};
  CharacterGroup& group = test::Survivors(game, 2);
  game.ui.selectedGroup = group.Handle();
  group.listOfCharacters[0].turnsInfected = 2;
  test::OpenBitten(game, group, 0, BittenTooLate);
  OnClick_ChooseCharacterEventAnswer(game, 0);
  // The bubble is looked up under 1, while the bitten member is number 0.
  const SpeechBubble* bubble = game.ui.speech.Find(1);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->text, "rip1");
}

TEST_F(Events, TheAnswerSavesTheWholeGameAMomentLater) {
  CharacterGroup& group = test::Survivors(game, 2);
  SetGameEvent(game, CelebrityZombie, group, 0);
  OnClick_ChooseCharacterEventAnswer(game, 0);
  EXPECT_TRUE(game.routines.IsRunning(&game.event, "SaveLateGame"));
  // About six steps of 0.05 seconds. The routine needs both the clock and the updates to move on,
  // and by then it must have ended.
  test::RunRealSeconds(game, 0.3);
  EXPECT_FALSE(game.routines.IsRunning(&game.event, "SaveLateGame"));
}

// 0 and 10 are the ends of the scale where chance no longer matters. The fixed seed makes the 200
// draws the same on each run.
TEST(StatTest, ZeroNeverPassesAndTenAlwaysDoes) {
  engine::Random random(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(StatTest(random, 0));
    EXPECT_TRUE(StatTest(random, 10));
  }
}

// One row of the odds table: which helpers the group has, and the number and colour expected for
// them.
struct OddsCase {
  bool butcher;
  bool doctor;
  int n;
  OddsColour colour;
};

class AmputationOddsTable : public test::Events, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(AmputationOddsTable, TheButcherAndTheDoctorRaiseTheOddsAndTheColour) {
  const OddsCase c = GetParam();
  CharacterGroup& group = test::Survivors(game, 2);
  // The doctor replaces member 0 and the butcher perk goes to member 1, so the row with both shows
  // that bonuses of different members add up.
  if (c.doctor) group.listOfCharacters[0] = test::Member(0, "Doc", Profession::Doctor);
  if (c.butcher) group.listOfCharacters[1].perks.push_back(ToInt(Perk::Butcher));
  EXPECT_EQ(AmputationOdds(group), c.n);
  EXPECT_EQ(AmputationOddsColour(group), c.colour);
}

// The base is 5; the butcher adds 2 and the doctor 3, so both give 5 + 2 + 3 = 10. The colour does
// not follow each step: it is still orange at 8 and red at 10.
INSTANTIATE_TEST_SUITE_P(Events, AmputationOddsTable,
                         ::testing::Values(OddsCase{false, false, 5, OddsColour::Orange},
                                           OddsCase{true, false, 7, OddsColour::Orange},
                                           OddsCase{false, true, 8, OddsColour::Orange},
                                           OddsCase{true, true, 10, OddsColour::Red}));

TEST_F(Events, EventDamageLeavesAtLeastOneHealthOnNormalFromAFullMember) {
  game.settings.gameDifficulty = 1;
  CharacterStats m = test::Member(0, "A");
  m.currentHealth = 5;
  // The damage is drawn at random, hence the repeats. From 5 health the largest allowed draw is 4,
  // which leaves 5 - 4 = 1.
  for (int i = 0; i < 100; ++i) {
    const int d = EventDamage(game, m);
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 4);
  }
}

TEST_F(Events, TheTakeActionMarkDoesNothingOverAnOpenEvent) {
  CharacterGroup& group = test::Survivors(game, 2);
  // The bite and the selection are ready before the other event opens, so only the open panel can
  // hold the mark back. The second half proves it: once that event is answered, the same click
  // opens BittenTooLate.
  group.listOfCharacters[0].infectedInTheHead = true;
  group.listOfCharacters[0].turnsInfected = 2;
  game.ui.selectedGroup = group.Handle();
  SetGameEvent(game, ShackSurvivor, group, 1);
  OnClick_TakeActionCharacter(game);
  EXPECT_EQ(game.event.currentEventNumber, ShackSurvivor);

  OnClick_ChooseCharacterEventAnswer(game, 2);
  OnClick_TakeActionCharacter(game);
  EXPECT_EQ(game.event.currentEventNumber, BittenTooLate);
}

// Where the member is bitten, how many turns ago, and the event this should open; None means that
// no panel may open.
struct BiteCase {
  bool head, torso, leftLeg;
  int turns;
  EventId expected;
};

class TakeAction : public test::Events, public ::testing::WithParamInterface<BiteCase> {};

TEST_P(TakeAction, TheBiteAndItsAgeChooseTheEvent) {
  const BiteCase c = GetParam();
  CharacterGroup& group = test::Survivors(game, 2);
  CharacterStats& m = group.listOfCharacters[1];
  m.infectedInTheHead = c.head;
  m.infectedInTheTorso = c.torso;
  m.infectedInTheLeftLeg = c.leftLeg;
  m.turnsInfected = c.turns;
  game.ui.selectedGroup = group.Handle();
  // The mark acts on the selected member, so the selection has to name the bitten one.
  game.ui.currentSelectedCharacterIndex = 1;
  OnClick_TakeActionCharacter(game);
  EXPECT_EQ(game.ui.panels.event, c.expected != None);
  // Without an open panel there is no event number worth comparing.
  if (c.expected != None) {
    EXPECT_EQ(game.event.currentEventNumber, c.expected);
  }
}

// The second row has both a torso and a leg bite and expects BittenInBody, so the torso outranks
// the leg. A head bite three turns old is too late, and a member without a bite opens nothing.
INSTANTIATE_TEST_SUITE_P(Events, TakeAction,
                         ::testing::Values(BiteCase{false, false, true, 1, BittenLimb},
                                           BiteCase{false, true, true, 1, BittenInBody},
                                           BiteCase{true, false, false, 3, BittenTooLate},
                                           BiteCase{false, false, false, 0, None}));

}  // namespace
