// The six equipment slots of the member shown on the character card: items dropped on them from
// the inventory are worn, worn ones dragged to the inventory or clicked come off.
#pragma once

#include <array>
#include <functional>

#include "rules/survivors/equipment.h"
#include "screen/kit/game_ref.h"

struct GameManager;

namespace ui {
class Node;
}

namespace inventory {

class ItemSlot;

class EquipmentSlots {
 public:
  // `changed` runs after anything here changed the group, so that every panel redraws.
  EquipmentSlots(GameManager& game, ui::Node& parent, std::function<void()> changed);

  void Refresh() const;
  ItemSlot& Slot(EquipSlot slot) { return *slots_[static_cast<std::size_t>(slot)]; }
  ui::Node& Root() { return *root_; }

 private:
  void PressSlot(ItemSlot& slot);
  void DropOn(ItemSlot& target, ui::Node& source);
  CharacterStats* Member();
  const CharacterStats* Member() const;

  kit::GameRef game_;
  std::function<void()> changed_;
  ui::Node* root_;
  std::array<ItemSlot*, kEquipSlotCount> slots_{};
};

}  // namespace inventory
