#include "screen/map/map_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/fake_painter.h"
#include "engine/hex/hex_layout.h"
#include "model/sound_names.h"
#include "screen/map/cell_looks.h"
#include "screen/map/map_frame.h"
#include "support/map_world.h"

namespace {

std::filesystem::path ArtFolder() {
  const char* assets = std::getenv("STRAGGLERS_ASSETS");
  return std::filesystem::path(assets) / "art";
}

bool IsGround(const std::string& name) { return name.starts_with("ground/ground_"); }

int CountImages(const test::FakePainter& painter, bool (*which)(const std::string&)) {
  return static_cast<int>(std::count_if(painter.images.begin(), painter.images.end(),
                                        [which](const auto& drawn) { return which(drawn.text); }));
}

engine::Camera CameraAt(engine::Vec2 position, float zoom) {
  engine::Camera camera;
  camera.position = position;
  camera.zoom = zoom;
  camera.viewport = {0, 0, 1920, 1080};
  return camera;
}

class MapViewTest : public testing::Test {
 protected:
  void Uncover() {
    for (auto& cell : game->world.cells) cell.isUncovered = true;
  }
  std::unique_ptr<GameManager> game = test::HandBuiltWorld(45);
  mapview::MapView view{*game, ArtFolder()};
  test::FakePainter painter;
};

TEST_F(MapViewTest, DrawsTheGroundOfTheCellsInViewOnly) {
  Uncover();
  struct Case {
    engine::Vec2 at;
    float zoom;
  };
  for (const Case c :
       {Case{{0, 0}, 200}, Case{{0, 0}, 800}, Case{{-2500, 1800}, 400}, Case{{3000, -2000}, 600}}) {
    painter.images.clear();
    const engine::Camera camera = CameraAt(c.at, c.zoom);
    view.Draw(painter, camera, 1.0);
    // Every cell whose middle lies in the view must be drawn; none further than a picture's
    // reach beyond it may be.
    const engine::Rect seen = camera.VisibleWorld();
    int inside = 0, near = 0;
    for (const auto& cell : game->world.cells) {
      const auto p = engine::HexToWorld(cell.myHexPoint);
      inside += p.x >= seen.x && p.x <= seen.x + seen.w && p.y >= seen.y && p.y <= seen.y + seen.h;
      near += p.x >= seen.x - 130 && p.x <= seen.x + seen.w + 130 && p.y >= seen.y - 130 &&
              p.y <= seen.y + seen.h + 130;
    }
    const int drawn = CountImages(painter, IsGround);
    EXPECT_EQ(drawn, view.DrawnCells()) << c.zoom;
    EXPECT_GE(drawn, inside) << c.zoom;
    EXPECT_LE(drawn, near) << c.zoom;
    EXPECT_LT(drawn, game->world.CellCount() / 3) << c.zoom;
  }
}

TEST_F(MapViewTest, AViewOffTheMapDrawsNoCell) {
  Uncover();
  view.Draw(painter, CameraAt({20000, 0}, 400), 1.0);
  EXPECT_EQ(CountImages(painter, IsGround), 0);
  EXPECT_EQ(view.DrawnCells(), 0);
}

TEST_F(MapViewTest, NothingFoundShowsUnderTheCloud) {
  // The horde stands where the player has not looked yet: neither it nor the far city shows.
  game->world.listOfCharacterGroups[1].currentPositionCell = {12, 12};
  view.Draw(painter, CameraAt({800, 800}, 800), 1.0);
  for (const auto& drawn : painter.images) {
    EXPECT_FALSE(drawn.text.starts_with("tokens/horde_")) << drawn.text;
    EXPECT_NE(drawn.text, "places/city");
  }
  EXPECT_EQ(painter.FindText("New Hope City"), nullptr);
  // Once uncovered and in sight, both show.
  Uncover();
  for (auto& cell : game->world.cells) cell.isLit = true;
  painter.images.clear();
  view.Draw(painter, CameraAt({800, 800}, 800), 1.0);
  EXPECT_TRUE(std::any_of(painter.images.begin(), painter.images.end(),
                          [](const auto& d) { return d.text == "places/city"; }));
  EXPECT_NE(painter.FindText("New Hope City"), nullptr);
}

TEST_F(MapViewTest, TheRevealCheatAloneLiftsNoCloud) {
  const auto clouds = [&] {
    return std::count_if(painter.images.begin(), painter.images.end(),
                         [](const auto& d) { return d.text.starts_with("ground/cloud_"); });
  };
  const engine::Camera camera = CameraAt({800, 800}, 800);
  view.Draw(painter, camera, 0.9);  // the zoom settles: the frames after it lay what they keep
  painter.images.clear();
  view.Draw(painter, camera, 1.0);
  const auto covered = clouds();
  ASSERT_GT(covered, 0);
  game->world.revealAllActive = true;  // only the cheat's removal of the fog lifts the clouds
  painter.images.clear();
  view.Draw(painter, camera, 1.1);
  EXPECT_EQ(clouds(), covered);
}

TEST_F(MapViewTest, TheFirstGroupShowsItsFrontMemberAndActionPoints) {
  for (CharacterGroup& g : game->world.listOfCharacterGroups) {
    if (g.isCharacterGroupActive && g.IsPlayerGroup()) g.actionPoints = 9;
  }
  const auto at = engine::HexToWorld({-2, 2});
  view.Draw(painter, CameraAt({at.x, at.y}, 340), 1.0);
  const auto portrait = std::find_if(painter.images.begin(), painter.images.end(),
                                     [](const auto& d) { return d.text == "portraits/3_kurt"; });
  ASSERT_NE(portrait, painter.images.end());
  ASSERT_EQ(portrait->clips.size(), 1u);  // cut to its box
  EXPECT_EQ(portrait->clips[0], portrait->where);
  EXPECT_NE(painter.FindText("9"), nullptr);  // its action points, not its six members
  EXPECT_EQ(painter.FindText("6"), nullptr);
  EXPECT_NE(painter.FindText("14"), nullptr);  // the horde's size
}

TEST_F(MapViewTest, AGangsLabelShowsItsMembersAndTheHealthOfTheLiving) {
  CharacterGroup* gang = nullptr;
  for (CharacterGroup& g : game->world.listOfCharacterGroups) {
    if (g.IsGang()) gang = &g;
  }
  ASSERT_NE(gang, nullptr);
  gang->listOfCharacters[0].currentHealth = 9;
  gang->listOfCharacters[1].currentHealth = 0;
  const auto at = engine::HexToWorld(gang->currentPositionCell);
  view.Draw(painter, CameraAt({at.x, at.y}, 340), 1.0);
  EXPECT_NE(painter.FindText("1   HP: 9"), nullptr);
}

TEST(CellLooks, ComeFromTheCellIndexAloneAndVary) {
  std::set<int> grounds, covers, clouds, layouts;
  for (int i = 0; i < 400; ++i) {
    const mapview::CellLooks a = mapview::LooksOf(i), b = mapview::LooksOf(i);
    EXPECT_EQ(a.ground, b.ground);
    EXPECT_EQ(a.cloud, b.cloud);
    EXPECT_EQ(a.treeLayout, b.treeLayout);
    EXPECT_EQ(a.cover, b.cover);
    grounds.insert(a.ground);
    covers.insert(a.cover);
    clouds.insert(a.cloud);
    layouts.insert(a.treeLayout);
  }
  EXPECT_EQ(grounds.size(), 2u);
  EXPECT_EQ(covers.size(), 6u);  // five patches and none
  EXPECT_EQ(clouds.size(), 4u);
  EXPECT_EQ(layouts.size(), 3u);
}

TEST_F(MapViewTest, TwoViewsOfOneWorldDrawTheSame) {
  // Nothing cosmetic is kept in the model or rolled at draw time: a second view agrees.
  mapview::MapView other{*game, ArtFolder()};
  test::FakePainter second;
  const engine::Camera camera = CameraAt({0, 0}, 500);
  view.Draw(painter, camera, 2.0);
  other.Draw(second, camera, 2.0);
  ASSERT_EQ(painter.images.size(), second.images.size());
  for (std::size_t i = 0; i < painter.images.size(); ++i)
    EXPECT_EQ(painter.images[i].text, second.images[i].text);
}

// The fog keeps what it found of each cell's cover from one frame to the next: as cells are
// uncovered, or a world comes with other cells covered, it draws what a view seeing the world for
// the first time draws.
TEST_F(MapViewTest, TheCloudFollowsTheCellsAsTheyAreUncoveredOrNot) {
  const auto drawn = [](const test::FakePainter& p) {
    std::vector<std::pair<std::string, engine::Rect>> images;
    for (const auto& image : p.images) images.emplace_back(image.text, image.where);
    return images;
  };
  // Drawn at another zoom than the frame before, a view lays nothing from what it keeps.
  const engine::Camera camera = CameraAt({0, 0}, 300), other = CameraAt({0, 0}, 310);
  std::mt19937 random(11);
  double now = 1;
  view.Draw(painter, camera, now);
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    // A quarter of the cells uncovered, or, as a world loaded in its place may have them, covered.
    for (auto& cell : game->world.cells) {
      if (random() % 4 == 0) cell.isUncovered = step % 3 != 2;
    }
    view.Draw(painter, camera, now += 0.2);
    painter.images.clear();
    view.Draw(painter, other, now += 2);  // the clouds of the cells uncovered have faded
    mapview::MapView fresh{*game, ArtFolder()};
    test::FakePainter first;
    fresh.Draw(first, other, now);
    ASSERT_EQ(drawn(painter), drawn(first));
  }
}

