// What the first opening of a panel costs: the game screen is drawn until the map's pictures are
// ready, then one of its panels is opened and the frames that follow are drawn (headless, in
// software) and timed. The longest of them is the one that shows the panel first; it is set
// beside the median of the frames around it (the last ones before the press and the others after
// it), so that one run reads the panel's own cost as a difference and a ratio on a noisy machine.
//   PanelOpen/N   panel N opened for the first time
//     longest_ms     the longest frame after the press
//     neighbours_ms  the median of the frames around it
//     spike_ms       the one less the other
//     ratio          the one over the other
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/app/app.h"
#include "engine/log/log.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/split_join.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/map_world.h"

namespace {

// What the panel's opening needs of the world beside the group, before the frames are drawn.
// Split and join opens on the cell pressed after its button.
enum class Ground : unsigned char { Open, Camp, City, SplitCell };

struct Opener {
  std::string_view name;
  std::string_view press;
  bool OpenPanels::*open;
  Ground ground = Ground::Open;
};

constexpr std::array kPanels{
    Opener{"inventory", "hud/hudButtons/groupButtons/inventory", &OpenPanels::groupInventory},
    Opener{"character card", "hud/group/cards/card0", &OpenPanels::characterCard},
    Opener{"split and join", "hud/hudButtons/groupButtons/splitJoin", &OpenPanels::splitJoin,
           Ground::SplitCell},
    Opener{"information", "hud/hudButtons/corner/information", &OpenPanels::information},
    Opener{"options", "hud/hudButtons/corner/options", &OpenPanels::options},
    Opener{"camp manager", "hud/group/actions/manageCamp", &OpenPanels::camp, Ground::Camp},
    Opener{"place panel", "hud/group/actions/enterPlace", &OpenPanels::location, Ground::City},
};
constexpr double kFrame = 1.0 / 60;
constexpr int kFramesSettling = 30;  // the map's pictures rasterised, the opening's fades done
constexpr int kFramesBefore = 10;
constexpr int kFramesAfter = 10;

double DrawnFrameSeconds(engine::App& app) {
  const auto start = std::chrono::steady_clock::now();
  app.Step(kFrame, true);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::optional<engine::HexPoint> SplitCell(const GameManager& world) {
  const CharacterGroup* group = world.world.Group(world.ui.selectedGroup);
  if (!group) return std::nullopt;
  for (const engine::HexPoint cell : world.world.grid.Neighbours(group->currentPositionCell)) {
    if (IsSplitJoinTarget(world.world, *group, cell)) return cell;
  }
  return std::nullopt;
}

void PanelOpen(benchmark::State& state) {
  engine::log::SetStderrLevel(engine::log::Level::Error);
  const Opener& panel = kPanels[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(panel.name));
  double longest = 0, neighbours = 0;
  for (auto _ : state) {
    state.PauseTiming();
    driver::Driver game({.window = {1280, 720}});
    game.App().LoadScreen("gameplay");
    if (!game.RunUntilScreen("gameplay", 2)) {
      state.SkipWithError("the game screen never came");
      return;
    }
    auto& screen = dynamic_cast<GameScreen&>(game.Screen());
    GameManager& world = screen.Game();
    test::StartFirstGroup(world);
    world.settings.hasShowTooltips = false;  // a first visit to a camp or a place opens a hint
    if (const CharacterGroup* group = world.world.Group(world.ui.selectedGroup)) {
      if (panel.ground == Ground::Camp) SetEncampment(world, group->currentPositionCell);
      if (panel.ground == Ground::City) test::CityUnder(world, *group);
    }
    screen.CentreOnFirstGroup();
    game.Frames(1);
    game.Press("tutorial/box1/buttons/skip");
    for (int i = 0; i < kFramesSettling; ++i) game.App().Step(kFrame, true);
    std::vector<double> around;
    for (int i = 0; i < kFramesBefore; ++i) around.push_back(DrawnFrameSeconds(game.App()));
    game.Press(panel.press);
    if (panel.ground == Ground::SplitCell) {
      // The button only asks for a cell: the frames up to the cell's press are not the panel's.
      for (int i = 0; i < kFramesBefore; ++i)
        around[static_cast<std::size_t>(i)] = DrawnFrameSeconds(game.App());
      if (const auto cell = SplitCell(world)) game.PressCell(*cell);
    }
    state.ResumeTiming();
    std::vector<double> after;
    for (int i = 0; i < kFramesAfter; ++i) after.push_back(DrawnFrameSeconds(game.App()));
    state.PauseTiming();
    if (!(world.ui.panels.*panel.open)) {
      state.SkipWithError("the panel did not open");
      return;
    }
    const auto top = std::max_element(after.begin(), after.end());
    longest = *top;
    after.erase(top);
    around.insert(around.end(), after.begin(), after.end());
    std::nth_element(around.begin(), around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2),
                     around.end());
    neighbours = around[around.size() / 2];
    state.ResumeTiming();
  }
  state.counters["longest_ms"] = longest * 1000;
  state.counters["neighbours_ms"] = neighbours * 1000;
  state.counters["spike_ms"] = (longest - neighbours) * 1000;
  state.counters["ratio"] = neighbours > 0 ? longest / neighbours : 0;
}

}  // namespace

BENCHMARK(PanelOpen)->DenseRange(0, kPanels.size() - 1)->Iterations(1)->Unit(benchmark::kMillisecond);
