// What a frame of the game screen costs, zoomed fully out over land that has all been uncovered, on
// each map size (0 to 3), with the hordes of a new game on it.
//   Frame/N       updating and queueing one frame on a 1280 x 720 canvas, rasterising aside
//   WholeFrame/N  a whole frame in a real 1280 x 720 window, shown (needs a display: Xvfb); its
//                 CPU time is the whole process's, the threads of a software rasteriser included
//   ...Fogged/3   the same on the largest map still under its cloud
//   IdleFrame/N   an idle moment of a new game in a real window, at the zoom it opens with: the
//                 time moves on by a fifth of a second, the frame is probed and drawn where it
//                 changed, as when nobody touches the game (needs a display: Xvfb)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/app/app.h"
#include "engine/graphics/renderer.h"
#include "engine/hex/hex_layout.h"
#include "engine/log/log.h"
#include "model/game_manager.h"
#include "rules/turns/first_hordes.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "screen/map/map_view.h"

namespace {

std::filesystem::path Assets() {
  if (const char* folder = std::getenv("STRAGGLERS_ASSETS")) return folder;
  return STRAGGLERS_SOURCE_ASSETS;
}

void RunFrames(benchmark::State& state, bool headless, bool uncovered = true) {
  engine::log::SetStderrLevel(engine::log::Level::Warning);
  engine::App app({.window = {1280, 720}, .vsync = false, .headless = headless, .assets = Assets()});
  if (!app.IsOpen()) {
    state.SkipWithError("no window");
    return;
  }
  const int mapSize = static_cast<int>(state.range(0));
  app.RegisterScreen("game", [mapSize, uncovered](engine::App& a) {
    return std::make_unique<GameScreen>(a, [mapSize, uncovered](GameManager& game) {
      game.random.Seed(7);
      game.settings.mapSize = mapSize;
      BuildNewGameMap(game);
      for (auto& cell : game.world.cells) cell.isUncovered = cell.isUncovered || uncovered;
    });
  });
  app.LoadScreen("game");
  app.Step(1.0 / 60);
  auto* screen = dynamic_cast<GameScreen*>(app.CurrentScreen());
  if (!screen) {
    state.SkipWithError("no game screen");
    return;
  }
  screen->Camera().SetZoom(mapview::MapCamera::kMaxZoom);
  screen->Camera().CentreOn({0, 0});
  app.Graphics().SetRasterising(!headless);
  // The pictures are rasterised once at their size; a frame after that only draws them.
  for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);
  for (auto _ : state) app.Step(1.0 / 60);
  state.counters["cells"] = screen->View().DrawnCells();
}

void Frame(benchmark::State& state) { RunFrames(state, true); }
void WholeFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  RunFrames(state, false);
}

// The same, with the map still under its cloud but around the first group.
void FrameFogged(benchmark::State& state) { RunFrames(state, true, false); }
void WholeFrameFogged(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  RunFrames(state, false, false);
}

// A new game, as it opens, left alone.
void IdleFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  engine::log::SetStderrLevel(engine::log::Level::Warning);
  engine::App app({.window = {1280, 720}, .vsync = false, .assets = Assets()});
  if (!app.IsOpen()) {
    state.SkipWithError("no window");
    return;
  }
  const int mapSize = static_cast<int>(state.range(0));
  app.RegisterScreen("game", [mapSize](engine::App& a) {
    return std::make_unique<GameScreen>(a, [mapSize](GameManager& game) {
      game.random.Seed(7);
      game.settings.mapSize = mapSize;
      BuildNewGameMap(game);
    });
  });
  app.LoadScreen("game");
  // Past the clouds fading from what the first group sees, and the pictures rasterised.
  for (int i = 0; i < 60; ++i) app.Step(1.0 / 5, true, true);
  for (auto _ : state) app.Step(1.0 / 5, true, true);
}

BENCHMARK(Frame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeFrame)->DenseRange(0, 3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameFogged)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeFrameFogged)->Arg(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IdleFrame)->Arg(1)->Iterations(50)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
