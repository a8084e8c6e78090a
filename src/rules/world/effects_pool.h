// The short effects played on a map cell: explosions, fire, blood and dust. Each kind keeps a
// pool in the world; a finished effect is reused for the next of its kind, and the pools only grow.
#pragma once

#include "engine/hex/hex_point.h"
#include "model/faction.h"
#include "model/map_effect.h"

struct GameManager;
struct MapEffectInstance;
struct MapGenerator;

// How long an effect of a kind plays before it is free again, in game-clock seconds.
double EffectPlayLength(MapEffect kind);
// The height above its cell at which a new effect of a kind is placed, and a reused one.
float EffectCreationHeight(MapEffect kind);
float EffectReuseHeight(MapEffect kind);

// Plays the kind on the cell; a kind number outside the table plays nothing.
void PlayEffect(GameManager& game, engine::HexPoint thisPoint, int effectNumber);
void PlayEffect(GameManager& game, engine::HexPoint thisPoint, MapEffect kind);

bool HasAnEffectInactive(GameManager& game, int effectNumber);
// The first finished effect of the kind, in pool order, moved to the cell; none when every one plays.
MapEffectInstance* ReturnEffectInactive(GameManager& game, engine::HexPoint thisPoint, int effectNumber);
MapEffectInstance* InstantiateNewEffect(GameManager& game, engine::HexPoint thisPoint, int effectNumber);

// A group killed by an explosion bursts on its cell a moment later: 0 a horde, 1 a screamer,
// 2 a brute, 3 a gang. Any other value plays nothing.
void ExplosionCharacter(GameManager& game, engine::HexPoint cell, int typeOfZombie);
// The burst of a horde: 1 a screamer, 2 a brute, 0 any other.
int ExplodingKindOf(GroupType type);
inline constexpr int kExplodingGang = 3;
