// Every event of the panel opened in every language, and each of its answers taken.
#include <array>

#include "rules/events/event_fixture.h"
#include "rules/survivors/inventory.h"

namespace {

using test::Events;

using enum EventId;

// The list is kept by hand: an event added to the enum is covered here only once it is entered.
constexpr std::array kEvents{
    BittenLimb, BittenTooLate, BittenInBody, SurvivorFound, WoundedSurvivor, BittenStranger, TrappedStranger,
    Safe, CarAlarm, TrappedInCorridor, ZombifiedRelative, CelebrityZombie, SurvivorInCar, LockedCar,
    ZombiesWatchingTv, SurvivorPinnedDown, FloorCollapsed, GrenadeTrap, PoliceArmory, BruteInvasion,
    RadioDistressCall, ShackSurvivor, ShackAlarmTrap, ShackBloodbath, ShackEmpty, TinyTownAlarm,
    MilitaryVehicle, StrayDog,
    // The rescue quests and the crashes after an ending.
    MaydayCall, PlaneCrashCargo, SatelliteTower, PlaneCrashSurvivor, PlaneCrashSearch, MilitarySafeFound,
    MilitarySafeLater, MilitaryContact, RescuesCanceled, RescueRequested, EndOfTransmission, DontWasteMyTime,
    RescuePlaneArranged, PlaneLanded, StartRefueling, PlaneDeparture, LabVaultFound, LabVaultLater,
    CommunicationCentreFound, CommunicationCentreLater, OneChopperLeft, ResearchDeal, HaveResearchInformation,
    ChopperDispatched, ChopperBoarding, PlaneZombieCrash, PlaneSurvivedCrash, ChopperZombieCrash,
    ChopperSurvivedCrash};

// Relies on the enum values: the bitten events hold the numbers up to 3 and need their own window.
// Renumbering the enum would open events by the wrong path.
bool IsBitten(EventId id) { return ToInt(id) <= 3; }

struct Case {
  EventId id;
  int answer;
  int language;
};

// Googletest finds this through the type of its argument and uses it to describe a failing case;
// otherwise it would print only the raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << "event " << ToInt(c.id) << " answer " << c.answer << " language " << c.language;
}

// Three answers in three languages make nine cases for each event. Answers an event does not show
// are kept in, because their refusal is tested too.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (EventId id : kEvents) {
    for (int answer = 0; answer < 3; ++answer) {
      for (int language = 0; language < 3; ++language) cases.push_back({id, answer, language});
    }
  }
  return cases;
}

class EveryEvent : public test::Events, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryEvent, OpensWithItsTextsAndTakesTheAnswerOrRefusesAGreyedOne) {
  const Case c = GetParam();
  game.settings.language = c.language;
  CharacterGroup& group = test::Survivors(game, 4, 5);
  test::Fill(group, ItemId::FirstAidKit, 1);
  // Member 1 gets a fresh leg bite because the bitten windows below are opened for that member.
  group.listOfCharacters[1].infectedInTheLeftLeg = true;
  group.listOfCharacters[1].turnsInfected = 1;
  if (IsBitten(c.id)) {
    test::OpenBitten(game, group, 1, c.id);
  } else {
    ASSERT_TRUE(SetGameEvent(game, c.id, group, 1));
  }
  ASSERT_TRUE(game.ui.panels.event);
  // A copy, taken before the click: answering may change the panel, and the checks below need the
  // answers as the player saw them.
  const EventPanelRecord record = game.event.panel;
  if (record.layout == EventLayout::LongText) {
    EXPECT_FALSE(record.longText.empty());
  } else {
    EXPECT_FALSE(record.speech.empty());
    // The flag and the text must agree: a title flagged but empty, or present but not flagged,
    // fails.
    EXPECT_EQ(record.hasTitle, !record.title.empty());
  }
  EXPECT_TRUE(record.answers[0].shown);
  for (const EventAnswerRecord& a : record.answers) {
    if (a.shown) {
      EXPECT_FALSE(a.label.empty());
    }
  }

  const EventAnswerRecord& answer = record.answers[static_cast<std::size_t>(c.answer)];
  const AnswerResult result = OnClick_ChooseCharacterEventAnswer(game, c.answer);
  // A hidden or greyed answer must leave the panel open, and the case ends there, since nothing
  // was applied.
  if (!answer.shown || answer.greyed) {
    EXPECT_EQ(result, AnswerResult::Refused);
    EXPECT_TRUE(game.ui.panels.event);
    return;
  }
  EXPECT_EQ(result, AnswerResult::Applied);
  EXPECT_FALSE(game.ui.panels.event);
  // The clock has not moved since the click, so a delayed follow-up cannot have recorded itself
  // yet, and the save has started but not finished.
  EXPECT_TRUE(game.world.pendingEvent.IsNone());
  EXPECT_TRUE(game.routines.IsRunning(&game.event, "SaveLateGame"));
}

INSTANTIATE_TEST_SUITE_P(Events, EveryEvent, ::testing::ValuesIn(AllCases()));

}  // namespace
