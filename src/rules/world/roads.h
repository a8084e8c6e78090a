// The city in its ring around the middle of the map, the three main roads that lead to it from
// the border with their gas stations, and the roads by which every later site joins them.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "model/location_kind.h"

namespace engine {
class Random;
}
struct Location;
struct MapGenerator;

// Fills the ring of city and site cells, puts the city on it and lays the main roads.
void GenerateCities(MapGenerator& world, engine::Random& random);
void InsertCityAt(MapGenerator& world, engine::HexPoint cityPoint);
// Clears the cell and makes it a place of this kind, standing on a road pad.
Location& InsertPlaceAt(MapGenerator& world, engine::HexPoint point, LocationKind kind);
// From three alternate sides of the border, one road each.
void GenerateRoadsFromCity(MapGenerator& world, engine::Random& random, engine::HexPoint cityPoint);
// One main road from a border cell; a long one gets a gas station beside it.
void BuildRoadFromToAndInsertGasStation(MapGenerator& world, engine::Random& random, int fromLocation,
                                        engine::HexPoint toLocation);
// Lays road from the first point towards the second, stopping where it meets another road.
// Nothing is laid when no path joins them.
void PutRoadFromTo(MapGenerator& world, engine::HexPoint fromPoint, engine::HexPoint toPoint);

bool ThisPointHaveNeighboursRoadsOtherThanThePreviousPath(const MapGenerator& world,
                                                          engine::HexPoint thisPoint,
                                                          engine::HexPoint previousPoint);
// A random neighbour that is not road, or the point itself when every neighbour is.
engine::HexPoint GetPointNeighbourPointNotRoad(const MapGenerator& world, engine::Random& random,
                                               engine::HexPoint fromPoint);
std::vector<engine::HexPoint> GetRandomRoadPoint(const MapGenerator& world);
// The road cell that the shortest walk from the point reaches, the earliest laid on a tie; the
// first road cell when none can be reached.
engine::HexPoint GetNearestRoadPointOf(const MapGenerator& world, engine::HexPoint fromThisPoint);
