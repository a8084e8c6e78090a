// The player's move orders: a released cell becomes a path that a walk or a drive follows, and
// the pending walks of a new turn set off again towards their destinations.
#pragma once

#include <span>
#include <vector>

#include "engine/hex/hex_point.h"
#include "engine/time/routine.h"

struct CharacterGroup;
struct GameManager;
struct MapGenerator;

// On foot: a different pending destination is dropped; without a path nothing more happens.
void MovePlayerCharacterGroupTo(GameManager& game, CharacterGroup& group, engine::HexPoint target);
// By car; with isRunOver groups on the way do not block and every step costs 1.
void MovePlayerCharacterInsideCarTo(GameManager& game, CharacterGroup& group, engine::HexPoint target,
                                    bool isRunOver);
// Sends every group of the list that has a pending destination on its way, then waits a frame.
engine::Routine MovePlayerGroupsWithPointToGo(GameManager& game, std::vector<CharacterGroup*> groups);

bool HasPlayerSurvivorGroupWithPointToGo(std::span<CharacterGroup* const> groups);
bool HasPlayerGroupGuardModeAndReadyToAction(std::span<CharacterGroup* const> groups);

// A car's step cost: the mean of the two cells' costs, 1 on a road and 2 elsewhere.
float GetMovementCost(const MapGenerator& world, engine::HexPoint a, engine::HexPoint b);
int GetCellCostForCar(const MapGenerator& world, engine::HexPoint p);
// The point of the list nearest to `from` by hex distance, the earlier on a tie; `from` itself
// for an empty list.
engine::HexPoint ReturnPointWithLessDistance(engine::HexPoint from, std::span<const engine::HexPoint> points);

// The paths the orders and the previews search.
std::vector<engine::HexPoint> FindWalkPath(const MapGenerator& world, engine::HexPoint from,
                                           engine::HexPoint to);
std::vector<engine::HexPoint> FindCarPath(const MapGenerator& world, engine::HexPoint from,
                                          engine::HexPoint to, bool isRunOver);
