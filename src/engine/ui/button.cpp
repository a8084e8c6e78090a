/*
 * Builds a clickable face from child nodes: an icon, a label and, once asked for, a detail line
 * under the label. Measuring and arranging must follow the same layout, with the icon beside the
 * text block and the gap counted only when both show. Setters hide a child whose content is empty,
 * and the layout leaves hidden ones out. Text and icon colours are chosen at drawing time from the
 * enabled state.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ui {

Button::Button(std::string_view label, std::function<void()> action) {
  icon_ = &Add<Image>("icon");
  icon_->SetVisible(false);
  label_ = &Add<Label>("label", label, style_.text);
  label_->SetVisible(!label.empty());
  SetMinSize({kMinSide, kMinSide});
  SetPadding(Insets::Symmetric(16, 8));
  SetSkin(style_.skin);
  SetAction(std::move(action));
}

Button& Button::SetLabel(std::string_view markup) {
  label_->SetText(markup);
  label_->SetVisible(!markup.empty());
  return *this;
}

Button& Button::SetIcon(std::string_view picture, Size size) {
  icon_->SetPicture(picture);
  icon_->SetMinSize(size);
  icon_->SetVisible(!picture.empty());
  return *this;
}

Button& Button::SetAction(std::function<void()> action) {
  // An empty function is not wrapped, since calling it on a click would throw.
  if (!action) {
    onClick = nullptr;
    return *this;
  }
  onClick = [action = std::move(action)](PointerButton button) {
    if (button == PointerButton::Primary) action();
  };
  return *this;
}

// The detail line keeps the style it was given in SetDetail.
Button& Button::SetStyle(const ButtonStyle& style) {
  style_ = style;
  SetSkin(style.skin);
  label_->SetStyle(style.text);
  Invalidate();
  return *this;
}

Button& Button::SetDetail(std::string_view markup, const engine::TextStyle& style) {
  // Created on first use; later calls change the same label.
  if (!detail_) detail_ = &Add<Label>("detail");
  detail_->SetStyle(style);
  detail_->SetText(markup);
  detail_->SetVisible(!markup.empty());
  return *this;
}

Label& Button::GetLabel() { return *label_; }
Image& Button::GetIcon() { return *icon_; }

Size Button::MeasureContent(TextMeasurer& measurer, float availableWidth) {
  // Other children (a key hint, a badge) sit by their anchors over the face.
  const Size others = Node::MeasureContent(measurer, availableWidth);
  Size size{};
  if (icon_->IsVisible()) size = icon_->Measure(measurer, availableWidth);
  if (label_->IsVisible()) {
    const float gap = icon_->IsVisible() ? style_.gap : 0;
    // Label and detail share the width left beside the icon: 100 available, less a 24 wide icon
    // and a gap of 8, leaves 68.
    const float room = std::max(0.0f, availableWidth - size.w - gap);
    Size text = label_->Measure(measurer, room);
    if (detail_ && detail_->IsVisible()) {
      const Size detail = detail_->Measure(measurer, room);
      text = {std::max(text.w, detail.w), text.h + detail.h};
    }
    // Widths add up and the taller part sets the height: a 24 by 24 icon, a gap of 8 and 60 by 20
    // text need 92 by 24.
    size = {size.w + gap + text.w, std::max(size.h, text.h)};
  }
  return {std::max(size.w, others.w), std::max(size.h, others.h)};
}

void Button::ArrangeContent(TextMeasurer& measurer, Rect content) {
  // Must come first: it places the children in general, and the calls below then override the icon
  // and the text lines.
  Node::ArrangeContent(measurer, content);
  const bool both = icon_->IsVisible() && label_->IsVisible();
  const Size icon = icon_->IsVisible() ? icon_->Measured() : Size{};
  const bool detailed = label_->IsVisible() && detail_ && detail_->IsVisible();
  const Size detail = detailed ? detail_->Measured() : Size{};
  const Size line = label_->IsVisible() ? label_->Measured() : Size{};
  const Size text{std::max(line.w, detail.w), line.h + detail.h};
  const float width = icon.w + text.w + (both ? style_.gap : 0);
  // Centres icon and text as one group: 92 wide in 200 starts 54 in. A group too wide for the
  // content starts at its left edge.
  float x = content.x + std::max(0.0f, (content.w - width) / 2);
  if (icon_->IsVisible()) {
    icon_->Arrange(measurer, {x, content.y + (content.h - icon.h) / 2, icon.w, icon.h});
    x += icon.w + (both ? style_.gap : 0);
  }
  if (!label_->IsVisible()) return;
  const float top = content.y + (content.h - text.h) / 2;
  // Each line is centred within the wider of the two, so a short label sits over the middle of a
  // long detail.
  label_->Arrange(measurer, {x + (text.w - line.w) / 2, top, line.w, line.h});
  if (detailed) detail_->Arrange(measurer, {x + (text.w - detail.w) / 2, top + line.h, detail.w, detail.h});
}

void Button::DrawChildren(Painter& painter) {
  const bool disabled = !IsEnabled();
  // Set on each draw, so a change of style or enabled state needs no update of the children
  // elsewhere.
  label_->SetColor(disabled ? style_.disabledText : style_.text.color);
  icon_->SetTint(disabled ? style_.disabledIcon : Color{});
  Node::DrawChildren(painter);
}

}  // namespace ui
