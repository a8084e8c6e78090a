// How a gang walks, one cell an action: towards the player's camp, its own camp, its scavenging
// point, a noise or a player group; the step with what happens where it arrives; the two ways a
// gang notices player groups; and the walking-distance queries that hordes use too.
#pragma once

#include <span>

#include "engine/hex/hex_point.h"
#include "engine/time/routine.h"
#include "model/group_handle.h"

struct CharacterGroup;
struct GameManager;
struct MapGenerator;

// The first player group on a neighbouring cell, in the grid's neighbour order; none otherwise.
CharacterGroup* IsSurvivorGroupNextToThisNPCGroup(MapGenerator& world, const CharacterGroup& gang);
// The first player group within two steps that the gang's cell sees; none otherwise.
CharacterGroup* IsPlayerInLineOfSightOfNPCGroup(MapGenerator& world, const CharacterGroup& gang);

// The cells of the path over free walkable cells, both ends counted; 1000 when there is none.
int GetDistanceFromPoints(const MapGenerator& world, engine::HexPoint a, engine::HexPoint b);
// The listed cell nearest to `start` by walking distance, the first of equals; `start` when none
// can be reached.
engine::HexPoint ReturnPointWithLessDistance(const MapGenerator& world, engine::HexPoint start,
                                             std::span<const engine::HexPoint> points);
// The best free cell next to `to` that a gang at `from` can reach; `from` when there is none.
engine::HexPoint NPCSurvivorGetNearestPointFromTo(GameManager& game, engine::HexPoint from,
                                                  engine::HexPoint to);
// A place of the map drawn at random, neither the one on `p` nor a camp.
engine::HexPoint GetNearestPoIPoint(GameManager& game, engine::HexPoint p);

// The moves. One that finds no way leaves the gang where it stands.
void MoveNPCSurvivorGroupToRaid(GameManager& game, CharacterGroup& gang);
void MoveNPCSurvivorGroupToHome(GameManager& game, CharacterGroup& gang);
void MoveNPCSurvivorGroupToScavengePoint(GameManager& game, CharacterGroup& gang);
void MoveNPCSurvivorToHeardNoise(GameManager& game, CharacterGroup& gang);
void MoveNPCSurvivorChaseSurvivor(GameManager& game, CharacterGroup& gang, const CharacterGroup& target);
void GenerateScavengingPoint(GameManager& game, CharacterGroup& gang);

// The step: the gang takes the cell at once, and one frame later meets what is there.
void MoveNPCGroupTo(GameManager& game, CharacterGroup& gang, engine::HexPoint cell);
engine::Routine SetMoveNPCGroup(GameManager& game, GroupHandle gang, engine::HexPoint cell);
// What the cell does to a gang that has just stepped onto it, and its next decision while it
// has an action point left.
void ArriveNPCGroup(GameManager& game, CharacterGroup& gang);