TEST(TreeSway, StaysWithinItsLeanAndFinishesItsCycleOutOfSight) {
  for (int cell = 0; cell < 50; ++cell) {
    float largest = 0;
    for (double t = 0; t < 30; t += 0.05) {
      largest = std::max(largest, std::abs(mapview::TreeSway(cell, 0, t, true, -1e9)));
    }
    EXPECT_LE(largest, mapview::kMaxInclination + 1e-4f);
    EXPECT_GT(largest, 1.0f);  // each tree sways within 30 seconds
    // Long after leaving sight, a tree stands still.
    EXPECT_EQ(mapview::TreeSway(cell, 0, 100, false, 60), 0);
  }
}

TEST(TreeSway, ALeaningTreeOutOfSightGoesOnUntilUpright) {
  // Find a moment when the tree leans, then leave sight there: it keeps moving a little while.
  double leaning = -1;
  for (double t = 0; t < 30 && leaning < 0; t += 0.01) {
    if (std::abs(mapview::TreeSway(7, 2, t, true, -1e9)) > 1.5f) leaning = t;
  }
  ASSERT_GE(leaning, 0);
  EXPECT_EQ(mapview::TreeSway(7, 2, leaning + 0.05, false, leaning),
            mapview::TreeSway(7, 2, leaning + 0.05, true, -1e9));
}

}  // namespace

