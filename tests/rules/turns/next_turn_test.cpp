/*
 * Checks the turn from the button press to the return of control and the save. A press hides the
 * button, waits if a walk is pending, runs the main pass that raises turnCounter, and gives
 * control back some frames later, so tests press and then step frames. Narrower rules, such as
 * jobs at a place or the carrying limit, are tested by calling their step directly. A new map
 * starts at turn 1, which makes a counter of 2 the sign that exactly one turn has run.
 */
#include "rules/turns/next_turn.h"
#include "rules/turns/spawning.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/store/store.h"
#include "model/perk.h"
#include "save/world_record.h"

#include "turn_fixture.h"

namespace {

namespace fs = std::filesystem;

// The game has to be declared before the player, because the group is created in it and the
// reference points into it.
struct NextTurnTest : ::testing::Test {
  std::unique_ptr<GameManager> game = BareMap(6);
  CharacterGroup& player = StandGroup(*game, Faction::Survivor, {0, 0}, 2);
};

TEST_F(NextTurnTest, RunsTheTurnAndGivesTheControlBack) {
  player.actionPoints = 0;
  ClickOn_NextTurn(*game);
  EXPECT_FALSE(game->ui.isNextTurnButtonShown);
  EXPECT_TRUE(game->ui.isTurnRunning);
  EXPECT_EQ(game->world.turnCounter, 2);  // no pending walk: the main pass runs in the same frame
  // More than enough for one token, which needs two frames; the exact count is tested further
  // down.
  Frames(*game, 5);
  EXPECT_TRUE(game->ui.isNextTurnButtonShown);
  EXPECT_FALSE(game->ui.isTurnRunning);
  EXPECT_TRUE(player.canAction);
  EXPECT_EQ(player.actionPoints, 2);
}

TEST_F(NextTurnTest, IsRefusedWhileAPanelNeedsAnAnswerOrTheGameIsLost) {
  struct Case {
    const char* why;
    void (*set)(GameManager&);
  };
  const Case cases[] = {
      {"event panel", [](GameManager& g) { g.ui.panels.event = true; }},
      {"question panel", [](GameManager& g) { g.ui.panels.question = true; }},
      {"talk panel", [](GameManager& g) { g.ui.panels.talk = true; }},
      {"a group walking", [](GameManager& g) { g.ui.walkingGroups = 1; }},
      {"the V.I.P. has died", [](GameManager& g) { g.ui.hasVIPDied = true; }},
      {"an ending covers the map", [](GameManager& g) { g.ui.panels.ending = true; }},
      {"no group left",
       [](GameManager& g) { g.world.listOfCharacterGroups[0].isCharacterGroupActive = false; }},
  };
  for (const Case& c : cases) {
    // Every case gets its own game, so a block set by one row cannot hide that another row fails
    // to refuse.
    auto fresh = BareMap(6);
    StandGroup(*fresh, Faction::Survivor, {0, 0}, 2);
    c.set(*fresh);
    ClickOn_NextTurn(*fresh);
    Frames(*fresh, 5);
    EXPECT_EQ(fresh->world.turnCounter, 1) << c.why;
    EXPECT_TRUE(fresh->ui.isNextTurnButtonShown) << c.why;
  }
}

TEST(NextTurnRising, SurvivorsWhoTurnInManyGroupsEachRiseAsAHorde) {
  // Enough groups, each with a member about to turn, that the pool grows while the turn walks it.
  auto game = BareMap(9);
  // Pointers are held while more groups are added and while the turn adds hordes, so the pool must
  // keep a group's address as it grows.
  std::vector<CharacterGroup*> groups;
  for (int i = 0; i < game->world.grid.Count() && groups.size() < 16; ++i) {
    const engine::HexPoint cell = game->world.grid.PointAt(i);
    const bool apart = std::all_of(groups.begin(), groups.end(), [&](const CharacterGroup* g) {
      // With groups at least 3 apart, the cells next to one group are never next to another, so no
      // two risen hordes compete for the same cell.
      return engine::HexDistance(g->currentPositionCell, cell) >= 3;
    });
    if (!apart) continue;
    CharacterGroup& g = StandGroup(*game, Faction::Survivor, cell, 2);
    g.listOfCharacters[0].infectedInTheTorso = true;
    // At this count the infection runs out within the turn played below. The second member is left
    // healthy.
    g.listOfCharacters[0].turnsInfected = 4;
    groups.push_back(&g);
  }
  ASSERT_EQ(groups.size(), 16U);
  ClickOn_NextTurn(*game);
  Frames(*game, 5);
  int hordes = 0;
  // One horde for each of the 16 groups: fewer would mean groups skipped while the pool grew under
  // the loop.
  for (const CharacterGroup& g : game->world.listOfCharacterGroups) hordes += g.IsZombieGroup() ? 1 : 0;
  EXPECT_EQ(hordes, 16);
  for (const CharacterGroup* g : groups) EXPECT_FALSE(g->listOfCharacters.front().IsAlive());
}

TEST_F(NextTurnTest, ASecondPressWhileTheTurnRunsDoesNothing) {
  ClickOn_NextTurn(*game);
  // Were the second press accepted, the counter would end at 3.
  ClickOn_NextTurn(*game);
  Frames(*game, 5);
  EXPECT_EQ(game->world.turnCounter, 2);
}

TEST_F(NextTurnTest, APendingWalkMakesTheTurnWaitThreeQuartersOfASecond) {
  player.hasPointToGo = true;
  player.actionPoints = 1;
  ClickOn_NextTurn(*game);
  // A frame is a sixtieth of a second, so the wait ends at frame 45: 40 frames fall short of it
  // and the 10 after them pass it.
  Frames(*game, 40);  // two thirds of a second
  EXPECT_EQ(game->world.turnCounter, 1);
  Frames(*game, 10);
  EXPECT_EQ(game->world.turnCounter, 2);
}

TEST_F(NextTurnTest, TheControlComesBackAfterAFrameForEveryActiveTokenAndOneMore) {
  StandHorde(*game, {3, -3}, 5);
  StandHorde(*game, {-3, 3}, 5);
  ClickOn_NextTurn(*game);  // three tokens: four frames
  // The player and two hordes make three tokens; the button must still be hidden after the third
  // frame and shown after the fourth.
  Frames(*game, 3);
  EXPECT_FALSE(game->ui.isNextTurnButtonShown);
  Frame(*game);
  EXPECT_TRUE(game->ui.isNextTurnButtonShown);
}

TEST_F(NextTurnTest, TheDeadLeaveAndTheirCarryingCapacityWithThem) {
  CharacterStats& dead = player.listOfCharacters[1];
  dead.currentHealth = 0;
  // Both capacities are read before the turn, since the dead member is removed during it and the
  // reference to him is no good afterwards.
  const int living = player.listOfCharacters[0].GetCarryValueOfCharacter();
  const int all = player.GetMaxCarryValue();
  // The bags are filled to the group's full capacity, so everything above what the living member
  // can carry has to go.
  player.itemsInInventory.assign(static_cast<std::size_t>(all), Item{});
  ClickOn_NextTurn(*game);
  EXPECT_EQ(player.listOfCharacters.size(), 1u);
  EXPECT_EQ(static_cast<int>(player.itemsInInventory.size()), living);
}

TEST_F(NextTurnTest, AnInventoryWithinTheLivingsCapacityKeepsEverything) {
  player.listOfCharacters[1].currentHealth = 0;
  player.itemsInInventory.assign(2, Item{});
  // Called directly: the step trims down to a limit and must not drop items just because somebody
  // died.
  RemoveItemInInventoryOfDeathCharactersCarryWeight(game->world);
  EXPECT_EQ(player.itemsInInventory.size(), 2u);
}

TEST_F(NextTurnTest, TheAutomaticNextTurnFiresOnceHalfASecondOfRealTimeLater) {
  game->settings.hasAutoNextTurn = true;
  player.actionPoints = 0;
  // With game time stopped, a delay counted on the scaled clock would never end.
  game->clock.SetScale(0);  // real time only
  StartAutoNextTurnIfDue(*game);
  // The second request, made while the first is waiting, must not start another turn; the counter
  // below would then pass 2.
  StartAutoNextTurnIfDue(*game);
  // 25 frames are about 0.42 seconds and the 10 that follow make about 0.58, on either side of the
  // half second.
  Frames(*game, 25);
  EXPECT_EQ(game->world.turnCounter, 1);
  Frames(*game, 10);
  EXPECT_EQ(game->world.turnCounter, 2);
}

TEST_F(NextTurnTest, NoAutomaticNextTurnWhileAGroupHasActionPoints) {
  game->settings.hasAutoNextTurn = true;
  player.actionPoints = 1;
  StartAutoNextTurnIfDue(*game);
  // A full second, twice the delay, so a turn that had been started would have shown.
  Frames(*game, 60);
  EXPECT_EQ(game->world.turnCounter, 1);
}

TEST_F(NextTurnTest, ADeadGangsCampBringsItBackAfterFiftyTurnsOnlyWithRespawnOn) {
  Location& camp = game->world.listOfLocations.Add();
  camp.typeOfLocation = LocationKind::GangCamp;
  camp.myHexPoint = {2, -1};
  camp.groupNameAndFlagAssociatedWithEncampment = 3;
  // The camp is already due. The first turn shows that the setting alone holds the gang back, and
  // the second that the camp is still due once it is switched on; the counter then starts again
  // from 0.
  camp.spawnNewGroupCounter = 50;
  game->settings.npcRespawn = false;
  ClickOn_NextTurn(*game);
  Frames(*game, 5);
  EXPECT_FALSE(HasNPCSurvivorWithThisID(game->world, 3));
  game->settings.npcRespawn = true;
  ClickOn_NextTurn(*game);
  Frames(*game, 5);
  EXPECT_TRUE(HasNPCSurvivorWithThisID(game->world, 3));
  EXPECT_EQ(camp.spawnNewGroupCounter, 0);
}

// A survivor whose infection has run its course dies in the turn and rises beside the group.
TEST_F(NextTurnTest, AnInfectedSurvivorWhoTurnsRisesAsAZombieBesideTheGroup) {
  player.actionPoints = 0;
  player.listOfCharacters[0].infectedInTheHead = true;
  player.listOfCharacters[0].turnsInfected = 4;
  ClickOn_NextTurn(*game);
  Frames(*game, 5);
  EXPECT_FALSE(player.listOfCharacters[0].IsAlive());
  int risen = 0;
  for (const CharacterGroup& g : game->world.listOfCharacterGroups) {
    // Counts members of active hordes exactly one cell away, so a zombie risen on the group's own
    // cell or farther off would not be found.
    if (g.isCharacterGroupActive && g.IsZombieGroup() &&
        engine::HexDistance(g.currentPositionCell, player.currentPositionCell) == 1)
      risen += static_cast<int>(g.listOfCharacters.size());
  }
  EXPECT_EQ(risen, 1);
}

TEST_F(NextTurnTest, EveryGroupGetsItsOwnActionPointsBack) {
  CharacterGroup& dogs = StandGroup(*game, Faction::Survivor, {2, 0}, 2);
  // All members have to be dogs here; the group then gets 3 points back where the player's people
  // get 2.
  for (CharacterStats& d : dogs.listOfCharacters) d.isDog = true;
  player.actionPoints = dogs.actionPoints = 0;
  ClickOn_NextTurn(*game);
  Frames(*game, 5);
  EXPECT_EQ(player.actionPoints, 2);
  EXPECT_EQ(dogs.actionPoints, 3);
}

// The turn hands each member to the place under the group: an explorer advances the share of the
// area he explores, a member at rest adds nothing, and a horde next to the group stops it all.
TEST_F(NextTurnTest, AnExplorerAdvancesTheAreaOfThePlaceUnderTheGroup) {
  for (const bool hordeNext : {false, true}) {
    auto world = BareMap(6);
    CharacterGroup& g = StandGroup(*world, Faction::Survivor, {0, 0}, 2);
    Location& town = world->world.listOfLocations.Add();
    town.typeOfLocation = LocationKind::Town;
    town.myHexPoint = {0, 0};
    world->world.Cell({0, 0})->isLocation = true;
    CharacterStats& explorer = g.listOfCharacters[0];
    explorer.currentJob = Job::Exploring;
    explorer.typeOfLocationExploring = static_cast<int>(LocationKind::Town);
    explorer.currentLocationZoneExploring = 2;  // the utility services
    if (hordeNext) StandHorde(*world, world->world.grid.Neighbours({0, 0}).points[0], 1);
    // Called without the rest of the turn, so nothing else can touch the explored share.
    PlayerGroupsWorkInATurn(*world, {g.Handle()});
    // Exact comparison of floats works because the share starts at 0 and is advanced once. The
    // horde on a neighbouring cell keeps it at 0.
    EXPECT_EQ(town.locationAreaExplored[2], hordeNext ? 0.0F : 0.015F) << hordeNext;
    EXPECT_EQ(town.locationAreaExplored[0] + town.locationAreaExplored[1], 0.0F);
  }
}

// A quest event met by a member at rest is raised at once: it silences the politician's appetite
// of that member and of everyone after it in the turn.
TEST_F(NextTurnTest, AQuestEventAtRestSilencesThePoliticianAfterIt) {
  Location& camp = game->world.listOfLocations.Add();
  camp.typeOfLocation = LocationKind::PlayerCamp;
  camp.myHexPoint = {0, 0};
  game->world.Cell({0, 0})->isLocation = true;
  // Makes the quest event due at this camp, so that a resting member meets it.
  game->quests[QuestSlot::TurnsWaitedForCall] = 60;
  for (CharacterStats& m : player.listOfCharacters) {
    m.perks.push_back(ToInt(Profession::Politician));
    m.politicianAbility = 5;
  }
  game->ui.selectedGroup = player.Handle();
  PlayerGroupsWorkInATurn(*game, {player.Handle()});
  EXPECT_EQ(game->world.pendingEvent.eventNumber, EventId::RescuePlaneArranged);
  EXPECT_EQ(game->world.pendingEvent.memberIndex, 1) << "the last member at rest is named";
  // Without the event each would have counted down from 5 to 4, as a politician at rest does in
  // the next test.
  for (const CharacterStats& m : player.listOfCharacters) EXPECT_EQ(m.politicianAbility, 5);
}

// A member whose exploring ends his turn at the place (an area with nothing left) has no appetite
// to count that turn; the same politician at rest counts down.
TEST_F(NextTurnTest, APoliticianWhoseTurnEndsAtThePlaceCountsNoAppetite) {
  Location& town = game->world.listOfLocations.Add();
  town.typeOfLocation = LocationKind::Town;
  town.myHexPoint = {0, 0};
  // Nothing is left to explore in any area, which ends the explorer's turn at the place before his
  // appetite is counted.
  town.locationAreaExplored.fill(100);
  game->world.Cell({0, 0})->isLocation = true;
  CharacterStats& politician = player.listOfCharacters[0];
  politician.perks.push_back(ToInt(Profession::Politician));
  politician.politicianAbility = 5;
  politician.currentJob = Job::Exploring;
  politician.typeOfLocationExploring = static_cast<int>(LocationKind::Town);
  politician.currentLocationZoneExploring = 2;
  game->ui.selectedGroup = player.Handle();
  PlayerGroupsWorkInATurn(*game, {player.Handle()});
  EXPECT_EQ(politician.politicianAbility, 5);
  politician.currentJob = Job::None;
  // The area is cleared along with the job, so the second call sees a member who is simply at
  // rest.
  politician.currentLocationZoneExploring = -1;
  PlayerGroupsWorkInATurn(*game, {player.Handle()});
  EXPECT_EQ(politician.politicianAbility, 4);
}

TEST_F(NextTurnTest, ABuildingUnderWayIsCompletedByTheTurn) {
  Location& camp = game->world.listOfLocations.Add();
  camp.typeOfLocation = LocationKind::PlayerCamp;
  camp.myHexPoint = {0, 0};
  game->world.Cell({0, 0})->isLocation = true;
  camp.isBuildingThisBuilding[Index(Building::Wall)] = 1;
  // With two members on the wall, a count of 2 is worked off in a single turn.
  camp.currentTimesBuildings[Index(Building::Wall)] = 2;
  for (CharacterStats& m : player.listOfCharacters) {
    m.currentJob = Job::Building;
    m.currentBuildingWorking = static_cast<int>(Index(Building::Wall));
  }
  ClickOn_NextTurn(*game);
  Frames(*game, 5);
  EXPECT_TRUE(camp.GetHasThisBuilding(Building::Wall));
  EXPECT_GT(camp.currentDefensePoints, 0);
}

// The turn writes the save once it is over; a failed write says so in red, and a game lost
// during the turn is not saved.
struct NextTurnSaveTest : NextTurnTest {
  // Process id and test name keep tests that run side by side out of each other's folder.
  fs::path folder =
      fs::temp_directory_path() / fmt::format("next_turn_save_{}_{}", ::getpid(),
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<engine::Store> store;
  void SetUp() override {
    // Clears what an interrupted earlier run with the same name may have left, so an old save
    // cannot pass for a new one.
    fs::remove_all(folder);
    store = std::make_unique<engine::Store>(folder);
    game->store = store.get();
  }
  void TearDown() override {
    // The game only borrows the store, so its pointer is cleared before the store is destroyed,
    // and the folder goes last.
    game->store = nullptr;
    store.reset();
    fs::remove_all(folder);
  }
  int FailureLines() const {
    return static_cast<int>(
        std::count_if(game->console.parts.begin(), game->console.parts.end(),
                      [](const std::string& p) { return p.find("could not be saved") != p.npos; }));
  }
  void PlayATurn() {
    ClickOn_NextTurn(*game);
    Frames(*game, 5);
  }
};

TEST_F(NextTurnSaveTest, TheEndOfTheTurnIsSaved) {
  PlayATurn();
  EXPECT_EQ(store->LoadInt(kSaveFile, "turnCounter"), 2);
  PlayATurn();
  // The second turn must replace the saved value, not just leave the first save in place.
  EXPECT_EQ(store->LoadInt(kSaveFile, "turnCounter"), 3);
  EXPECT_EQ(FailureLines(), 0);
}

TEST_F(NextTurnSaveTest, AFailedSaveWritesOneRedLineAndTheTurnGoesOn) {
  // A folder that is not empty stands where the temporary file should go; it can neither be opened
  // for writing nor deleted by a plain remove.
  fs::create_directories(folder / "savegame.txt.tmp" / "blocked");  // the disk refuses the new file
  PlayATurn();
  EXPECT_EQ(FailureLines(), 1);
  EXPECT_TRUE(game->ui.isNextTurnButtonShown);
  EXPECT_EQ(game->world.turnCounter, 2);
}

TEST_F(NextTurnSaveTest, AGameLostInTheTurnIsNotSaved) {
  for (CharacterStats& m : player.listOfCharacters) m.currentHealth = 0;  // gone by the upkeep
  PlayATurn();
  EXPECT_TRUE(IsGameLost(*game));
  // Skipping the save is no failure, so there is neither a file nor a red line.
  EXPECT_FALSE(store->HasFile(kSaveFile));
  EXPECT_EQ(FailureLines(), 0);
}

}  // namespace
