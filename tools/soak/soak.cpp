// Plays seeded games with a bot that does what a player can, sensible and senseless alike:
// it selects groups, walks them, releases on any cell near them, presses next turn while they
// still walk, and ends turns. After each turn it checks what must always hold, and prints the
// seed and turn of every fault so that it can be played again.
//
//   soak --games G --turns T [--seed S] [--size 0-3] [--difficulty 0-2]
//
// The last line is "G games, T turns, F faults"; a fault makes the exit status non-zero.
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_manager.h"
#include "rules/turns/cell_orders.h"
#include "rules/turns/game_start.h"
#include "rules/turns/next_turn.h"
#include "rules/world/map_queries.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kTurnTimeout = 60;  // game seconds the next-turn control may take to come back
constexpr int kReleasesPerTurn = 6;
constexpr int kReach = 3;  // the bot releases on cells this close to its group

struct Options {
  int games = 1;
  int turns = 30;
  std::uint64_t seed = 1;
  int size = 0;
  int difficulty = 0;
};

struct Run {
  std::uint64_t seed = 0;
  int turn = 0;
  int faults = 0;
  int cellsWalked = 0;

  void Fault(const std::string& what) {
    ++faults;
    fmt::print("fault: {} (seed {}, turn {})\n", what, seed, turn);
  }
};

void Frame(GameManager& game) {
  game.clock.Advance(engine::Seconds{kFrame});
  game.routines.Update();
}

std::vector<CharacterGroup*> PlayerGroups(GameManager& game) {
  std::vector<CharacterGroup*> groups;
  for (CharacterGroup& g : game.world.listOfCharacterGroups) {
    if (g.isCharacterGroupActive && g.IsPlayerGroup() && g.isControllable) groups.push_back(&g);
  }
  return groups;
}

// A press and release on a cell, as the map gives it to the rules.
void Release(GameManager& game, engine::HexPoint cell) {
  if (game.ui.panels.AnyBlocking() || !game.ui.isNextTurnButtonShown) return;
  CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  GiveCellOrder(game, selected, OrderForCellRelease(game, selected, cell));
}

void CloseWhatOpened(GameManager& game) {
  // The bot answers no to every question and closes the choice panels; their own rules come later.
  game.ui.panels = {};
}

void PlayTurn(GameManager& game, Run& run) {
  for (int i = 0; i < kReleasesPerTurn; ++i) {
    const auto groups = PlayerGroups(game);
    if (groups.empty()) return;
    CharacterGroup& group =
        *groups[static_cast<std::size_t>(game.random.Range(0, static_cast<int>(groups.size())))];
    if (!game.ui.IsSelected(group.Handle())) Release(game, group.currentPositionCell);  // select it
    CloseWhatOpened(game);  // a second release in a moment opens the inventory
    const auto near = CellsWithinSteps(game.world, group.currentPositionCell, kReach);
    if (!near.empty())
      Release(game, near[static_cast<std::size_t>(game.random.Range(0, static_cast<int>(near.size())))]);
    CloseWhatOpened(game);
    const int frames = game.random.Range(0, 40);
    for (int f = 0; f < frames; ++f) Frame(game);
    if (game.ui.walkingGroups > 0) {
      // Pressed while a group walks: the turn must not start under it.
      const int before = game.world.turnCounter;
      ClickOn_NextTurn(game);
      for (int f = 0; f < 10; ++f) Frame(game);
      if (game.world.turnCounter != before || game.ui.isTurnRunning) run.Fault("a turn started under a walk");
    }
  }
}

bool EndTurn(GameManager& game) {
  CloseWhatOpened(game);
  // A walk still running holds the turn; the bot waits for it as a player would.
  for (double t = 0; t < kTurnTimeout && game.ui.walkingGroups > 0; t += kFrame) Frame(game);
  ClickOn_NextTurn(game);
  for (double t = 0; t < kTurnTimeout; t += kFrame) {
    Frame(game);
    if (game.ui.isNextTurnButtonShown && !game.ui.isTurnRunning) return true;
  }
  return false;
}

