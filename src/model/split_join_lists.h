// The split/join panel's working arrangement: who and what stands on each side until accept
// writes it back. It is bound to the group and cell it was opened for and thrown away on close.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "model/character_stats.h"
#include "model/group_handle.h"
#include "model/item.h"

struct SplitJoinLists {
  bool isOpen = false;
  GroupHandle selected;  // the group whose members stand on the first side
  GroupHandle destiny;   // the player group on the other cell, or none for a split
  engine::HexPoint pointClicked;
  engine::HexPoint selectedCell;  // where the selected group stood when the panel opened
  int openedOnTurn = 0;
  std::vector<CharacterStats> currentListOfSelectedChars;
  std::vector<CharacterStats> destinyListOfChars;
  // By position in the list above: the member came over from the other side.
  std::vector<bool> selectedCameFromDestiny;
  std::vector<bool> destinyCameFromSelected;
  std::vector<Item> itemOnListOfSelectedChars;
  std::vector<Item> itemsOnDestinyListOfChars;
  bool hasItemsToRemove = false;
  bool isConfirmationShown = false;  // items are marked to go: accept asks first
};
