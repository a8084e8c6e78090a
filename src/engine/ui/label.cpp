/*
 * Holds styled text runs and measures and draws them through the engine. The setters for text
 * funnel into SetRuns, which skips the work when nothing differs. Changes that can alter the size
 * go through Changed, which drops the cached measurement and asks the root for a new layout.
 */
#include "engine/ui/label.h"

#include "engine/ui/rich_text.h"

namespace ui {

Label::Label(std::string_view markup, engine::TextStyle style) : runs_(ParseMarkup(markup)), style_(style) {}

void Label::Changed() {
  // No wrap width is negative, so -1 forces the next MeasureContent to measure again.
  cachedWidth_ = -1;
  Invalidate();
}

Label& Label::SetText(std::string_view markup) { return SetRuns(ParseMarkup(markup)); }

Label& Label::SetLiteral(std::string_view text) { return SetRuns(LiteralRuns(text)); }

Label& Label::SetRuns(std::vector<engine::TextRun> runs) {
  if (runs.size() == runs_.size()) {
    bool same = true;
    for (std::size_t i = 0; same && i < runs.size(); ++i) {
      same =
          runs[i].text == runs_[i].text && runs[i].color == runs_[i].color && runs[i].bold == runs_[i].bold;
    }
    if (same) return *this;  // refreshing with the same text costs no layout
  }
  runs_ = std::move(runs);
  Changed();
  return *this;
}

Label& Label::SetStyle(const engine::TextStyle& style) {
  style_ = style;
  Changed();
  return *this;
}

Label& Label::SetColor(Color color) {
  style_.color = color;  // a colour changes no size
  return *this;
}

Label& Label::SetWrap(bool wrap) {
  wrap_ = wrap;
  Changed();
  return *this;
}

std::string Label::Text() const { return PlainText(runs_); }

Size Label::MeasureContent(TextMeasurer& measurer, float availableWidth) {
  // Zero stands for no wrapping. Padding taken off kUnbounded on the way down leaves a width
  // slightly below it, so half of it serves as the limit instead of an exact comparison.
  const float wrapWidth = wrap_ && availableWidth < kUnbounded / 2 ? availableWidth : 0;
  if (wrapWidth != cachedWidth_) {
    // The wrap width goes into a copy, since it belongs to this layout pass and not to the style
    // the caller set.
    engine::TextStyle style = style_;
    style.wrapWidth = wrapWidth;
    const engine::TextExtent extent = measurer.Measure(runs_, style);
    cached_ = {extent.width, extent.height};
    cachedWidth_ = wrapWidth;
  }
  return cached_;
}

void Label::DrawContent(Painter& painter) {
  if (runs_.empty()) return;
  engine::TextStyle style = style_;
  const Rect content = ContentBounds();
  // A hair more than the width measured, so that rounding never breaks a line that fitted.
  style.wrapWidth = wrap_ ? content.w + 0.5f : 0;
  painter.Text(runs_, content, style);
}

}  // namespace ui
