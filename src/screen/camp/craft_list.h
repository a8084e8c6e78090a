// The list of what the workshop or the laboratory can make: a tab for each kind, an entry for
// each item with its attack or effect and its cost, and the accept button once a covered entry
// is picked.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/ui/layout.h"
#include "rules/locations/crafting.h"
#include "screen/kit/game_ref.h"

struct GameManager;
struct Location;

namespace ui {
class Button;
class Label;
class ScrollView;
}  // namespace ui

namespace camp {

class CostRow;
class CraftEntry;

class CraftList : public ui::Column {
 public:
  explicit CraftList(GameManager& game);
  // Opens on the first tab of the workshop, or on the laboratory's one.
  void PressCraftEquipment(bool laboratory);
  bool IsOpen() const { return open_; }
  void Close();
  void RefreshCraftEquipmentPanel(const Location& camp) const;

 private:
  void SelectEquipmentTab(CraftTab tab);
  void SelectMe(int index);
  void PressAcceptCraftItem();

  kit::GameRef game_;
  bool open_ = false;
  bool laboratory_ = false;
  CraftTab tab_ = CraftTab::Firearms;
  int picked_ = -1;
  ui::Label* title_;
  std::array<ui::Button*, kCraftTabCount> tabs_{};
  ui::ScrollView* list_;
  std::vector<CraftEntry*> entries_;
  std::function<void()> addEntry_;  // what the redraw makes a longer list's entries with
  void AddEntry();
  ui::Button* accept_;
  ui::Node* const self_ = this;  // the panel's own widget, which its redraw lays out
};

}  // namespace camp
