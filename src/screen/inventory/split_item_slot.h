// One item slot of the split-and-join and store-at-camp panels: hovering shows the item's tooltip,
// any click moves the item to the other side. Nothing is dragged here.
#pragma once

#include <functional>
#include <vector>

#include "model/character_stats.h"
#include "model/item.h"
#include "model/text.h"
#include "screen/kit/slot.h"

namespace inventory {

enum class SplitSide : bool { Selected, Destination };

// What the slot reads of its panel's working lists, each time it is hovered or clicked.
struct SplitSideLists {
  std::function<const std::vector<Item>&()> items;
  std::function<const std::vector<CharacterStats>&()> members;
};

class SplitItemSlot : public kit::Slot {
 public:
  // `isStore`: a slot of the store-at-camp panel, where nothing is lost. `move` takes
  // the item at this slot's index to the other side and redraws the panel.
  SplitItemSlot(int index, SplitSide side, bool isStore, std::function<Language()> language,
                SplitSideLists lists, std::function<void(int)> move);

  int Index() const { return index_; }
  SplitSide Side() const { return side_; }
  // Items at these last positions are lost when the panel is accepted.
  bool IsMarkedRemoved() const;
  // A group-side item of the store panel beyond what the group carries: the camp keeps it.
  bool IsLeftInStorage() const;

 private:
  bool IsBeyondCarry() const;

  int index_;
  SplitSide side_;
  bool isStore_;
  SplitSideLists lists_;
};

}  // namespace inventory
