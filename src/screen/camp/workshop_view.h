// What the workshop or the laboratory of the camp is making, how many turns are left, how many
// of the group work on it, and the workshop's auto-craft state. Choosing and crafting belong to
// the crafting panels.
#pragma once

#include "engine/ui/layout.h"

struct CharacterGroup;
struct GameManager;
struct Location;

namespace ui {
class Label;
}
namespace kit {
class Slot;
}

namespace camp {

class WorkshopView : public ui::Column {
 public:
  explicit WorkshopView(GameManager& game);
  // The workshop's half, or the laboratory's.
  void Refresh(const Location& camp, const CharacterGroup& group, bool laboratory);

 private:
  GameManager& game_;
  ui::Label* idle_;
  ui::Node* working_;
  ui::Label* status_;
  kit::Slot* item_;
  ui::Label* workers_;
  ui::Label* autoCraft_;
};

}  // namespace camp
