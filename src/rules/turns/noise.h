// Loud actions draw enemies: the hordes and gangs within reach and in sight of a noise remember
// its cell and walk towards it, and the cells it carries to flash red.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"

struct GameManager;

// How many steps a noise carries: 3 on easy, 4 on normal, 5 on hard.
int NoiseRange(const GameManager& game);

// The cells within the noise's range that its sound reaches, the noise cell first.
std::vector<engine::HexPoint> CellsReachedByNoise(const GameManager& game, engine::HexPoint thisPoint);

// Flashes the cells that a noise at this cell reaches.
void SetTilesWithNoiseHearded(GameManager& game, engine::HexPoint thisPoint);

// A noise at this cell: the cells flash and every horde or gang that hears it heads for it.
void SetZombiesHeardNoiseTo(GameManager& game, engine::HexPoint thisPoint);
