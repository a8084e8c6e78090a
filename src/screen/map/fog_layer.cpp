// The cloud over what the player has never seen: a solid cover deep inside it, a soft edge of
// overlapping clouds, each pulsing on its own and fading away when its cell is uncovered.
#include <vector>

#include "model/game_manager.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

const engine::Color kFog{0.090f, 0.110f, 0.125f, 1};  // #171c20
constexpr float kCloudStartScale = 0.9f;
constexpr float kCloudSize = 1.5f;  // clouds reach well over their cell, so that the edge is soft
constexpr float kDeepCloudSize = 2.0f;

bool IsCovered(const Frame& frame, int cell) {
  return !frame.Cell(cell).isUncovered && !frame.game.world.revealAllActive;
}

}  // namespace

void DrawFog(const Frame& frame) {
  const auto& world = frame.game.world;
  const auto isEdge = [&](int i) {
    if (i < 0 || !IsCovered(frame, i)) return false;
    for (const auto next : world.grid.Neighbours(frame.Cell(i).myHexPoint)) {
      if (!IsCovered(frame, world.grid.IndexOf(next))) return true;
    }
    return false;
  };
  // The cover's edge shows its ground under clouds whose rims reach over the seen cells, which
  // gives the edge its softness. Further in, the cells are filled, and the clouds of the second
  // ring hide where the fill begins; a few larger clouds deeper still break up the cover.
  std::vector<char> ring(frame.cells.size(), 0);
  for (std::size_t n = 0; n < frame.cells.size(); ++n) {
    const int i = frame.cells[n];
    if (!IsCovered(frame, i)) continue;
    if (isEdge(i)) {
      ring[n] = 1;
      continue;
    }
    for (const auto next : world.grid.Neighbours(frame.Cell(i).myHexPoint)) {
      if (isEdge(world.grid.IndexOf(next))) ring[n] = 2;
    }
    frame.painter.FillPolygon(CellHexagon(frame, i, -1), kFog);
  }
  for (std::size_t n = 0; n < frame.cells.size(); ++n) {
    const int i = frame.cells[n];
    float alpha = 1, size = kCloudSize;
    if (IsCovered(frame, i) && ring[n] == 0) {
      const engine::HexPoint p = frame.Cell(i).myHexPoint;
      // One cell in seven, spread evenly over the lattice.
      if (((p.x + 3 * p.y) % 7 + 7) % 7 != 0) continue;
      size = kDeepCloudSize;
      alpha = 0.7f;
    } else if (!IsCovered(frame, i)) {
      const double since = frame.now - frame.uncoveredAt[static_cast<std::size_t>(i)];
      if (since < 0 || since >= kCloudFadeSeconds) continue;
      alpha = static_cast<float>(1 - since / kCloudFadeSeconds);
    }
    const CellLooks looks = LooksOf(i);
    const float scale = size * looks.cloudScale * CloudPulse(i, frame.now, kCloudStartScale);
    frame.Draw(
        frame.pictures.clouds[static_cast<std::size_t>(looks.cloud)],
        {.anchor = frame.Centre(i), .scale = scale, .mirror = looks.cloudMirror, .tint = {1, 1, 1, alpha}});
  }
}

}  // namespace mapview
