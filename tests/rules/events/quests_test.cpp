/*
 * Plays the military rescue by plane and the civilian rescue by chopper through their stages.
 * Progress is kept in the slots of game.quests: a test answers an event, lets time run so that the
 * follow-up opens, and reads the slot that moved on. Long waits are skipped by writing the turn
 * slots directly. Landings and departures are timed routines, so the group must stand on the right
 * cell when they end. Further tests cover loaded games, the quest buttons, the objective rows and
 * the answers that must not start a save.
 */
#include <gtest/gtest.h>

#include "quest_fixture.h"
#include "rules/events/endings.h"
#include "rules/events/evacuations.h"
#include "rules/events/event_pools.h"
#include "rules/events/military_quest.h"
#include "rules/events/quests.h"
#include "rules/locations/exploring.h"
#include "rules/survivors/inventory.h"
#include "rules/world/map_queries.h"

namespace {

using test::QuestWorld;

// The perk goes to member 1, so the group needs at least two. Without it the request for a rescue
// in RescuesCanceled is greyed.
void GiveVirologist(CharacterGroup& group) {
  group.listOfCharacters[1].perks.push_back(ToInt(Perk::VirologistExpert));
}

// Adds one entry for each piece straight to the inventory, without going through any rule on what
// a group can carry.
void Give(CharacterGroup& group, ItemId id, int count) {
  for (int i = 0; i < count; ++i) group.itemsInInventory.emplace_back(id);
}

TEST_F(QuestWorld, TheMilitaryRescueGoesFromTheFirstCallToTheCrashAfterTheEnding) {
  CharacterGroup& group = Player();
  GiveVirologist(group);
  MovePlayerTo(Place(LocationKind::PlayerCamp).myHexPoint);

  PressContactMilitaryRadioTower(game);
  ASSERT_EQ(Open(), EventId::MilitaryContact);
  EXPECT_EQ(game.world.pendingEvent.eventNumber, EventId::MilitaryContact);
  Answer(0);
  EXPECT_EQ(Quest(QuestSlot::MilitaryRadioContact), 1);
  // The answer helper has already run 0.2 seconds, so the follow-up is open by now and can be
  // answered at once.
  ASSERT_EQ(Open(), EventId::RescuesCanceled);
  EXPECT_FALSE(game.event.panel.answers[0].greyed);
  Answer(0);
  ASSERT_EQ(Open(), EventId::RescueRequested);
  Answer(1);
  EXPECT_EQ(Quest(QuestSlot::MilitaryRadioContact), 2);
  Run(3);  // the hordes hear the broadcast

  // Skips the wait for the call: the turns are written and the event is raised by hand. Its answer
  // then moves the slot on to 100.
  game.quests[QuestSlot::TurnsWaitedForCall] = 60;
  ASSERT_TRUE(RaiseQuestEvent(game, EventId::RescuePlaneArranged, group, 0));
  Answer(0);
  EXPECT_EQ(Quest(QuestSlot::TurnsWaitedForCall), 100);
  EXPECT_EQ(Quest(QuestSlot::MilitaryRadioContact), 3);
  EXPECT_TRUE(IsRunwayActionShown(game));

  // The runway is cleared with the group on it: the plane lands and the crew asks for fuel.
  MovePlayerTo(test::kAirportCell);
  Location& airport = Place(LocationKind::Airport);
  // At 100 percent the runway counts as cleared, and the check below starts the landing.
  airport.locationActionPercentage = 100;
  CheckForEvacuationPlaneEventEnding(game, airport);
  EXPECT_TRUE(game.ui.isGameInterfaceHidden || game.routines.IsRunning(&airport));
  // The terms add up to 9.85 seconds for the landing; less 0.3 this stops at 9.55, when no event
  // may be open yet. The next 0.4 seconds lead to 9.95, just past the end, so the pair pins down
  // the moment the event opens.
  Run(0.1 + 0.5 + 5 + 3 + 1 + 0.25 - 0.3);
  EXPECT_EQ(Open(), EventId::None);
  Run(0.4);
  ASSERT_EQ(Open(), EventId::PlaneLanded);
  EXPECT_EQ(Quest(QuestSlot::RescuePlane), 1);
  EXPECT_EQ(game.quests.plane.flight, Flight::Landed);
  Answer(0);
  // The stage goes from 1 straight to 3, because 2 stands for a landing that met nobody.
  EXPECT_EQ(Quest(QuestSlot::RescuePlane), 3);
  EXPECT_EQ(Quest(QuestSlot::RefuellingTurns), 1);
  EXPECT_TRUE(game.ui.refuelPanel.isShown);
  EXPECT_FALSE(game.ui.refuelPanel.isChopperWait);

  // Jumps to the end of the refuelling instead of playing its turns, then raises the departure by
  // hand.
  game.quests[QuestSlot::RefuellingTurns] = 50;
  ASSERT_TRUE(RaiseQuestEvent(game, EventId::PlaneDeparture, group, 0));
  Answer(0);
  EXPECT_EQ(Quest(QuestSlot::PlaneHasLeft), 1);
  EXPECT_TRUE(group.isHiddenAboard);
  // 8.9 seconds cover the departure up to the ending screen. The screen first comes without
  // buttons, and they must be there 3.2 seconds later.
  Run(0.1 + 0.5 + 6 + 2 + 0.3);
  ASSERT_TRUE(game.ui.panels.ending);
  EXPECT_EQ(game.ui.ending.picture, EndingShown::Plane);
  EXPECT_FALSE(game.ui.ending.areButtonsShown);
  Run(3.2);
  ASSERT_TRUE(game.ui.ending.areButtonsShown);
  EXPECT_EQ(game.quests.plane.flight, Flight::None);

  PressContinuePlayingAfterEnding(game);
  Run(4.2);
  ASSERT_EQ(Open(), EventId::PlaneZombieCrash);
  // The crash has to open on the group that flew, although that group is still hidden aboard.
  EXPECT_EQ(game.event.auxCharacterInEvent, group.Handle());
  EXPECT_EQ(game.world.pendingEvent.eventNumber, EventId::PlaneZombieCrash);
  // Counted before the answer, so that exactly one new place, the crash site, can be checked.
  const std::size_t places = game.world.listOfTempLocations.size();
  Answer(0);
  ASSERT_EQ(Open(), EventId::PlaneSurvivedCrash);
  ASSERT_EQ(game.world.listOfTempLocations.size(), places + 1);
  EXPECT_FALSE(group.isHiddenAboard);
  // The group must come down away from the airport and on the cell of the new site, or it could
  // not reach the wreck it survived.
  EXPECT_NE(group.currentPositionCell, test::kAirportCell);
  const TempLocation* site = GetTempLocationWithThePoint(game.world, group.currentPositionCell);
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->typeOfTempLocation, TempLocationKind::PlaneCrash);
  EXPECT_EQ(site->readyToBeLooted, 0);
  EXPECT_EQ(group.actionPoints, 2);
}

