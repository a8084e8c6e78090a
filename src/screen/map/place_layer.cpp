// Places on the map: the city, the towns and sites, the player's and the gangs' camps built up
// piece by piece, the temporary places, and the labels of the places in sight.
#include <algorithm>
#include <string>

#include "model/game_manager.h"
#include "rules/locations/farms.h"
#include "rules/locations/locations.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

const MapPicture& Piece(const Frame& frame, std::string_view family, const std::string& key) {
  return frame.pictures.art.Get(family, key);
}

std::string PlaceKey(const Location& place) {
  switch (place.typeOfLocation) {
    case LocationKind::Town: return "kind2_level" + std::to_string(std::clamp(place.encampmentLevel, 0, 2));
    case LocationKind::Airport: return place.locationActionPercentage >= 100 ? "kind10_1" : "kind10_0";
    default: return "kind" + std::to_string(static_cast<int>(place.typeOfLocation));
  }
}

// A camp shows its own name, a gang camp its owner's once known, a town and a factory theirs.
std::string LabelOf(const Frame& frame, const Location& place) { return LocationLabel(frame.game, place); }

}  // namespace

std::vector<std::string> CampPieces(const Location& camp) {
  const bool gang = camp.typeOfLocation == LocationKind::GangCamp;
  const int level = camp.encampmentLevel;
  const auto has = [&](Building b, int gangLevel) {
    return gang ? level >= gangLevel : camp.GetHasThisBuilding(b);
  };
  const std::string wall = camp.hasConcreteWall ? "_1" : "_0";
  const std::string house = camp.hasConcreteHouses ? "_1" : "_0";
  const bool houses = has(Building::Houses, 2);
  const bool bloodied = camp.hasBloodiedSpikes;
  std::vector<std::string> pieces{"piece0"};
  if (has(Building::Wall, 1)) pieces.push_back("piece12" + wall);
  if (has(Building::WireFence, 4)) {
    pieces.push_back("piece14");
    if (camp.isElectricFenceOn && has(Building::ElectricFence, 99)) pieces.push_back("piece14_electric");
  }
  if (has(Building::SpikedWall, 3)) pieces.push_back(bloodied ? "piece16_1" : "piece16_0");
  if (houses) {
    pieces.insert(pieces.end(), {"piece8" + house, "piece9" + house});
  } else {
    pieces.insert(pieces.end(), {"piece1", "piece2"});
  }
  if (has(Building::WatchTower, 5)) pieces.push_back("piece5");
  if (has(Building::RadioTower, 99)) pieces.push_back(camp.hasAdvancedRadioTower ? "piece6_1" : "piece6_0");
  if (has(Building::WaterTower, 99)) pieces.push_back(camp.hasAdvancedWaterTower ? "piece18_1" : "piece18_0");
  if (has(Building::SolarPanels, 99)) pieces.push_back("piece7");
  if (gang) pieces.push_back("gang_banner");
  if (houses) {
    pieces.insert(pieces.end(), {"piece10" + house, "piece11" + house});
  } else {
    pieces.insert(pieces.end(), {"piece3", "piece4"});
  }
  if (has(Building::Wall, 1)) pieces.push_back("piece13" + wall);
  if (has(Building::WireFence, 4)) {
    pieces.push_back("piece15");
    if (camp.isElectricFenceOn && has(Building::ElectricFence, 99)) pieces.push_back("piece15_electric");
  }
  if (has(Building::SpikedWall, 3)) pieces.push_back(bloodied ? "piece17_1" : "piece17_0");
  return pieces;
}

