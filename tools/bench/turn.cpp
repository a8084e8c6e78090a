// How long all the work of one turn takes: the player groups' work, the non-player phase and the
// end-of-turn save, on a hard game late enough that the hordes and gangs are at their most. The
// routines run on a hand-advanced clock, so waiting for animations costs nothing; the save goes
// to memory-backed storage where there is one, so that the disk's flush is left out.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "model/game_manager.h"
#include "rules/turns/game_start.h"
#include "rules/turns/next_turn.h"
#include "turn_play.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLateTurn = 400;    // the spawn schedule's hardest turns
constexpr int kWarmUpTurns = 40;  // enough for hordes and gangs to fill the map
constexpr double kFrameSeconds = 1.0 / 30;
constexpr double kTurnLimitSeconds = 600;

fs::path BenchFolder() {
  const fs::path memory = "/dev/shm";
  const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
  return base / ("stragglers_bench_turn_" + std::to_string(::getpid()));
}

// One whole turn, from the press to the control coming back. False when it never ended.
bool PlayTurn(GameManager& game) {
  const int before = game.world.turnCounter;
  ClickOn_NextTurn(game);
  for (double t = 0; t < kTurnLimitSeconds; t += kFrameSeconds) {
    game.clock.Advance(engine::Seconds{kFrameSeconds});
    game.routines.Update();
    if (game.world.turnCounter != before && !game.ui.isTurnRunning) return true;
    bench::AnswerOpenPanels(game);
  }
  std::fprintf(stderr, "turn %d->%d running %d shown %d event %d talk %d walking %d lost %d\n", before,
               game.world.turnCounter, game.ui.isTurnRunning, game.ui.isNextTurnButtonShown,
               game.ui.panels.event, game.ui.panels.talk, game.ui.walkingGroups, game.ui.isGameLost);
  return false;
}

void Turn(benchmark::State& state) {
  engine::log::SetStderrLevel(engine::log::Level::Warning);
  const fs::path folder = BenchFolder();
  {
    engine::Store store(folder);
    GameManager game;
    game.store = &store;
    game.random.Seed(7);
    game.settings.mapSize = static_cast<int>(state.range(0));
    game.settings.gameDifficulty = 2;
    StartGameScreen(game, 1);
    DisableTutorial(game);
    game.world.turnCounter = kLateTurn;
    for (int i = 0; i < kWarmUpTurns; ++i) {
      bench::KeepPlayerAlive(game);
      if (!PlayTurn(game)) state.SkipWithError("a warm-up turn never ended");
    }
    for (auto _ : state) {
      state.PauseTiming();
      bench::KeepPlayerAlive(game);
      state.ResumeTiming();
      if (!PlayTurn(game)) {
        state.SkipWithError("the turn never ended");
        break;
      }
    }
    int hordes = 0, zombies = 0, gangs = 0;
    for (const CharacterGroup& g : game.world.listOfCharacterGroups) {
      if (!g.isCharacterGroupActive) continue;
      if (g.supportFaction == Faction::Zombie) {
        ++hordes;
        zombies += static_cast<int>(g.listOfCharacters.size());
      } else if (!g.isControllable) {
        ++gangs;
      }
    }
    state.counters["hordes"] = hordes;
    state.counters["zombies"] = zombies;
    state.counters["gangs"] = gangs;
    store.WaitForWrites();
  }
  fs::remove_all(folder);
}

}  // namespace

// The warm-up is long: one run of a fixed length.
BENCHMARK(Turn)->Arg(3)->Iterations(40)->Unit(benchmark::kMillisecond);
