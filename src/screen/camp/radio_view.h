// The radio tower's state in the camp manager: on or off, and what its upgrade still needs
// from the camp's storage, or the mark of an advanced tower and its call to the military. The
// switch, the upgrade and the call are the radio's own actions.
#pragma once

#include <array>
#include <memory>

#include "engine/ui/layout.h"
#include "rules/locations/radio.h"
#include "screen/kit/game_ref.h"
#include "screen/kit/view_effects.h"

struct GameManager;
struct Location;

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace kit {
class Button;
}
namespace tooltips {
class TooltipScript;
}

namespace camp {

class RadioView : public ui::Column {
 public:
  explicit RadioView(GameManager& game);
  ~RadioView() override;
  void RefreshRadioPanel(const Location& camp) const;

 private:
  kit::GameRef game_;
  std::unique_ptr<tooltips::TooltipScript> tips_;
  ui::Label* state_;
  ui::Image* onAir_;  // blinks while the radio is on
  mutable kit::ShownTimer onAirShown_;
  ui::Node* needs_;
  std::array<ui::Label*, kAdvancedRadioNeeds.size()> counts_{};
  ui::Label* advanced_;
  kit::Button* on_;
  kit::Button* off_;
  kit::Button* upgrade_;
  kit::Button* contact_;  // the advanced tower calls the military
};

}  // namespace camp