TEST_F(QuestWorld, TheCallIsRefusedWithoutAVirologistAndAsksToWaitOnceTheRescueIsPromised) {
  PressContactMilitaryRadioTower(game);
  Answer(0);
  ASSERT_EQ(Open(), EventId::RescuesCanceled);
  // Nobody here has the virologist perk, so only the other answer is open. It ends the call and
  // leaves the contact at stage 1.
  EXPECT_TRUE(game.event.panel.answers[0].greyed);
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Refused);
  Answer(1);
  ASSERT_EQ(Open(), EventId::EndOfTransmission);
  Answer(0);
  EXPECT_EQ(Quest(QuestSlot::MilitaryRadioContact), 1);

  // An open event is not replaced by the call.
  ASSERT_TRUE(RaiseQuestEvent(game, EventId::MaydayCall, Player(), 0));
  PressContactMilitaryRadioTower(game);
  EXPECT_EQ(Open(), EventId::MaydayCall);
  // Closes the event first; left open, it would block the next call as well, and the check on
  // stage 2 would prove nothing.
  Answer(0);

  // Stage 2 means that the rescue is promised. The call then opens no panel and only writes to the
  // console, seen here as one more scroll request.
  game.quests[QuestSlot::MilitaryRadioContact] = 2;
  const std::uint64_t lines = game.console.scrollRequests;
  PressContactMilitaryRadioTower(game);
  EXPECT_EQ(Open(), EventId::None);
  EXPECT_EQ(game.console.scrollRequests, lines + 1);
}

