/*
 * Puts sites, small temporary places, cars and the first group on the map by drawing random cells
 * and refusing those that break the spacing or ground rules. Each generator passes its candidates
 * through CountedTests or CountedRedraws. When the cap is reached, Settle relaxes the rules for
 * most kinds, while tiny towns and cars are simply not placed. The tests read the world's own
 * lists, so what is already placed limits what comes later, and the order of the calls shapes the
 * map.
 */
#include "rules/world/sites.h"

#include <algorithm>
#include <string_view>

#include "engine/hex/random.h"
#include "engine/log/log.h"
#include "model/game_manager.h"
#include "rules/survivors/founding.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"
#include "rules/world/road_pieces.h"
#include "rules/world/roads.h"

namespace {

using engine::HexPoint;

constexpr int kTownTries = 500;
constexpr int kSiteTries = 2000;
constexpr int kVehicleRedraws = 30;
constexpr int kVehicleRange = 3;
constexpr int kTinyTownTries = 50;
constexpr int kCarTries = 200;
// Spacings are inclusive: with 3, a location three steps away still refuses the cell, and one four
// steps away does not.
constexpr int kTinyTownLocationSpacing = 3;
constexpr int kTinyTownTempSpacing = 2;
constexpr int kCarLocationSpacing = 1;
constexpr int kFirstGroupActionPoints = 2;

// The outcome of a drawing loop. When capReached is set, point may be untested, so the caller has
// to settle on a cell or place nothing. CountedTests keeps the number of tests in tries;
// CountedRedraws fills it only when it hits its cap.
struct Draw {
  HexPoint point;
  bool capReached = false;
  int tries = 1;
};

// An empty candidate list means the whole map, so a caller that must stay on its own list checks
// for emptiness first, as GenerateTinyTown and GenerateUsableCar do.
HexPoint PickFrom(const GameManager& game, engine::Random& random, const std::vector<HexPoint>& source) {
  return source.empty() ? random.Pick(game.world.grid.Points()) : random.Pick(source);
}

// A new candidate is tested while fewer than `cap` have been; the one drawn after the last test
// stays untested, and the cap counts as reached also when that last test passed.
template <class Refused>
Draw CountedTests(GameManager& game, const std::vector<HexPoint>& source, int cap, Refused refused) {
  Draw draw{PickFrom(game, game.random, source)};
  while (refused(draw.point)) {
    draw.point = PickFrom(game, game.random, source);
    // With a cap of 3, the third refusal draws a fourth candidate and returns it untested.
    if (draw.tries == cap) return {draw.point, true, draw.tries};
    ++draw.tries;
  }
  // With a cap of 3, two refusals and then a pass leave tries at 3, so the cap is reported here
  // too; a pass on the second test leaves 2 and is not reported.
  draw.capReached = draw.tries == cap;
  return draw;
}

// Redraws while refused; after the `cap`-th redraw that candidate stays untested.
template <class Refused>
Draw CountedRedraws(GameManager& game, const std::vector<HexPoint>& source, int cap, Refused refused) {
  Draw draw{PickFrom(game, game.random, source)};
  for (int redraws = 0; refused(draw.point);) {
    draw.point = PickFrom(game, game.random, source);
    // Unlike in CountedTests, a pass on the last allowed test is a plain success: with a cap of
    // 30, 29 redraws and a pass leave capReached false, and only the 30th redraw sets it.
    if (++redraws == cap) return {draw.point, true, redraws};
  }
  return draw;
}

// False for a point where Cell gives null, so callers need no check of their own. Forest is
// accepted, since only isWalkable is asked about the ground; a mountain is not, because
// GenerateStone clears that flag.
bool HoldsNoPlace(const MapGenerator& world, HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  return cell != nullptr && cell->isWalkable && !HasAnyLocation(world, p) && !HasAnyTempLocation(world, p);
}

// Once the spacing cannot be kept, a place still needs a cell of its own that a group can reach:
// the last candidate if it is one, else any such cell of the candidates, else of the map.
HexPoint CellOfItsOwn(GameManager& game, const std::vector<HexPoint>& source, HexPoint last) {
  const MapGenerator& world = game.world;
  if (HoldsNoPlace(world, last)) return last;
  std::vector<HexPoint> free;
  std::copy_if(source.begin(), source.end(), std::back_inserter(free),
               [&world](HexPoint p) { return HoldsNoPlace(world, p); });
  if (free.empty()) {
    const auto all = world.grid.Points();
    std::copy_if(all.begin(), all.end(), std::back_inserter(free),
                 [&world](HexPoint p) { return HoldsNoPlace(world, p); });
  }
  // The list is empty here only when no cell of the map is free. The last candidate is then
  // returned although it failed the test, so the caller still gets a point.
  return free.empty() ? last : game.random.Pick(free);
}

// Turns a Draw into the cell to build on. A point accepted before the cap is used as it is; after
// the cap, spacing and terrain rules no longer count and HoldsNoPlace alone decides.
HexPoint Settle(GameManager& game, const std::vector<HexPoint>& source, const Draw& draw,
                std::string_view capLine) {
  if (!draw.capReached) return draw.point;
  engine::log::Info("{}", capLine);
  return CellOfItsOwn(game, source, draw.point);
}

bool IsTooNearLocations(const MapGenerator& world, HexPoint p) {
  return IsPointInDistanceFromOtherLocation(world, p, world.minDistanceFromLocationsOnSpawn);
}

// The common path of the location generators: draw from the ring, settle, insert, then join to the
// road. The number ends up in encampmentLevel: the town or factory number, and 0 for the single
// sites.
void PlaceSite(GameManager& game, int tries, std::string_view capLine, LocationKind kind, int number) {
  MapGenerator& world = game.world;
  const std::vector<HexPoint>& ring = world.possiblePointsToSpawnCity;
  const Draw draw =
      CountedTests(game, ring, tries, [&world](HexPoint p) { return IsTooNearLocations(world, p); });
  const HexPoint point = Settle(game, ring, draw, capLine);
  Location& place = InsertPlaceAt(world, point, kind);
  place.encampmentLevel = number;
  PutRoadFromTo(world, point, GetNearestRoadPointOf(world, point));
}

// Stores the position twice, as hex point and as grid index, and the two must agree. The kind and
// the cell's isTempLocation flag are left to the caller.
TempLocation& AddTempLocation(MapGenerator& world, HexPoint point) {
  TempLocation& place = world.listOfTempLocations.Add();
  place.myHexPoint = point;
  place.locationPosition = world.grid.IndexOf(point);
  return place;
}

// Shacks and arrays keep away from places and stand on open ground.
bool IsRefusedForShack(const MapGenerator& world, HexPoint p) {
  // The cell is dereferenced without a check, so p has to be a cell of the map.
  const WalkableNodeCell& cell = *world.Cell(p);
  return IsTooNearLocations(world, p) ||
         IsPointInDistanceFromOtherTempLocation(world, p, world.minDistanceFromTempLocationsOnSpawn) ||
         cell.isForest || cell.isMountain || cell.isRoad || HasAnyTempLocation(world, p);
}

// A place on a road keeps the road under it.
void AddRoadsideTempLocation(GameManager& game, HexPoint point, TempLocationKind kind) {
  WalkableNodeCell& cell = *game.world.Cell(point);
  // The reset comes first, so that the two flags set after it hold whatever it clears.
  cell.ResetCellValues();
  cell.isTempLocation = true;
  cell.isRoad = true;
  SetTypeOfTempLocation(AddTempLocation(game.world, point), kind, game.random);
}

std::optional<HexPoint> FirstLocationPoint(const MapGenerator& world, LocationKind kind) {
  for (const Location& place : world.listOfLocations) {
    if (place.typeOfLocation == kind) return place.myHexPoint;
  }
  return std::nullopt;
}

HexPoint LocationPointOrSelected(const GameManager& game, LocationKind kind) {
  if (const auto point = FirstLocationPoint(game.world, kind)) return *point;
  const CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  // With no such place and no selected group the result is a default HexPoint; the caller gets no
  // sign of which case applied.
  return selected != nullptr ? selected->currentPositionCell : HexPoint{};
}

}  // namespace

