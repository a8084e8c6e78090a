// How much the game's memory grows over a long game: the whole game screen, headless, plays a hard
// game on the largest map from turn 200 to turn 2,000, and the process's resident memory is read
// at both. Frames are queued but not rasterised, so the pictures' textures are left out.
//   Growth   resident MB at turn 200 and turn 2,000, and the growth between them in percent
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/graphics/renderer.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "model/game_manager.h"
#include "rules/turns/game_start.h"
#include "rules/turns/next_turn.h"
#include "rules/world/tutorial.h"
#include "screen/game_screen.h"
#include "turn_play.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFirstMeasuredTurn = 200;
constexpr int kLastMeasuredTurn = 2000;
constexpr double kStepSeconds = 0.1;
constexpr double kTurnLimitSeconds = 600;

fs::path Assets() {
  if (const char* folder = std::getenv("STRAGGLERS_ASSETS")) return folder;
  return STRAGGLERS_SOURCE_ASSETS;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One whole turn through the screen's frames, from the press to the control coming back.
bool PlayTurn(engine::App& app, GameManager& game) {
  const int before = game.world.turnCounter;
  ClickOn_NextTurn(game);
  for (double t = 0; t < kTurnLimitSeconds; t += kStepSeconds) {
    app.Step(kStepSeconds);
    if (game.world.turnCounter != before && !game.ui.isTurnRunning) return true;
    bench::AnswerOpenPanels(game);
  }
  return false;
}

void Growth(benchmark::State& state) {
  engine::log::SetStderrLevel(engine::log::Level::Warning);
  const fs::path folder =
      fs::temp_directory_path() / ("stragglers_bench_growth_" + std::to_string(::getpid()));
  {
    engine::Store store(folder);
    engine::App app({.window = {1280, 720}, .vsync = false, .headless = true, .assets = Assets()});
    if (!app.IsOpen()) {
      state.SkipWithError("no window");
      return;
    }
    app.RegisterScreen("game", [&store](engine::App& a) {
      return std::make_unique<GameScreen>(a, [&store](GameManager& game) {
        game.store = &store;
        game.random.Seed(11);
        game.settings.mapSize = 3;
        game.settings.gameDifficulty = 2;
        StartGameScreen(game, 1);
        DisableTutorial(game);
      });
    });
    app.LoadScreen("game");
    app.Step(kStepSeconds);
    auto* screen = dynamic_cast<GameScreen*>(app.CurrentScreen());
    if (!screen) {
      state.SkipWithError("no game screen");
      return;
    }
    app.Graphics().SetRasterising(false);
    GameManager& game = screen->Game();
    double first = 0, last = 0;
    for (auto _ : state) {
      while (game.world.turnCounter < kLastMeasuredTurn) {
        bench::KeepPlayerAlive(game);
        if (!PlayTurn(app, game)) {
          state.SkipWithError(
              ("a turn never ended, after turn " + std::to_string(game.world.turnCounter)).c_str());
          break;
        }
        if (game.world.turnCounter == kFirstMeasuredTurn) first = ResidentMegabytes();
      }
      last = ResidentMegabytes();
    }
    state.counters["MB_at_200"] = first;
    state.counters["MB_at_2000"] = last;
    state.counters["growth_pct"] = first > 0 ? 100.0 * (last - first) / first : 0;
    store.WaitForWrites();
  }
  fs::remove_all(folder);
}

}  // namespace

// A single long game.
BENCHMARK(Growth)->Iterations(1)->Unit(benchmark::kSecond);
