// Both rescues played on the real game screen, from the first call to the crash after the ending,
// saved and continued from the menu at every stage; and both ways of losing. The steps that the
// turns would take many turns to reach (sixty turns of waiting, a runway cleared, an area
// explored) are put in place at once, and everything else goes through the widgets.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/store.h"
#include "engine/ui/node.h"
#include "frontend/application.h"
#include "model/game_manager.h"
#include "model/perk.h"
#include "rules/events/endings.h"
#include "rules/events/event_flow.h"
#include "rules/events/military_quest.h"
#include "rules/events/quests.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/locations/founding.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/group_moves.h"
#include "rules/world/map_queries.h"
#include "save/save_file.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "save/world_record.h"
#include "screen/game_screen.h"
#include "support/driver.h"

using driver::Driver;

namespace {

// Drives one new game through the widgets. W(), Group() and Place() look the state up afresh on
// each call, because a continue builds another game and a reference taken before it no longer
// belongs to the one on the screen. The helpers throw DriverError when a step cannot be reached;
// PlayOnToTheCrash, which holds the checks shared by both endings, uses test assertions as well.
struct Playthrough {
  // Goes from the menu through both setup pages into the game. The map size setting is stored
  // before the first frame, so the new game already starts with it. With skipIntro false the intro
  // curtain is left up for the test to look at.
  explicit Playthrough(bool skipIntro = true)
      : skipIntro_(skipIntro),
        game({.storedSettings = [](SettingsStore& s) { s.WriteInt(settings_tag::mapSize, 0); }}) {
    if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
    game.Seconds(1.1);
    game.Press("main/newGame");
    game.Press("setup/difficulty/buttons/next");
    game.Press("setup/survivors/buttons/start");
    EnterGame();
  }

  // Serves a new game and a continued one alike, since both start under the curtain. The Space
  // pressed here only lifts that curtain; the first test below checks that it passes no turn.
  void EnterGame() {
    if (!game.RunUntilScreen("gameplay", 5)) throw driver::DriverError("no game screen");
    game.Frames(2);
    if (!skipIntro_) return;
    game.PressKey("Space");
    game.Frames(2);
  }

  // The cast to a reference throws std::bad_cast when another screen is up, so this may only be
  // called while the game screen is showing.
  GameManager& W() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  // Takes the first active group of the player, skipping list entries that are no longer active.
  CharacterGroup& Group() {
    for (CharacterGroup& g : W().world.listOfCharacterGroups) {
      if (g.isCharacterGroupActive && g.IsPlayerGroup()) return g;
    }
    throw driver::DriverError("no player group");
  }
  int Quest(QuestSlot slot) { return W().quests[slot]; }
  // The panel is asked first, because the event number in the game state counts only while the
  // panel is really on the screen. A hidden panel gives None whatever number is stored.
  EventId Open() {
    if (!game.Get("event").IsShown()) return EventId::None;
    return W().event.currentEventNumber;
  }
  // Gives false when the time runs out instead of throwing, so the caller has to assert on the
  // result.
  bool RunUntilOpen(EventId id, double seconds) {
    return game.RunUntil([&] { return Open() == id; }, seconds);
  }
  // Answers are counted from zero, so Answer(0) presses the first button. After the wait, Open()
  // gives the follow-up if there is one: answering MilitaryContact with 0 leaves RescuesCanceled
  // open.
  void Answer(int answer) {
    game.Press("event/answers/answer" + std::to_string(answer));
    game.Seconds(0.3);  // a follow-up opens a moment later
  }
  bool IsGreyed(int answer) { return !game.Get("event/answers/answer" + std::to_string(answer)).IsEnabled(); }

  // The save button of the options, then the menu's continue.
  void SaveAndContinue() {
    // A scene hides the whole interface until it has played.
    if (!game.RunUntil([&] { return !W().ui.isGameInterfaceHidden; }, 15))
      throw driver::DriverError("a scene never ended");
    // Escape closes an open place panel first, then opens the options.
    for (int i = 0; i < 3 && !game.Get("options/leave/saveAndExit").IsShown(); ++i) {
      // At most three presses are made, and the loop stops as soon as the save button shows. With
      // a place panel open, the first Escape closes that panel and the second brings the options.
      game.PressKey("Escape");
      game.Frames(2);
    }
    game.Press("options/leave/saveAndExit");
    if (!game.RunUntilScreen("menu", 5)) throw driver::DriverError("the save never left for the menu");
    game.Seconds(1.1);
    game.Press("main/continue");
    EnterGame();
  }

