// The store-at-camp panel: the selected group's items on one side and the camp's storage on the
// other; a click moves an item across, and accept writes both back.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "rules/turns/store_at_camp.h"
#include "screen/kit/game_ref.h"

struct GameManager;
namespace inventory {
class SplitItemSlot;
}
namespace kit {
class Button;
class Window;
}  // namespace kit
namespace ui {
class Label;
class Node;
}  // namespace ui

namespace group {

class StoreAtCampPanel {
 public:
  StoreAtCampPanel(GameManager& game, ui::Node& parent);
  void Refresh() const;

 private:
  struct Side {
    ui::Node* items = nullptr;
    std::vector<inventory::SplitItemSlot*> slots;
  };
  void BuildSide(ui::Node& parent, StoreSide side);
  void RefreshSide(StoreSide side) const;
  void AddSlot(StoreSide side);  // a longer list gets another slot, with its press
  Side& Of(StoreSide side) { return sides_[side == StoreSide::Group ? 0 : 1]; }
  const Side& Of(StoreSide side) const { return sides_[side == StoreSide::Group ? 0 : 1]; }

  kit::GameRef game_;
  kit::Window* window_;
  std::array<Side, 2> sides_;
  std::function<void(StoreSide)> addSlot_;  // what the redraw makes a longer list's slots with
  ui::Label* counter_;
  kit::Button* accept_;
};

}  // namespace group
