// How long the full save and the load of a filled world take on each map size. The files go to
// memory-backed storage where there is one, so that the disk's flush is left out.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "../../tests/save/filled_world.h"
#include "engine/store/store.h"
#include "save/load_game.h"
#include "save/save_file.h"

namespace fs = std::filesystem;

namespace {

fs::path BenchFolder(int mapSize) {
  const fs::path memory = "/dev/shm";
  const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
  return base / ("stragglers_bench_" + std::to_string(::getpid()) + "_" + std::to_string(mapSize));
}

void FullSave(benchmark::State& state) {
  const int mapSize = static_cast<int>(state.range(0));
  GameManager game;
  filled_world::Fill(game, mapSize);
  const fs::path folder = BenchFolder(mapSize);
  {
    engine::Store store(folder);
    for (auto _ : state) {
      // Something has changed since the last round, as between two saves of a game.
      game.world.turnCounter++;
      if (::FullSave(game, store) != SaveResult::Saved) state.SkipWithError("the save failed");
    }
  }
  fs::remove_all(folder);
}

void Load(benchmark::State& state) {
  const int mapSize = static_cast<int>(state.range(0));
  const fs::path folder = BenchFolder(mapSize);
  {
    GameManager game;
    filled_world::Fill(game, mapSize);
    engine::Store store(folder);
    ::FullSave(game, store);
  }
  for (auto _ : state) {
    engine::Store store(folder);
    GameManager game;
    game.settings.mapSize = mapSize;
    if (!LoadGame(game, store).ok) state.SkipWithError("the load failed");
  }
  fs::remove_all(folder);
}

}  // namespace

BENCHMARK(FullSave)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