  // Puts the group on the cell with no turn passing, and selects it there. The cell is compared at
  // the end because MoveGroup gives no result that is looked at here; without the check a refused
  // move would show up much later as a missing event.
  void MoveTo(engine::HexPoint cell) {
    MoveGroup(W().world, Group(), cell);
    Group().currentPositionToGo = cell;  // no walk left to carry on
    W().ui.selectedGroup = Group().Handle();
    if (Group().currentPositionCell != cell) throw driver::DriverError("the group could not be put there");
  }
  // The location panel of the place under the group, and its quest button.
  void PressQuestButton() {
    // The panel is opened by its rule and not by a click on the map, but the quest button itself
    // is pressed as a widget. Which event it raises depends on the place and on how far its quest
    // has come, so callers check Open() afterwards.
    W().ui.selectedGroup = Group().Handle();
    OpenLocationPanel(W());
    game.Frames(2);
    const Location* place = GetLocationWithThePoint(W().world, Group().currentPositionCell);
    // Both are checked before the press, so that a group standing on open ground gives a clear
    // message.
    if (!place || !game.Find("location")) throw driver::DriverError("no location panel: not on a place");
    game.Press("location/quest");
    game.Frames(2);
  }
  // The camp manager on the radio tower.
  void OpenRadio() {
    W().ui.selectedGroup = Group().Handle();
    OpenEncampmentManager(W());
    game.Frames(2);
    // The building buttons are named by the building's index, so the name is built from the enum
    // and follows it if the order changes.
    game.Press("camp/body/camp/buildings/b" + std::to_string(Index(Building::RadioTower)));
    game.Frames(2);
  }
  // Looks the radio up by name among the nodes now shown, so the tests do not depend on where the
  // camp manager places it. Call it only after OpenRadio().
  std::string RadioPath() {
    const ui::Node* radio = FindShown(game.Screen().Interface().Top(), "radio");
    if (!radio) throw driver::DriverError("the camp manager shows no radio");
    return radio->Path();
  }
  // The upgraded tower's call to the military.
  void PressContactTheMilitary() {
    OpenRadio();
    game.Press(RadioPath() + "/contact");
    game.Frames(2);
  }
  // Looks only in the group's own inventory; items stored in a camp are not counted.
  bool Carries(ItemId id) {
    for (const Item& item : Group().itemsInInventory) {
      if (item.itemID == id) return true;
    }
    return false;
  }
  // Searches depth first and returns the first match. A hidden node with the right name is passed
  // over, but its children are still searched. Gives null when nothing fits.
  static const ui::Node* FindShown(const ui::Node& node, std::string_view name) {
    if (node.Name() == name && node.IsShown()) return &node;
    for (const auto& child : node.Children()) {
      if (const ui::Node* found = FindShown(*child, name)) return found;
    }
    return nullptr;
  }
  // Waits for two things: the counter has gone up by exactly one, and the turn is no longer
  // running. The counter alone would not do, as the rest of the turn could still be under way when
  // the test goes on to change the state.
  void NextTurn() {
    const int turn = W().world.turnCounter;
    game.PressKey("Space");
    if (!game.RunUntil([&] { return W().world.turnCounter == turn + 1 && !W().ui.isTurnRunning; }, 30))
      throw driver::DriverError("the turn never ended");
  }
  // Gives the first place of that kind. The reference is good only until the next
  // SaveAndContinue(); keep the cell when the place is needed for longer.
  Location& Place(LocationKind kind) {
    for (Location& place : W().world.listOfLocations) {
      if (place.typeOfLocation == kind) return place;
    }
    throw driver::DriverError("no such place on the map");
  }
  // After the ending: its buttons, play on, and the crash told and survived.
  void PlayOnToTheCrash(EventId told, EventId survived, TempLocationKind site, EndingShown shown) {
    // The caller has already given the answer that starts the ending. An ASSERT that fails in here
    // leaves only this helper, not the test that called it, which is why it returns nothing and is
    // called last.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get("ending/body/picture").IsShown(); }, 12));
    EXPECT_EQ(W().ui.ending.picture, shown);
    // Space changes nothing while the ending is on the screen.
    const int turn = W().world.turnCounter;
    // The turn noted above is compared only after play has gone on and the crash is told, so one
    // check covers this key press and the whole way out of the ending.
    game.PressKey("Space");
    game.Frames(2);
    EXPECT_TRUE(game.Get("ending").IsShown());
    // The buttons come later than the picture, so they need a wait of their own before the press.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get("ending/body/buttons").IsShown(); }, 4));
    game.Press("ending/body/buttons/continuePlaying");
    ASSERT_TRUE(RunUntilOpen(told, 5));
    EXPECT_FALSE(game.Get("ending").IsShown());
    EXPECT_EQ(W().world.turnCounter, turn);
    EXPECT_TRUE(Group().isHiddenAboard);

    // Saved between the two halves of the crash: the same event must come back open, with the
    // group still hidden aboard.
    SaveAndContinue();
    ASSERT_EQ(Open(), told);
    EXPECT_TRUE(Group().isHiddenAboard) << "the survivors are still aboard after the load";
    Answer(0);
    ASSERT_TRUE(RunUntilOpen(survived, 1));
    EXPECT_FALSE(Group().isHiddenAboard);
    // The wreck is looked for on the group's own cell, which proves that the survivors come out
    // beside it and not where they boarded with the wreck elsewhere.
    const TempLocation* wreck = TempLocationAt(Group().currentPositionCell);
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->typeOfTempLocation, site);

