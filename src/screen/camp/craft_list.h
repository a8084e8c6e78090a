// The list of what the workshop or the laboratory can make: a tab for each kind, an entry for
// each item with its attack or effect and its cost, and the accept button once a covered entry
// is picked.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout.h"
#include "rules/locations/crafting.h"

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
  void RefreshCraftEquipmentPanel(const Location& camp);

 private:
  void SelectEquipmentTab(CraftTab tab);
  void SelectMe(int index);
  void PressAcceptCraftItem();

  GameManager& game_;
  bool open_ = false;
  bool laboratory_ = false;
  CraftTab tab_ = CraftTab::Firearms;
  int picked_ = -1;
  ui::Label* title_;
  std::array<ui::Button*, kCraftTabCount> tabs_{};
  ui::ScrollView* list_;
  std::vector<CraftEntry*> entries_;
  ui::Button* accept_;
};

}  // namespace camp
