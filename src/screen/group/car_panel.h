// The car a group drives, over the group panel: its picture and model, its condition, its fuel
// or battery, the seats taken, and the refuel button that a jerry can makes live. It reads the
// car the group drives, not whichever car stands first on its cell.
#pragma once

#include "engine/ui/layout.h"
#include "screen/kit/game_ref.h"

struct GameManager;
struct CharacterGroup;
namespace kit {
class Button;
}
namespace ui {
class Image;
class Label;
}  // namespace ui

class CarPanel final : public ui::Column {
 public:
  explicit CarPanel(GameManager& game);
  // Hides itself unless the group sits in a car.
  void RefreshCarPanel(const CharacterGroup* group) const;

 private:
  kit::GameRef game_;
  ui::Image* picture_;
  ui::Label* name_;
  ui::Label* condition_;
  ui::Label* conditionName_ = nullptr;
  ui::Label* fuelName_;
  ui::Label* fuel_;
  ui::Label* seats_;
  ui::Label* seatsName_ = nullptr;
  kit::Button* refuel_;
  ui::Node* const self_ = this;  // the panel's own widget, which its redraw lays out
};
