// The rescue aircraft and a supply crate as the map draws them: each is seen where its flight or
// fall has brought it, and is gone from where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "rules/events/supply_crates.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_build.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/map_world.h"

namespace {

class MapFlights : public testing::Test {
 protected:
  static constexpr float kLookZoom = 340;
  void SetUp() override {
    engine::AppOptions options;
    // A window when one is asked for, to see the scenes as the player's display shows them.
    options.headless = std::getenv("STRAGGLERS_MAP_WINDOW") == nullptr;
    options.window = {1920, 1080};
    const char* assets = std::getenv("STRAGGLERS_ASSETS");
    options.assets = assets;
    app = std::make_unique<engine::App>(options);
    app->RegisterScreen("gameplay", [](engine::App& a) {
      return std::make_unique<GameScreen>(a, [](GameManager& game) {
        game.random.Seed(5);
        game.settings.mapSize = 0;
        BuildGrid(game);
        test::StartFirstGroup(game);
        RemoveFog(game.world);
      });
    });
    app->LoadScreen("gameplay");
    app->Step(1.0 / 60);
    screen = dynamic_cast<GameScreen*>(app->CurrentScreen());
    ASSERT_NE(screen, nullptr);
    screen->Game().ui.isIntroCurtainShown = false;
  }
  GameManager& Game() { return screen->Game(); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) app->Step(1.0 / 60, false);
  }
  // Zoomed out from the start's view, so that sky and ground both lie clear of the group's cards.
  void Look(engine::Vec2 world) {
    screen->Camera().SetZoom(kLookZoom);
    screen->Camera().CentreOn(world);
    Run(0.1);
  }
  engine::PixelImage Shot(const char* name) {
    app->Step(1.0 / 60);
    auto shot = app->Screenshot();
    EXPECT_TRUE(shot);
    if (const char* folder = std::getenv("STRAGGLERS_MAP_SHOTS"))
      shot->WritePng(std::filesystem::path(folder) / name);
    return *shot;
  }
  // How much a box of the canvas around a world point differs between two frames.
  float Change(const engine::PixelImage& a, const engine::PixelImage& b, engine::Vec2 world, int half = 12) {
    // A window may show the canvas at another size than it is laid out in.
    const engine::Vec2 canvas = app->CanvasSize();
    const engine::Vec2 on = screen->Camera().View().WorldToCanvas(world);
    const int cx = static_cast<int>(on.x * static_cast<float>(a.width) / canvas.x);
    const int cy = static_cast<int>(on.y * static_cast<float>(a.height) / canvas.y);
    float sum = 0;
    for (int y = -half; y <= half; ++y) {
      for (int x = -half; x <= half; ++x) {
        const engine::Color p = a.At(cx + x, cy + y);
        const engine::Color q = b.At(cx + x, cy + y);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      }
    }
    return sum / static_cast<float>((2 * half + 1) * (2 * half + 1));
  }
  const Location& Place(LocationKind kind) {
    for (const Location& place : Game().world.listOfLocations) {
      if (place.typeOfLocation == kind) return place;
    }
    throw std::logic_error("no such place");
  }

  std::unique_ptr<engine::App> app;
  GameScreen* screen = nullptr;
};

engine::Vec2 Centre(engine::HexPoint cell) {
  const auto p = engine::HexToWorld(cell);
  return {p.x, p.y};
}

TEST_F(MapFlights, ACrateFallsUnderItsParachuteAndLandsOnItsCell) {
  const auto cell = ChooseSupplyCrateCell(Game());
  ASSERT_TRUE(cell);
  const engine::Vec2 ground = Centre(*cell);
  Look({ground.x, ground.y + 150});
  const engine::PixelImage before = Shot("crate_before.png");
  SetSupplyCrateFalling(Game(), *Game().world.Cell(*cell));
  Run(2.1);  // half way down
  const engine::PixelImage falling = Shot("crate_falling.png");
  const engine::Vec2 midAir{ground.x - 5, ground.y + 160};
  EXPECT_GT(Change(before, falling, midAir), 0.05f);
  EXPECT_LT(Change(before, falling, ground), 0.02f) << "not landed yet";
  Run(3);
  const engine::PixelImage landed = Shot("crate_landed.png");
  EXPECT_LT(Change(before, landed, midAir), 0.02f) << "gone from the sky";
  EXPECT_GT(Change(before, landed, ground), 0.05f);
}

TEST_F(MapFlights, TheRescuePlaneComesInOverTheAirportAndTheChopperOverTheCity) {
  const engine::Vec2 airport = Centre(Place(LocationKind::Airport).myHexPoint);
  Look({airport.x, airport.y + 60});
  const engine::PixelImage before = Shot("plane_before.png");
  AircraftState& plane = Game().quests.plane;
  plane.flight = Flight::Landing;
  plane.startedAt = Game().clock.RealNow().count();
  Run(2.5);
  const engine::PixelImage approach = Shot("plane_approach.png");
  // Cubic ease-out from 500 to the right and 130 below: at half time it is 7/8 of the way in.
  const engine::Vec2 inAir{airport.x + 500 - 475.3f * 0.875f, airport.y - 130 + 125.9f * 0.875f};
  EXPECT_GT(Change(before, approach, inAir), 0.05f);
  plane.flight = Flight::None;

  const engine::Vec2 city = Centre(Place(LocationKind::City).myHexPoint);
  Look({city.x, city.y + 150});
  const engine::PixelImage empty = Shot("chopper_before.png");
  AircraftState& chopper = Game().quests.chopper;
  chopper.flight = Flight::Departing;
  chopper.startedAt = Game().clock.RealNow().count();
  Run(3);
  const engine::PixelImage climbing = Shot("chopper_climbing.png");
  EXPECT_GT(Change(empty, climbing, {city.x - 21, city.y + 150}, 16), 0.05f);
}

}  // namespace