TEST_F(QuestWorld, ALandingWithNobodyThereSetsThePutOffStage) {
  MovePlayerTo(Place(LocationKind::PlayerCamp).myHexPoint);
  Location& airport = Place(LocationKind::Airport);
  SetPlaneEvacuationArrive(game, airport);
  // Longer than the 9.85 seconds of the landing in the first test, so an event that was coming
  // would be open by now.
  Run(11);
  EXPECT_EQ(Open(), EventId::None);
  EXPECT_EQ(Quest(QuestSlot::RescuePlane), 2);
  // The put-off stage is no dead end: the airport's button offers the refuelling to a group that
  // arrives later.
  EXPECT_EQ(GetPendingQuestButton(game, airport)->event, EventId::StartRefueling);

  game.quests[QuestSlot::CivilianRescue] = 4;
  SetChopperArrive(game, Place(LocationKind::City));
  Run(8);
  EXPECT_EQ(Open(), EventId::None);
  // Stage 5 is the chopper's own put-off stage. It stays on the map, waiting to be boarded.
  EXPECT_EQ(Quest(QuestSlot::CivilianRescue), 5);
  EXPECT_TRUE(game.quests.chopper.IsShown());
}

TEST_F(QuestWorld, BoardingAGroupThatHasLeftTheCellCountsAsNotYet) {
  GiveVirologist(Player());
  MovePlayerTo(test::kAirportCell);
  ASSERT_TRUE(RaiseQuestEvent(game, EventId::PlaneDeparture, Player(), 0));
  // The group leaves while the panel is open, so its cell has to be checked again when the answer
  // is taken. The answer still counts as applied, but it sets stage 4, the put-off departure, and
  // nobody boards.
  MovePlayerTo(Place(LocationKind::PlayerCamp).myHexPoint);
  ASSERT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Applied);
  EXPECT_EQ(Quest(QuestSlot::PlaneHasLeft), 0);
  EXPECT_EQ(Quest(QuestSlot::RescuePlane), 4);
  EXPECT_FALSE(Player().isHiddenAboard);
  EXPECT_TRUE(game.routines.IsRunning(&game.event, "SaveLateGame")) << "a plain answer is saved";
}

// A stop during the flight or on the ending screen goes back to the save from before boarding.
TEST_F(QuestWorld, TheAnswersThatBoardAnAircraftStartNoSave) {
  CharacterGroup& group = Player();
  GiveVirologist(group);
  for (const EventId boarding : {EventId::PlaneDeparture, EventId::ChopperBoarding}) {
    const bool plane = boarding == EventId::PlaneDeparture;
    Give(group, ItemId::ZResearchInformation, 1);
    game.quests[QuestSlot::CivilianRescue] = 5;
    MoveGroup(game.world, group, plane ? test::kAirportCell : test::kCityCell);
    ASSERT_TRUE(RaiseQuestEvent(game, boarding, group, 0));
    ASSERT_EQ(OnClick_ChooseCharacterEventAnswer(game, 0), AnswerResult::Applied);
    // Each aircraft marks its departure in another slot: PlaneHasLeft becomes 1 for the plane,
    // CivilianRescue becomes 6 for the chopper.
    EXPECT_EQ(plane ? Quest(QuestSlot::PlaneHasLeft) : Quest(QuestSlot::CivilianRescue), plane ? 1 : 6);
    EXPECT_FALSE(game.routines.IsRunning(&game.event, "SaveLateGame")) << ToInt(boarding);
    // The mark must be down again after the answer, so that it does not carry over to the next
    // one.
    EXPECT_FALSE(game.event.answerBoardedAircraft);
    // Stops the flight begun in this pass, so that the plane's routines do not run on into the
    // chopper's case.
    game.routines.StopAll();
  }
}

