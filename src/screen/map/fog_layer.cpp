// The cloud over what the player has never seen: a solid cover deep inside it, a soft edge of
// overlapping clouds, each pulsing on its own and fading away when its cell is uncovered.
#include <algorithm>
#include <bit>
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
constexpr float kCloudSize = 1.2f;  // clouds reach well over their cell, so that the edge is soft
constexpr float kDeepCloudSize = 2.0f;
// The large clouds deep in the cover lie still, a little under their full size, at this alpha.
constexpr float kDeepCloudPulse = 0.95f;
constexpr float kDeepCloudAlpha = 0.7f;

bool IsCovered(const Frame& frame, int cell) { return !frame.Cell(cell).isUncovered; }

// One deep cell in seven, spread evenly over the lattice, carries a larger cloud.
bool MayHaveDeepCloud(engine::HexPoint p) { return ((p.x + 3 * p.y) % 7 + 7) % 7 == 0; }

// What the cloud is at a cell: not covered, at the cover's edge, next to the edge, or deep in it.
enum class Cover : std::uint8_t { Unknown, Open, Edge, NextToEdge, Deep };

// Found as asked for, and kept in the frame's fog memory for the frames after it while every
// cell is as covered as it was.
class CoverMap {
 public:
  explicit CoverMap(const Frame& frame) : frame_(frame), cover_(frame.fog.cover) {
    const auto& cells = frame.game.world.cells;
    std::vector<char>& covered = frame.fog.covered;
    bool same = covered.size() == cells.size() && cover_.size() == cells.size();
    covered.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const char now = cells[i].isUncovered ? 0 : 1;
      same = same && covered[i] == now;
      covered[i] = now;
    }
    if (!same) cover_.assign(cells.size(), static_cast<std::uint8_t>(Cover::Unknown));
  }

  Cover At(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= cover_.size()) return Cover::Open;
    std::uint8_t& kept = cover_[static_cast<std::size_t>(i)];
    if (kept != static_cast<std::uint8_t>(Cover::Unknown)) return static_cast<Cover>(kept);
    const Cover c = Find(i);
    kept = static_cast<std::uint8_t>(c);
    return c;
  }

  bool HasDeepCloud(int i) { return At(i) == Cover::Deep && MayHaveDeepCloud(frame_.Cell(i).myHexPoint); }

 private:
  Cover Find(int i) const {
    const auto& grid = frame_.game.world.grid;
    if (!IsCovered(frame_, i)) return Cover::Open;
    if (IsEdge(i)) return Cover::Edge;
    for (const auto next : grid.Neighbours(frame_.Cell(i).myHexPoint)) {
      if (IsEdge(grid.IndexOf(next))) return Cover::NextToEdge;
    }
    return Cover::Deep;
  }
  bool IsEdge(int i) const {
    if (i < 0 || !IsCovered(frame_, i)) return false;
    const auto& grid = frame_.game.world.grid;
    for (const auto next : grid.Neighbours(frame_.Cell(i).myHexPoint)) {
      if (!IsCovered(frame_, grid.IndexOf(next))) return true;
    }
    return false;
  }
  const Frame& frame_;
  std::vector<std::uint8_t>& cover_;
};

void DrawCloud(const Frame& frame, int i, float size, float alpha, bool pulse) {
  const CellLooks looks = LooksOf(i);
  const float scale =
      size * looks.cloudScale * (pulse ? CloudPulse(i, frame.now, kCloudStartScale) : kDeepCloudPulse);
  frame.Draw(
      frame.pictures.clouds[static_cast<std::size_t>(looks.cloud)],
      {.anchor = frame.Centre(i), .scale = scale, .mirror = looks.cloudMirror, .tint = {1, 1, 1, alpha}});
}

// What holds still is kept in pictures. The fill of the cells further in than the edge is kept in
// pictures of a piece of the world each: the pieces tile the world exactly, and each draws all
// that reaches into it, cut at its edges, so that a pan draws only the pieces it brings in. The
// clouds that hold still, the large ones of the deep cells and those of the edge that do not
// pulse, are kept in one picture of the view while the camera holds still: a cloud's picture cut
// between two pieces would show the cut. The clouds that pulse, and those fading away, are drawn
// over them each frame.
constexpr float kPieceWidth = 4 * engine::kHexCellWidth;
constexpr float kPieceHeight = 4 * engine::kHexRowSpacing;
// World units from a cell's centre: a cloud's picture reaches 96 of its units from its middle.
constexpr float kFillReach = 48;
constexpr float kDeepCloudReach = 96 * kDeepCloudSize * 1.15f * kDeepCloudPulse + 8;
constexpr float kEdgeCloudReach = 96 * kCloudSize * 1.15f * kCloudStartScale + 8;
constexpr float kReach = std::max(kDeepCloudReach, kEdgeCloudReach);