namespace {

bool Drew(const test::FakePainter& painter, const std::string& name) {
  return std::any_of(painter.images.begin(), painter.images.end(),
                     [&](const auto& d) { return d.text == name; });
}

TEST_F(MapViewTest, RainShowsWhatTheWeatherShowsAndFadesIn) {
  game->world.weather.view.shown[RainView::Slot(RainLevel::Heavy)] = true;
  view.Draw(painter, CameraAt({0, 0}, 400), 1.0);
  EXPECT_FALSE(Drew(painter, "weather/rain_heavy"));  // not faded in at all yet
  view.Draw(painter, CameraAt({0, 0}, 400), 1.5);
  EXPECT_TRUE(Drew(painter, "weather/rain_heavy"));
  EXPECT_TRUE(Drew(painter, "weather/mist"));
  EXPECT_FALSE(Drew(painter, "weather/rain_light"));
}

TEST_F(MapViewTest, AnEffectShowsOnItsCellWhileItLasts) {
  game->world.mapEffects.push_back(
      {.kind = MapEffect::Flame, .cell = {-2, 2}, .startedAt = 0, .active = true});
  const auto at = engine::HexToWorld({-2, 2});
  view.Draw(painter, CameraAt({at.x, at.y}, 400), 1.0);
  EXPECT_TRUE(Drew(painter, "effects/flame"));
  game->clock.Advance(engine::Seconds(5));
  painter.images.clear();
  view.Draw(painter, CameraAt({at.x, at.y}, 400), 1.0);
  EXPECT_FALSE(Drew(painter, "effects/flame"));
}

}  // namespace

