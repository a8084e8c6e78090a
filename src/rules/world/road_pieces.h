// Which road picture each road cell shows: arms towards its road neighbours, and at a road end
// one arm out past the border, as if the road ran on.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/hex/hex_point.h"

struct MapGenerator;

inline constexpr int kPlaceRoadPiece = 23;  // the pad under a place

// A set of directions, bit d for kHexDirections[d] (east, north-east, north-west, west,
// south-west, south-east).
using Arms = std::uint8_t;

// The piece of a road end from its road neighbours and the directions that leave the grid;
// none when no rule fits.
std::optional<int> RoadEndPiece(Arms road, Arms offGrid);
// The piece of a road cell from its road neighbours; none for no arm, one arm or a sharp bend.
std::optional<int> RoadCellPiece(Arms road);

// Chooses the piece of every cell of the two road lists, once all roads are laid.
void SetRoadTiles(MapGenerator& world);
// The cell shows one of the three straight pieces.
bool IsRoadTempTinyTown(const MapGenerator& world, engine::HexPoint point);
