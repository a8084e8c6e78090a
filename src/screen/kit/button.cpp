/*
 * Turns a button kind into a complete style and applies it when a button is made. ChoiceStyleFor
 * builds on the same styles for switches, which panels set again at each redraw.
 */
#include "screen/kit/button.h"

#include "engine/ui/label.h"
#include "screen/kit/palette.h"

namespace kit {
namespace {

ui::BoxStyle Box(engine::Color fill, engine::Color border) { return {fill, border, kBorderWidth, kRadius}; }

}  // namespace

// The skin's boxes are given by position: normal, hover, pressed, disabled. The disabled box is
// shared, so a disabled button looks alike in each kind.
ui::ButtonStyle ButtonStyleFor(ButtonKind kind) {
  ui::ButtonStyle style;
  const ui::BoxStyle disabled = Box(colour::kDisabled, colour::kRaisedHover);
  switch (kind) {
    case ButtonKind::Main:
      style.skin = {Box(colour::kAccent, colour::kInk), Box(colour::kAccentHover, colour::kInk),
                    Box(colour::kAccentPressed, colour::kInk), disabled};
      style.text = Title(colour::kInk, kTitleText);
      style.text.align = engine::Align::Center;
      break;
    case ButtonKind::Danger:
      style.skin = {Box(colour::kDanger, colour::kInk), Box(colour::kDangerHover, colour::kInk),
                    Box(colour::kDangerPressed, colour::kInk), disabled};
      style.text = Body(colour::kText);
      break;
    case ButtonKind::Normal:
      style.skin = {Box(colour::kRaised, colour::kBorder), Box(colour::kRaisedHover, colour::kQuietText),
                    Box(colour::kPanel, colour::kAccent), disabled};
      style.text = Body(colour::kText);
      break;
  }
  style.disabledText = colour::kDisabledText;
  style.gap = kGap;
  return style;
}

ui::ButtonStyle ChoiceStyleFor(bool chosen) {
  auto style = ButtonStyleFor(chosen ? ButtonKind::Main : ButtonKind::Normal);
  // Main's title font is replaced by the body font, so turning a choice on changes its colours but
  // not its lettering. Ink is used when chosen, to match Main's own text colour on the accent
  // fill.
  style.text = chosen ? Body(colour::kInk) : Body();
  style.text.align = engine::Align::Center;
  return style;
}

// The kind is kept for SetSubtitle. A later SetStyle does not alter it, so a button restyled as a
// choice still reports the kind it was made with.
Button::Button(std::string_view label, ButtonKind kind, std::function<void()> action)
    : ui::Button(label, std::move(action)), kind_(kind) {
  SetStyle(ButtonStyleFor(kind));
  SetGridSnap(true);
}

Button& Button::SetSubtitle(std::string_view markup) {
  // Main has an accent fill, so its second line takes the dark ink colour where the other kinds
  // take the quiet one.
  SetDetail(markup, Body(kind_ == ButtonKind::Main ? colour::kInk : colour::kQuietText, kSmallText));
  return *this;
}

}  // namespace kit
