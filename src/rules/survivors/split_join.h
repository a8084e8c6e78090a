// Handing members and items to a neighbouring cell: to an empty one, where they become a new
// group (split), or to another player group (join). The panel arranges both sides on working
// lists; only accept writes them back, and any change of the world under it closes the panel.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "model/character_stats.h"

struct CharacterGroup;
struct GameManager;
struct MapGenerator;

enum class SplitJoinSide { Selected, Destiny };
enum class SplitJoinAccept { Refused, AskConfirmation, Done };

// The split/join button and the Z key: the mode off when it is on, else on with the neighbours
// highlighted; refused with its console line when the group has no action point.
void OnPressSplitJoinGroup(GameManager& game);
// A neighbour of the group's cell that it may split onto or join: walkable, free of hordes, and
// either empty of groups and places or holding another player group.
bool IsSplitJoinTarget(const MapGenerator& world, const CharacterGroup& selected, engine::HexPoint p);
// Shows the panel for the cell, filled by RefreshSplitJoinGroupPanel, and ends the map modes.
void OpenSplitJoinGroupPanel(GameManager& game, engine::HexPoint pointClicked);
// Fills both sides afresh, in order: the selected group's members and items on one, the members
// and items of the player group on the cell, if any, on the other.
void RefreshSplitJoinGroupPanel(GameManager& game, engine::HexPoint pointClicked);
// Hides the panel; nothing is written back.
void CloseSplitJoinGroupPanel(GameManager& game);
// The panel was opened for another selection, turn, cell or group arrangement than the world
// shows now, or the inventory has opened over it; it is then closed.
bool CloseSplitJoinPanelWhenStale(GameManager& game);

// What a side can carry: every member's carry value less the dead members'.
int CarryLimit(const std::vector<CharacterStats>& members);
// The side's counter: the carry value of every member, the dead included.
int CarryCapacity(const std::vector<CharacterStats>& members);
bool IsItemMarkedForRemoval(const GameManager& game, SplitJoinSide side, int position);
// Seats left on the side when its group sits in a car; -1 for a group on foot or an empty side.
int SeatCount(const GameManager& game, SplitJoinSide side);

// The member at `index` of one side goes to the end of the other; refused, with the refusal
// sound, when the receiving side's group sits in a car with every seat taken.
bool MoveAuxCharacterToDestiny(GameManager& game, int index);
bool MoveAuxCharacterToCurrentGroup(GameManager& game, int index);
// The item at `index` of one side goes to the end of the other; items are never refused.
bool MoveAuxItemToDestiny(GameManager& game, int index);
bool MoveAuxItemToCurrentGroup(GameManager& game, int index);

// Writes both sides back. With items marked for removal it first asks (AskConfirmation), and
// PressYesSplitJoinQuestionConfirmation goes through with it.
SplitJoinAccept PressAcceptSplitJoinPanel(GameManager& game);
SplitJoinAccept PressYesSplitJoinQuestionConfirmation(GameManager& game);
void PressNoSplitJoinQuestionConfirmation(GameManager& game);
