/*
 * Draws a fill bar from a stored fraction, with a label child for the reading. SetValue goes
 * through SetFill, so the fraction that DrawContent uses stays between 0 and 1.
 */
#include "screen/kit/bar.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/label.h"
#include "screen/kit/palette.h"

namespace kit {

Bar::Bar(engine::Color fill, ui::Size size) : color_(fill) {
  SetMinSize(size);
  SetPadding(ui::Insets::Symmetric(kGap, 0));
  reading_ = &Add<ui::Label>("reading", "", Body(colour::kText, kSmallText));
  reading_->SetAnchor(ui::Anchor::Center);
  reading_->SetVisible(false);
}

Bar& Bar::SetFill(float fraction) {
  fraction_ = std::clamp(fraction, 0.0f, 1.0f);
  return *this;
}

// A max of 0 or less gives an empty bar and avoids the division. The reading keeps the raw
// numbers: 16 of 14 draws a full bar but reads "16 / 14".
Bar& Bar::SetValue(int value, int max, bool showReading) {
  SetFill(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0);
  reading_->SetLiteral(fmt::format("{} / {}", value, max));
  reading_->SetVisible(showReading);
  return *this;
}

Bar& Bar::SetColor(engine::Color fill) {
  color_ = fill;
  return *this;
}

void Bar::DrawContent(engine::Painter& painter) {
  const engine::Rect box = Bounds();
  painter.FillRect(box, colour::kInk, 2);
  // The fill is inset by 2 on each side, so a bar 160 wide at one half is filled for 78. The
  // border is stroked afterwards and stays on top.
  if (fraction_ > 0) painter.FillRect({box.x + 2, box.y + 2, (box.w - 4) * fraction_, box.h - 4}, color_, 1);
  painter.StrokeRect(box, colour::kBorder, kBorderWidth, 2);
}

}  // namespace kit
