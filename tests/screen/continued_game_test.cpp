// A game left and continued is the game that was left. The window closed after a turn continues
// from the end-of-turn save, the save button from the full save; either way the continued game
// saves to the very same text as the game that was left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/store.h"
#include "frontend/application.h"
#include "model/game_manager.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/cars.h"
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"
#include "rules/world/weather.h"
#include "save/save_file.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "save/world_record.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

using driver::Driver;

namespace {

GameManager& W(Driver& game) { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }

// The whole game as a save would write it now, into a folder of its own.
std::string SaveText(Driver& game, const std::string& name) {
  const auto folder = game.DataFolder() / name;
  std::filesystem::remove_all(folder);
  {
    engine::Store store(folder);
    if (FullSave(W(game), store) != SaveResult::Saved) return "not saved";
  }
  std::ifstream in(folder / kSaveFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

driver::DriverOptions SmallMap(std::uint64_t seed) {
  return {.seed = seed, .storedSettings = [](SettingsStore& s) { s.WriteInt(settings_tag::mapSize, 0); }};
}

void StartPlaying(Driver& game) {
  test::PlayNewGame(game);
  test::SkipIntroAndTutorial(game);
  game.Frames(2);
}

void EnterGame(Driver& game) {
  if (!game.RunUntilScreen("gameplay", 5)) throw driver::DriverError("no game screen");
  game.Frames(2);
  game.PressKey("Space");  // past the intro
  game.Frames(2);
}

void ContinueFromTheMenu(Driver& game) {
  if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
  game.Seconds(1.1);
  game.Press("main/continue");
  EnterGame(game);
}

void EndTurn(Driver& game) {
  const int before = W(game).world.turnCounter;
  game.PressKey("Space");
  if (!game.RunUntil([&] { return W(game).world.turnCounter != before && !W(game).ui.isTurnRunning; }, 60))
    throw driver::DriverError("the turn never ended");
  game.Frames(2);
}

std::vector<engine::HexPoint> HordeCells(Driver& game) {
  std::vector<engine::HexPoint> cells;
  for (const CharacterGroup& g : W(game).world.listOfCharacterGroups) {
    if (g.isCharacterGroupActive && g.supportFaction == Faction::Zombie)
      cells.push_back(g.currentPositionCell);
  }
  return cells;
}

}  // namespace

// The hordes walk and bite after the turn's main pass; the save written with the turn holds what
// they did, so a window closed then continues with them where they stand and the bites taken.
TEST(ContinuedGame, AWindowClosedAfterATurnContinuesWithWhatTheHordesDidInIt) {
  Driver game(SmallMap(5));
  StartPlaying(game);
  CharacterGroup& group = test::FirstPlayerGroup(W(game));
  const engine::HexPoint at = group.currentPositionCell;
  ASSERT_NE(SpawnZombieAttackerHorde(W(game), at + engine::HexPoint{2, 0}, at, 6), nullptr);
  EndTurn(game);
  const std::vector<engine::HexPoint> before = HordeCells(game);
  int health = 0;
  EndTurn(game);
  for (const CharacterStats& m : test::FirstPlayerGroup(W(game)).listOfCharacters) health += m.currentHealth;
  ASSERT_NE(HordeCells(game), before) << "no horde moved in the turn";
  const std::string left = SaveText(game, "left");

  game.RestartAfterAKill();
  ContinueFromTheMenu(game);
  int back = 0;
  for (const CharacterStats& m : test::FirstPlayerGroup(W(game)).listOfCharacters) back += m.currentHealth;
  EXPECT_EQ(back, health);
  EXPECT_TRUE(SaveText(game, "back") == left) << "the continued game is not the game left";
}

// An event raised by the turn waits for its answer; a window closed before the answer continues
// with the same question open on the same survivor, the group selected.
TEST(ContinuedGame, AnEventLeftUnansweredIsAskedAgainOnTheSameSurvivor) {
  Driver game(SmallMap(9));
  StartPlaying(game);
  GameManager& g = W(game);
  CharacterGroup& group = test::FirstPlayerGroup(g);
  Location* place = nullptr;
  int placeIndex = 0;
  for (int i = 0; i < static_cast<int>(g.world.listOfLocations.size()); ++i) {
    Location& l = g.world.listOfLocations[static_cast<std::size_t>(i)];
    if (l.typeOfLocation == LocationKind::City || l.typeOfLocation == LocationKind::Town) {
      place = &l;
      placeIndex = i;
    }
  }
  ASSERT_NE(place, nullptr);
  // The group stands in the place with a full pack, its second member exploring: the roll that
  // finds nothing brings an event.
  g.world.Cell(group.currentPositionCell)->isOccupied = false;
  group.currentPositionCell = place->myHexPoint;
  g.world.Cell(place->myHexPoint)->isOccupied = true;
  group.itemsInInventory.resize(static_cast<std::size_t>(group.GetMaxCarryValue()), Item(ItemId::Wood));
  CharacterStats& explorer = group.listOfCharacters[1];
  explorer.currentJob = Job::Exploring;
  explorer.currentLocationZoneExploring = 0;
  explorer.typeOfLocationExploring = static_cast<int>(place->typeOfLocation);
  explorer.indexOfCurrentLocation = placeIndex;
  g.world.testForEvents = true;
  EndTurn(game);
  ASSERT_TRUE(game.Get("event").IsShown());
  const PendingEvent asked = g.world.pendingEvent;
  ASSERT_FALSE(asked.IsNone());
  const std::string words = game.LabelText("event/header/title") + game.LabelText("event/body/words/speech");
  const std::string name = explorer.characterName;

  game.RestartAfterAKill();
  ContinueFromTheMenu(game);
  ASSERT_EQ(game.ScreenName(), "gameplay");
  GameManager& back = W(game);
  ASSERT_TRUE(game.Get("event").IsShown());
  EXPECT_EQ(back.event.currentEventNumber, asked.eventNumber);
  EXPECT_EQ(game.LabelText("event/header/title") + game.LabelText("event/body/words/speech"), words);
  const CharacterGroup& again = test::FirstPlayerGroup(back);
  EXPECT_TRUE(back.ui.IsSelected(again.Handle()));
  EXPECT_EQ(again.listOfCharacters[static_cast<std::size_t>(back.event.survivorNumberInEvent)].characterName,
            name);
  EXPECT_TRUE(game.Get("hud/group").IsShown());
  game.Press("event/answers/answer0");
  game.Seconds(0.5);
  EXPECT_FALSE(game.Get("event").IsShown());
}

// A game of many parts, saved with the pause panel's button and continued from the menu: the camp
// with its buildings, storage and workshop, a group in a car beside a gang that trades, the rain,
// the rescue countdown and the plane's call all come back, and show.
TEST(ContinuedGame, TheSaveButtonKeepsEveryPartOfTheGame) {
  Driver game(SmallMap(3));
  StartPlaying(game);
  GameManager& g = W(game);
  CharacterGroup& group = test::FirstPlayerGroup(g);
  const engine::HexPoint at = group.currentPositionCell;
  Location& camp = SetEncampment(g, at + engine::HexPoint{-1, 0});
  camp.campName = "Haven";
  camp.hasThisBuilding[Index(Building::Workshop)] = true;
  camp.hasThisBuilding[Index(Building::Wall)] = true;
  camp.buildingCurrentCondition[Index(Building::Wall)] = 17;
  camp.isBuildingThisBuilding[Index(Building::Houses)] = 1;
  camp.currentTimesBuildings[Index(Building::Houses)] = 3;
  Item rifle(ItemId::SniperRifle);
  rifle.SetMod(WeaponMod::Suppressor);
  camp.itemsInInventory = {rifle, Item(ItemId::FirearmAmmunition), Item(ItemId::Wood)};
  camp.currentItemBeingCrafted = Item(ItemId::SurvivalTents);
  camp.currentTimeToFinishCrafting = 2;
  camp.stored[Resource::Wood] = 12;
  ASSERT_FALSE(g.world.listOfUsableCars.empty());
  CarScript& car = g.world.listOfUsableCars[0];
  if (auto* cell = g.world.Cell(car.myHexPoint)) cell->isOccupied = false;
  car.myHexPoint = at;
  car.locationPosition = g.world.grid.IndexOf(at);
  car.fuelRemaining = 33;
  SetDrivingThisCar(g, group, 0, true);
  CharacterGroup* gang = SpawnHostileGroup(g, at + engine::HexPoint{2, 0});
  ASSERT_NE(gang, nullptr);
  gang->currentReputation = 70;
  gang->currentTradeDeals = {3, 17, 0};
  g.quests.questList[4] = 12;
  g.world.alreadyPlaneEmergencyRadio = true;
  g.world.planePlaneCrashTimer = 3;
  EndTurn(game);
  SetRainingLevel(g, static_cast<int>(RainLevel::Medium));
  game.Frames(2);
  ASSERT_TRUE(game.Get("hud/turn/day/rain").IsShown());
  const std::string left = SaveText(game, "left");

  game.PressKey("Escape");
  game.Frames(2);
  game.Press("options/leave/saveAndExit");
  ContinueFromTheMenu(game);
  EXPECT_TRUE(SaveText(game, "back") == left) << "the continued game is not the game left";
  GameManager& back = W(game);
  EXPECT_EQ(back.world.weather.currentRainLevel, RainLevel::Medium);
  EXPECT_TRUE(game.Get("hud/turn/day/rain").IsShown());
  EXPECT_TRUE(test::FirstPlayerGroup(back).isInsideCar);
}

// A game continued at turn 10 without a camp, with the camp forced, tells in the player's
// language that the camp comes in one turn; from turn 11 it says nothing.
TEST(ContinuedGame, TheForcedCampsCountdownComesBackInThePlayersLanguage) {
  const struct {
    int language;
    int turn;
    const char* line;
  } cases[] = {{0, 10, "The encampment will be built in: 1 Turns"},
               {1, 10, "El campamento se construirá en: 1 Turnos"},
               {2, 9, "O acampamento será construído em: 2 Turnos"},
               {0, 11, ""}};
  for (const auto& c : cases) {
    Driver game({.seed = 4, .storedSettings = [&c](SettingsStore& s) {
                   s.WriteInt(settings_tag::mapSize, 0);
                   s.WriteInt(settings_tag::language, c.language);
                 }});
    StartPlaying(game);
    game.Settings().WriteBool(settings_tag::forcePlayerSetEncampment, true);
    game.Settings().Commit();
    W(game).settings.forcePlayerSetEncampment = true;
    W(game).world.turnCounter = c.turn - 1;
    EndTurn(game);
    ASSERT_EQ(W(game).world.turnCounter, c.turn);
    game.RestartAfterAKill();
    ContinueFromTheMenu(game);
    const ui::Node& line = game.Get("hud/turn/campCountdown");
    EXPECT_EQ(line.IsShown() ? game.LabelText("hud/turn/campCountdown") : "", c.line) << c.language;
  }
}