// The spacing is given up after 500 tests, sooner than the 2000 of the other sites; the town is
// still placed, through Settle.
void GenerateTown(GameManager& game, int townNumber) {
  PlaceSite(game, kTownTries, "Ao Gerar Town", LocationKind::Town, townNumber);
}

void GenerateResearchCenter(GameManager& game) {
  PlaceSite(game, kSiteTries, "Ao Gerar Research Center", LocationKind::ResearchCenter, 0);
}

void GenerateMilitaryBase(GameManager& game) {
  PlaceSite(game, kSiteTries, "Ao Gerar Military Base", LocationKind::MilitaryBase, 0);
}

void GeneratePowerPlant(GameManager& game) {
  PlaceSite(game, kSiteTries, "Ao Gerar Power Plant", LocationKind::PowerPlant, 0);
}

void GeneratePrison(GameManager& game) {
  PlaceSite(game, kSiteTries, "Ao Gerar Prison", LocationKind::Prison, 0);
}

void GenerateAirport(GameManager& game) {
  PlaceSite(game, kSiteTries, "Ao Gerar Airport", LocationKind::Airport, 0);
}

void GenerateIndustrialFactory(GameManager& game, int factoryNumber) {
  PlaceSite(game, kSiteTries, "Ao Gerar Industrial Factory", LocationKind::IndustrialFactory, factoryNumber);
}

