// The cloud over what the player has never seen: a solid cover deep inside it, a soft edge of
// overlapping clouds, each pulsing on its own and fading away when its cell is uncovered.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/hex/hex_layout.h"

#include "model/game_manager.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

const engine::Color kFog{0.090f, 0.110f, 0.125f, 1};  // #171c20
constexpr float kCloudStartScale = 0.9f;
constexpr float kCloudSize = 1.5f;  // clouds reach well over their cell, so that the edge is soft
constexpr float kDeepCloudSize = 2.0f;
// The large clouds deep in the cover lie still, a little under their full size, at this alpha.
constexpr float kDeepCloudPulse = 0.95f;
constexpr float kDeepCloudAlpha = 0.7f;

bool IsCovered(const Frame& frame, int cell) { return !frame.Cell(cell).isUncovered; }

// One deep cell in seven, spread evenly over the lattice, carries a larger cloud.
bool MayHaveDeepCloud(engine::HexPoint p) { return ((p.x + 3 * p.y) % 7 + 7) % 7 == 0; }

// What the cloud is at a cell: not covered, at the cover's edge, next to the edge, or deep in it.
enum class Cover : char { Unknown, Open, Edge, NextToEdge, Deep };

class CoverMap {
 public:
  explicit CoverMap(const Frame& frame)
      : frame_(frame), cover_(frame.game.world.cells.size(), Cover::Unknown) {}

  Cover At(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= cover_.size()) return Cover::Open;
    Cover& c = cover_[static_cast<std::size_t>(i)];
    if (c != Cover::Unknown) return c;
    const auto& grid = frame_.game.world.grid;
    if (!IsCovered(frame_, i)) return c = Cover::Open;
    if (IsEdge(i)) return c = Cover::Edge;
    c = Cover::Deep;
    for (const auto next : grid.Neighbours(frame_.Cell(i).myHexPoint)) {
      if (IsEdge(grid.IndexOf(next))) c = Cover::NextToEdge;
    }
    return c;
  }

  bool HasDeepCloud(int i) { return At(i) == Cover::Deep && MayHaveDeepCloud(frame_.Cell(i).myHexPoint); }

 private:
  bool IsEdge(int i) const {
    if (i < 0 || !IsCovered(frame_, i)) return false;
    const auto& grid = frame_.game.world.grid;
    for (const auto next : grid.Neighbours(frame_.Cell(i).myHexPoint)) {
      if (!IsCovered(frame_, grid.IndexOf(next))) return true;
    }
    return false;
  }
  const Frame& frame_;
  std::vector<Cover> cover_;
};

void DrawCloud(const Frame& frame, int i, float size, float alpha, bool pulse) {
  const CellLooks looks = LooksOf(i);
  const float scale =
      size * looks.cloudScale * (pulse ? CloudPulse(i, frame.now, kCloudStartScale) : kDeepCloudPulse);
  frame.Draw(
      frame.pictures.clouds[static_cast<std::size_t>(looks.cloud)],
      {.anchor = frame.Centre(i), .scale = scale, .mirror = looks.cloudMirror, .tint = {1, 1, 1, alpha}});
}

engine::Rect DeepCloudRect(const Frame& frame, int i) {
  const CellLooks looks = LooksOf(i);
  return CanvasRect(frame.camera, frame.pictures.clouds[static_cast<std::size_t>(looks.cloud)],
                    {.anchor = frame.Centre(i),
                     .scale = kDeepCloudSize * looks.cloudScale * kDeepCloudPulse,
                     .mirror = looks.cloudMirror});
}

// The deep cover holds still, so it is kept in pictures of a piece of the world each. The pieces
// tile the world exactly, and each draws all that reaches into it, cut at its edges: the fill of
// the cells further in than the edge, and the large clouds of the deep cells.
constexpr float kPieceWidth = 4 * engine::kHexCellWidth;
constexpr float kPieceHeight = 4 * engine::kHexRowSpacing;
constexpr float kFillReach = 48, kDeepCloudReach = 240;  // world units from a cell's centre

