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
  if (!key.empty()) {
    auto& hint = Add<ui::Label>("key", "", Body(colour::kQuietText, kSmallText));
    hint.SetLiteral(key);
    hint.SetAnchor(ui::Anchor::BottomRight, {2, 6});
  }
}

IconButton& IconButton::SetActive(bool active) {
  active_ = active;
  ui::ButtonStyle style = ButtonStyleFor(ButtonKind::Normal);
  if (active) {
    style.skin.normal.border = colour::kAccent;
    style.skin.hover.border = colour::kAccent;
  }
  SetStyle(style);
  return *this;
}

}  // namespace kit
