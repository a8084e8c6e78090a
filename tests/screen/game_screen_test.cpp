#include "screen/game_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "model/game_manager.h"
#include "screen/map/map_camera.h"
#include "support/map_world.h"

namespace {

class GameScreenTest : public testing::Test {
 protected:
  void Open(WorldBuilder build) {
    engine::AppOptions options;
    options.headless = true;
    options.window = {1920, 1080};
    const char* assets = std::getenv("STRAGGLERS_ASSETS");
    options.assets = assets ? assets : STRAGGLERS_SOURCE_ASSETS;
    app = std::make_unique<engine::App>(options);
    app->RegisterScreen("gameplay", [build](engine::App& a) { return std::make_unique<GameScreen>(a, build); });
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

TEST_F(GameScreenTest, OpensOnTheFirstGroupAndDrawsTheMap) {
  Open([](GameManager& game) { test::LayHandBuiltWorld(game, 18); });
  for (int i = 0; i < 30; ++i) app->Step(1.0 / 60);
  const CharacterGroup& first = *screen->Game().world.Group(screen->Game().ui.selectedGroup);
  const auto at = engine::HexToWorld(first.currentPositionCell);
  EXPECT_NEAR(screen->Camera().View().position.x, at.x, 1);
  EXPECT_NEAR(screen->Camera().View().position.y, at.y, 1);
  auto shot = app->Screenshot();
  ASSERT_TRUE(shot);
  // The player's blue base stands in the middle of the screen, over green land.
  const engine::Color base = shot->At(960, 545);
  EXPECT_GT(base.b, base.r) << base.r << " " << base.g << " " << base.b;
  const engine::Color land = shot->At(960 + 300, 540 + 40);
  EXPECT_GT(land.g, 0.2f);
  Keep("map_first_group.png");
}

TEST_F(GameScreenTest, ADragWithTheMousePansTheMapAndGivesThePointerBack) {
  Open([](GameManager& game) { test::LayHandBuiltWorld(game, 18); });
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
  Open([](GameManager& game) {
    test::LayHandBuiltWorld(game, 45);
    // Everything seen, so that nothing hides under the cloud: the most there is to draw.
    for (auto& cell : game.world.cells) cell.isUncovered = cell.isLit = true;
    game.world.weather.currentRainLevel = RainLevel::Heavy;
  });
  screen->Camera().SetZoom(mapview::MapCamera::kMaxZoom);
  for (int i = 0; i < 5; ++i) app->Step(1.0 / 60);  // pictures rasterised once
  constexpr int kFrames = 30;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) app->Step(1.0 / 60);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
  std::printf("largest map, zoomed out, heavy rain: %.1f ms a frame\n", ms);
  RecordProperty("frameMs", std::to_string(ms));
  EXPECT_LT(ms, 100);
  Keep("map_zoomed_out_rain.png");
}

}  // namespace
