/*
 * Places the city and grows the road network by laying shortest-walk paths into the cells and
 * listOfRoads. GenerateCities picks the city cell and then has up to three border roads built
 * towards it; each stops early if it meets road already there, so a later one may join an earlier
 * one instead of reaching the city. Further sites can find a target with GetNearestRoadPointOf and
 * connect through PutRoadFromTo. Pieces of ordinary road cells are not chosen here: SetRoadTiles
 * does that from the lists filled here.
 */
#include "rules/world/roads.h"

#include <cstddef>

#include "engine/hex/random.h"
#include "model/location_kind.h"
#include "model/map_generator.h"
#include "rules/world/accessibility.h"
#include "rules/world/road_pieces.h"

namespace {

constexpr int kRingInnerSteps = 5;
constexpr int kRingBorderMargin = 5;
constexpr int kShortestRoadWithGasStation = 13;  // points of the path
constexpr int kFirstGasStationPoint = 5;

std::vector<engine::HexPoint> RoadPath(const MapGenerator& world, engine::HexPoint from,
                                       engine::HexPoint to) {
  // The estimate is the hex distance and a step costs 1, so the estimate never exceeds the real
  // cost of a walk.
  return world.grid.FindPath(
      from, to,
      [](engine::HexPoint a, engine::HexPoint b) { return static_cast<float>(engine::HexDistance(a, b)); },
      [&world](engine::HexPoint p) { return IsCellAccessible(world, p); },
      [](engine::HexPoint, engine::HexPoint) { return 1.0f; });
}

// Every point of the path but the goal becomes road, until a laid cell past the start touches a
// road other than its own predecessor: there the new road has joined the network.
void LayRoadAlong(MapGenerator& world, const std::vector<engine::HexPoint>& path) {
  // Written as i + 1 < size because size - 1 would wrap round on an empty path, which is what a
  // failed search gives. The goal is left out, so it should be road or a place already.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    WalkableNodeCell& cell = *world.Cell(path[i]);
    cell.isRoad = true;
    world.listOfRoads.push_back(cell.numberInGrid);
    cell.isForest = false;
    // The first cell has no predecessor to exclude and is not tested, so a road may start right
    // beside another. On a path A B C D with foreign road next to B, A and B are laid and C is
    // not.
    if (i > 0 && ThisPointHaveNeighboursRoadsOtherThanThePreviousPath(world, path[i], path[i - 1])) break;
  }
}

}  // namespace

Location& InsertPlaceAt(MapGenerator& world, engine::HexPoint point, LocationKind kind) {
  WalkableNodeCell& cell = *world.Cell(point);
  // The reset comes before the flags so that it cannot undo them. The number read further down
  // must survive it. The point has to be on the grid, as the cell is used without a null test.
  cell.ResetCellValues();
  cell.isLocation = true;
  // Counting as road makes a passing road stop here and gives neighbouring road cells an arm to
  // the place. The cell is not added to listOfRoads; that happens when a road is laid from it.
  cell.isRoad = true;
  cell.roadPiece = kPlaceRoadPiece;
  Location& place = world.listOfLocations.Add();
  place.myHexPoint = point;
  place.typeOfLocation = kind;
  place.locationPosition = cell.numberInGrid;
  return place;
}

void GenerateCities(MapGenerator& world, engine::Random& random) {
  const engine::HexPoint centre = world.grid.PointAt(world.CellCount() / 2);
  const auto accessible = [&world](engine::HexPoint p) { return IsCellAccessible(world, p); };
  const auto step = [](engine::HexPoint, engine::HexPoint) { return 1.0f; };
  // With a width of 30 the outer reach is 25 steps and the inner 5. At a width of 10 or less the
  // outer reach is no larger than the inner, the ring is empty and the fallback below applies.
  const std::vector<engine::HexPoint> outer =
      world.grid.PointsInRange(centre, accessible, step, static_cast<float>(world.width - kRingBorderMargin));
  const std::vector<engine::HexPoint> inner =
      world.grid.PointsInRange(centre, accessible, step, static_cast<float>(kRingInnerSteps));
  std::vector<bool> isInner(static_cast<std::size_t>(world.CellCount()), false);
  for (const engine::HexPoint p : inner) isInner[static_cast<std::size_t>(world.grid.IndexOf(p))] = true;
  for (const engine::HexPoint p : outer) {
    if (!isInner[static_cast<std::size_t>(world.grid.IndexOf(p))])
      world.possiblePointsToSpawnCity.push_back(p);
  }
  // Stones could wall the middle in; the city then takes any cell rather than none.
  const engine::HexPoint cityPoint = world.possiblePointsToSpawnCity.empty()
                                         ? random.Pick(world.grid.Points())
                                         : random.Pick(world.possiblePointsToSpawnCity);
  InsertCityAt(world, cityPoint);
  GenerateRoadsFromCity(world, random, cityPoint);
}

void InsertCityAt(MapGenerator& world, engine::HexPoint cityPoint) {
  InsertPlaceAt(world, cityPoint, LocationKind::City);
}