// After the cap, Settle may return a cell in a forest, on a road or closer to other places than
// the spacings allow, as long as it is walkable and holds no place.
void GenerateAbandonedShack(GameManager& game) {
  MapGenerator& world = game.world;
  const std::vector<HexPoint>& ring = world.possiblePointsToSpawnCity;
  const Draw draw =
      CountedRedraws(game, ring, kSiteTries, [&world](HexPoint p) { return IsRefusedForShack(world, p); });
  const HexPoint point = Settle(game, ring, draw, "Ao Gerar Abandom Shack");
  SetTypeOfTempLocation(AddTempLocation(world, point), TempLocationKind::Shack, game.random);
  // AddTempLocation touches just the list entry, so the flag on the cell has to be set separately.
  world.Cell(point)->isTempLocation = true;
}

void GenerateAbandonedArraySats(GameManager& game) {
  MapGenerator& world = game.world;
  const std::vector<HexPoint>& ring = world.possiblePointsToSpawnCity;
  // CountedTests reports the cap even for a cell accepted on test 2000, so that cell goes through
  // Settle as well, which keeps it if it passes HoldsNoPlace.
  const Draw draw =
      CountedTests(game, ring, kSiteTries, [&world](HexPoint p) { return IsRefusedForShack(world, p); });
  if (draw.capReached) engine::log::Info("Ao Gerar Array Sat");
  const HexPoint point = Settle(game, ring, draw, "Ao Gerar Abandom Shack");
  TempLocation& array = AddTempLocation(world, point);
  array.readyToBeLooted = 1;  // the picture of a working array
  SetTypeOfTempLocation(array, TempLocationKind::SatelliteArray, game.random);
  world.Cell(point)->isTempLocation = true;
}

void GenerateDestroyedMilitaryVehicle(GameManager& game, int locationValue) {
  MapGenerator& world = game.world;
  const HexPoint site = locationValue == 0   ? GetCityPoint(game)
                        : locationValue == 1 ? GetMilitaryBasePoint(game)
                                             : GetResearchCenterPoint(game);
  // The candidates include the site's own cell, so the HasAnyLocation test below is what keeps the
  // wreck from being drawn on top of the site.
  const std::vector<HexPoint> near = GetPossiblePointsToSpawnMilitaryVehicle(world, site);
  const Draw draw = CountedRedraws(game, near, kVehicleRedraws, [&world](HexPoint p) {
    const WalkableNodeCell& cell = *world.Cell(p);
    return cell.isForest || cell.isMountain || HasAnyTempLocation(world, p) || HasAnyLocation(world, p);
  });
  // After 30 refusals a forest cell near the site can be taken, and if no near cell is free the
  // wreck goes to a free cell elsewhere on the map.
  const HexPoint point = Settle(game, near, draw, "Ao Gerar Military Desotryed Vehicle");
  TempLocation& vehicle = AddTempLocation(world, point);
  SetTypeOfTempLocation(vehicle, TempLocationKind::MilitaryVehicle, game.random);
  // SetTypeOfTempLocation does not write readyToBeLooted, so this can be set after the kind here
  // and before it for the satellite array.
  vehicle.readyToBeLooted = 1;
  world.Cell(point)->isTempLocation = true;
}

void GenerateTinyTown(GameManager& game) {
  MapGenerator& world = game.world;
  const std::vector<HexPoint> roads = GetRandomRoadPoint(world);
  // Without this return PickFrom would draw from the whole map and could put the town off the
  // roads.
  if (roads.empty()) return;
  // The spacings demand at least four steps to a location and three to another temporary place.
  const Draw draw = CountedTests(game, roads, kTinyTownTries, [&world](HexPoint p) {
    return IsPointInDistanceFromOtherLocation(world, p, kTinyTownLocationSpacing) ||
           IsPointInDistanceFromOtherTempLocation(world, p, kTinyTownTempSpacing) ||
           HasAnyTempLocation(world, p) || world.Cell(p)->isRoadEnd || !IsRoadTempTinyTown(world, p);
  });
  // The rules are not relaxed through Settle here. A candidate that passes on test 50 is dropped
  // too, since CountedTests reports the cap for it.
  if (draw.capReached) {
    engine::log::Info("Ao Gerar Tiny Town");
    return;
  }
  AddRoadsideTempLocation(game, draw.point, TempLocationKind::TinyTown);
}

