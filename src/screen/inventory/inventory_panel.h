// The inventory of the selected player group: a slot for each unit it can carry under its count
// and capacity, the sort, pick and throw-away buttons, and the question before items are thrown
// away. With the character card open its items are worn and used by clicking or dragging them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/time/clock.h"
#include "screen/kit/game_ref.h"

struct GameManager;
class LocalizationManager;

namespace kit {
class Button;
class Window;
}  // namespace kit
namespace ui {
class Button;
class Grid;
class Label;
class Node;
}  // namespace ui
namespace tooltips {
class TooltipScript;
}

namespace inventory {

class EquipmentSlots;
class ItemSlot;

class InventoryPanel {
 public:
  static constexpr int kColumns = 8;  // eight across keep a full group's inventory clear of the console

  InventoryPanel(GameManager& game, const LocalizationManager& texts, ui::Node& parent);
  ~InventoryPanel();

  // The equipment slots of the character card, redrawn with the panel and taking its items.
  void SetEquipment(EquipmentSlots* equipment) { equipment_ = equipment; }
  // Runs after the panel changed the group, so that the group panel and the card redraw too.
  void SetOnChanged(std::function<void()> changed) { changed_ = std::move(changed); }
  // Shows the panel while the interface state says it is open, and copies the group's items.
  void Refresh() const;

  kit::Window& Window() { return *window_; }
  ItemSlot& Slot(int position);  // "slot<position>", made when first needed
  int SlotCount() const { return static_cast<int>(slots_.size()); }

 private:
  void PressSlot(ItemSlot& slot, bool right);
  // True when the click acted on the member of the card.
  bool ActOnCard(ItemSlot& slot);
  void DropOn(ItemSlot& target, ui::Node& source);
  void AfterChange();
  void RefreshSlots() const;

  kit::GameRef game_;
  const LocalizationManager& texts_;
  kit::Window* window_;
  ui::Grid* grid_;
  ui::Button* sort_;
  kit::Button* dispose_;
  kit::Button* remove_;
  kit::Button* offer_;
  ui::Node* removalBox_;
  std::vector<ItemSlot*> slots_;       // the pool only grows; a slot is never destroyed
  std::function<void(int)> makeSlot_;  // what the redraw makes slots with, up to a position
  EquipmentSlots* equipment_ = nullptr;
  std::function<void()> changed_;
  ItemSlot* lastTapped_ = nullptr;
  int sortShown_ = 0;  // the kind the sort button's picture shows
  std::unique_ptr<tooltips::TooltipScript> tips_;
  engine::Seconds lastTap_{-10};
};

}  // namespace inventory
