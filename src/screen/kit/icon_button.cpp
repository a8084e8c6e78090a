/*
 * Makes a square picture button whose border serves as a coloured ring. SetActive and SetRing
 * share that border, so the later call wins.
 */
#include "screen/kit/icon_button.h"

#include "engine/ui/label.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"

namespace kit {

IconButton::IconButton(std::string_view picture, std::function<void()> action, std::string_view key)
    : ui::Button({}, std::move(action)) {
  SetStyle(ButtonStyleFor(ButtonKind::Normal));
  SetIcon(picture, {40, 40});
  SetMinSize({kSide, kSide});
  SetPadding(ui::Insets::All(kGap));
  // Without a key no hint label is added.
  if (!key.empty()) {
    auto& hint = Add<ui::Label>("key", "", Body(colour::kQuietText, kSmallText));
    hint.SetLiteral(key);
    hint.SetAnchor(ui::Anchor::BottomRight, {2, 6});
  }
}

IconButton& IconButton::SetActive(bool active) {
  SetRing(active ? colour::kAccent : RingColour());
  // Has to follow SetRing, which clears the flag.
  active_ = active;
  return *this;
}

// Starts from a fresh Normal style, so no earlier ring colour lingers. Normal and hover both take
// the colour, which keeps the ring under the pointer; a custom ring ends the active state.
IconButton& IconButton::SetRing(engine::Color colour) {
  active_ = false;
  ui::ButtonStyle style = ButtonStyleFor(ButtonKind::Normal);
  style.skin.normal.border = colour;
  style.skin.hover.border = colour;
  SetStyle(style);
  return *this;
}

engine::Color IconButton::RingColour() {
  return ButtonStyleFor(ButtonKind::Normal).skin.normal.border.value_or(colour::kBorder);
}

}  // namespace kit