void GenerateUsableCar(GameManager& game) {
  MapGenerator& world = game.world;
  const std::vector<HexPoint> roads = GetRandomRoadPoint(world);
  if (roads.empty()) return;
  const Draw draw = CountedTests(game, roads, kCarTries, [&world](HexPoint p) {
    const WalkableNodeCell& cell = *world.Cell(p);
    // A location on this cell or next to it refuses the car, while another car refuses it only on
    // the very same cell.
    return IsPointInDistanceFromOtherLocation(world, p, kCarLocationSpacing) ||
           HasAnyTempLocation(world, p) || HasAnyCarPlace(world, p) || cell.isRoadEnd || cell.isForest ||
           cell.isMountain;
  });
  if (draw.capReached) {
    engine::log::Info("Ao Gerar carro");
    return;
  }
  // No flag is set on the cell for a car; HasAnyCarPlace finds it through this list entry.
  CarScript& car = world.listOfUsableCars.emplace_back();
  car.myHexPoint = draw.point;
  // Range leaves out its upper end, so the number lies between 0 and kCarIdCount - 1.
  car.SetCarNumber(game.random.Range(0, kCarIdCount), true, game.random);
  car.locationPosition = world.grid.IndexOf(draw.point);
}

// The position is a grid index and must lie within the map: it is turned into a hex point for the
// group and also used directly on cells, without a check.
void InsertFirstPlayerCharacterGroup(GameManager& game, int position) {
  MapGenerator& world = game.world;
  CharacterGroup& group = world.listOfCharacterGroups.HandOut();
  GenerateRandomListOfCharactersForFirstPlayerGroup(game, group, game.settings.customSurvivor);
  group.facingLeft = false;
  // The group needs its cell before the line of sight is worked out, since the view depends on
  // where it stands.
  group.currentPositionCell = world.grid.PointAt(position);
  SetFirstSurvivorPlayerGroup(group);
  SetLineOfSightForPlayerGroups(game);
  group.actionPoints = kFirstGroupActionPoints;
  world.cells[static_cast<std::size_t>(position)].isOccupied = true;
}

void SetTypeOfTempLocation(TempLocation& place, TempLocationKind kind, engine::Random& random) {
  place.typeOfTempLocation = kind;
  switch (kind) {
    case TempLocationKind::Farm:
    case TempLocationKind::PlaneCrash:
    case TempLocationKind::SatelliteArray:
    case TempLocationKind::MilitaryVehicle:
    case TempLocationKind::ChopperCrash: place.canBeLooted = false; break;
    case TempLocationKind::TinyTown: place.canBeLooted = true; break;
    // Kinds not named above, such as Shack, keep the canBeLooted value their entry already had.
    default: break;
  }
  // The draw gives 0 or 1, so both directions are equally likely. It is made for every kind, so
  // each call uses up one random number.
  place.facingLeft = random.Range(0, 2) == 0;
}

// Compares with each entry of the list and includes the limit itself. A distance of 0 matches just
// the same cell, which HasAnyLocation builds on; an empty list gives false.
bool IsPointInDistanceFromOtherLocation(const MapGenerator& world, HexPoint thisPoint, int distance) {
  return std::any_of(world.listOfLocations.begin(), world.listOfLocations.end(), [&](const Location& place) {
    return engine::HexDistance(thisPoint, place.myHexPoint) <= distance;
  });
}

bool IsPointInDistanceFromOtherTempLocation(const MapGenerator& world, HexPoint thisPoint, int distance) {
  return std::any_of(world.listOfTempLocations.begin(), world.listOfTempLocations.end(),
                     [&](const TempLocation& place) {
                       return engine::HexDistance(thisPoint, place.myHexPoint) <= distance;
                     });
}

bool HasAnyLocation(const MapGenerator& world, HexPoint thisPoint) {
  return IsPointInDistanceFromOtherLocation(world, thisPoint, 0);
}

bool HasAnyTempLocation(const MapGenerator& world, HexPoint thisPoint) {
  return IsPointInDistanceFromOtherTempLocation(world, thisPoint, 0);
}

bool HasAnyCarPlace(const MapGenerator& world, HexPoint thisPoint) {
  return std::any_of(world.listOfUsableCars.begin(), world.listOfUsableCars.end(),
                     [thisPoint](const CarScript& car) { return car.myHexPoint == thisPoint; });
}

HexPoint GetCityPoint(const GameManager& game) { return LocationPointOrSelected(game, LocationKind::City); }

HexPoint GetMilitaryBasePoint(const GameManager& game) {
  return LocationPointOrSelected(game, LocationKind::MilitaryBase);
}

HexPoint GetResearchCenterPoint(const GameManager& game) {
  return LocationPointOrSelected(game, LocationKind::ResearchCenter);
}

std::vector<HexPoint> GetPossiblePointsToSpawnMilitaryVehicle(const MapGenerator& world, HexPoint fromPoint) {
  return CellsWithinSteps(world, fromPoint, kVehicleRange);
}