void Check(GameManager& game, Run& run, int expectedTurn) {
  MapGenerator& world = game.world;
  std::vector<int> standing(world.cells.size(), 0);
  for (const CharacterGroup& g : world.listOfCharacterGroups) {
    if (!g.isCharacterGroupActive) continue;
    const WalkableNodeCell* cell = world.Cell(g.currentPositionCell);
    if (!cell) {
      run.Fault(fmt::format("an active group stands off the map at ({}, {})", g.currentPositionCell.x,
                            g.currentPositionCell.y));
      continue;
    }
    ++standing[static_cast<std::size_t>(cell->numberInGrid)];
    if (g.listOfCharacters.empty()) run.Fault("an active group has no members");
    if (g.actionPoints < 0) run.Fault(fmt::format("a group has {} action points", g.actionPoints));
    for (const CharacterStats& m : g.listOfCharacters) {
      if (g.IsZombieGroup()) continue;
      if (m.currentHealth < 0 || (m.maxHealth > 0 && m.currentHealth > m.maxHealth)) {
        run.Fault(fmt::format("{} has {} of {} health", m.characterName, m.currentHealth, m.maxHealth));
      }
      if (m.hungryLevel < 0 || m.hungryLevel > kMaxHunger) run.Fault(fmt::format("hunger {}", m.hungryLevel));
      if (m.morale < kMinMorale || m.morale > kMaxMorale) run.Fault(fmt::format("morale {}", m.morale));
    }
  }
  for (std::size_t i = 0; i < world.cells.size(); ++i) {
    const bool occupied = world.cells[i].isOccupied;
    if (standing[i] > 1) run.Fault(fmt::format("{} groups stand on cell {}", standing[i], i));
    if (occupied != (standing[i] == 1)) {
      run.Fault(
          fmt::format("cell {} is {} with {} groups on it", i, occupied ? "occupied" : "free", standing[i]));
    }
  }
  if (world.turnCounter != expectedTurn)
    run.Fault(fmt::format("the turn counter reads {}", world.turnCounter));
}

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (key == "--games")
      options.games = static_cast<int>(value);
    else if (key == "--turns")
      options.turns = static_cast<int>(value);
    else if (key == "--seed")
      options.seed = static_cast<std::uint64_t>(value);
    else if (key == "--size")
      options.size = static_cast<int>(value);
    else if (key == "--difficulty")
      options.difficulty = static_cast<int>(value);
    else
      return false;
  }
  return (argc % 2) == 1 && options.games >= 0 && options.turns >= 0 && options.size >= 0 &&
         options.size <= 3 && options.difficulty >= 0 && options.difficulty <= 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    fmt::print(stderr, "usage: soak --games G --turns T [--seed S] [--size 0-3] [--difficulty 0-2]\n");
    return 2;
  }
  int turnsPlayed = 0;
  int faults = 0;
  for (int g = 0; g < options.games; ++g) {
    Run run{.seed = options.seed + static_cast<std::uint64_t>(g)};
    GameManager game;
    game.random.Seed(run.seed);
    game.settings.mapSize = options.size;
    game.settings.gameDifficulty = options.difficulty;
    StartGameScreen(game, 1);
    DisableTutorial(game);
    for (int t = 0; t < options.turns && !HasLose(game.world); ++t) {
      run.turn = game.world.turnCounter;
      std::map<int, engine::HexPoint> start;
      for (CharacterGroup* p : PlayerGroups(game)) start[p->handle.index] = p->currentPositionCell;
      PlayTurn(game, run);
      if (!EndTurn(game)) {
        run.Fault("the next-turn control did not come back");
        break;
      }
      ++turnsPlayed;
      Check(game, run, run.turn + 1);
      for (CharacterGroup* p : PlayerGroups(game)) {
        run.cellsWalked += engine::HexDistance(p->currentPositionCell, start[p->handle.index]);
      }
    }
    faults += run.faults;
    fmt::print("game {}: turn {}, {} cells walked, {} player groups\n", g, game.world.turnCounter,
               run.cellsWalked, PlayerGroups(game).size());
  }
  fmt::print("{} games, {} turns, {} faults\n", options.games, turnsPlayed, faults);
  return faults == 0 ? 0 : 1;
}
