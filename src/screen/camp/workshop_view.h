// The workshop or the laboratory of the camp: what it is making, how many turns are left, the
// crafters with their cards, the workshop's repeat switch, and the buttons that open the craft
// list and the weapon mods or cancel the work.
#pragma once

#include "engine/ui/layout.h"
#include "screen/kit/game_ref.h"

struct CharacterGroup;
struct GameManager;
struct Location;

namespace ui {
class Button;
class Label;
}  // namespace ui
namespace kit {
class Slot;
}

namespace camp {

class CraftList;
class JobCardList;
class ModList;

class WorkshopView : public ui::Column {
 public:
  explicit WorkshopView(GameManager& game);
  // The workshop's half, or the laboratory's.
  void Refresh(const Location& camp, const CharacterGroup& group, bool laboratory) const;
  // Another building opened: the craft list and the mods close.
  void CloseLists();

 private:
  void Cancel();

  kit::GameRef game_;
  mutable bool laboratory_ = false;  // the half last drawn
  ui::Node* idle_;
  ui::Label* idleText_;
  ui::Button* craft_;
  ui::Button* mods_;
  ui::Node* working_;
  ui::Label* status_;
  kit::Slot* item_;
  ui::Label* workers_;
  ui::Node* autoCraft_;
  ui::Label* autoCraftLabel_;
  ui::Button* autoOn_;
  ui::Button* autoOff_;
  ui::Button* cancel_;
  JobCardList* crew_;
  CraftList* craftList_;
  ModList* modList_;
};

}  // namespace camp