namespace {

// A puker's vomit gushes out on the side of its target, and a call spreads over the caller, while
// they last; a horde out of sight shows neither.
TEST_F(MapViewTest, AVomitOrACallShowsOnAHordeInSightWhileItLasts) {
  Uncover();
  const auto horde =
      std::find_if(game->world.listOfCharacterGroups.begin(), game->world.listOfCharacterGroups.end(),
                   [](const CharacterGroup& g) { return g.isCharacterGroupActive && g.IsZombieGroup(); });
  ASSERT_NE(horde, game->world.listOfCharacterGroups.end());
  const auto at = engine::HexToWorld(horde->currentPositionCell);
  const engine::Camera camera = CameraAt({at.x, at.y}, 400);
  const float middle = camera.viewport.w / 2;
  struct Case {
    cue::TokenEffectKind kind;
    std::string picture;
    int side;  // where the picture lies from the token: -1 left, 1 right, 0 over it
  };
  const Case cases[] = {{cue::TokenEffectKind::VomitLeft, "effects/puker_vomit", -1},
                        {cue::TokenEffectKind::VomitRight, "effects/puker_vomit", 1},
                        {cue::TokenEffectKind::ZombieCall, "effects/zombie_call", 0}};
  double now = 10;
  for (const Case& c : cases) {
    for (const bool seen : {true, false}) {
      horde->isSeen = seen;
      EXPECT_TRUE(view.PlayCue(cue::TokenEffect{horde->handle, c.kind}, now));
      painter.images.clear();
      view.Draw(painter, camera, now + 0.3);
      const auto drawn = std::find_if(painter.images.begin(), painter.images.end(),
                                      [&](const auto& d) { return d.text == c.picture; });
      ASSERT_EQ(drawn != painter.images.end(), seen) << c.picture;
      if (seen) {
        const float centre = drawn->where.x + drawn->where.w / 2;
        if (c.side == 0) {
          EXPECT_NEAR(centre, middle, 2);
        } else {
          EXPECT_GT((centre - middle) * static_cast<float>(c.side), 10) << c.picture;
        }
      }
      painter.images.clear();
      view.Draw(painter, camera, now + 1.5);
      EXPECT_FALSE(Drew(painter, c.picture));
      now += 5;
    }
  }
}

TEST_F(MapViewTest, ANoiseFlashesItsCellForASecond) {
  const auto at = engine::HexToWorld({-2, 2});
  const engine::Camera camera = CameraAt({at.x, at.y}, 400);
  view.FlashNoise({-2, 2}, 1.0);
  view.Draw(painter, camera, 1.5);
  EXPECT_TRUE(Drew(painter, "marks/noise_flash"));
  painter.images.clear();
  view.Draw(painter, camera, 2.2);
  EXPECT_FALSE(Drew(painter, "marks/noise_flash"));
}

TEST_F(MapViewTest, ABurntForestsTreesFadeAwayInTwoSeconds) {
  int forest = -1;
  for (const auto& cell : game->world.cells) {
    if (cell.isForest && cell.isUncovered) forest = cell.numberInGrid;
  }
  ASSERT_GE(forest, 0);
  WalkableNodeCell& cell = game->world.cells[static_cast<std::size_t>(forest)];
  const auto at = engine::HexToWorld(cell.myHexPoint);
  const engine::Camera camera = CameraAt({at.x, at.y}, 200);
  const auto pines = [&] {
    return std::count_if(painter.images.begin(), painter.images.end(),
                         [](const auto& d) { return d.text.starts_with("ground/pine_"); });
  };
  view.Draw(painter, camera, 0.9);  // the zoom settles: the frames after it lay what they keep
  painter.images.clear();
  view.Draw(painter, camera, 1.0);
  const auto before = pines();
  cell.isForest = false;  // burnt: not cut, so not a cut-down forest
  painter.images.clear();
  view.Draw(painter, camera, 1.1);
  EXPECT_EQ(pines(), before);  // still there, blackening
  painter.images.clear();
  view.Draw(painter, camera, 3.2);
  EXPECT_LT(pines(), before);
}

}  // namespace