    // The second save is made with the survivors already out, so the load must not put them back
    // aboard.
    SaveAndContinue();
    ASSERT_EQ(Open(), survived);
    Answer(0);
    EXPECT_EQ(Open(), EventId::None);
    EXPECT_FALSE(Group().isHiddenAboard);
  }
  // Gives null when no temporary place lies on the cell. The pointer leads into the current game's
  // list, so use it before the next continue.
  const TempLocation* TempLocationAt(engine::HexPoint cell) {
    for (const TempLocation& t : W().world.listOfTempLocations) {
      if (t.myHexPoint == cell) return &t;
    }
    return nullptr;
  }

  // Read by every EnterGame(), so false keeps the curtain up after each continue as well as after
  // the new game.
  bool skipIntro_;
  Driver game;
};

// The first round looks at a new game and the second at a continued one; the save at the end of
// the first round leads from one to the other.
TEST(GameOpening, SpaceLiftsTheIntroCurtainAndPassesNoTurn) {
  Playthrough at(false);
  for (int continued = 0; continued < 2; ++continued) {
    EXPECT_EQ(at.W().ui.intro, continued ? IntroKind::ContinuedGame : IntroKind::NewGame);
    ASSERT_TRUE(at.game.Get("introCurtain").IsShown()) << continued;
    // Four seconds on, the curtain is still there, so it is the key that lifts it below and not
    // the passing of time.
    at.game.Seconds(4);
    EXPECT_TRUE(at.game.Get("introCurtain").IsShown()) << continued;
    const int turn = at.W().world.turnCounter;
    at.game.PressKey("Space");
    at.game.Frames(2);
    EXPECT_FALSE(at.game.Get("introCurtain").IsShown()) << continued;
    EXPECT_FALSE(at.W().ui.isIntroCurtainShown);
    // A turn started by the key could show in the counter only later, so a second passes before
    // the comparison.
    at.game.Seconds(1);
    EXPECT_EQ(at.W().world.turnCounter, turn) << continued;
    // Only the first round continues here. The second ends in a running game, which the last part
    // then saves and continues once more to watch the curtain without touching a key.
    if (!continued) at.SaveAndContinue();
  }
  // Left alone, the curtain lifts by itself.
  at.SaveAndContinue();
  EXPECT_TRUE(at.game.RunUntil([&] { return !at.game.Get("introCurtain").IsShown(); }, 18));
  EXPECT_FALSE(at.W().ui.isIntroCurtainShown);
}

