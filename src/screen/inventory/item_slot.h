// One item slot of the inventory or of a member's equipment: the game's slot with the marks of a
// slot that a dead member carries, the pick mark, and the ghost a drag carries under the pointer.
#pragma once

#include <string_view>

#include "screen/kit/slot.h"

struct GameManager;

namespace ui {
class Node;
}

namespace inventory {

class ItemSlot : public kit::Slot {
 public:
  // An item's tooltip comes as soon as the pointer rests on its slot.
  static constexpr float kItemTooltipDelay = 0.01f;

  ItemSlot(int index, bool isEquipment);

  int Index() const { return index_; }
  bool IsEquipment() const { return isEquipment_; }

  // Both marks of a slot carried by a dead member; its item is lost when the group parts.
  void SetDeadMarks(bool shown);

  // The slot's picture hides while a ghost of it follows the pointer, and shows again when the
  // drag ends.
  void BeginGhost();
  void EndGhost();
  // A drag that began here carries its item; one that did not may drop nothing.
  bool IsGhosted() const { return ghosted_; }

 private:
  int index_;
  bool isEquipment_;
  bool ghosted_ = false;
  ui::Node* deadTop_;
  ui::Node* deadBottom_;
};

// Nothing of the inventory is dragged while the camp manager or the split/join panel is shown.
bool MayDragInventoryItems(const GameManager& game);

}  // namespace inventory