namespace {

TEST_F(MapViewTest, ACloudFadesOnlyWhenItsCellIsUncoveredWhileShown) {
  const auto clouds = [&] {
    return std::count_if(painter.images.begin(), painter.images.end(),
                         [](const auto& d) { return d.text.starts_with("ground/cloud_"); });
  };
  // The cells seen before the first frame show no cloud at all.
  const auto at = engine::HexToWorld({-2, 2});
  const engine::Camera camera = CameraAt({at.x, at.y}, 200);
  view.Draw(painter, camera, 0.9);  // the zoom settles: the frames after it lay what they keep
  painter.images.clear();
  view.Draw(painter, camera, 1.0);
  const auto before = clouds();
  // A covered cell next to the seen ones is uncovered: its cloud fades for half a second.
  WalkableNodeCell* cell = nullptr;
  for (auto& c : game->world.cells) {
    if (!c.isUncovered && engine::HexDistance(c.myHexPoint, {-2, 2}) == 9) cell = &c;
  }
  ASSERT_NE(cell, nullptr);
  cell->isUncovered = true;
  painter.images.clear();
  view.Draw(
      painter,
      CameraAt(engine::Vec2{engine::HexToWorld(cell->myHexPoint).x, engine::HexToWorld(cell->myHexPoint).y},
               200),
      1.2);
  const auto fading = std::find_if(painter.images.begin(), painter.images.end(), [&](const auto& d) {
    const engine::Vec2 c = d.where.Center();
    return d.text.starts_with("ground/cloud_") && std::abs(c.x - 960) < 40 && std::abs(c.y - 540) < 40;
  });
  EXPECT_NE(fading, painter.images.end());
  painter.images.clear();
  view.Draw(painter, camera, 2.0);
  EXPECT_LE(clouds(), before);
}

}  // namespace

namespace {

TEST_F(MapViewTest, TheAxeIsHeardAtEachSwingOfTheSelectedGroupAlone) {
  CharacterGroup* player = game->world.Group(game->ui.selectedGroup);
  ASSERT_NE(player, nullptr);
  player->isChoppingWood = true;
  int heard = 0;
  for (double t = 0; t < 3.3; t += 1.0 / 60) {
    view.Update(t);
    for (const std::string& sound : view.TakeSounds()) heard += sound == sound::kWoodChop;
  }
  EXPECT_EQ(heard, 3);  // swings at 0, 1.1 and 2.2 seconds
  game->ui.selectedGroup = {};
  for (double t = 3.3; t < 6; t += 1.0 / 60) {
    view.Update(t);
    EXPECT_TRUE(view.TakeSounds().empty());
  }
}

}  // namespace

