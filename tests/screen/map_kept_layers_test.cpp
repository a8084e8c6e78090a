// The map keeps its still parts (the ground, the deep cover of the fog) as pictures of a piece of
// the world each, once the zoom holds still. Laid piece by piece they must show exactly what the
// map drawn whole shows: no seam where two pieces meet, nothing lost at a piece's edge.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/graphics/camera.h"
#include "engine/graphics/detail/renderer_state.h"
#include "engine/graphics/renderer.h"
#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "rules/world/map_build.h"
#include "screen/map/map_view.h"
#include "support/map_world.h"

namespace {

class MapKeptLayers : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    art_ = std::filesystem::path(std::getenv("STRAGGLERS_ASSETS")) / "art";
    renderer_ = engine::detail::MakeRenderer(sdl_, art_);
  }
  void TearDown() override {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  engine::PixelImage Draw(mapview::MapView& view, const engine::Camera& camera, double now) {
    renderer_->BeginFrame(1, {0, 0, 0, 1});
    view.Draw(*renderer_, camera, now);
    renderer_->EndFrame();
    auto image = renderer_->ReadPixels();
    EXPECT_TRUE(image);
    return image.value_or(engine::PixelImage{});
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::filesystem::path art_;
  std::unique_ptr<engine::Renderer> renderer_;
};

// The pixels of two frames that differ by more than the rounding of a blend and of a picture
// scaled once whole and once cut at a piece's edge, and the first of them.
struct Difference {
  int count = 0;
  int x = -1, y = -1;
};
Difference Compare(const engine::PixelImage& a, const engine::PixelImage& b) {
  Difference d;
  constexpr float kRounding = 12.0f / 255;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const engine::Color p = a.At(x, y), q = b.At(x, y);
      if (std::abs(p.r - q.r) > kRounding || std::abs(p.g - q.g) > kRounding ||
          std::abs(p.b - q.b) > kRounding) {
        if (d.count++ == 0) d.x = x, d.y = y;
      }
    }
  }
  return d;
}

// A new map under its fog, seen from the first group at each zoom and from where the edge of the
// explored land crosses the pieces' borders: the first frame at a zoom draws everything afresh,
// the next one lays the kept pieces, and the two are the same.
TEST_F(MapKeptLayers, TheMapLaidFromKeptPiecesIsTheMapDrawnWhole) {
  GameManager game;
  game.random.Seed(7);
  game.settings.mapSize = 1;
  BuildGrid(game);
  test::StartFirstGroup(game);
  const CharacterGroup* first = nullptr;
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (group.isCharacterGroupActive && group.IsPlayerGroup()) first = &group;
  }
  ASSERT_NE(first, nullptr);
  const engine::WorldPoint at = engine::HexToWorld(first->currentPositionCell);
  const engine::Vec2 home{at.x, at.y};
  struct View {
    engine::Vec2 offset;
    float zoom;
  };
  for (const View v : {View{{0, 0}, 360}, View{{0, 0}, 200}, View{{0, 0}, 800}, View{{700, 300}, 360},
                       View{{-650, -420}, 280}, View{{1200, -900}, 800}}) {
    SCOPED_TRACE(testing::Message() << "offset " << v.offset.x << "," << v.offset.y << " zoom " << v.zoom);
    mapview::MapView view(game, art_);
    engine::Camera camera;
    camera.viewport = {0, 0, 1280, 720};
    camera.zoom = v.zoom;
    camera.position = home + v.offset;
    const double now = 50;  // long after every cloud's fade, the clock held still
    const auto whole = Draw(view, camera, now);
    const auto pieces = Draw(view, camera, now);
    const auto again = Draw(view, camera, now);
    const Difference d = Compare(whole, pieces);
    // A seam or a lost cloud shows in thousands of pixels; a few stray ones are the rounding of a
    // picture scaled whole and cut.
    constexpr int kStray = 150;
    EXPECT_LE(d.count, kStray) << "first at " << d.x << "," << d.y;
    EXPECT_EQ(Compare(pieces, again).count, 0);
  }
}

}  // namespace
