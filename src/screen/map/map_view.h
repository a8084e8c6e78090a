// The map as the player sees it, drawn from the model each frame: ground, roads, trees and
// stones, places, cars and tokens, fog over what was never seen, the weather and the effects.
// Only the cells in the camera's view are drawn. The view keeps no game state: what it remembers
// (when a cloud began to fade, when a forest left sight) only times its animations.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/hex/hex_point.h"
#include "model/cues.h"
#include "model/map_effect.h"

struct GameManager;
struct Location;
struct TempLocation;
struct CarScript;
struct CharacterGroup;

namespace mapview {

class MapArt;
struct MapPictures;
class TokenMotion;

// What the fog found the cover of each cell to be, kept from frame to frame while no cell has
// changed: finding it asks each covered cell after its neighbours, and their neighbours.
struct FogMemory {
  std::vector<char> covered;        // by cell, as they stood when it was found
  std::vector<std::uint8_t> cover;  // by cell; 0 for not found yet
};

struct PlayingEffect {
  MapEffect kind;
  engine::HexPoint cell;
  double startedAt;  // real seconds
};

class MapView {
 public:
  MapView(const GameManager& game, const std::filesystem::path& artFolder);
  ~MapView();
  MapView(const MapView&) = delete;
  MapView& operator=(const MapView&) = delete;

  // Once a frame, drawn or not, after all else that changes the world: notes what changed for
  // the animations (a cloud uncovered, a forest out of sight, a rain shown or hidden). Draw does
  // it too, unless it was done for the same moment.
  void Update(double now);

  // Draws the map as `camera` sees it; `now` is real seconds, which drive the animations.
  void Draw(engine::Painter& painter, const engine::Camera& camera, double now);

  // The ground of a cell flashes red for a second, as where a noise is heard; a second flash
  // on the same cell runs beside the first.
  void FlashNoise(engine::HexPoint cell, double now);

  // An effect on a cell (fire, blood, an explosion), played once from now.
  void PlayEffect(MapEffect kind, engine::HexPoint cell, double now);

  // Plays a cue that the map shows (a hop, a blow, a floating number, a throw, a harvest, a noise,
  // an effect, a camera punch); false for one it does not show.
  bool PlayCue(const Cue& cue, double now);
  const TokenMotion& Motion() const { return *motion_; }
  // The sounds that the map's own motions make since the last call: the axe of the selected
  // group as it strikes.
  std::vector<std::string> TakeSounds();

  // The cell under the pointer, outlined; none hides the outline.
  void SetHoveredCell(std::optional<engine::HexPoint> cell, bool overTarget = false);

  // The cells in the camera's view (with a margin for tall pictures), top row first.
  std::vector<int> CellsInView(const engine::Camera& camera) const;
  // The cells that the last Draw drew.
  int DrawnCells() const { return drawnCells_; }

 private:
  void Remember(double now);
  void PlayBlow(const cue::Blow& blow, double now);
  void FadeRain(double now);

  const GameManager& game_;
  std::unique_ptr<MapArt> art_;
  std::unique_ptr<MapPictures> pictures_;
  std::unique_ptr<TokenMotion> motion_;
  std::optional<engine::HexPoint> hovered_;
  bool hoverOverTarget_ = false;
  // Per cell: when its cloud began to fade (negative: it was never covered while shown) and when
  // it last left sight.
  std::vector<double> uncoveredAt_;
  std::vector<double> leftSightAt_;
  std::vector<double> burntAt_;  // when its forest burnt down
  std::vector<std::pair<engine::HexPoint, double>> noises_;
  std::vector<PlayingEffect> effects_;
  std::vector<char> wasCovered_, wasLit_, wasForest_;
  FogMemory fog_;
  // How far each rain (light, medium, heavy) has faded in.
  std::array<float, 3> rain_{};
  double lastDraw_ = -1;  // none yet
  double updatedAt_ = -1;
  float lastScale_ = 0;
  engine::Vec2 lastPosition_{};
  double lastChop_ = -1;  // the axe's swing last heard
  std::vector<std::string> sounds_;
  int drawnCells_ = 0;
  // What stands on each cell, lent to each frame and handed back empty, so that a frame of a
  // large map does not make them anew.
  struct StandingOn {
    std::vector<const Location*> places;
    std::vector<const TempLocation*> temps;
    std::vector<const CarScript*> cars;
    std::vector<std::vector<const CharacterGroup*>> groups;
  };
  StandingOn standing_;
};

}  // namespace mapview
