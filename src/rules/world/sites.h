// The places of a new map after its roads: towns and the single sites, the shacks, satellite
// arrays and wrecked military vehicles, the tiny towns on the roads, the cars, and the first group;
// with the point tests that other rules ask about places.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "model/location_kind.h"

namespace engine {
class Random;
}
struct GameManager;
struct MapGenerator;
struct TempLocation;

// Locations, each joined to the nearest road.
void GenerateTown(GameManager& game, int townNumber);
void GenerateResearchCenter(GameManager& game);
void GenerateMilitaryBase(GameManager& game);
void GeneratePowerPlant(GameManager& game);
void GeneratePrison(GameManager& game);
void GenerateAirport(GameManager& game);
void GenerateIndustrialFactory(GameManager& game, int factoryNumber);

// Temporary places.
void GenerateAbandonedShack(GameManager& game);
void GenerateAbandonedArraySats(GameManager& game);
// 0 near the city, 1 near the military base, any other value near the research centre.
void GenerateDestroyedMilitaryVehicle(GameManager& game, int locationValue);
// On a straight piece of road away from places; at times nothing is placed.
void GenerateTinyTown(GameManager& game);

// A car on a road; at times none is placed.
void GenerateUsableCar(GameManager& game);

void InsertFirstPlayerCharacterGroup(GameManager& game, int position);

// Gives a small place its kind and whether it can be looted; it faces a random way.
void SetTypeOfTempLocation(TempLocation& place, TempLocationKind kind, engine::Random& random);

// Point tests over the places as the lists hold them now.
bool IsPointInDistanceFromOtherLocation(const MapGenerator& world, engine::HexPoint thisPoint, int distance);
bool IsPointInDistanceFromOtherTempLocation(const MapGenerator& world, engine::HexPoint thisPoint,
                                            int distance);
bool HasAnyLocation(const MapGenerator& world, engine::HexPoint thisPoint);
bool HasAnyTempLocation(const MapGenerator& world, engine::HexPoint thisPoint);
bool HasAnyCarPlace(const MapGenerator& world, engine::HexPoint thisPoint);
// The cell of the first such place; the selected group's cell when there is none.
engine::HexPoint GetCityPoint(const GameManager& game);
engine::HexPoint GetMilitaryBasePoint(const GameManager& game);
engine::HexPoint GetResearchCenterPoint(const GameManager& game);
// Every cell within three steps, the point itself included.
std::vector<engine::HexPoint> GetPossiblePointsToSpawnMilitaryVehicle(const MapGenerator& world,
                                                                      engine::HexPoint fromPoint);
