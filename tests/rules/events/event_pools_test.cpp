/*
 * Checks how events are chosen and raised: the random pools for exploring, the shack, wreck and
 * tiny-town events, delayed follow-ups and the reopening of a saved event. Random choices are
 * repeated many times against bounds that each draw must keep. A raised event also leaves a
 * pending record in the world with its event, group and member. Reopening works from such a
 * record, and the answer clears it.
 */
#include "rules/events/event_pools.h"

#include <algorithm>

#include "rules/events/event_fixture.h"

namespace {

using test::Events;

using enum EventId;

bool Has(const std::vector<EventId>& pool, EventId id) { return std::ranges::find(pool, id) != pool.end(); }

TEST_F(Events, TheNormalPoolHoldsEachEventOnceAndTheCorridorSometimes) {
  int withCorridor = 0;
  for (int i = 0; i < 60; ++i) {
    SetPossibleEvents(game.world, game.random);
    const auto& pool = game.world.possibleEventsToHappenExploring;
    const bool corridor = Has(pool, TrappedInCorridor);
    withCorridor += corridor;
    // Thirteen events are fixed, and the corridor makes fourteen when it is drawn.
    EXPECT_EQ(pool.size(), corridor ? 14u : 13u);
    for (EventId id : {SurvivorFound, WoundedSurvivor, BittenStranger, TrappedStranger, Safe, CarAlarm,
                       ZombifiedRelative, CelebrityZombie, ZombiesWatchingTv, SurvivorPinnedDown,
                       FloorCollapsed, GrenadeTrap, PoliceArmory}) {
      // The same world is refilled on each pass, so a count of one also shows that the old pool is
      // replaced and not added to.
      EXPECT_EQ(std::ranges::count(pool, id), 1);
    }
  }
  // Out of 60 pools the corridor must be in 6 to 39. The wide range rules out both a corridor that
  // never comes and one that always does, without fixing its exact chance.
  EXPECT_GT(withCorridor, 5);
  EXPECT_LT(withCorridor, 40);
}

TEST_F(Events, TheLimitPoolHasNoStrangers) {
  for (int i = 0; i < 20; ++i) {
    SetPossibleEventsWithMaxCharLimit(game.world, game.random);
    const auto& pool = game.world.possibleEventsMaxCharLimitHappenExploring;
    // The thirteen fixed events less the four strangers leave nine, again with one more for the
    // corridor.
    EXPECT_EQ(pool.size(), Has(pool, TrappedInCorridor) ? 10u : 9u);
    for (EventId id : {SurvivorFound, WoundedSurvivor, BittenStranger, TrappedStranger})
      EXPECT_FALSE(Has(pool, id));
  }
}

TEST_F(Events, AShackEventRemovesTheQuestAndIsRecordedAsPending) {
  CharacterGroup& group = test::Survivors(game, 2);
  TempLocation shack;
  shack.typeOfTempLocation = TempLocationKind::Shack;
  // Quests 1 to 5 each have their own event; 9 has none and falls back to ShackSurvivor.
  for (const auto& [quest, id] : std::vector<std::pair<int, EventId>>{{1, ShackSurvivor},
                                                                      {2, ShackAlarmTrap},
                                                                      {3, ShackBloodbath},
                                                                      {4, ShackEmpty},
                                                                      {5, StrayDog},
                                                                      {9, ShackSurvivor}}) {
    // Raising the event clears the number and the icon, so both are set again for each row.
    shack.questNumber = quest;
    shack.showsQuestIcon = true;
    RaiseShackEvent(game, group, shack);
    EXPECT_EQ(game.event.currentEventNumber, id);
    EXPECT_EQ(shack.questNumber, 0);
    EXPECT_FALSE(shack.showsQuestIcon);
    EXPECT_EQ(game.world.pendingEvent.eventNumber, id);
  }
}

TEST_F(Events, AWreckOrTinyTownEventIsRecordedForItsSearcher) {
  CharacterGroup& group = test::Survivors(game, 3);
  RaiseWreckEvent(game, group, 2);
  // The event is drawn at random, so the record is compared with the open event instead of a fixed
  // one. The second raise uses another member, so a record left over from the first would fail.
  EXPECT_EQ(game.world.pendingEvent.eventNumber, game.event.currentEventNumber);
  EXPECT_EQ(game.world.pendingEvent.memberIndex, 2);
  RaiseTinyTownEvent(game, group, 1);
  EXPECT_EQ(game.world.pendingEvent.eventNumber, game.event.currentEventNumber);
  EXPECT_EQ(game.world.pendingEvent.memberIndex, 1);
}

TEST_F(Events, AWreckOffersNoStrangerAtTheLimit) {
  CharacterGroup& group = test::Survivors(game, 2);
  // The group above has two members, so the second one takes the rest of the places.
  test::FillToLimit(game, 2);
  for (int i = 0; i < 100; ++i) {
    const EventId id = ChooseWreckEvent(game, group);
    // With no room for a newcomer the wreck keeps two events and the tiny town only its alarm.
    EXPECT_TRUE(id == CarAlarm || id == LockedCar);
    EXPECT_EQ(ChooseTinyTownEvent(game), TinyTownAlarm);
  }
}

TEST_F(Events, AFollowUpOpensOnTheEventsOwnGroupNotTheSelectedOne) {
  CharacterGroup& own = test::Survivors(game, 2);
  CharacterGroup& selected = test::Survivors(game, 2);
  game.ui.selectedGroup = selected.Handle();
  StartEventDelayed(game, CelebrityZombie, own.Handle());
  EXPECT_FALSE(game.ui.panels.event);
  // The follow-up waits in a routine, so it is still closed right after the call and opens only
  // once the clock has moved.
  test::RunRealSeconds(game, 0.2);
  ASSERT_TRUE(game.ui.panels.event);
  EXPECT_EQ(game.event.auxCharacterInEvent, own.Handle());
  EXPECT_EQ(game.world.pendingEvent.group, own.Handle());
  EXPECT_EQ(game.world.pendingEvent.memberIndex, 0);
}

TEST_F(Events, AFollowUpForAGroupGoneByThenOpensNothing) {
  CharacterGroup& own = test::Survivors(game, 2);
  StartEventDelayed(game, CelebrityZombie, own.Handle());
  // Released while the delay is running, so the handle finds no group when the routine wakes.
  // Nothing may be recorded either, or a later load would have an event without a group.
  game.world.listOfCharacterGroups.Release(own);
  test::RunRealSeconds(game, 0.2);
  EXPECT_FALSE(game.ui.panels.event);
  EXPECT_TRUE(game.world.pendingEvent.IsNone());
}

TEST_F(Events, AnEventLoadedOpenOpensAgainAndStaysRecordedUntilItsAnswer) {
  // A group ahead of the saved one, so that picking simply the first group would fail.
  test::Survivors(game, 1);
  CharacterGroup& group = test::Survivors(game, 3);
  const PendingEvent saved{.eventNumber = Safe, .group = group.Handle(), .memberIndex = 2};
  ASSERT_TRUE(ReopenPendingEvent(game, saved));
  EXPECT_EQ(game.event.currentEventNumber, Safe);
  EXPECT_EQ(game.event.survivorNumberInEvent, 2);
  EXPECT_EQ(game.ui.selectedGroup, group.Handle());
  EXPECT_EQ(game.world.pendingEvent.eventNumber, Safe);
  // Reopening must leave the exploring pool filled as well; this test does not build one itself.
  EXPECT_FALSE(game.world.possibleEventsToHappenExploring.empty());
  OnClick_ChooseCharacterEventAnswer(game, 1);
  EXPECT_TRUE(game.world.pendingEvent.IsNone());
}

TEST_F(Events, TheRadioCallGivesAShackItsQuest) {
  CharacterGroup& group = test::Survivors(game, 2);
  TempLocation shack;
  shack.typeOfTempLocation = TempLocationKind::Shack;
  game.world.listOfTempLocations.Add(shack);
  SetGameEvent(game, RadioDistressCall, group, 0);
  OnClick_ChooseCharacterEventAnswer(game, 0);
  // The quest goes to the entry in the world's list, so that one is read and not the local shack.
  // Its number must lie in 1 to 5, the quests that have an event of their own.
  const TempLocation& placed = *game.world.listOfTempLocations.begin();
  EXPECT_GE(placed.questNumber, 1);
  EXPECT_LE(placed.questNumber, 5);
  EXPECT_TRUE(placed.showsQuestIcon);  // the map marks the shack
}

}  // namespace
