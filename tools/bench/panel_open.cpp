// What the first opening of a panel costs: the game screen is drawn until the map's pictures are
// ready, then one of its panels is opened and the frames that follow are drawn (headless, in
// software) and timed. The first of them shows the panel; it is set beside the median of the
// frames around it (the last ones before the press and the others after it), so that one run
// reads the panel's own cost as a difference and a ratio on a noisy machine.
//   PanelOpen/N   panel N opened for the first time
//     first_ms       the frame that shows it
//     longest_ms     the longest frame after the press
//     neighbours_ms  the median of the frames around the first
//     spike_ms       the first less its neighbours
//     ratio          the first over its neighbours
//     cpu_spike_ms, cpu_ratio  the same of the processor's time that the frames took, which the
//                    other work of a busy machine leaves out
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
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
// The map's pictures rasterised, the opening's fades done, and two seconds on the screen, as a
// player's first press comes no sooner: the time the closed panels are prepared in.
constexpr int kFramesSettling = 120;
constexpr int kFramesBefore = 10;
constexpr int kFramesAfter = 10;

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A frame's time on the clock, and the processor's time that this thread took for it, which a
// busy machine's other work leaves out.
struct FrameTime {
  double wall = 0, processor = 0;
};

FrameTime DrawnFrame(engine::App& app) {
  const auto start = std::chrono::steady_clock::now();
  const double startCpu = ThreadSeconds();
  app.Step(kFrame, true);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          ThreadSeconds() - startCpu};
}

// The first frame after the press, the longest of them, and the median of all but the first.
struct Spike {
  double first = 0, longest = 0, neighbours = 0;
};

Spike SpikeOf(std::vector<double> before, const std::vector<double>& after) {
  before.insert(before.end(), after.begin() + 1, after.end());
  const auto middle = before.begin() + static_cast<std::ptrdiff_t>(before.size() / 2);
  std::nth_element(before.begin(), middle, before.end());
  return {after.front(), *std::max_element(after.begin(), after.end()), *middle};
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
  Spike wall, processor;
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
    std::vector<FrameTime> before;
    for (int i = 0; i < kFramesBefore; ++i) before.push_back(DrawnFrame(game.App()));
    game.Press(panel.press);
    if (panel.ground == Ground::SplitCell) {
      // The button only asks for a cell: the frames up to the cell's press are not the panel's.
      for (auto& frame : before) frame = DrawnFrame(game.App());
      if (const auto cell = SplitCell(world)) game.PressCell(*cell);
    }
    state.ResumeTiming();
    std::vector<FrameTime> after;
    for (int i = 0; i < kFramesAfter; ++i) after.push_back(DrawnFrame(game.App()));
    state.PauseTiming();
    if (!(world.ui.panels.*panel.open)) {
      state.SkipWithError("the panel did not open");
      return;
    }
    const auto times = [](const std::vector<FrameTime>& frames, double FrameTime::*of) {
      std::vector<double> seconds;
      for (const FrameTime& frame : frames) seconds.push_back(frame.*of);
      return seconds;
    };
    wall = SpikeOf(times(before, &FrameTime::wall), times(after, &FrameTime::wall));
    processor = SpikeOf(times(before, &FrameTime::processor), times(after, &FrameTime::processor));
    state.ResumeTiming();
  }
  state.counters["first_ms"] = wall.first * 1000;
  state.counters["longest_ms"] = wall.longest * 1000;
  state.counters["neighbours_ms"] = wall.neighbours * 1000;
  state.counters["spike_ms"] = (wall.first - wall.neighbours) * 1000;
  state.counters["ratio"] = wall.neighbours > 0 ? wall.first / wall.neighbours : 0;
  state.counters["cpu_spike_ms"] = (processor.first - processor.neighbours) * 1000;
  state.counters["cpu_ratio"] = processor.neighbours > 0 ? processor.first / processor.neighbours : 0;
}

}  // namespace

BENCHMARK(PanelOpen)->DenseRange(0, kPanels.size() - 1)->Iterations(1)->Unit(benchmark::kMillisecond);
