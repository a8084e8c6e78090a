// The split/join panel: the selected group on one side, the cell it hands to on the other, with
// their members as portraits and their items in slots. A click or a drag moves a member across, a
// click moves an item; accept writes both sides, asking first when items would be lost.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/graphics/painter.h"
#include "rules/survivors/split_join.h"
#include "screen/kit/game_ref.h"

struct GameManager;

namespace inventory {
class SplitItemSlot;
}
namespace kit {
class Button;
class TabStrip;
class Window;
}  // namespace kit
namespace ui {
class Button;
class Label;
class Node;
}  // namespace ui

namespace group {

class SplitJoinPanel {
 public:
  // `changed` runs after accept, so that every panel redraws.
  SplitJoinPanel(GameManager& game, ui::Node& parent, std::function<void()> changed);

  // Shown while the working lists are open; closed when the world under them changed.
  void Refresh() const;
  void PressSplitJoinTabOpen(int value);
  void PressAccept();
  kit::Window& Window() { return *window_; }

 private:
  struct Side {
    ui::Node* zone = nullptr;
    ui::Node* portraits = nullptr;
    ui::Node* items = nullptr;
    ui::Label* counter = nullptr;
    ui::Node* car = nullptr;  // the car's picture and the seats
    ui::Label* seats = nullptr;
    std::vector<ui::Button*> portraitSlots;
    std::vector<inventory::SplitItemSlot*> itemSlots;
  };

  void BuildSide(ui::Node& parent, SplitJoinSide side, std::string_view name);
  void RefreshSide(SplitJoinSide side) const;
  // A longer list gets another slot, with its presses.
  void AddPortraitSlot(SplitJoinSide side);
  void AddItemSlot(SplitJoinSide side);
  void MoveMember(SplitJoinSide from, int index);
  // The info box of the member at that place of the side: its name, its stats and its health.
  std::vector<engine::TextRun> RefreshSplitJoinCharacterInfoTooltip(int indexOfCard,
                                                                    SplitJoinSide side) const;
  void Accepted();
  Side& Of(SplitJoinSide side) { return sides_[side == SplitJoinSide::Selected ? 0 : 1]; }
  const Side& Of(SplitJoinSide side) const { return sides_[side == SplitJoinSide::Selected ? 0 : 1]; }

  kit::GameRef game_;
  std::function<void()> changed_;
  kit::Window* window_;
  kit::TabStrip* tabs_;
  std::array<Side, 2> sides_;
  kit::Button* accept_;
  ui::Node* confirmation_;
  // The redraw makes the slots that a longer list needs through these, made with the panel.
  std::function<void(SplitJoinSide)> addPortraitSlot_, addItemSlot_;
  mutable int currentTabOpen_ = 0;  // the tab shown; the members again at every opening
  int dragged_ = -1;                // the member being dragged, on the side below
  SplitJoinSide draggedFrom_ = SplitJoinSide::Selected;
};

}  // namespace group