namespace {

constexpr double kHitFlashGap = 0.1;      // real seconds between the three flashes of a hit
constexpr double kHitFlashSeconds = 0.6;  // each flash fades out by itself
constexpr double kConstructionEffectSeconds = 1.2;

// A picture over the camp that fades out over its length from the real-clock moment it started.
void DrawFading(const Frame& frame, const std::string& key, engine::Vec2 at, double startedAt,
                double length) {
  const double age = frame.game.clock.RealNow().count() - startedAt;
  if (age < 0 || age > length) return;
  const float alpha = 1 - static_cast<float>(age / length);
  frame.Draw(Piece(frame, "effects", key), {.anchor = at, .tint = {1, 1, 1, alpha}});
}

// What happened at a camp lately: the three flashes of a zombie hit, the flash of a finished
// building, and the smoke of a raid until someone comes home to it.
void DrawCampEffects(const Frame& frame, const Location& camp, engine::Vec2 at) {
  if (camp.hitFlashStartedAt >= 0) {
    for (int i = 0; i < 3; ++i)
      DrawFading(frame, "camp_hit" + std::to_string(i + 1), at, camp.hitFlashStartedAt + i * kHitFlashGap,
                 kHitFlashSeconds);
  }
  if (camp.constructionEffectStartedAt >= 0)
    DrawFading(frame, "construction_done", at, camp.constructionEffectStartedAt, kConstructionEffectSeconds);
  if (camp.raidNotReported) frame.Draw(Piece(frame, "effects", "raid_smoke"), {.anchor = at});
}

}  // namespace

void DrawPlace(const Frame& frame, const Location& place, engine::Color tint) {
  const auto p = engine::HexToWorld(place.myHexPoint);
  const engine::Vec2 at{p.x, p.y};
  if (place.IsCamp()) {
    for (const auto& piece : CampPieces(place))
      frame.Draw(Piece(frame, "camp", piece), {.anchor = at, .tint = tint});
    DrawCampEffects(frame, place, at);
    return;
  }
  frame.Draw(Piece(frame, "places", PlaceKey(place)), {.anchor = at, .tint = tint});
  // The power plant's steam shows only while the plant is in sight.
  if (place.typeOfLocation == LocationKind::PowerPlant && tint == kInSight) {
    frame.Draw(Piece(frame, "places", "kind6_upper"), {.anchor = at, .tint = tint});
  }
}

namespace {

// The marker over a shack that a radio call has sent the player to.
void DrawQuestWarning(const Frame& frame, engine::Vec2 at) {
  const engine::Vec2 c = frame.camera.WorldToCanvas({at.x, at.y + 55.0f});
  const float side = 36 * frame.camera.Scale();
  frame.painter.Image("marks/radio_call_place", {c.x - side / 2, c.y - side / 2, side, side}, {});
}

}  // namespace

constexpr double kNoWaterSeconds = 1;

