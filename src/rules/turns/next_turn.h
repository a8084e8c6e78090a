// What happens between two turns of the player: the next-turn sequence, the automatic next turn,
// and the small questions the rest of the game asks around a turn (is the game lost, has any
// group action points left), with the removal of the dead at the start of a turn.
#pragma once

#include <vector>

#include "engine/time/routine.h"
#include "model/group_handle.h"
#include "rules/locations/group_work.h"

struct CharacterGroup;
struct GameManager;
struct MapGenerator;

// The next-turn control, the Space key and the automatic next turn all come here. It starts
// the sequence as the routine "OnNextTurnClick" of the world, unless a refusal stops it first.
void ClickOn_NextTurn(GameManager& game);
engine::Routine OnNextTurnClick(GameManager& game);

// Each group of the turn's list, in its order, does its work: the group's start, its members'
// upkeep with their exploring, and its camp work. The flags are the turn's, kept over every group.
TurnWorkFlags PlayerGroupsWorkInATurn(GameManager& game, const std::vector<GroupHandle>& groups);

// The end-of-turn save waits, after the turn's main pass, for the gangs and hordes to have acted
// and the walks to have ended; while it waits or writes, a save of the whole game waits too.
bool IsEndOfTurnSaveWaiting(const GameManager& game);
bool IsTurnBeingSaved(const GameManager& game);

// Waits, then passes the turn if its control is still on the screen.
engine::Routine GoNextTurn(GameManager& game);
// After the group panel has been redrawn: with no player group left with action points, the
// automatic next turn fires, at most once a turn.
void StartAutoNextTurnIfDue(GameManager& game);

// One frame for each active token, and one more.
engine::Routine WaitNumberOfFramesAccordingToGroupsAndTimeMove(GameManager& game);

// No controllable group is active.
bool HasLose(const MapGenerator& world);
// Lost by the death of every group or of the V.I.P.
bool IsGameLost(const GameManager& game);
void CheckForLose(GameManager& game);
bool AllPlayerCharsWithActionPoints(MapGenerator& world);

// The dead leave their groups; first the inventory drops what only they could carry.
void RemoveItemInInventoryOfDeathCharactersCarryWeight(MapGenerator& world);
void RemoveInventoryItemInTheDeadList(CharacterGroup& group, int slots);
void RemoveDeadCharactersFromLists(MapGenerator& world);