namespace {

// A horde beside the cover once vanished now and then under the pulsing rims of the clouds, while
// its count stayed on the map; a token on a seen cell is drawn over them.
TEST_F(MapViewTest, ATokenBesideTheCoverIsDrawnOverItsClouds) {
  CharacterGroup& horde = game->world.listOfCharacterGroups[1];
  const engine::HexPoint at{4, 4};
  horde.currentPositionCell = at;
  horde.isSeen = true;
  for (auto& cell : game->world.cells) cell.isUncovered = cell.isLit = false;
  WalkableNodeCell* cell = game->world.Cell(at);
  ASSERT_NE(cell, nullptr);
  cell->isUncovered = cell->isLit = true;
  const auto p = engine::HexToWorld(at);
  view.Draw(painter, CameraAt({p.x, p.y}, 600), 1.0);
  const auto& drawn = painter.images;
  const auto token = std::find_if(drawn.begin(), drawn.end(),
                                  [](const auto& d) { return d.text.starts_with("tokens/horde_"); });
  const auto lastCloud = std::find_if(drawn.rbegin(), drawn.rend(),
                                      [](const auto& d) { return d.text.starts_with("ground/cloud"); });
  ASSERT_NE(token, drawn.end());
  ASSERT_NE(lastCloud, drawn.rend());
  EXPECT_GT(token - drawn.begin(), drawn.rend() - lastCloud - 1);
}

}  // namespace

namespace {

TEST_F(MapViewTest, ACampShowsItsHitsAndRaidAndAFarmItsThirst) {
  Uncover();
  for (auto& cell : game->world.cells) cell.isLit = true;
  Location* camp = nullptr;
  for (Location& place : game->world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::PlayerCamp) camp = &place;
  }
  TempLocation* farm = nullptr;
  for (TempLocation& place : game->world.listOfTempLocations) {
    if (place.IsFarm()) farm = &place;
  }
  ASSERT_TRUE(camp && farm);
  const auto drawnAfter = [&](double seconds) {
    game->clock.Advance(engine::Seconds(seconds));
    painter.images.clear();
    const auto at = engine::HexToWorld({-4, 4});
    view.Draw(painter, CameraAt({at.x, at.y}, 800), 1.0);
  };
  const double now = game->clock.RealNow().count();
  camp->hitFlashStartedAt = now;
  camp->raidNotReported = true;
  farm->noWaterShownAt = now;
  drawnAfter(0.05);
  EXPECT_TRUE(Drew(painter, "effects/camp_hit_1"));
  EXPECT_FALSE(Drew(painter, "effects/camp_hit_3"));  // the third flash follows 0.2 s after the first
  EXPECT_TRUE(Drew(painter, "effects/raid_smoke"));
  EXPECT_TRUE(Drew(painter, "places/farm_no_water"));
  drawnAfter(0.2);
  EXPECT_TRUE(Drew(painter, "effects/camp_hit_3"));
  drawnAfter(2);
  EXPECT_FALSE(Drew(painter, "effects/camp_hit_1"));
  EXPECT_FALSE(Drew(painter, "places/farm_no_water"));
  EXPECT_TRUE(Drew(painter, "effects/raid_smoke"));  // until someone comes home to it
  camp->raidNotReported = false;
  drawnAfter(0);
  EXPECT_FALSE(Drew(painter, "effects/raid_smoke"));
}

}  // namespace

TEST(MapBackdrop, MovesSlowerThanTheCameraFromItsOwnStart) {
  EXPECT_EQ(mapview::BackdropOrigin({0, 0}), (engine::Vec2{265, 147}));
  const engine::Vec2 moved = mapview::BackdropOrigin({110, -220});
  EXPECT_FLOAT_EQ(moved.x, 365);
  EXPECT_FLOAT_EQ(moved.y, -53);
}
