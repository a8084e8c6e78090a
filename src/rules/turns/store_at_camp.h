// A press on the camp's cell with another player group in it asks what is meant: split or join
// with that group, move the whole selected group in at once, store items at the camp, select the
// camp's group, or nothing. The store panel moves items between the group and the camp's storage
// on working lists; accept writes both back and turns stored building resources into stock.
#pragma once

#include "engine/hex/hex_point.h"

struct CharacterGroup;
struct GameManager;

enum class StoreSide { Group, Storage };

// The menu, for the selected group and the camp's cell; the map modes end.
void OpenCampActionMenu(GameManager& game, engine::HexPoint pointClicked, bool canMoveAndJoin);
// The menu was opened for another selection or turn; it is then closed.
bool CloseCampActionMenuWhenStale(GameManager& game);
void ConfirmAction_OpenSplitJoin(GameManager& game);
// Every member and item of the selected group joins the camp's group, which then has no action
// point left; the emptied group leaves the map. Nothing happens unless another player group on
// foot stands there.
void ConfirmAction_MoveJoin(GameManager& game);
void ConfirmAction_StoreResources(GameManager& game);
void ConfirmAction_SelectGroup(GameManager& game);
void ConfirmAction_Cancel(GameManager& game);

void OpenStoreAtCampPanel(GameManager& game, engine::HexPoint pointClicked);
// The panel was opened for another selection, turn or cell than the world shows now, or the
// inventory has opened over it; it is then closed.
bool CloseStoreAtCampPanelWhenStale(GameManager& game);
void CloseStoreAtCampPanel(GameManager& game);
// The item at `index` of the side goes to the end of the other.
bool MoveStoreItem(GameManager& game, StoreSide from, int index);
// The counter: the group side's items and what all the group's members can carry.
int StoreCarryCapacity(const GameManager& game);
// The camp keeps the storage side, its building resources turned into stock, and whatever the
// group cannot carry; the group takes the rest, leaves its jobs and ends its turn's actions.
void AcceptStoreAtCampConfiguration(GameManager& game);
