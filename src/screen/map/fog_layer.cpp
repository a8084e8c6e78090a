// The cloud over what the player has never seen: a solid cover deep inside it, a soft edge of
// overlapping clouds, each pulsing on its own and fading away when its cell is uncovered.
#include "model/game_manager.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

const engine::Color kFog{0.090f, 0.110f, 0.125f, 1};  // #171c20
constexpr float kCloudStartScale = 0.9f;
constexpr float kCloudSize = 1.45f;  // clouds reach well over their cell, so that the edge is soft

bool IsCovered(const Frame& frame, int cell) {
  return !frame.Cell(cell).isUncovered && !frame.game.world.revealAllActive;
}

}  // namespace

void DrawFog(const Frame& frame) {
  const auto& world = frame.game.world;
  // Deep inside the cover the cells are filled; the clouds lie over them and over the edge.
  for (const int i : frame.cells) {
    if (!IsCovered(frame, i)) continue;
    bool deep = true;
    for (const auto next : world.grid.Neighbours(frame.Cell(i).myHexPoint)) {
      deep = deep && IsCovered(frame, world.grid.IndexOf(next));
    }
    if (deep) frame.painter.FillPolygon(CellHexagon(frame, i, -1), kFog);
  }
  for (const int i : frame.cells) {
    float alpha = 1;
    if (!IsCovered(frame, i)) {
      const double since = frame.now - frame.uncoveredAt[static_cast<std::size_t>(i)];
      if (since < 0 || since >= kCloudFadeSeconds) continue;
      alpha = static_cast<float>(1 - since / kCloudFadeSeconds);
    }
    const CellLooks looks = LooksOf(i);
    const float scale = kCloudSize * looks.cloudScale * CloudPulse(i, frame.now, kCloudStartScale);
    frame.Draw(frame.pictures.clouds[static_cast<std::size_t>(looks.cloud)],
               {.anchor = frame.Centre(i), .scale = scale, .mirror = looks.cloudMirror, .tint = {1, 1, 1, alpha}});
  }
}

}  // namespace mapview
