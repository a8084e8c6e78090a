// What the first opening of a panel costs: the game screen is drawn until the map's pictures are
// ready, then one of its panels is opened and the frames that follow are drawn (headless, in
// software) and timed; the longest of them is the one that rasterises the panel's pictures.
//   PanelOpen/N   the longest frame after opening panel N for the first time
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include "engine/app/app.h"
#include "engine/log/log.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/map_world.h"

namespace {

struct Opener {
  std::string_view name;
  std::string_view press;
};

constexpr std::array kPanels{
    Opener{"inventory", "hud/hudButtons/groupButtons/inventory"},
    Opener{"character card", "hud/group/cards/card0"},
    Opener{"split and join", "hud/hudButtons/groupButtons/splitJoin"},
    Opener{"information", "hud/hudButtons/corner/information"},
    Opener{"options", "hud/hudButtons/corner/options"},
};
constexpr double kFrame = 1.0 / 60;
constexpr int kFramesBefore = 30;
constexpr int kFramesAfter = 10;

double DrawnFrameSeconds(engine::App& app) {
  const auto start = std::chrono::steady_clock::now();
  app.Step(kFrame, true);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PanelOpen(benchmark::State& state) {
  engine::log::SetStderrLevel(engine::log::Level::Error);
  const Opener& panel = kPanels[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(panel.name));
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    driver::Driver game({.window = {1280, 720}});
    game.App().LoadScreen("gameplay");
    if (!game.RunUntilScreen("gameplay", 2)) {
      state.SkipWithError("the game screen never came");
      return;
    }
    auto& screen = dynamic_cast<GameScreen&>(game.Screen());
    test::StartFirstGroup(screen.Game());
    screen.CentreOnFirstGroup();
    game.Frames(1);
    game.Press("tutorial/box1/buttons/skip");
    for (int i = 0; i < kFramesBefore; ++i) game.App().Step(kFrame, true);
    game.Press(panel.press);
    state.ResumeTiming();
    for (int i = 0; i < kFramesAfter; ++i) longest = std::max(longest, DrawnFrameSeconds(game.App()));
  }
  state.counters["longest_ms"] = longest * 1000;
}

}  // namespace

BENCHMARK(PanelOpen)->DenseRange(0, kPanels.size() - 1)->Iterations(1)->Unit(benchmark::kMillisecond);
