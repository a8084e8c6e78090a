#include "frontend/choice_buttons.h"

#include "screen/kit/button.h"
#include "screen/kit/palette.h"

void MarkButton(ui::Button& button, bool chosen) {
  auto style = kit::ButtonStyleFor(chosen ? kit::ButtonKind::Main : kit::ButtonKind::Normal);
  style.text = chosen ? kit::Body(kit::colour::kInk) : kit::Body();
  style.text.align = engine::Align::Center;
  button.SetStyle(style);
}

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
  for (int i = 0; i < Count(); ++i) MarkButton(Choice(i), i == index);
}
