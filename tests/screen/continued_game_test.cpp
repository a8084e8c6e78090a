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
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"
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
  game.PressKey("Space");  // past the intro
  game.Frames(2);
  game.Press("tutorial/box1/buttons/skip");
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