TEST_F(QuestWorld, TheCivilianRescueGoesFromTheHospitalToTheChopper) {
  CharacterGroup& group = Player();
  MovePlayerTo(test::kCityCell);
  ASSERT_TRUE(RaiseQuestEvent(game, EventId::CommunicationCentreFound, group, 0));
  EXPECT_TRUE(game.event.panel.answers[0].greyed);
  Answer(1);
  EXPECT_EQ(Quest(QuestSlot::CivilianRescue), 1);
  // This number is what SetEventByQuestLocation takes: 53, 54 and 55 open the steps of this quest
  // one after another.
  EXPECT_EQ(GetPendingQuestButton(game, Place(LocationKind::City))->tooltipNumber, 53);

  // The intelligence and the parts open the answer that was greyed before. Seven of each go in and
  // two must be left, so the repair takes five of each.
  group.listOfCharacters[0].baseIntelligence = 7;
  Give(group, ItemId::ConstructionMaterials, 7);
  Give(group, ItemId::Circuits, 7);
  ASSERT_TRUE(SetEventByQuestLocation(game, 53));
  ASSERT_EQ(Open(), EventId::CommunicationCentreLater);
  Answer(0);
  EXPECT_EQ(Quest(QuestSlot::CivilianRescue), 2);
  EXPECT_EQ(CountItemsWithId(group, ItemId::ConstructionMaterials), 2);
  EXPECT_EQ(CountItemsWithId(group, ItemId::Circuits), 2);

  ASSERT_TRUE(SetEventByQuestLocation(game, 54));
  Answer(0);
  ASSERT_EQ(Open(), EventId::ResearchDeal);
  Answer(0);
  EXPECT_EQ(Quest(QuestSlot::CivilianRescue), 3);

  ASSERT_TRUE(SetEventByQuestLocation(game, 55));
  // Without research information the deal can only be put off. The same button opens the event
  // again once the group carries some.
  EXPECT_TRUE(game.event.panel.answers[0].greyed);
  Answer(1);
  Give(group, ItemId::ZResearchInformation, 2);
  ASSERT_TRUE(SetEventByQuestLocation(game, 55));
  Answer(0);
  EXPECT_EQ(Quest(QuestSlot::CivilianRescue), 4);
  // The count starts at 1, and the panel shared with the refuelling is switched to the chopper's
  // wait.
  EXPECT_EQ(Quest(QuestSlot::ChopperWaitingTurns), 1);
  EXPECT_TRUE(game.ui.refuelPanel.isChopperWait);
  ASSERT_EQ(Open(), EventId::ChopperDispatched);
  Answer(0);
  // While the chopper is on its way there is nothing to do in the city, so no button is shown.
  EXPECT_FALSE(GetPendingQuestButton(game, Place(LocationKind::City)).has_value());

  SetChopperArrive(game, Place(LocationKind::City));
  Run(7.2);
  ASSERT_EQ(Open(), EventId::ChopperBoarding);
  Answer(0);
  EXPECT_EQ(Quest(QuestSlot::CivilianRescue), 6);
  EXPECT_EQ(CountItemsWithId(group, ItemId::ZResearchInformation), 0);
  Run(0.1 + 0.5 + 6 + 0.2);
  EXPECT_EQ(game.ui.ending.picture, EndingShown::Chopper);
  EXPECT_TRUE(IsQuestDone(game, 1));
}

