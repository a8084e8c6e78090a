// What an order would do, shown on the map before it is given: the numbered path of a walk or a
// drive and the target cells of the split/join, throw and push modes; and the selection.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "rules/world/map_queries.h"

struct CharacterGroup;
struct GameManager;
struct MapGenerator;

void ShowAvailableMovesTo(GameManager& game, const CharacterGroup& group, engine::HexPoint target,
                          bool isCarDriving);
void HideAllAvailableMovePoints(MapGenerator& world);

void SetPossibleSplitJoinHexLocations(GameManager& game);
void SetPossibleThrowItemPoints(GameManager& game);
// A cell that a throw of the group can reach: its own cell and neighbours, and cells two steps
// away in sight.
bool IsThrowTarget(const MapGenerator& world, const CharacterGroup& group, engine::HexPoint p);
void SetPossibleCarPushPoints(GameManager& game);
void DisablePossibleSplitJoinHexLocations(MapGenerator& world);

std::vector<engine::HexPoint> GetListOfPointFromDistanceFromPoint(const MapGenerator& world,
                                                                  engine::HexPoint fromThisPoint,
                                                                  int distance);
// Pushes the car on the group's cell one cell on, for an action point.
void PushCarTo(GameManager& game, CharacterGroup& group, engine::HexPoint moveCarTo);

void DeselectAnyCharacterGroup(GameManager& game);
// The group becomes the selection: the one before is let go with its marks and panels, and the
// map's modes end. The group panel reads the new selection on its next redraw.
void SelectThisGroup(GameManager& game, const CharacterGroup& group);
