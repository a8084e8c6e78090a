// The weapon mods of the workshop: an entry for each firearm that a member of the group carries
// in hand, its mod buttons with their cost or fitted mark, and the accept block of a picked mod.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/layout.h"
#include "model/item.h"
#include "screen/kit/game_ref.h"

struct GameManager;
struct Location;
struct CharacterGroup;

namespace ui {
class Button;
class Label;
class ScrollView;
}  // namespace ui

namespace camp {

class ModEntry;

class ModList : public ui::Column {
 public:
  explicit ModList(GameManager& game);
  void PressUpgradeEquipment();
  bool IsOpen() const { return open_; }
  void Close();
  void RefreshUpgradeEquipmentPanel(const Location& camp, const CharacterGroup& group) const;

 private:
  void PressUpgradeMod(int entry, WeaponMod mod);
  void PressAcceptUpgradeModToItem();

  kit::GameRef game_;
  bool open_ = false;
  int pickedMember_ = -1;  // the member whose weapon the picked mod is for
  WeaponMod pickedMod_ = WeaponMod::Sight;
  ui::Label* title_;
  ui::Label* subtitle_;
  ui::ScrollView* list_;
  std::vector<ModEntry*> entries_;
  std::function<void()> addEntry_;  // what the redraw makes a longer list's entries with
  void AddEntry();
  ui::Node* acceptBlock_;
  ui::Button* accept_;
  ui::Node* const self_ = this;  // the panel's own widget, which its redraw lays out
};

}  // namespace camp
