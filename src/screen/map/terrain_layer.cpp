// The land: the backdrop around the map, each cell's ground, its road and crack, the grid and the
// order markers, then what grows or lies on it: grass, stones, pines that sway, cut forest.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "rules/events/supply_crates.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

// The backdrop moves a little slower than the map, as though it lay further down.
constexpr float kBackdropParallax = 1.1f;

bool IsCovered(const Frame& frame, int cell) {
  return !frame.Cell(cell).isUncovered && !frame.game.world.revealAllActive;
}

// A covered cell whose neighbours are all covered is wholly under the cloud: nothing of it shows.
// At the cover's edge the ground shows through the clouds' soft rims.
bool IsDeepInFog(const Frame& frame, int cell) {
  if (!IsCovered(frame, cell)) return false;
  const auto& world = frame.game.world;
  for (const auto next : world.grid.Neighbours(frame.Cell(cell).myHexPoint)) {
    if (!IsCovered(frame, world.grid.IndexOf(next))) return false;
  }
  return true;
}

// The map fills the whole view when the view's corners, a cell further out, all lie on it: the
// map is a convex hexagon.
bool MapFillsTheView(const Frame& frame) {
  const engine::Rect v = frame.camera.VisibleWorld();
  const float m = engine::kHexCellWidth;
  for (const engine::Vec2 corner :
       {engine::Vec2{v.x - m, v.y - m}, engine::Vec2{v.x + v.w + m, v.y - m},
        engine::Vec2{v.x - m, v.y + v.h + m}, engine::Vec2{v.x + v.w + m, v.y + v.h + m}}) {
    if (frame.game.world.grid.IndexAtWorld({corner.x, corner.y}) < 0) return false;
  }
  return true;
}

void DrawMarkers(const Frame& frame, int i) {
  const WalkableNodeCell& cell = frame.Cell(i);
  const engine::Vec2 at = frame.Centre(i);
  if (frame.game.settings.hasGrids) frame.Draw(frame.pictures.grid, {.anchor = at, .tint = {1, 1, 1, 0.35f}});
  if (cell.isSelectable) {
    // Green for splitting and joining, red for a throw or a push.
    const bool split = frame.game.ui.mapMode == MapMode::SplitJoin;
    const engine::Color tile =
        split ? engine::Color{0.071f, 0.294f, 0, 1} : engine::Color{0.396f, 0.012f, 0, 1};
    const engine::Color arrow =
        split ? engine::Color{0.596f, 0.729f, 0, 1} : engine::Color{0.729f, 0, 0.069f, 1};
    frame.Draw(frame.pictures.targetTile, {.anchor = at, .tint = tile});
    frame.Draw(frame.pictures.targetArrow, {.anchor = at, .tint = arrow});
  }
  if (cell.isTargetPosition) frame.Draw(frame.pictures.destination, {.anchor = at});
  if (cell.isPossibleWay) {
    frame.Draw(frame.pictures.pathStep, {.anchor = at});
    DrawWorldBadge(frame, at, std::to_string(cell.possibleWayStep), 16, {0.949f, 0.714f, 0.196f, 1},
                   {0.086f, 0.082f, 0.059f, 1});
  }
}

