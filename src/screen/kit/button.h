// The game's one button, in its three kinds: the plain one, the main action in the accent
// colour, and the one that costs the player something.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/button.h"

namespace kit {

enum class ButtonKind : unsigned char { Normal, Main, Danger };

ui::ButtonStyle ButtonStyleFor(ButtonKind kind);
// A choice among several (on or off, a language): the chosen one lit as the main action, all of
// them in the one font, so that the two sides of a switch read alike.
ui::ButtonStyle ChoiceStyleFor(bool chosen);

class Button : public ui::Button {
 public:
  Button(std::string_view label, ButtonKind kind, std::function<void()> action);
  Button(std::string_view label, std::function<void()> action)
      : Button(label, ButtonKind::Normal, std::move(action)) {}

  // A quiet second line under the label, as "Turn: 163" under the next-turn button.
  Button& SetSubtitle(std::string_view markup);
  ButtonKind Kind() const { return kind_; }

 private:
  ButtonKind kind_;
};

}  // namespace kit
