// How long a new map takes to build, by map size (0 to 3).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/log/log.h"
#include "model/game_manager.h"
#include "rules/turns/first_hordes.h"

namespace {

// The GameManager is made and seeded with the timer paused, so the replaced world's destruction
// stays out of the result too. Seeds run 1, 2, 3 by round, so each round builds from another seed
// and a repeated run uses the same ones.
void NewMap(benchmark::State& state) {
  engine::log::SetStderrLevel(engine::log::Level::Warning);
  std::uint64_t seed = 1;
  std::unique_ptr<GameManager> game;
  for (auto _ : state) {
    state.PauseTiming();
    game = std::make_unique<GameManager>();
    game->random.Seed(seed++);
    game->settings.mapSize = static_cast<int>(state.range(0));
    state.ResumeTiming();
    BuildNewGameMap(*game);
    benchmark::DoNotOptimize(game->world.listOfRoads.data());
  }
  state.counters["cells"] = static_cast<double>(game->world.CellCount());
}

BENCHMARK(NewMap)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