void DrawTrees(const Frame& frame, int i, const CellLooks& looks, engine::Color tint) {
  const WalkableNodeCell& cell = frame.Cell(i);
  const TreeLayout& layout = kTreeLayouts[static_cast<std::size_t>(looks.treeLayout)];
  // Back trees first, so that the nearer ones stand in front.
  std::array<int, kMaxTrees> order{0, 1, 2, 3, 4, 5};
  for (int a = 1; a < layout.count; ++a) {
    for (int b = a; b > 0 && layout.trees[order[b]].y < layout.trees[order[b - 1]].y; --b) {
      std::swap(order[b], order[b - 1]);
    }
  }
  const engine::Vec2 centre = frame.Centre(i);
  for (int n = 0; n < layout.count; ++n) {
    const int t = order[static_cast<std::size_t>(n)];
    const engine::Vec2 offset = layout.trees[static_cast<std::size_t>(t)];
    const float sway = TreeSway(i, t, frame.now, cell.isLit, frame.leftSightAt[static_cast<std::size_t>(i)]);
    frame.Draw(frame.pictures.pines[static_cast<std::size_t>(looks.pines[static_cast<std::size_t>(t)])],
               {.anchor = {centre.x + offset.x, centre.y - offset.y}, .degrees = sway, .tint = tint});
  }
  const float fall = cell.isLit && cell.isForest ? LeavesFall(i, frame.now) : -1;
  if (fall >= 0) {
    const float alpha = std::sin(fall * 3.14159265f);
    frame.Draw(
        frame.pictures.leaves,
        {.anchor = {centre.x + 6 * fall, centre.y - 24 * fall}, .scale = 0.7f, .tint = {1, 1, 1, alpha}});
  }
}

}  // namespace

void DrawBackground(const Frame& frame) {
  const MapPicture& tile = frame.pictures.background;
  if (!tile.Exists() || MapFillsTheView(frame)) return;
  const engine::Camera& camera = frame.camera;
  const engine::Rect view = camera.VisibleWorld();
  const engine::Vec2 origin{camera.position.x / kBackdropParallax, camera.position.y / kBackdropParallax};
  const float side = tile.box.w;
  const float k = camera.Scale();
  const int i0 = static_cast<int>(std::floor((view.x - origin.x) / side)) - 1;
  const int i1 = static_cast<int>(std::floor((view.x + view.w - origin.x) / side)) + 1;
  const int j0 = static_cast<int>(std::floor((view.y - origin.y) / side)) - 1;
  const int j1 = static_cast<int>(std::floor((view.y + view.h - origin.y) / side)) + 1;
  for (int j = j0; j <= j1; ++j) {
    for (int i = i0; i <= i1; ++i) {
      const engine::Vec2 corner = camera.WorldToCanvas(
          {origin.x + static_cast<float>(i) * side, origin.y + static_cast<float>(j + 1) * side});
      // A pixel of overlap, so that no hairline shows between tiles.
      frame.painter.Image(tile.name, {std::floor(corner.x), std::floor(corner.y), std::ceil(side * k) + 1,
                                      std::ceil(side * k) + 1});
    }
  }
}

void DrawGround(const Frame& frame) {
  const MapPictures& pictures = frame.pictures;
  for (const int i : frame.cells) {
    if (IsDeepInFog(frame, i)) continue;
    const WalkableNodeCell& cell = frame.Cell(i);
    const CellLooks looks = LooksOf(i);
    const engine::Color tint = frame.Tint(i);
    const engine::Vec2 at = frame.Centre(i);
    const bool forestFloor = cell.isForest || (cell.wasForest && !frame.tempAt[static_cast<std::size_t>(i)]);
    const int ground = forestFloor ? kForestGround : looks.ground;
    frame.Draw(pictures.vegetation[static_cast<std::size_t>(ground)], {.anchor = at, .tint = tint});
    if (!forestFloor && looks.cover >= 0 && !cell.isRoad) {
      frame.Draw(pictures.vegetation[static_cast<std::size_t>(looks.cover)], {.anchor = at, .tint = tint});
    }
    if (cell.isRoad && cell.roadPiece >= 0 && cell.roadPiece < static_cast<int>(pictures.roads.size())) {
      frame.Draw(pictures.roads[static_cast<std::size_t>(cell.roadPiece)], {.anchor = at, .tint = tint});
      if (cell.hasRoadCrack) {
        frame.Draw(pictures.cracks[static_cast<std::size_t>(looks.crack)], {.anchor = at, .tint = tint});
      }
    }
  }
  for (const int i : frame.cells) {
    if (!IsCovered(frame, i)) DrawMarkers(frame, i);
  }
  for (const auto& [point, since] : frame.noises) {
    const int i = frame.game.world.grid.IndexOf(point);
    if (i < 0 || static_cast<std::size_t>(i) >= frame.game.world.cells.size()) continue;
    // Up to a quarter in half a second, and back.
    const double t = (frame.now - since) / kNoiseSeconds;
    if (t < 0 || t > 1) continue;
    const auto alpha = static_cast<float>(0.25 * (t < 0.5 ? t * 2 : (1 - t) * 2));
    frame.Draw(frame.pictures.noiseFlash, {.anchor = frame.Centre(i), .tint = {1, 0, 0, alpha}});
  }
}

