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
constexpr engine::Vec2 kBackdropOffset{265, 147};  // where the backdrop's tiling starts from

bool IsCovered(const Frame& frame, int cell) { return !frame.Cell(cell).isUncovered; }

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

// A seen cell beside the cover: the rims of the cover's clouds reach over it.
bool IsBesideCover(const Frame& frame, int cell) {
  if (IsCovered(frame, cell)) return false;
  const auto& world = frame.game.world;
  for (const auto next : world.grid.Neighbours(frame.Cell(cell).myHexPoint)) {
    const int i = world.grid.IndexOf(next);
    if (i >= 0 && i < world.CellCount() && IsCovered(frame, i)) return true;
  }
  return false;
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

// The ground of one cell: its land, the cover over it, its road and the road's crack.
void DrawCellGround(const Frame& frame, int i) {
  const MapPictures& pictures = frame.pictures;
  if (IsDeepInFog(frame, i)) return;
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

// The ground is kept in pictures of a few cells each, drawn again only when one of their cells
// changes how its ground looks (in sight or not, uncovered, cut, a road) or the zoom changes.
constexpr int kChunkSide = 4;  // cells along each axis of a chunk

int ChunkOf(int v) { return v >= 0 ? v / kChunkSide : -((-v + kChunkSide - 1) / kChunkSide); }

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
  return (hash ^ value) * 1099511628211ull;  // FNV-1a, a value at a time
}

// What a cell's ground shows, as a number that changes whenever its picture would.
std::uint64_t GroundLook(const Frame& frame, int i) {
  const WalkableNodeCell& cell = frame.Cell(i);
  const bool lit = cell.isLit;
  const bool forestFloor = cell.isForest || (cell.wasForest && !frame.tempAt[static_cast<std::size_t>(i)]);
  std::uint64_t look = IsDeepInFog(frame, i) ? 1 : 0;
  look |=
      (lit ? 2u : 0u) | (forestFloor ? 4u : 0u) | (cell.isRoad ? 8u : 0u) | (cell.hasRoadCrack ? 16u : 0u);
  return look | static_cast<std::uint64_t>(cell.roadPiece + 1) << 8;
}

// The box that any ground picture takes around its cell's centre, in world units with y down.
engine::Rect GroundBox(const MapPictures& pictures) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const auto take = [&](const MapPicture& p) {
    if (!p.Exists()) return;
    x0 = std::min(x0, p.box.x), y0 = std::min(y0, p.box.y);
    x1 = std::max(x1, p.box.x + p.box.w), y1 = std::max(y1, p.box.y + p.box.h);
  };
  for (const auto& p : pictures.vegetation) take(p);
  for (const auto& p : pictures.roads) take(p);
  for (const auto& p : pictures.cracks) take(p);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The chunks that the cells in view fall in, in the order of the cells, and the cells of each,
// top row first.
std::vector<std::pair<int, int>> ChunksInView(const Frame& frame) {
  std::vector<std::pair<int, int>> chunks;
  // The chunks of the whole map, marked as they are met: the map reaches side - 1 cells from its
  // centre along each axis.
  const int side = frame.game.world.grid.Side();
  const int low = ChunkOf(-side), across = ChunkOf(side) - low + 1;
  std::vector<char> met(static_cast<std::size_t>(across) * static_cast<std::size_t>(across), 0);
  for (const int i : frame.cells) {
    const engine::HexPoint p = frame.Cell(i).myHexPoint;
    const std::pair chunk{ChunkOf(p.x), ChunkOf(p.y)};
    char& seen = met[static_cast<std::size_t>(chunk.second - low) * static_cast<std::size_t>(across) +
                     static_cast<std::size_t>(chunk.first - low)];
    if (!seen) chunks.push_back(chunk);
    seen = 1;
  }
  return chunks;
}

void CellsOfChunk(const Frame& frame, std::pair<int, int> chunk, std::vector<int>& cells) {
  cells.clear();
  const auto& grid = frame.game.world.grid;
  for (int r = (chunk.second + 1) * kChunkSide - 1; r >= chunk.second * kChunkSide; --r) {
    for (int q = chunk.first * kChunkSide; q < (chunk.first + 1) * kChunkSide; ++q) {
      const int i = grid.IndexOf({q, r});
      if (i >= 0 && i < frame.game.world.CellCount()) cells.push_back(i);
    }
  }
}

// A kept layer of chunk cells: its id, and the canvas box that pictures reaching `box` around
// each cell's centre take.
struct ChunkLayer {
  std::uint64_t id;
  engine::Rect where;
};

ChunkLayer LayerOf(const Frame& frame, std::pair<int, int> chunk, int family, const std::vector<int>& cells,
                   engine::Rect box) {
  const auto salt = reinterpret_cast<std::uintptr_t>(&frame.game);
  const std::uint64_t id = Mixed(
      Mixed(Mixed(salt, static_cast<std::uint32_t>(chunk.first)), static_cast<std::uint32_t>(chunk.second)),
      static_cast<std::uint64_t>(family));
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  const float k = frame.camera.Scale();
  for (const int i : cells) {
    const engine::Vec2 c = frame.camera.WorldToCanvas(frame.Centre(i));
    x0 = std::min(x0, c.x + box.x * k), y0 = std::min(y0, c.y + box.y * k);
    x1 = std::max(x1, c.x + (box.x + box.w) * k), y1 = std::max(y1, c.y + (box.y + box.h) * k);
  }
  return {id, {x0, y0, x1 - x0, y1 - y0}};
}

std::uint64_t ScaleVersion(const Frame& frame) {
  return Mixed(14695981039346656037ull, static_cast<std::uint64_t>(std::lround(frame.camera.Scale() * 4096)));
}

void DrawKeptGround(const Frame& frame) {
  const engine::Rect box = GroundBox(frame.pictures);
  std::vector<int> members;
  for (const auto& chunk : ChunksInView(frame)) {
    CellsOfChunk(frame, chunk, members);
    if (members.empty()) continue;
    std::uint64_t version = ScaleVersion(frame);
    for (const int i : members)
      version = Mixed(Mixed(version, static_cast<std::uint64_t>(i)), GroundLook(frame, i));
    const ChunkLayer layer = LayerOf(frame, chunk, 0, members, box);
    if (frame.painter.BeginLayer(layer.id, version, layer.where)) {
      for (const int i : members) DrawCellGround(frame, i);
    }
    frame.painter.EndLayer();
  }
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

engine::Vec2 BackdropOrigin(engine::Vec2 cameraPosition) {
  return {cameraPosition.x / kBackdropParallax + kBackdropOffset.x,
          cameraPosition.y / kBackdropParallax + kBackdropOffset.y};
}

void DrawBackground(const Frame& frame) {
  const MapPicture& tile = frame.pictures.background;
  if (!tile.Exists() || MapFillsTheView(frame)) return;
  const engine::Camera& camera = frame.camera;
  const engine::Rect view = camera.VisibleWorld();
  const engine::Vec2 origin = BackdropOrigin({camera.position.x, camera.position.y});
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
  if (frame.keepGround) {
    DrawKeptGround(frame);
  } else {
    for (const int i : frame.cells) DrawCellGround(frame, i);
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
    const int stone = std::clamp(cell.usefulValue, 0, 2);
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

namespace {

// Trees that sway stay in motion this long after their cell leaves sight: the longest cycle.
constexpr double kSwayEnds = 13;

// A cell whose growth holds still: out of sight long enough for its trees to stand, and not
// burning. Its growth may be kept with its chunk's.
bool GrowthIsStill(const Frame& frame, int i) {
  const WalkableNodeCell& cell = frame.Cell(i);
  const std::size_t slot = static_cast<std::size_t>(i);
  if (cell.isLit) return false;
  if (frame.now - frame.leftSightAt[slot] < kSwayEnds) return false;
  return frame.now - frame.burntAt[slot] >= kBurnSeconds;
}

std::uint64_t GrowthLook(const Frame& frame, int i) {
  const WalkableNodeCell& cell = frame.Cell(i);
  const std::size_t slot = static_cast<std::size_t>(i);
  const bool holdsSomething =
      frame.placeAt[slot] || frame.tempAt[slot] || cell.isLocation || cell.isTempLocation;
  std::uint64_t look = IsDeepInFog(frame, i) ? 1 : 0;
  look |= (cell.isForest ? 2u : 0u) | (cell.isMountain ? 4u : 0u) | (cell.wasForest ? 8u : 0u) |
          (cell.isRoad ? 16u : 0u) | (holdsSomething ? 32u : 0u);
  return look | static_cast<std::uint64_t>(std::clamp(cell.usefulValue, 0, 2)) << 8;
}

// Trees reach well above their cell and a little to the sides.
constexpr engine::Rect kGrowthBox{-80, -150, 160, 210};

}  // namespace

void DrawAllGrowth(const Frame& frame) {
  if (!frame.keepGround) {
    for (const int i : frame.cells) DrawGrowth(frame, i);
    return;
  }
  std::vector<int> members, still;
  for (const auto& chunk : ChunksInView(frame)) {
    CellsOfChunk(frame, chunk, members);
    still.clear();
    std::uint64_t version = ScaleVersion(frame);
    for (const int i : members) {
      if (!GrowthIsStill(frame, i)) continue;
      still.push_back(i);
      version = Mixed(Mixed(version, static_cast<std::uint64_t>(i)), GrowthLook(frame, i));
    }
    if (still.empty()) continue;
    const ChunkLayer layer = LayerOf(frame, chunk, 1, still, kGrowthBox);
    if (frame.painter.BeginLayer(layer.id, version, layer.where)) {
      for (const int i : still) DrawGrowth(frame, i);
    }
    frame.painter.EndLayer();
  }
  for (const int i : frame.cells) {
    if (!GrowthIsStill(frame, i)) DrawGrowth(frame, i);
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
  // A token beside the cover is drawn over the clouds instead, which would hide it now and then.
  if (!frame.groupsAt[slot].empty() && !IsBesideCover(frame, i)) {
    for (const CharacterGroup* group : frame.groupsAt[slot]) DrawGroup(frame, *group);
  }
}

void DrawTokensBesideCover(const Frame& frame) {
  for (const int i : frame.cells) {
    const auto& groups = frame.groupsAt[static_cast<std::size_t>(i)];
    if (groups.empty() || !IsBesideCover(frame, i)) continue;
    for (const CharacterGroup* group : groups) DrawGroup(frame, *group);
  }
}

}  // namespace mapview