TEST_F(QuestWorld, AGameLoadedWithTheBoardingOpenShowsTheChopper) {
  game.quests[QuestSlot::CivilianRescue] = 4;
  game.quests[QuestSlot::ChopperWaitingTurns] = 50;
  // Stage 4 does not yet count as landed, even with the wait at 50 turns, so nothing is shown
  // here. Opening the boarding event itself has to bring up the chopper.
  ShowLandedAircraft(game);
  EXPECT_FALSE(game.quests.chopper.IsShown());
  MovePlayerTo(test::kCityCell);
  ASSERT_TRUE(RaiseQuestEvent(game, EventId::ChopperBoarding, Player(), 0));
  EXPECT_TRUE(game.quests.chopper.IsShown());
}

TEST_F(QuestWorld, TheQuestButtonIsChosenFromTheQuestListAndDoesNothingOverAnOpenEvent) {
  const Location& airport = Place(LocationKind::Airport);
  EXPECT_FALSE(GetPendingQuestButton(game, airport).has_value());
  game.quests[QuestSlot::RescuePlane] = 4;
  EXPECT_EQ(GetPendingQuestButton(game, airport)->tooltipNumber, 52);
  // RescuePlane is still 4, so the departed plane has to be checked ahead of the stage, or button
  // 52 would stay.
  game.quests[QuestSlot::PlaneHasLeft] = 1;
  EXPECT_FALSE(GetPendingQuestButton(game, airport).has_value());

  ASSERT_TRUE(RaiseQuestEvent(game, EventId::MaydayCall, Player(), 0));
  EXPECT_FALSE(SetEventByQuestLocation(game, 53));
  EXPECT_EQ(Open(), EventId::MaydayCall);
  Answer(0);
  // No event is open any more, so this refusal comes from the number itself.
  EXPECT_FALSE(SetEventByQuestLocation(game, 49));
}

TEST_F(QuestWorld, TheObjectivesTickAsTheQuestsMoveOn) {
  // No radio tower: only the first row, unticked.
  QuestObjectives military = GetQuestObjectives(game, 0);
  EXPECT_TRUE(military.shown[0]);
  EXPECT_FALSE(military.ticked[0]);
  EXPECT_FALSE(military.shown[1]);

  Location& camp = Place(LocationKind::PlayerCamp);
  camp.hasThisBuilding[Index(Building::RadioTower)] = true;
  camp.hasAdvancedRadioTower = true;
  game.quests[QuestSlot::MilitaryRadioContact] = 2;
  military = GetQuestObjectives(game, 0);
  // Stage 2 with the advanced tower ticks rows 0 to 4; row 5 is the next goal, shown but not
  // ticked.
  for (int row = 0; row <= 4; ++row) EXPECT_TRUE(military.ticked[row]) << row;
  EXPECT_TRUE(military.shown[5]);
  EXPECT_FALSE(military.ticked[5]);

  // The civilian list also reads the explored areas of the city, not only the quest stage.
  Place(LocationKind::City).locationAreaExplored[1] = 5;
  game.quests[QuestSlot::CivilianRescue] = 5;
  const QuestObjectives civilian = GetQuestObjectives(game, 1);
  for (int row = 0; row <= 5; ++row) EXPECT_TRUE(civilian.ticked[row]) << row;
  EXPECT_TRUE(civilian.shown[6]);
  EXPECT_FALSE(civilian.ticked[6]);
}

TEST_F(QuestWorld, ALoadedGameResumesOnlyACountdownUnderWay) {
  // 50 turns is a finished refuelling, so there is no countdown to resume.
  game.quests[QuestSlot::RefuellingTurns] = 50;
  ResumeRescueCountdowns(game);
  EXPECT_FALSE(game.ui.refuelPanel.isShown);
  game.quests[QuestSlot::ChopperWaitingTurns] = 10;
  ResumeRescueCountdowns(game);
  EXPECT_TRUE(game.ui.refuelPanel.isShown);
  EXPECT_TRUE(game.ui.refuelPanel.isChopperWait);
  // 10 turns waited out of 50 give a fill of 10 / 50 = 0.2.
  EXPECT_FLOAT_EQ(game.ui.refuelPanel.fill, 0.2f);
}

}  // namespace