void DrawGrowth(const Frame& frame, int i) {
  if (IsDeepInFog(frame, i)) return;
  const WalkableNodeCell& cell = frame.Cell(i);
  const CellLooks looks = LooksOf(i);
  const engine::Color tint = frame.Tint(i);
  const engine::Vec2 centre = frame.Centre(i);
  const std::size_t slot = static_cast<std::size_t>(i);
  const bool holdsSomething =
      frame.placeAt[slot] || frame.tempAt[slot] || cell.isLocation || cell.isTempLocation;
  const bool plain = !cell.isForest && !cell.isMountain && !cell.wasForest && !cell.isRoad && !holdsSomething;
  if (plain && looks.grass >= 0) {
    frame.Draw(frame.pictures.grass[static_cast<std::size_t>(looks.grass)],
               {.anchor = {centre.x + looks.grassAt.x, centre.y - looks.grassAt.y}, .tint = tint});
  }
  if (cell.isMountain) {
    const int stone = std::clamp(cell.usefullValue, 0, 2);
    frame.Draw(frame.pictures.stones[static_cast<std::size_t>(stone)], {.anchor = centre, .tint = tint});
  }
  if (cell.wasForest && !cell.isForest && !frame.tempAt[slot]) {
    frame.Draw(frame.pictures.cutForest[static_cast<std::size_t>(looks.cutForest)],
               {.anchor = centre, .tint = tint});
  }
  if (cell.isForest) DrawTrees(frame, i, looks, tint);
  const double burning = frame.now - frame.burntAt[slot];
  if (!cell.isForest && burning >= 0 && burning < kBurnSeconds) {
    // Black over two seconds, fading out over the second of them.
    const auto f = static_cast<float>(burning / kBurnSeconds);
    const float shade = tint.r * (1 - f);
    const float alpha = burning < 1 ? 1 : static_cast<float>(kBurnSeconds - burning);
    DrawTrees(frame, i, looks, {shade, shade, shade, alpha});
  }
}

void DrawStanding(const Frame& frame, int i) {
  // Nothing that the player has not found shows under the cloud.
  const WalkableNodeCell& cell = frame.Cell(i);
  if (IsCovered(frame, i)) return;
  const engine::Color tint = frame.Tint(i);
  const engine::Vec2 centre = frame.Centre(i);
  const std::size_t slot = static_cast<std::size_t>(i);
  if (frame.placeAt[slot]) {
    DrawPlace(frame, *frame.placeAt[slot], tint);
    DrawLandedAircraft(frame, *frame.placeAt[slot]);
  }
  if (frame.tempAt[slot]) DrawTempPlace(frame, *frame.tempAt[slot], tint);
  if (IsSupplyCrateLanded(cell, frame.now))
    frame.Draw(frame.pictures.crate, {.anchor = {centre.x, centre.y - 8}, .tint = tint});
  if (cell.hasProxMine) frame.Draw(frame.pictures.mine, {.anchor = {centre.x, centre.y - 16}, .tint = tint});
  if (frame.carAt[slot]) DrawCar(frame, *frame.carAt[slot], tint);
  for (const CharacterGroup* group : frame.groupsAt[slot]) DrawGroup(frame, *group);
}

}  // namespace mapview