bool IsStillEdgeCloud(Cover c, int i) {
  return (c == Cover::Edge || c == Cover::NextToEdge) && !CloudPulses(i);
}

// Calls `visit(cell, x, y)` for the cells of the world whose centre lies within `reach` of the
// rectangle, top row first, each row from the left, as the map draws them.
template <typename Visit>
void ForCellsNear(const Frame& frame, const engine::Rect& area, float reach, Visit visit) {
  const auto& world = frame.game.world;
  const int r0 = static_cast<int>(std::floor((area.y - reach) / engine::kHexRowSpacing));
  const int r1 = static_cast<int>(std::ceil((area.y + area.h + reach) / engine::kHexRowSpacing));
  for (int r = r1; r >= r0; --r) {
    const float rowY = static_cast<float>(r) * engine::kHexRowSpacing;
    if (rowY <= area.y - reach || rowY >= area.y + area.h + reach) continue;
    const int q0 =
        static_cast<int>(std::floor((area.x - reach) / engine::kHexCellWidth - static_cast<float>(r) / 2));
    const int q1 = static_cast<int>(
        std::ceil((area.x + area.w + reach) / engine::kHexCellWidth - static_cast<float>(r) / 2));
    for (int q = q0; q <= q1; ++q) {
      const float x = engine::kHexCellWidth * (static_cast<float>(q) + static_cast<float>(r) / 2);
      if (x <= area.x - reach || x >= area.x + area.w + reach) continue;
      const int i = world.grid.IndexOf({q, r});
      if (i >= 0 && i < world.CellCount()) visit(i, x, rowY);
    }
  }
}

// The still parts of the cover around an area of the world, in the order they are laid.
struct StillCover {
  std::vector<int> fills, deepClouds, edgeClouds;
  bool Empty() const { return fills.empty() && deepClouds.empty() && edgeClouds.empty(); }
};

// What of the still cover reaches into an area of the world: its fill, its deep clouds, its still
// edge clouds, as asked.
struct Wanted {
  bool fills = false, deepClouds = false, edgeClouds = false;
};
void FindStillCover(const Frame& frame, CoverMap& cover, const engine::Rect& area, Wanted wanted,
                    StillCover& still) {
  still.fills.clear();
  still.deepClouds.clear();
  still.edgeClouds.clear();
  const float reach = wanted.deepClouds ? kReach : wanted.edgeClouds ? kEdgeCloudReach : kFillReach;
  ForCellsNear(frame, area, reach, [&](int i, float x, float y) {
    const auto within = [&](float reach) {
      return x > area.x - reach && x < area.x + area.w + reach && y > area.y - reach &&
             y < area.y + area.h + reach;
    };
    const Cover c = cover.At(i);
    if (c == Cover::Open) return;
    if (wanted.fills && c != Cover::Edge && within(kFillReach)) still.fills.push_back(i);
    if (wanted.deepClouds && cover.HasDeepCloud(i) && within(kDeepCloudReach)) still.deepClouds.push_back(i);
    if (wanted.edgeClouds && IsStillEdgeCloud(c, i) && within(kEdgeCloudReach)) still.edgeClouds.push_back(i);
  });
}

engine::Rect CloudRect(const Frame& frame, int i, float size, float pulse) {
  const CellLooks looks = LooksOf(i);
  return CanvasRect(
      frame.camera, frame.pictures.clouds[static_cast<std::size_t>(looks.cloud)],
      {.anchor = frame.Centre(i), .scale = size * looks.cloudScale * pulse, .mirror = looks.cloudMirror});
}

// Lays the still clouds; those that only come near the area drawn are left out.
void DrawStillClouds(const Frame& frame, const StillCover& still, const engine::Rect& drawn) {
  for (const int i : still.deepClouds) {
    if (CloudRect(frame, i, kDeepCloudSize, kDeepCloudPulse).Overlaps(drawn))
      DrawCloud(frame, i, kDeepCloudSize, kDeepCloudAlpha, false);
  }
  for (const int i : still.edgeClouds) {
    if (CloudRect(frame, i, kCloudSize, kCloudStartScale).Overlaps(drawn))
      DrawCloud(frame, i, kCloudSize, 1, true);
  }
}

std::uint64_t Hash(std::uint64_t h, std::uint64_t value) { return (h ^ value) * 1099511628211ull; }

