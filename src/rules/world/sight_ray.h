// Whether one cell can see another: a straight ray between the centres of their hexagons that no
// forest or mountain stands in the way of.
#pragma once

#include "engine/hex/hex_point.h"

struct MapGenerator;

// The ray from the centre of `fromCell` to the centre of `toCell`. Every forest or mountain cell
// that it passes through blocks it, the target itself included, so a forest or mountain is only
// ever seen from next to it. Where the ray runs exactly along the edge between two cells it is
// blocked only if both block; touching a corner blocks nothing. A cell off the grid is never seen.
bool CheckIfCellCanBeTargetUsingRaycast(const MapGenerator& world, engine::HexPoint fromCell,
                                        engine::HexPoint toCell);