// The flag makes the menu offer Continue while the save file holds a turn counter and nothing
// else, so the load has to fail.
TEST(GameOpening, ASaveThatCannotBeReadGoesBackToTheMenuAndStays) {
  Driver game;
  game.Settings().WriteBool(settings_tag::hasSavedGame, true);
  game.Game().store.SaveInt(kSaveFile, "turnCounter", 12);
  ASSERT_TRUE(game.RunUntilScreen("menu", 15));
  game.Seconds(1.1);
  game.Press("main/continue");
  // The game screen does come up first, and only then does the failed load lead back, so both
  // changes are awaited in this order.
  ASSERT_TRUE(game.RunUntilScreen("gameplay", 3));
  ASSERT_TRUE(game.RunUntilScreen("menu", 3));
  game.Seconds(1.1);
  EXPECT_TRUE(game.Get("notice").IsShown());
  // A failed load must not cost the player the file: the counter still reads 12, and Continue can
  // still be pressed.
  EXPECT_EQ(game.Game().store.LoadInt(kSaveFile, "turnCounter"), 12);
  EXPECT_TRUE(game.Get("main/continue").IsEnabled());
}

// The quest slots carry the story from stage to stage: the safe goes to 2 and gives the codes, the
// radio contact goes from 1 to 3, and the plane goes from 2 to 4 before it leaves. Each save is
// made either with an event open, which must come back, or between events, where the slots must
// hold.
TEST(EndingsPlaythrough, TheMilitaryRescueSavedAndContinuedAtEveryStage) {
  Playthrough at;
  CharacterGroup& group = at.Group();
  group.listOfCharacters[1].perks.push_back(ToInt(Perk::VirologistExpert));
  group.itemsInInventory.emplace_back(ItemId::SurvivalTents);
  for (CharacterStats& m : group.listOfCharacters) m.baseIntelligence = 5;
  // The cell is copied, so it stays good after the continues; the group reference above is not
  // used again once the first save is made.
  const engine::HexPoint start = group.currentPositionCell;

  // The military safe, found while exploring the base and left for later.
  at.MoveTo(at.Place(LocationKind::MilitaryBase).myHexPoint);
  // Stands in for the exploring that would find the safe. True means that the event was raised,
  // and the load below must then bring it back open.
  ASSERT_TRUE(RaiseQuestEvent(at.W(), EventId::MilitarySafeFound, at.Group(), 0));
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::MilitarySafeFound);
  // The second answer puts the safe off: the slot stops at 1, and the quest button then opens
  // MilitarySafeLater instead of the first event. Its first answer moves the slot to 2.
  at.Answer(1);
  EXPECT_EQ(at.Quest(QuestSlot::MilitarySafe), 1);
  at.SaveAndContinue();
  at.PressQuestButton();
  ASSERT_EQ(at.Open(), EventId::MilitarySafeLater);
  at.Answer(0);
  EXPECT_EQ(at.Quest(QuestSlot::MilitarySafe), 2);
  EXPECT_TRUE(at.Carries(ItemId::MilitaryRadioCodes));
  at.SaveAndContinue();

  // Back home the camp's radio tower is upgraded with the codes, the dishes and the transmitter.
  at.MoveTo(start);
  // Founds the camp on the group's own cell, so the group has to be back at the start before this
  // call.
  ASSERT_TRUE(FoundEncampment(at.W(), at.Group()));
  Location& camp = at.Place(LocationKind::PlayerCamp);
  camp.hasThisBuilding[Index(Building::RadioTower)] = true;
  // Three dishes, one transmitter and the codes go straight into the camp's store, so the upgrade
  // does not hang on the group handing over what it carries.
  for (const ItemId id :
       {ItemId::AdvancedSatelliteDish, ItemId::AdvancedSatelliteDish, ItemId::AdvancedSatelliteDish,
        ItemId::AdvancedRadioTransmitter, ItemId::MilitaryRadioCodes})
    camp.itemsInInventory.emplace_back(id);
  at.OpenRadio();
  at.game.Press(at.RadioPath() + "/upgrade/button");
  at.game.Frames(2);
  // The camp is looked up again and the flag read from the game state, as the press goes through
  // the widget and returns nothing to check.
  EXPECT_TRUE(at.Place(LocationKind::PlayerCamp).hasAdvancedRadioTower);
  at.SaveAndContinue();

  at.PressContactTheMilitary();
  ASSERT_TRUE(at.RunUntilOpen(EventId::MilitaryContact, 1));
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::MilitaryContact);
  at.Answer(0);
  // The answer opens a follow-up, and the slot is already at 1 while that is unanswered. Saving
  // here checks that the load brings back the follow-up and not the call before it.
  ASSERT_EQ(at.Open(), EventId::RescuesCanceled);
  EXPECT_EQ(at.Quest(QuestSlot::MilitaryRadioContact), 1);
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::RescuesCanceled);
  EXPECT_FALSE(at.IsGreyed(0));
  at.Answer(0);
  ASSERT_EQ(at.Open(), EventId::RescueRequested);
  at.Answer(1);
  EXPECT_EQ(at.Quest(QuestSlot::MilitaryRadioContact), 2);
  at.SaveAndContinue();
  EXPECT_EQ(at.Quest(QuestSlot::MilitaryRadioContact), 2);

  // Sixty turns later the military call back while the group is in the camp.
  at.W().quests[QuestSlot::TurnsWaitedForCall] = 59;
  // With the counter set to 59, this one turn makes it sixty and brings the call.
  at.NextTurn();
  ASSERT_TRUE(at.RunUntilOpen(EventId::RescuePlaneArranged, 5));
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::RescuePlaneArranged);
  at.Answer(0);
  EXPECT_EQ(at.Quest(QuestSlot::MilitaryRadioContact), 3);
  // The answer moves the counter on to 100 and does not leave it at sixty.
  EXPECT_EQ(at.Quest(QuestSlot::TurnsWaitedForCall), 100);
  at.SaveAndContinue();

  // The runway is cleared with the group at the airport: the plane lands.
  Location& airport = at.Place(LocationKind::Airport);
  at.MoveTo(airport.myHexPoint);
  airport.locationActionPercentage = 100;
  // The percentage was set by hand with no turn to notice it, so the rule that looks for a cleared
  // runway is called directly. It needs the group on the airport, hence the move before it.
  CheckForEvacuationPlaneEventEnding(at.W(), airport);
  at.game.Seconds(1);
  EXPECT_FALSE(at.game.Get("hud").IsShown()) << "the landing shows the map alone";
  ASSERT_TRUE(at.RunUntilOpen(EventId::PlaneLanded, 10));
  EXPECT_TRUE(at.game.Get("hud").IsShown());
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::PlaneLanded);
  // The flight state is saved too: after the load the plane stands on the runway and does not land
  // a second time.
  EXPECT_EQ(at.W().quests.plane.flight, Flight::Landed);
  at.Answer(1);  // wait, and prepare first
  EXPECT_EQ(at.Quest(QuestSlot::RescuePlane), 2);
  at.SaveAndContinue();
  EXPECT_EQ(at.W().quests.plane.flight, Flight::Landed);

  at.PressQuestButton();
  // With the plane waiting, the same quest button now opens the refuelling question.
  ASSERT_EQ(at.Open(), EventId::StartRefueling);
  at.Answer(0);
  EXPECT_EQ(at.Quest(QuestSlot::RescuePlane), 3);
  // The count starts at 1 with the answer itself, so the first turn after it makes 2.
  EXPECT_EQ(at.Quest(QuestSlot::RefuellingTurns), 1);
  at.SaveAndContinue();
  // The panel must come back by itself after the load. The same panel serves both rescues, and the
  // chopper flag tells them apart: false here, true in the civilian rescue.
  EXPECT_TRUE(at.W().ui.refuelPanel.isShown);
  EXPECT_FALSE(at.W().ui.refuelPanel.isChopperWait);
  at.NextTurn();
  EXPECT_EQ(at.Quest(QuestSlot::RefuellingTurns), 2);

  // The refuelling ends with the group still on the airport.
  at.W().quests[QuestSlot::RefuellingTurns] = 49;
  // From 49 a single turn completes the refuelling and opens the departure.
  at.NextTurn();
  ASSERT_TRUE(at.RunUntilOpen(EventId::PlaneDeparture, 5));
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::PlaneDeparture);
  at.Answer(1);  // not yet
  EXPECT_EQ(at.Quest(QuestSlot::RescuePlane), 4);
  at.SaveAndContinue();
  // Unlike the safe, the departure has no separate event for later: the quest button opens the
  // very same one again.
  at.PressQuestButton();
  ASSERT_EQ(at.Open(), EventId::PlaneDeparture);
  at.Answer(0);
  EXPECT_EQ(at.Quest(QuestSlot::PlaneHasLeft), 1);

  at.PlayOnToTheCrash(EventId::PlaneZombieCrash, EventId::PlaneSurvivedCrash, TempLocationKind::PlaneCrash,
                      EndingShown::Plane);
}