void GenerateRoadsFromCity(MapGenerator& world, engine::Random& random, engine::HexPoint cityPoint) {
  WalkableNodeCell& city = *world.Cell(cityPoint);
  city.roadPiece = kPlaceRoadPiece;
  // Set again here so that a city cell not made by InsertPlaceAt also counts as road.
  city.isRoad = true;
  // Two sets of three sides, each side one apart from the next.
  constexpr std::array<std::array<int, 3>, 2> kSideSets{{{0, 4, 5}, {1, 3, 2}}};
  const auto& sides = kSideSets[static_cast<std::size_t>(random.Range(0, 6) % 2)];
  for (const int side : sides) {
    const std::vector<int>& run = world.allEndPointsLocationNumbersParts[static_cast<std::size_t>(side)];
    // A side without end points gets no road; the random pick needs a list with something in it.
    if (run.empty()) continue;
    BuildRoadFromToAndInsertGasStation(world, random, random.Pick(run), cityPoint);
  }
}

void BuildRoadFromToAndInsertGasStation(MapGenerator& world, engine::Random& random, int fromLocation,
                                        engine::HexPoint toLocation) {
  const engine::HexPoint start = world.grid.PointAt(fromLocation);
  const std::vector<engine::HexPoint> path = RoadPath(world, start, toLocation);
  // Leaves before the end is recorded, so listOfRoadsEnds gets no border cell from which the city
  // cannot be reached.
  if (path.empty()) return;
  WalkableNodeCell& end = *world.Cell(start);
  world.listOfRoadsEnds.push_back(end.numberInGrid);
  end.isRoadEnd = true;
  const int n = static_cast<int>(path.size());
  LayRoadAlong(world, path);
  // Start and goal count towards n. The shortest case, 13, gives the range 5 to 13 / 2 = 6, so the
  // bounds stay in order; larger n keeps the station in the border half of the path.
  if (n < kShortestRoadWithGasStation) return;
  const int k = random.Range(kFirstGasStationPoint, n / 2);
  // Picked after the road is laid, so that the cells just laid are already ruled out as
  // neighbours. If all neighbours are road, the station takes the path cell itself.
  const engine::HexPoint station =
      GetPointNeighbourPointNotRoad(world, random, path[static_cast<std::size_t>(k)]);
  InsertPlaceAt(world, station, LocationKind::GasStation);
}

void PutRoadFromTo(MapGenerator& world, engine::HexPoint fromPoint, engine::HexPoint toPoint) {
  LayRoadAlong(world, RoadPath(world, fromPoint, toPoint));
}

bool ThisPointHaveNeighboursRoadsOtherThanThePreviousPath(const MapGenerator& world,
                                                          engine::HexPoint thisPoint,
                                                          engine::HexPoint previousPoint) {
  for (const engine::HexPoint n : world.grid.Neighbours(thisPoint)) {
    // The predecessor was laid a moment ago and is road; without leaving it out, each new road
    // would stop at its second cell.
    if (n != previousPoint && world.Cell(n)->isRoad) return true;
  }
  return false;
}

engine::HexPoint GetPointNeighbourPointNotRoad(const MapGenerator& world, engine::Random& random,
                                               engine::HexPoint fromPoint) {
  std::vector<engine::HexPoint> notRoad;
  for (const engine::HexPoint n : world.grid.Neighbours(fromPoint)) {
    if (!world.Cell(n)->isRoad) notRoad.push_back(n);
  }
  return notRoad.empty() ? fromPoint : random.Pick(notRoad);
}

std::vector<engine::HexPoint> GetRandomRoadPoint(const MapGenerator& world) {
  std::vector<engine::HexPoint> points;
  points.reserve(world.listOfRoads.size());
  // Nothing is drawn at random: the points come in laying order, with a cell laid twice appearing
  // twice.
  for (const int i : world.listOfRoads) points.push_back(world.grid.PointAt(i));
  return points;
}

engine::HexPoint GetNearestRoadPointOf(const MapGenerator& world, engine::HexPoint fromThisPoint) {
  if (world.listOfRoads.empty()) return fromThisPoint;
  // One breadth-first walk gives the walking distance to every cell at once; with every step
  // costing one it ranks the road cells exactly as a path search to each of them would.
  std::vector<int> steps(static_cast<std::size_t>(world.CellCount()), -1);
  std::vector<int> queue;
  queue.reserve(steps.size());
  const int start = world.grid.IndexOf(fromThisPoint);
  // A point off the grid leaves the queue empty, nothing is reached and the first road cell is
  // returned.
  if (start >= 0) {
    steps[static_cast<std::size_t>(start)] = 0;
    queue.push_back(start);
  }
  // The queue grows inside the loop, hence the index and the size read afresh each time; cells
  // come out in order of distance, so the first count a cell gets is its smallest.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int at = queue[head];
    for (const engine::HexPoint n : world.grid.Neighbours(world.grid.PointAt(at))) {
      const int ni = world.grid.IndexOf(n);
      if (steps[static_cast<std::size_t>(ni)] >= 0 || !IsCellAccessible(world, n)) continue;
      steps[static_cast<std::size_t>(ni)] = steps[static_cast<std::size_t>(at)] + 1;
      queue.push_back(ni);
    }
  }
  std::size_t best = 0;
  int bestSteps = -1;
  for (std::size_t i = 0; i < world.listOfRoads.size(); ++i) {
    const int s = steps[static_cast<std::size_t>(world.listOfRoads[i])];
    // The strict comparison keeps the earliest on a tie: step counts 7, 4, 4 choose the second
    // entry, and unreached cells (-1) are passed over.
    if (s >= 0 && (bestSteps < 0 || s < bestSteps)) {
      best = i;
      bestSteps = s;
    }
  }
  return world.grid.PointAt(world.listOfRoads[best]);
}