void DrawKeptCover(const Frame& frame, CoverMap& cover) {
  const engine::Rect view = frame.camera.VisibleWorld();
  const int x0 = static_cast<int>(std::floor(view.x / kPieceWidth));
  const int x1 = static_cast<int>(std::floor((view.x + view.w) / kPieceWidth));
  const int y0 = static_cast<int>(std::floor(view.y / kPieceHeight));
  const int y1 = static_cast<int>(std::floor((view.y + view.h) / kPieceHeight));
  const auto scale = static_cast<std::uint64_t>(std::lround(frame.camera.Scale() * 4096));
  const auto salt = reinterpret_cast<std::uintptr_t>(&frame.game);
  constexpr std::uint64_t kStart = 14695981039346656037ull;
  StillCover still;
  for (int py = y1; py >= y0; --py) {
    for (int px = x0; px <= x1; ++px) {
      const engine::Rect piece{static_cast<float>(px) * kPieceWidth, static_cast<float>(py) * kPieceHeight,
                               kPieceWidth, kPieceHeight};
      FindStillCover(frame, cover, piece, {.fills = true}, still);
      if (still.Empty()) continue;
      std::uint64_t version = Hash(kStart, scale);
      for (const int i : still.fills) version = Hash(version, 2 * static_cast<std::uint64_t>(i));
      const engine::Vec2 corner = frame.camera.WorldToCanvas({piece.x, piece.y + piece.h});
      const float k = frame.camera.Scale();
      const std::uint64_t id =
          Hash(Hash(Hash(salt, 2), static_cast<std::uint32_t>(px)), static_cast<std::uint32_t>(py));
      const engine::Rect drawn{corner.x, corner.y, piece.w * k, piece.h * k};
      if (frame.painter.BeginLayer(id, version, drawn)) {
        for (const int i : still.fills) frame.painter.FillPolygon(CellHexagon(frame, i, -1), kFog);
      }
      frame.painter.EndLayer();
    }
  }
  // The still clouds, then those that pulse or fade, go as one run (see DrawFog).
  frame.painter.BeginBlendRun();
  FindStillCover(frame, cover, view, {.deepClouds = true, .edgeClouds = true}, still);
  if (!frame.keepView) {
    DrawStillClouds(frame, still, frame.camera.viewport);
    return;
  }
  std::uint64_t version =
      Hash(Hash(Hash(kStart, scale), std::bit_cast<std::uint32_t>(frame.camera.position.x)),
           std::bit_cast<std::uint32_t>(frame.camera.position.y));
  for (const int i : still.deepClouds) version = Hash(version, 2 * static_cast<std::uint64_t>(i));
  for (const int i : still.edgeClouds) version = Hash(version, 2 * static_cast<std::uint64_t>(i) + 1);
  if (frame.painter.BeginLayer(Hash(salt, 1), version, frame.camera.viewport)) {
    DrawStillClouds(frame, still, frame.camera.viewport);
  }
  frame.painter.EndLayer();
}

}  // namespace

// The cover's edge shows its ground under clouds whose rims reach over the seen cells, which
// gives the edge its softness. Further in, the cells are filled, and the clouds of the second
// ring hide where the fill begins; a few larger clouds deeper still break up the cover. The
// clouds, still and pulsing, large and laid one over another over most of the view, go to the
// painter as one blend run.
void DrawFog(const Frame& frame) {
  CoverMap cover(frame);
  if (frame.keepGround) {
    DrawKeptCover(frame, cover);
  } else {
    // The same as the kept pieces lay, drawn whole: the fill, then the still clouds of the cells
    // around the view too, whose rims reach into it.
    for (const int i : frame.cells) {
      const Cover c = cover.At(i);
      if (c == Cover::NextToEdge || c == Cover::Deep)
        frame.painter.FillPolygon(CellHexagon(frame, i, -1), kFog);
    }
    frame.painter.BeginBlendRun();
    StillCover still;
    FindStillCover(frame, cover, frame.camera.VisibleWorld(), {.deepClouds = true, .edgeClouds = true},
                   still);
    DrawStillClouds(frame, still, frame.camera.viewport);
  }
  // What lies under the clouds that pulse holds still for long stretches.
  frame.painter.EndStillPart();
  for (const int i : frame.cells) {
    const Cover c = cover.At(i);
    if (c == Cover::Deep) {
      continue;
    } else if (c == Cover::Open) {
      const double since = frame.now - frame.uncoveredAt[static_cast<std::size_t>(i)];
      if (since < 0 || since >= kCloudFadeSeconds) continue;
      DrawCloud(frame, i, kCloudSize, static_cast<float>(1 - since / kCloudFadeSeconds), true);
    } else if (CloudPulses(i)) {
      DrawCloud(frame, i, kCloudSize, 1, true);
    }
  }
  frame.painter.EndBlendRun();
}

}  // namespace mapview
