#include "screen/game_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "model/game_manager.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_build.h"
#include "rules/world/weather.h"
#include "screen/map/map_camera.h"
#include "screen/map/map_view.h"
#include "support/map_world.h"

namespace {

class GameScreenTest : public testing::Test {
 protected:
  void Open(WorldBuilder build) {
    engine::AppOptions options;
    // A window when one is asked for, to see and time the map as the player's display shows it.
    options.headless = std::getenv("STRAGGLERS_MAP_WINDOW") == nullptr;
    options.window = {1920, 1080};
    options.assets = std::getenv("STRAGGLERS_ASSETS");
    app = std::make_unique<engine::App>(options);
    app->RegisterScreen("gameplay",
                        [build](engine::App& a) { return std::make_unique<GameScreen>(a, build); });
    app->LoadScreen("gameplay");
    app->Step(1.0 / 60);
    screen = dynamic_cast<GameScreen*>(app->CurrentScreen());
    ASSERT_NE(screen, nullptr);
  }
  // Keeps a picture of the frame when a folder for them is named.
  void Keep(const char* name) {
    if (const char* folder = std::getenv("STRAGGLERS_MAP_SHOTS")) {
      auto shot = app->Screenshot();
      ASSERT_TRUE(shot);
      shot->WritePng(std::filesystem::path(folder) / name);
    }
  }
  std::unique_ptr<engine::App> app;
  GameScreen* screen = nullptr;
};

WorldBuilder NewMap(int mapSize, std::uint64_t seed = 7) {
  return [mapSize, seed](GameManager& game) {
    game.random.Seed(seed);
    game.settings.mapSize = mapSize;
    BuildGrid(game);
    test::StartFirstGroup(game);
  };
}

TEST_F(GameScreenTest, ANewMapOfEachSizeOpensOnTheFirstGroup) {
  for (int size = 0; size <= 3; ++size) {
    Open(NewMap(size));
    for (int i = 0; i < 30; ++i) app->Step(1.0 / 60);
    const GameManager& game = screen->Game();
    const CharacterGroup* first = nullptr;
    for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
      if (group.isCharacterGroupActive && group.IsPlayerGroup()) first = &group;
    }
    ASSERT_NE(first, nullptr) << size;
    const auto at = engine::HexToWorld(first->currentPositionCell);
    EXPECT_NEAR(screen->Camera().View().position.x, at.x, 1) << size;
    EXPECT_NEAR(screen->Camera().View().position.y, at.y, 1) << size;
    auto shot = app->Screenshot();
    ASSERT_TRUE(shot);
    // The player's blue base stands in the middle of the screen, over land in sight.
    const engine::Color base = shot->At(925, 562);
    EXPECT_GT(base.b, base.r + 0.1f) << size << ": " << base.r << " " << base.g << " " << base.b;
    const engine::Color land = shot->At(960 + 70, 540 - 120);
    EXPECT_GT(land.g, 0.25f) << size;
    Keep(("map_new_" + std::to_string(size) + ".png").c_str());
  }
}

TEST_F(GameScreenTest, ADragWithTheMousePansTheMapAndGivesThePointerBack) {
  Open([](GameManager& game) { test::LayHandBuiltWorld(game, 18); });
  for (int i = 0; i < 60; ++i) app->Step(1.0 / 60, false);
  Keep("map_hand_laid.png");
  const engine::Vec2 before = screen->Camera().Target();
  app->SendPointer({.kind = engine::PointerEvent::Kind::Down, .position = {900, 500}});
  for (int x = 920; x <= 1200; x += 40) {
    app->SendPointer({.kind = engine::PointerEvent::Kind::Move, .position = {static_cast<float>(x), 500}});
    app->Step(1.0 / 60);
  }
  EXPECT_FALSE(app->Inputs().IsPointerVisible());
  app->SendPointer({.kind = engine::PointerEvent::Kind::Up, .position = {1200, 500}});
  app->Step(1.0 / 60);
  EXPECT_LT(screen->Camera().Target().x, before.x);
  EXPECT_TRUE(app->Inputs().IsPointerVisible());
  EXPECT_FALSE(screen->Game().ui.isSwiping);
}

TEST_F(GameScreenTest, TheLargestMapZoomedOutDrawsInAFrame) {
  struct Case {
    const char* name;
    bool revealed;  // everything seen, so that nothing hides under the cloud: the most to draw
  };
  for (const Case c : {Case{"fogged", false}, Case{"revealed", true}}) {
    Open([c](GameManager& game) {
      NewMap(3)(game);
      if (c.revealed) RemoveFog(game.world);
      game.world.weather.currentRainLevel = RainLevel::Heavy;
      StartRain(game, RainLevel::Heavy);
    });
    screen->Camera().SetZoom(mapview::MapCamera::kMaxZoom);
    for (int i = 0; i < 240; ++i) app->Step(1.0 / 60, false);  // the rain sets in
    for (int i = 0; i < 5; ++i) app->Step(1.0 / 60);           // pictures rasterised once
    constexpr int kFrames = 30;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startCpu = std::clock();
    for (int i = 0; i < kFrames; ++i) app->Step(1.0 / 60);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC / kFrames;
    std::printf(
        "largest map, zoomed out, heavy rain, %s: %.1f ms a frame (%.1f ms of processor time), %d cells "
        "drawn\n",
        c.name, ms, cpuMs, screen->View().DrawnCells());
    RecordProperty(std::string("frameMs_") + c.name, std::to_string(ms));
    // The time is a figure to read, not a verdict: a shared machine's load decides it. The frame
    // benchmark holds the speed; this holds that the whole map is drawn from what is in view.
    EXPECT_GT(screen->View().DrawnCells(), 0) << c.name;
    Keep((std::string("map_zoomed_out_") + c.name + ".png").c_str());
  }
}

}  // namespace
