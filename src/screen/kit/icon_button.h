// The heads-up display's square icon button, with the key that also presses it in a corner.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/button.h"

namespace kit {

class IconButton : public ui::Button {
 public:
  static constexpr float kSide = 64;

  IconButton(std::string_view picture, std::function<void()> action, std::string_view key = {});

  // A ring in the accent colour for a mode that is on.
  IconButton& SetActive(bool active);
  // The ring in any colour, as a flash goes through; `RingColour` is the button's own.
  IconButton& SetRing(engine::Color colour);
  static engine::Color RingColour();
  bool IsActive() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace kit
