// The map as the player sees it, drawn from the model each frame: ground, roads, trees and
// stones, places, cars and tokens, fog over what was never seen, the weather and the effects.
// Only the cells in the camera's view are drawn. The view keeps no game state: what it remembers
// (when a cloud began to fade, when a forest left sight) only times its animations.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/hex/hex_point.h"
#include "model/group_handle.h"
#include "model/item_id.h"
#include "model/map_effect.h"

struct GameManager;

namespace mapview {

class MapArt;
struct MapPictures;

struct PlayingEffect {
  MapEffect kind;
  engine::HexPoint cell;
  double startedAt;  // real seconds
};

// A token on its way from one cell to the next.
struct TokenHop {
  GroupHandle group;
  engine::HexPoint from, to;
  double startedAt;  // real seconds
};

// A harvested crop rising over a token.
struct CropPopUp {
  GroupHandle group;
  ItemId crop;
  double startedAt;  // real seconds
};

class MapView {
 public:
  MapView(const GameManager& game, const std::filesystem::path& artFolder);
  ~MapView();
  MapView(const MapView&) = delete;
  MapView& operator=(const MapView&) = delete;

  // Once a frame, drawn or not: notes what changed for the animations (a cloud uncovered, a
  // forest out of sight, a rain shown or hidden). Draw does it too.
  void Update(double now);

  // Draws the map as `camera` sees it; `now` is real seconds, which drive the animations.
  void Draw(engine::Painter& painter, const engine::Camera& camera, double now);

  // The ground of a cell flashes red for a second, as where a noise is heard; a second flash
  // on the same cell runs beside the first.
  void FlashNoise(engine::HexPoint cell, double now);

  // An effect on a cell (fire, blood, an explosion), played once from now.
  void PlayEffect(MapEffect kind, engine::HexPoint cell, double now);

  // A token hops from a cell to the next along a low arc; a new hop of the token replaces its last.
  void PlayHop(GroupHandle group, engine::HexPoint from, engine::HexPoint to, double now);

  // A harvested crop pops up over a token, while the token has a pop-up free.
  void PopCrop(GroupHandle group, ItemId crop, double now);

  // The cell under the pointer, outlined; none hides the outline.
  void SetHoveredCell(std::optional<engine::HexPoint> cell, bool overTarget = false);

  // The cells in the camera's view (with a margin for tall pictures), top row first.
  std::vector<int> CellsInView(const engine::Camera& camera) const;
  // The cells that the last Draw drew.
  int DrawnCells() const { return drawnCells_; }

 private:
  void Remember(double now);
  void FadeRain(double now);

  const GameManager& game_;
  std::unique_ptr<MapArt> art_;
  std::unique_ptr<MapPictures> pictures_;
  std::optional<engine::HexPoint> hovered_;
  bool hoverOverTarget_ = false;
  // Per cell: when its cloud began to fade (negative: it was never covered while shown) and when
  // it last left sight.
  std::vector<double> uncoveredAt_;
  std::vector<double> leftSightAt_;
  std::vector<double> burntAt_;  // when its forest burnt down
  std::vector<std::pair<engine::HexPoint, double>> noises_;
  std::vector<PlayingEffect> effects_;
  std::vector<TokenHop> hops_;
  std::vector<CropPopUp> crops_;
  std::vector<char> wasCovered_, wasLit_, wasForest_;
  // How far each rain (light, medium, heavy) has faded in.
  std::array<float, 3> rain_{};
  double lastDraw_ = -1;  // none yet
  int drawnCells_ = 0;
};

}  // namespace mapview
