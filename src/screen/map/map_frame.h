// What the map's layers share while one frame is drawn: the pictures looked up once, the cells
// in view and what stands on each of them.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "screen/map/cell_looks.h"
#include "screen/map/map_art.h"
#include "screen/map/map_view.h"
#include "screen/map/token_motion.h"

struct GameManager;
struct WalkableNodeCell;
struct CharacterGroup;
struct Location;
struct TempLocation;
struct CarScript;

namespace mapview {

// The map's pictures, found once by key.
struct MapPictures {
  explicit MapPictures(const MapArt& art);
  const MapArt& art;
  std::array<MapPicture, 8> vegetation;
  std::array<MapPicture, 5> grass;
  std::array<MapPicture, 3> pines, stones, cracks;
  std::array<MapPicture, 2> cutForest;
  std::array<MapPicture, 4> clouds;
  std::array<MapPicture, 51> roads;
  MapPicture background, selection, grid, pathStep, destination, targetTile, targetArrow, noiseFlash;
  MapPicture playerBase, gangBase, mine, crate, crateFalling, axe;
  std::array<MapPicture, 6> zombies;
  std::array<MapPicture, 43> portraits;
  std::array<MapPicture, 11> effects;
  MapPicture leaves, rainLight, rainMedium, rainHeavy, mist;
  MapPicture fist;
  MapPicture vomit, zombieCall;  // a puker's vomit, spat to the right; a zombie's call
  std::array<MapPicture, 7> muzzles;
};

inline constexpr double kNoiseSeconds = 1;
// How long an effect on a cell lasts.
double EffectSeconds(MapEffect kind);
inline constexpr double kBurnSeconds = 2;
// The axe over a group that cuts wood swings down and back in 0.6 seconds and rests for 0.5.
inline constexpr double kAxeCycle = 1.1;

// Tints: in sight, and seen before but out of sight now.
inline constexpr engine::Color kInSight{1, 1, 1, 1};
inline constexpr engine::Color kOutOfSight{0.52f, 0.55f, 0.6f, 1};

struct Frame {
  const GameManager& game;
  const MapPictures& pictures;
  engine::Painter& painter;
  const engine::Camera& camera;
  double now;
  std::vector<int> cells;  // in view, top row first, each row from the left
  // What stands on each cell of the grid, by cell number (null for nothing).
  std::vector<const Location*> placeAt;
  std::vector<const TempLocation*> tempAt;
  std::vector<const CarScript*> carAt;
  std::vector<std::vector<const CharacterGroup*>> groupsAt;
  const std::vector<double>& uncoveredAt;
  const std::vector<double>& leftSightAt;
  const std::vector<double>& burntAt;
  const std::vector<std::pair<engine::HexPoint, double>>& noises;  // flashing cells, since when
  const std::vector<PlayingEffect>& playing;                       // effects played from cues
  const std::array<float, 3>& rain;  // light, medium, heavy: how far each is faded in
  const TokenMotion& motion;
  FogMemory& fog;
  // The zoom holds still: the ground may be laid from the pictures kept of it.
  bool keepGround = false;
  // The camera holds still as well: what stands still on the whole view may be laid from one
  // picture of it.
  bool keepView = false;

  engine::Vec2 Centre(int cell) const;
  const WalkableNodeCell& Cell(int cell) const;
  engine::Color Tint(int cell) const;
  void Draw(const MapPicture& picture, const Placement& at) const {
    mapview::Draw(painter, camera, picture, at);
  }
};

// The layers, in the order they are drawn.
void DrawBackground(const Frame& frame);
// Where the backdrop's tiling starts for the camera's position: it moves slower than the map.
engine::Vec2 BackdropOrigin(engine::Vec2 cameraPosition);
void DrawGround(const Frame& frame);            // ground, roads, cracks, grid, markers
void DrawGrowth(const Frame& frame, int cell);  // what grows or lies on one cell's land
void DrawAllGrowth(const Frame& frame);         // that of every cell in view, top row first
// What stands on one cell: places, cars, tokens. Drawn after all the land's growth, so that no
// tree of the row below hides a token.
void DrawStanding(const Frame& frame, int cell);
void DrawPlace(const Frame& frame, const Location& place, engine::Color tint);
// A camp's pieces in their stacking order: back walls, back houses, towers, front houses, front
// walls. The player's camp shows what it has built; a gang's camp grows with its level (the wall,
// then the houses, the spiked wall, the wire fence and the watch tower) and flies its banner.
std::vector<std::string> CampPieces(const Location& camp);
void DrawTempPlace(const Frame& frame, const TempLocation& place, engine::Color tint);
void DrawCar(const Frame& frame, const CarScript& car, engine::Color tint);
void DrawGroup(const Frame& frame, const CharacterGroup& group);
void DrawFog(const Frame& frame);
// The tokens on seen cells at the cover's edge, which the clouds' rims must not hide.
void DrawTokensBesideCover(const Frame& frame);
void DrawPlaceLabels(const Frame& frame);
void DrawGroupBadges(const Frame& frame);
void DrawEffects(const Frame& frame);
// The rescue plane and chopper in flight, over everything, and the crates on their way down.
void DrawAircraft(const Frame& frame);
// A rescue aircraft landed on the place, in front of it and behind the tokens on it.
void DrawLandedAircraft(const Frame& frame, const Location& place);
void DrawFallingCrates(const Frame& frame);
void DrawWeather(const Frame& frame);
// Floating numbers, thrown grenades and popping crops, over everything on the land.
void DrawMotionOverlays(const Frame& frame);

// The hexagon of a cell on the canvas, its corners from the top clockwise, `inset` world units in.
std::vector<engine::Vec2> CellHexagon(const Frame& frame, int cell, float inset = 0);
inline constexpr float kLeastTextSize = 18;  // canvas units

// A label box: a dark rounded plate with one line of text, centred on a world point, its sizes
// in world units.
// The plate and text of a gang's label, and of its camp's, by its reputation band 0..2: dark red,
// grey, cyan.
struct ReputationPlate {
  engine::Color plate, text;
};
const ReputationPlate& ReputationPlateOf(int band);
void DrawWorldBadge(const Frame& frame, engine::Vec2 world, std::string_view text, float size,
                    engine::Color plate, engine::Color textColour);

// A portrait in a dark rounded frame, `side` world units square, centred on a world point.
void DrawFramedPortrait(const Frame& frame, const std::string& picture, engine::Vec2 world, float side);

}  // namespace mapview