void DrawKeptCover(const Frame& frame, CoverMap& cover) {
  const engine::Rect view = frame.camera.VisibleWorld();
  const auto& world = frame.game.world;
  const int x0 = static_cast<int>(std::floor(view.x / kPieceWidth));
  const int x1 = static_cast<int>(std::floor((view.x + view.w) / kPieceWidth));
  const int y0 = static_cast<int>(std::floor(view.y / kPieceHeight));
  const int y1 = static_cast<int>(std::floor((view.y + view.h) / kPieceHeight));
  const auto scale = static_cast<std::uint64_t>(std::lround(frame.camera.Scale() * 4096));
  const auto salt = reinterpret_cast<std::uintptr_t>(&frame.game);
  std::vector<int> fills, clouds;
  for (int py = y1; py >= y0; --py) {
    for (int px = x0; px <= x1; ++px) {
      const engine::Rect piece{static_cast<float>(px) * kPieceWidth, static_cast<float>(py) * kPieceHeight,
                               kPieceWidth, kPieceHeight};
      fills.clear();
      clouds.clear();
      const int r0 = static_cast<int>(std::floor((piece.y - kDeepCloudReach) / engine::kHexRowSpacing));
      const int r1 =
          static_cast<int>(std::ceil((piece.y + piece.h + kDeepCloudReach) / engine::kHexRowSpacing));
      std::uint64_t version = (14695981039346656037ull ^ scale) * 1099511628211ull;
      for (int r = r1; r >= r0; --r) {
        const float rowY = static_cast<float>(r) * engine::kHexRowSpacing;
        const int q0 = static_cast<int>(
            std::floor((piece.x - kDeepCloudReach) / engine::kHexCellWidth - static_cast<float>(r) / 2));
        const int q1 = static_cast<int>(std::ceil(
            (piece.x + piece.w + kDeepCloudReach) / engine::kHexCellWidth - static_cast<float>(r) / 2));
        for (int q = q0; q <= q1; ++q) {
          const float x = engine::kHexCellWidth * (static_cast<float>(q) + static_cast<float>(r) / 2);
          const auto within = [&](float reach) {
            return x > piece.x - reach && x < piece.x + piece.w + reach && rowY > piece.y - reach &&
                   rowY < piece.y + piece.h + reach;
          };
          // Far from the piece only the cells that may carry a large cloud matter.
          if (!within(kFillReach) && !MayHaveDeepCloud({q, r})) continue;
          const int i = world.grid.IndexOf({q, r});
          if (i < 0 || i >= world.CellCount()) continue;
          const Cover c = cover.At(i);
          if (c == Cover::Open || c == Cover::Edge) continue;
          if (within(kFillReach)) fills.push_back(i);
          if (cover.HasDeepCloud(i) && within(kDeepCloudReach)) clouds.push_back(i);
        }
      }
      if (fills.empty() && clouds.empty()) continue;
      for (const int i : fills) version = (version ^ static_cast<std::uint64_t>(2 * i)) * 1099511628211ull;
      for (const int i : clouds)
        version = (version ^ static_cast<std::uint64_t>(2 * i + 1)) * 1099511628211ull;
      const engine::Vec2 corner = frame.camera.WorldToCanvas({piece.x, piece.y + piece.h});
      const float k = frame.camera.Scale();
      const std::uint64_t id =
          ((salt ^ static_cast<std::uint32_t>(px)) * 1099511628211ull ^ static_cast<std::uint32_t>(py)) *
              1099511628211ull +
          2;
      if (frame.painter.BeginLayer(id, version, {corner.x, corner.y, piece.w * k, piece.h * k})) {
        for (const int i : fills) frame.painter.FillPolygon(CellHexagon(frame, i, -1), kFog);
        // A cloud that only comes near the piece is left out: it would draw nothing in it.
        const engine::Rect drawn{corner.x, corner.y, piece.w * k, piece.h * k};
        for (const int i : clouds) {
          if (DeepCloudRect(frame, i).Overlaps(drawn))
            DrawCloud(frame, i, kDeepCloudSize, kDeepCloudAlpha, false);
        }
      }
      frame.painter.EndLayer();
    }
  }
}

}  // namespace

// The cover's edge shows its ground under clouds whose rims reach over the seen cells, which
// gives the edge its softness. Further in, the cells are filled, and the clouds of the second
// ring hide where the fill begins; a few larger clouds deeper still break up the cover.
void DrawFog(const Frame& frame) {
  CoverMap cover(frame);
  if (frame.keepGround) {
    DrawKeptCover(frame, cover);
  } else {
    for (const int i : frame.cells) {
      const Cover c = cover.At(i);
      if (c == Cover::NextToEdge || c == Cover::Deep)
        frame.painter.FillPolygon(CellHexagon(frame, i, -1), kFog);
    }
  }
  if (!frame.keepGround) {
    // The large clouds of the cells around the view too, whose rims reach into it, all under the
    // edge's clouds, as the kept pieces lay them.
    const engine::Rect view = frame.camera.VisibleWorld();
    const auto& world = frame.game.world;
    const int r0 = static_cast<int>(std::floor((view.y - kDeepCloudReach) / engine::kHexRowSpacing));
    const int r1 = static_cast<int>(std::ceil((view.y + view.h + kDeepCloudReach) / engine::kHexRowSpacing));
    for (int r = r1; r >= r0; --r) {
      const int q0 = static_cast<int>(
          std::floor((view.x - kDeepCloudReach) / engine::kHexCellWidth - static_cast<float>(r) / 2));
      const int q1 = static_cast<int>(
          std::ceil((view.x + view.w + kDeepCloudReach) / engine::kHexCellWidth - static_cast<float>(r) / 2));
      for (int q = q0; q <= q1; ++q) {
        if (!MayHaveDeepCloud({q, r})) continue;
        const int i = world.grid.IndexOf({q, r});
        if (i >= 0 && i < world.CellCount() && cover.HasDeepCloud(i))
          DrawCloud(frame, i, kDeepCloudSize, kDeepCloudAlpha, false);
      }
    }
  }
  for (const int i : frame.cells) {
    const Cover c = cover.At(i);
    if (c == Cover::Deep) {
      continue;
    } else if (c == Cover::Open) {
      const double since = frame.now - frame.uncoveredAt[static_cast<std::size_t>(i)];
      if (since < 0 || since >= kCloudFadeSeconds) continue;
      DrawCloud(frame, i, kCloudSize, static_cast<float>(1 - since / kCloudFadeSeconds), true);
    } else {
      DrawCloud(frame, i, kCloudSize, 1, true);
    }
  }
}

}  // namespace mapview
