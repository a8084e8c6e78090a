/*
 * Adds buttons to a grid, keeps them in the order they were added, and shows the choice by style
 * alone.
 */
#include "frontend/choice_buttons.h"

#include "screen/kit/button.h"
#include "screen/kit/palette.h"

void MarkButton(ui::Button& button, bool chosen) { button.SetStyle(kit::ChoiceStyleFor(chosen)); }

ui::Button& ChoiceButtons::AddChoice(std::string_view name, std::string_view label,
                                     std::function<void()> press) {
  auto& button = Add<kit::Button>(name, label, std::move(press));
  button.SetMinSize({120, kit::kTouch});
  choices_.push_back(&button);
  MarkButton(button, false);
  return button;
}

void ChoiceButtons::Mark(int index) {
  if (index < 0 || index >= Count()) return;
  // Every button is restyled, so the earlier choice loses its mark.
  for (int i = 0; i < Count(); ++i) MarkButton(Choice(i), i == index);
}