void DrawTempPlace(const Frame& frame, const TempLocation& place, engine::Color tint) {
  const auto p = engine::HexToWorld(place.myHexPoint);
  const engine::Vec2 at{p.x, p.y};
  const Placement placed{.anchor = at, .mirror = place.facingLeft, .tint = tint};
  const auto draw = [&](const std::string& key) { frame.Draw(Piece(frame, "places", key), placed); };
  switch (place.typeOfTempLocation) {
    case TempLocationKind::AbandonedCar:
    case TempLocationKind::AbandonedCar2:
    case TempLocationKind::AbandonedCar3:
    case TempLocationKind::AbandonedCar4:
      draw("temp" + std::to_string(static_cast<int>(place.typeOfTempLocation)));
      break;
    case TempLocationKind::Shack:
      draw("temp4");
      if (place.showsQuestIcon) DrawQuestWarning(frame, at);
      break;
    case TempLocationKind::Farm: {
      draw("farm" + std::to_string(FarmPictureStage(place)));
      // A withering farm flashes its no-water icon: it swells and fades out over a second.
      const double age = frame.game.clock.RealNow().count() - place.noWaterShownAt;
      if (place.noWaterShownAt >= 0 && age >= 0 && age <= kNoWaterSeconds) {
        const auto f = static_cast<float>(age / kNoWaterSeconds);
        frame.Draw(Piece(frame, "places", "farm_no_water"),
                   {.anchor = {at.x, at.y + 30}, .scale = 1 + 0.25f * f, .tint = {1, 1, 1, 1 - f}});
      }
      break;
    }
    case TempLocationKind::PlaneCrash:
      draw("plane_crash");
      draw("plane_crash_upper");
      break;
    case TempLocationKind::ChopperCrash:
      frame.Draw(Piece(frame, "places", "chopper_crash"), {.anchor = at, .mirror = place.facingLeft});
      frame.Draw(Piece(frame, "places", "chopper_crash_upper"), {.anchor = at, .mirror = place.facingLeft});
      break;
    case TempLocationKind::SatelliteArray: draw(place.readyToBeLooted == 1 ? "temp5" : "temp6"); break;
    case TempLocationKind::MilitaryVehicle: draw("temp7"); break;
    case TempLocationKind::TinyTown: {
      // The houses line the street: one pair for each of the three straight road pieces.
      const auto& cells = frame.game.world.cells;
      if (place.locationPosition < 0 || place.locationPosition >= static_cast<int>(cells.size())) break;
      const int way = cells[static_cast<std::size_t>(place.locationPosition)].roadPiece;
      if (way < 0 || way > 2) break;
      frame.Draw(Piece(frame, "places", "tiny_town_house" + std::to_string(2 * way)),
                 {.anchor = at, .tint = tint});
      frame.Draw(Piece(frame, "places", "tiny_town_house" + std::to_string(2 * way + 1)),
                 {.anchor = at, .tint = tint});
      break;
    }
  }
}

namespace {

// The portrait of the front member of the group inside, over the place's label.
void DrawGroupInside(const Frame& frame, const Location& place, engine::Vec2 at) {
  const CharacterGroup* group = frame.game.world.Group(place.groupShownInside);
  if (!group || group->IsFree() || group->currentPositionCell != place.myHexPoint || group->isInsideCar ||
      group->listOfCharacters.empty())
    return;
  const auto& members = group->listOfCharacters;
  const int front = std::clamp(group->currentIndexOfFrontCharacter, 0, static_cast<int>(members.size()) - 1);
  const int id = members[static_cast<std::size_t>(front)].characterID;
  if (id < 0 || id >= static_cast<int>(frame.pictures.portraits.size())) return;
  const MapPicture& portrait = frame.pictures.portraits[static_cast<std::size_t>(id)];
  if (!portrait.Exists()) return;
  const bool camp = place.typeOfLocation == LocationKind::PlayerCamp;
  DrawFramedPortrait(frame, portrait.name, {at.x + (camp ? 2.0f : 0.0f), at.y - (camp ? 85.0f : 80.0f)}, 40);
}

}  // namespace

void DrawPlaceLabels(const Frame& frame) {
  for (const int i : frame.cells) {
    const Location* place = frame.placeAt[static_cast<std::size_t>(i)];
    if (!place) continue;
    const WalkableNodeCell& cell = frame.Cell(i);
    // A place out of sight hides its label.
    if (!cell.isLit && !frame.game.world.revealAllActive) continue;
    const engine::Vec2 at = frame.Centre(i);
    // A camp renamed to nothing shows no plate.
    // A gang camp takes the colour of its owner's standing once the owner has shown it.
    engine::Color plate{0.11f, 0.122f, 0.114f, 0.92f}, text{0.914f, 0.886f, 0.812f, 1};
    if (place->typeOfLocation == LocationKind::GangCamp && place->ownerColourBand >= 0) {
      const ReputationPlate& band = ReputationPlateOf(place->ownerColourBand);
      plate = band.plate;
      text = band.text;
    }
    if (const std::string label = LabelOf(frame, *place); !label.empty())
      DrawWorldBadge(frame, {at.x, at.y - 40}, label, 12, plate, text);
    DrawGroupInside(frame, *place, at);
  }
}

}  // namespace mapview
