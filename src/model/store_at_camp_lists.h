// The store-at-camp panel's working arrangement: the selected group's items on one side, the
// camp's storage on the other, until accept writes them back. It is bound to the group, cell and
// turn it was opened for and thrown away on close.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "model/group_handle.h"
#include "model/item.h"

struct StoreAtCampLists {
  bool isOpen = false;
  bool isAcceptShown = false;  // from the first move on
  GroupHandle selected;
  engine::HexPoint pointClicked;  // the camp's cell
  engine::HexPoint selectedCell;  // where the group stood when the panel opened
  int openedOnTurn = 0;
  std::vector<Item> itemOnListOfSelectedChars;
  std::vector<Item> itemsOnDestinyListOfChars;  // the storage side
};

// The "Action to take" menu of a press on the camp with another player group in it.
struct CampActionMenu {
  GroupHandle openedFor;  // the selected group then
  int openedOnTurn = 0;
  bool canMoveAndJoin = false;  // the group in the camp does not sit in a car
};