// One slot, CivilianRescue, runs through the whole story: 1 centre left for later, 2 repaired, 3
// deal made, 4 research handed over, 5 boarding put off, 6 aboard. The vault has its own slot,
// because it lies in another place and is opened between steps 3 and 4.
TEST(EndingsPlaythrough, TheCivilianRescueSavedAndContinuedAtEveryStage) {
  Playthrough at;
  CharacterGroup& group = at.Group();
  group.listOfCharacters[0].baseIntelligence = 10;

  // The communication centre, found while exploring the city and left for later.
  // Each continue makes the game anew, so only the cells are kept.
  const engine::HexPoint city = at.Place(LocationKind::City).myHexPoint;
  at.MoveTo(city);
  ASSERT_TRUE(RaiseQuestEvent(at.W(), EventId::CommunicationCentreFound, at.Group(), 0));
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::CommunicationCentreFound);
  EXPECT_TRUE(at.IsGreyed(0)) << "no circuits nor materials yet";
  at.Answer(1);
  EXPECT_EQ(at.Quest(QuestSlot::CivilianRescue), 1);
  at.SaveAndContinue();

  // Five of each turn the answer that was greyed before the save into one that can be pressed. The
  // group is asked for again, since the one taken at the top belongs to the game before the
  // continue.
  for (int i = 0; i < 5; ++i) {
    at.Group().itemsInInventory.emplace_back(ItemId::Circuits);
    at.Group().itemsInInventory.emplace_back(ItemId::ConstructionMaterials);
  }
  at.PressQuestButton();
  ASSERT_EQ(at.Open(), EventId::CommunicationCentreLater);
  EXPECT_FALSE(at.IsGreyed(0));
  at.Answer(0);
  EXPECT_EQ(at.Quest(QuestSlot::CivilianRescue), 2);
  at.SaveAndContinue();

  at.PressQuestButton();
  ASSERT_EQ(at.Open(), EventId::OneChopperLeft);
  at.Answer(0);
  // The deal follows from the first answer without another press of the quest button, and it is
  // this second event that the save has to keep.
  ASSERT_EQ(at.Open(), EventId::ResearchDeal);
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::ResearchDeal);
  at.Answer(0);
  EXPECT_EQ(at.Quest(QuestSlot::CivilianRescue), 3);
  at.SaveAndContinue();

  // Without the research information the deal cannot be kept yet.
  at.PressQuestButton();
  ASSERT_EQ(at.Open(), EventId::HaveResearchInformation);
  EXPECT_TRUE(at.IsGreyed(0));
  // Declining leaves the deal open: the same event comes up again below, once the vault has been
  // opened.
  at.Answer(1);

  // The vault of the research center, left for later and then opened.
  at.MoveTo(at.Place(LocationKind::ResearchCenter).myHexPoint);
  ASSERT_TRUE(RaiseQuestEvent(at.W(), EventId::LabVaultFound, at.Group(), 0));
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::LabVaultFound);
  at.Answer(1);
  EXPECT_EQ(at.Quest(QuestSlot::LabVault), 1);
  at.SaveAndContinue();
  at.PressQuestButton();
  ASSERT_EQ(at.Open(), EventId::LabVaultLater);
  at.Answer(0);
  // Opening the vault is what lets the first answer of HaveResearchInformation be pressed on the
  // way back.
  EXPECT_EQ(at.Quest(QuestSlot::LabVault), 2);
  at.SaveAndContinue();

  at.MoveTo(city);
  at.PressQuestButton();
  ASSERT_EQ(at.Open(), EventId::HaveResearchInformation);
  at.Answer(0);
  // One answer does two things: it moves the slot to 4 and opens the dispatch, whose own answer
  // starts the waiting turns at 1.
  EXPECT_EQ(at.Quest(QuestSlot::CivilianRescue), 4);
  ASSERT_EQ(at.Open(), EventId::ChopperDispatched);
  at.Answer(0);
  EXPECT_EQ(at.Quest(QuestSlot::ChopperWaitingTurns), 1);
  at.SaveAndContinue();
  EXPECT_TRUE(at.W().ui.refuelPanel.isShown);
  EXPECT_TRUE(at.W().ui.refuelPanel.isChopperWait);

  // The wait is over with the group in the city: the chopper lands.
  at.W().quests[QuestSlot::ChopperWaitingTurns] = 49;
  // The count goes from 49 to fifty in this turn. The landing plays before the boarding question,
  // so the wait for it is longer than for a plain event.
  at.NextTurn();
  ASSERT_TRUE(at.RunUntilOpen(EventId::ChopperBoarding, 10));
  EXPECT_EQ(at.W().quests.chopper.flight, Flight::Landed);
  at.SaveAndContinue();
  ASSERT_EQ(at.Open(), EventId::ChopperBoarding);
  EXPECT_EQ(at.W().quests.chopper.flight, Flight::Landed);
  at.Answer(1);  // not yet
  EXPECT_EQ(at.Quest(QuestSlot::CivilianRescue), 5);
  at.SaveAndContinue();
  // Checked once more with no event open, because the chopper must stay on the ground for as long
  // as the player puts the boarding off.
  EXPECT_EQ(at.W().quests.chopper.flight, Flight::Landed);
  at.PressQuestButton();
  ASSERT_EQ(at.Open(), EventId::ChopperBoarding);
  at.Answer(0);
  EXPECT_EQ(at.Quest(QuestSlot::CivilianRescue), 6);

  at.PlayOnToTheCrash(EventId::ChopperZombieCrash, EventId::ChopperSurvivedCrash,
                      TempLocationKind::ChopperCrash, EndingShown::Chopper);
}

