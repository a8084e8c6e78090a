// What a player does with the items of a group's inventory: use one on a member, merge or swap two
// by dragging, divide an ammunition stack, pick items and throw the picked ones away.
#pragma once

#include <vector>

#include "model/character_group.h"

struct GameManager;

// Member `memberIndex` eats or applies the item at `position`. Refused for a dead member, an item
// that is neither medicine nor food, and the medic bag in the hands of anyone but the doctor
// (with its console line).
bool UseItem(GameManager& game, CharacterGroup& group, int memberIndex, int position);
// A press on the item at `position` while the character card is open: a weapon (into the second
// weapon slot when asked), armor, a helmet or an accessory goes on the card's member, food and
// medicine are used by it. False when the press is no such act, in dispose mode, for a dog that
// wears nothing or a dead member that uses nothing: the press then picks the item as usual.
bool PressItemForCardMember(GameManager& game, CharacterGroup& group, int position, bool secondaryWeapon);

// The item at `from` dropped on the one at `to`: two ammunition stacks merge into stacks of at
// most 100 shots, other items change places. Nothing happens past the last item.
bool MoveItemOnto(CharacterGroup& group, int from, int to);

// Halves the ammunition stack at `position` into a new stack at the end, the odd shot staying;
// refused for a stack of one, another item or a full inventory.
bool DivideAmmo(CharacterGroup& group, int position);

// Picks or unpicks the item at `position` for throwing away or for a gift. `keep` (a right click)
// never unpicks. Only positions that hold an item are picked, each one once.
void SelectItemOnInventory(GameManager& game, const CharacterGroup& group, int position, bool keep);
void DeselectAnyInventoryItem(GameManager& game);
// What drawing the slots of the inventory anew does to the game: the picks are forgotten, for the
// items under them may have moved. Whatever changes the items of a group behind the player's back
// (the turn, an event's answer) draws them anew.
void RefreshInventoryOfSelectedCharacterGroup(GameManager& game);
bool IsItemSelected(const GameManager& game, int position);
// Throws the picked items away and clears the pick.
void ThrowAwaySelectedItems(GameManager& game, CharacterGroup& group);
// The inventory's own buttons: dispose mode on or off (a left click then picks), the question
// before the picked items go (dispose mode ends), and its Yes and No.
void SetDisposeMode(GameManager& game);
void PressRemoveSelectedItems(GameManager& game);
void PressYesThrowItem(GameManager& game);
void PressNoThrowAway(GameManager& game);

// The group whose inventory the panel shows: the selected group when it is an active player group.
CharacterGroup* InventoryGroup(GameManager& game);
inline const CharacterGroup* InventoryGroup(const GameManager& game) {
  return InventoryGroup(const_cast<GameManager&>(game));  // a look-up: it changes nothing
}
// Opens the inventory of the selected player group, closing the camp, place and split panels; from
// the button or the key it closes an open one instead. Nothing opens for another group.
void OnClick_OpenInventory(GameManager& game, bool openFromButton);
void OnClick_CloseInventory(GameManager& game);
// Applies sort order `typeOfItem` to the selected group and ends dispose mode and the pick.
void SortInventoryItemsBy(GameManager& game, int typeOfItem);
// The sort button: applies the next order and returns the one applied, for its icon.
int SortItemsButton(GameManager& game);

// What these members carry together, the dead included.
int GetMaxCarryValueFromListOfStats(const std::vector<CharacterStats>& members);
// What the dead among them carry: the last slots of such a list are lost when the group parts.
int GetDeadCarryValueFromListOfStats(const std::vector<CharacterStats>& members);
