// How far the areas of a place are explored, the airport's runway, and the places that draw
// patrol hordes.
#pragma once

#include "model/location_kind.h"

struct GameManager;
struct Location;

inline constexpr float kFullyExplored = 100.0F;

// The area (0..3) that a zone type advances at this kind of place, kRunwayArea for the airport's
// runway, or -1 when the pair advances nothing.
inline constexpr int kRunwayArea = 4;
int AreaOfZone(LocationKind kind, LootZone zone);

// One explorer-turn on the zone's area, by the item-quantity setting; at the runway it may end
// the runway's clearing.
void IncreaseExploredAreas(GameManager& game, Location& place, LootZone zone);
// The zone's area is at 100 or more; never for the runway or a pair that advances nothing.
bool IsAlreadyExplored(const Location& place, LootZone zone);
// Once the runway reaches 100 with the plane not yet come: it lands and the airport's explorers
// stop.
void CheckForEvacuationPlaneEventEnding(GameManager& game, Location& airport);
// The explored share of the whole place; 0 for camps.
float GetPercentageOfExploredLocation(Location& place);
bool IsHighScoreLocation(const Location& place);