// A save is made first and its file checked, as otherwise its absence at the end would prove
// nothing.
TEST(EndingsPlaythrough, BackToTheMenuAfterAnEndingEndsTheSavedGame) {
  Playthrough at;
  at.SaveAndContinue();
  ASSERT_TRUE(at.game.Game().store.HasFile(kSaveFile));
  SetFinal2Ending(at.W());
  ASSERT_TRUE(at.game.RunUntil([&] { return at.game.Get("ending/body/buttons").IsShown(); }, 4));
  at.game.Press("ending/body/buttons/backToMenu");
  ASSERT_TRUE(at.game.RunUntilScreen("menu", 3));
  at.game.Seconds(1.1);
  // Both the file and the menu's offer must be gone, as they are kept apart: the file in the
  // store, the offer as a flag in the settings.
  EXPECT_FALSE(at.game.Game().store.HasFile(kSaveFile));
  EXPECT_FALSE(at.game.Get("main/continue").IsEnabled());
}

// Each way of losing gets a fresh game. Without the VIP the whole group dies; with it only the
// first member does, in challenge mode, and the others are still alive when the game is lost.
TEST(EndingsPlaythrough, LosingShowsItsScreenAndDeletesTheSave) {
  for (const bool vip : {false, true}) {
    Playthrough at;
    at.SaveAndContinue();  // a save to lose
    ASSERT_TRUE(at.game.Game().store.HasFile(kSaveFile));
    CharacterGroup& group = at.Group();
    if (vip) {
      at.W().settings.isChallengeMode = true;
      group.listOfCharacters[0].isVIP = true;
      group.listOfCharacters[0].currentHealth = 0;
    } else {
      for (CharacterStats& m : group.listOfCharacters) m.currentHealth = 0;
    }
    // Setting the health to 0 ends nothing by itself; this call, made as after a melee attack,
    // finds the dead and brings on the loss.
    UpdateCharacterGroup(at.W(), group, AttackKind::Melee);
    ASSERT_TRUE(at.game.RunUntil([&] { return at.game.Get("ending/body/loseButtons").IsShown(); }, 4)) << vip;
    // The save is already gone when the lose screen shows, before any button is pressed, so
    // leaving the program here could not bring the game back.
    EXPECT_FALSE(at.game.Game().store.HasFile(kSaveFile)) << vip;
    // Compared with vip, so the check works both ways: the text names the VIP in that loss and
    // must not name it in the other.
    EXPECT_EQ(at.game.LabelText("ending/body/loseText").find("VIP") != std::string::npos, vip);
    const int turn = at.W().world.turnCounter;
    at.game.PressKey("Space");
    at.game.Seconds(1);
    EXPECT_EQ(at.W().world.turnCounter, turn) << vip;
    at.game.Press("ending/body/loseButtons/backToMenu");
    ASSERT_TRUE(at.game.RunUntilScreen("menu", 3)) << vip;
    at.game.Seconds(1.1);
    EXPECT_FALSE(at.game.Get("main/continue").IsEnabled()) << vip;
  }
}

}  // namespace
