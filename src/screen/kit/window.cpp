#include "screen/kit/window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screen/kit/palette.h"

namespace kit {

Window::Window(std::string_view title, std::function<void()> onClose) : ui::Column(kPad, ui::Cross::Stretch) {
  SetBackground({colour::kPanel, colour::kBorder, kBorderWidth, kRadius});
  SetPadding(ui::Insets::All(kPad));
  SetGridSnap(true);
  SetAnchor(ui::Anchor::Center);

  auto& header = Add<ui::Row>("header", kGap, ui::Cross::Center);
  header_ = &header;
  title_ = &header.Add<ui::Label>("title", title, kit::Title());
  title_->SetGrow(1);
  counter_ = &header.Add<ui::Label>("counter", "", Body(colour::kQuietText));
  counter_->SetVisible(false);
  close_ = &header.Add<ui::Button>("close");
  ui::ButtonStyle closeStyle;
  const ui::BoxStyle none{std::nullopt, std::nullopt, 0, 0};
  closeStyle.skin = {
      none, {colour::kRaisedHover, std::nullopt, 0, kRadius}, {colour::kInk, std::nullopt, 0, kRadius}, none};
  close_->SetStyle(closeStyle);
  close_->SetIcon("interface/close", {32, 32});
  close_->SetPadding(ui::Insets::All(kGap));
  // The accent rule under the title bar.
  auto& rule = Add<ui::Node>("");
  rule.SetMinSize({0, kBorderWidth});
  rule.SetBackground({colour::kAccent, std::nullopt, 0, 0});
  rule.SetBlocksPointer(false);
  rule_ = &rule;
  SetOnClose(std::move(onClose));
}

Window& Window::SetTitle(std::string_view markup) {
  title_->SetText(markup);
  return *this;
}

Window& Window::SetHeaderShown(bool shown) {
  header_->SetVisible(shown);
  rule_->SetVisible(shown);
  return *this;
}

Window& Window::SetCounter(std::string_view markup) {
  counter_->SetText(markup);
  counter_->SetVisible(!markup.empty());
  return *this;
}

Window& Window::SetOnClose(std::function<void()> onClose) {
  close_->SetVisible(static_cast<bool>(onClose));
  close_->SetAction(std::move(onClose));
  return *this;
}

}  // namespace kit
