/*
 * Edits a single line of UTF-8 text with a caret. A press or a focus request starts editing; from
 * then on typed text and keys change the text at the caret until Return, Escape or a loss of focus
 * ends it. Editing and the root's focus are kept in step from both sides: each side calls the
 * other, and the editing flag stops the second round. The caret is a byte offset that has to stay
 * on a code point boundary.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/ui/root.h"
#include "engine/ui/utf8.h"

namespace ui {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == utf8::kInvalid; }

const Skin kFieldSkin{.normal = {Color::Hex("#16150f"), Color::Hex("#4a5049"), 2, 4},
                      .hover = {Color::Hex("#16150f"), Color::Hex("#9aa08f"), 2, 4},
                      .pressed = {Color::Hex("#16150f"), Color::Hex("#9aa08f"), 2, 4},
                      .disabled = {Color::Hex("#1c1f1d"), Color::Hex("#343934"), 2, 4}};

}  // namespace

TextField::TextField(std::string_view text, engine::TextStyle style) : style_(style) {
  SetSkin(kFieldSkin);
  focusedSkin = Skin::Plain({Color::Hex("#16150f"), Color::Hex("#f2b632"), 2, 4});
  SetMinSize({240, 48});
  SetPadding(Insets::Symmetric(12, 8));
  SetText(text);
}

// Counts code points, not bytes, and a maximum of 0 means no limit. Neither the filter nor the
// change handler runs here.
TextField& TextField::SetText(std::string_view text) {
  text_.clear();
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size() && (maxLength_ == 0 || count < maxLength_); ++count) {
    const std::size_t from = at;
    utf8::Decode(text, at);
    text_.append(text.substr(from, at - from));
  }
  caret_ = text_.size();
  Invalidate();
  return *this;
}

TextField& TextField::SetPlaceholder(std::string_view text) {
  placeholder_ = std::string(text);
  return *this;
}

TextField& TextField::SetFilter(std::function<bool(char32_t)> filter) {
  filter_ = std::move(filter);
  return *this;
}

TextField& TextField::SetMaxLength(std::size_t codePoints) {
  maxLength_ = codePoints;
  // The copy is needed because SetText clears the member before reading its argument.
  if (maxLength_ && utf8::Count(text_) > maxLength_) SetText(std::string(text_));
  return *this;
}

void TextField::Changed() {
  Invalidate();
  if (onChange) onChange(text_);
}

void TextField::BeginEdit() {
  if (editing_ || !IsShown() || !IsEnabled()) return;
  // Set before asking for focus: the root calls BeginEdit again, and that call must return at the
  // guard so that the handler runs once.
  editing_ = true;
  caret_ = text_.size();
  if (Root* root = GetRoot(); root && root->Focused() != this) root->Focus(*this);
  if (onBegin) onBegin();
}

void TextField::EndEdit() {
  if (!editing_) return;
  // Cleared first for the same reason, since ClearFocus calls back into EndEdit.
  editing_ = false;
  if (Root* root = GetRoot(); root && root->Focused() == this) root->ClearFocus();
  if (onEnd) onEnd(text_);
}

void TextField::Type(std::string_view input) {
  if (!editing_) return;
  std::size_t count = utf8::Count(text_);
  std::string accepted;
  for (std::size_t at = 0; at < input.size();) {
    const char32_t c = utf8::Decode(input, at);
    // Refused characters are skipped one by one, so a pasted line break drops out and the text
    // around it stays.
    if (IsControl(c) || (filter_ && !filter_(c))) continue;
    // What fits is kept: with a maximum of 5 and "abc" present, typing "xyz" adds "xy".
    if (maxLength_ && count >= maxLength_) break;
    utf8::Append(accepted, c);
    ++count;
  }
  if (accepted.empty()) return;
  text_.insert(caret_, accepted);
  caret_ += accepted.size();
  Changed();
}

bool TextField::Key(const engine::KeyEvent& key) {
  if (!editing_) return false;
  // Releases are taken as well, but edit nothing.
  if (!key.down) return true;
  if (key.key == "Backspace" && caret_ > 0) {
    const std::size_t from = utf8::Previous(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    Changed();
  } else if (key.key == "Delete" && caret_ < text_.size()) {
    text_.erase(caret_, utf8::Next(text_, caret_) - caret_);
    Changed();
  } else if (key.key == "Left") {
    caret_ = utf8::Previous(text_, caret_);
  } else if (key.key == "Right") {
    caret_ = utf8::Next(text_, caret_);
  } else if (key.key == "Home") {
    caret_ = 0;
  } else if (key.key == "End") {
    caret_ = text_.size();
  } else if (key.key == "Return" || key.key == "Keypad Enter") {
    // Submit runs while the field is still editing, so it comes before the end handler.
    if (onSubmit) onSubmit(text_);
    EndEdit();
  } else if (key.key == "Escape") {
    EndEdit();
  }
  return true;  // while typing, no key reaches the game's shortcuts
}

void TextField::PointerDown(Vec2 at, PointerButton) {
  BeginEdit();
  // Without a measurer, which arrives with the first layout, the caret stays where it is.
  if (!editing_ || !measurer_) return;
  // The caret goes to the code point boundary nearest the press.
  const float x = at.x - ContentBounds().x;
  float before = 0;
  for (std::size_t i = 0; i < text_.size();) {
    const std::size_t next = utf8::Next(text_, i);
    // Measures the whole prefix, as the drawing does for the caret. If the first two prefixes are
    // 10 and 22 wide, a press at 15 is left of their midpoint 16, so the caret goes between the
    // two characters.
    const float width = measurer_->Measure({{text_.substr(0, next), std::nullopt, false}}, style_).width;
    if (x < (before + width) / 2) {
      caret_ = i;
      return;
    }
    before = width;
    i = next;
  }
  caret_ = text_.size();
}

Size TextField::MeasureContent(TextMeasurer& measurer, float) {
  // Kept because pressing and drawing need text widths but are given no measurer.
  measurer_ = &measurer;
  // As tall as a line of its text; the box's own width comes from its minimum size.
  const engine::TextExtent line = measurer.Measure({{"Ag", std::nullopt, false}}, style_);
  return {0, line.height};
}

void TextField::DrawContent(Painter& painter) {
  if (editing_) {
    const BoxStyle& box = focusedSkin.normal;
    if (box.border) painter.StrokeRect(Bounds(), *box.border, box.borderWidth, box.radius);
  }
  const Rect content = ContentBounds();
  painter.PushClip(content);
  engine::TextStyle style = style_;
  style.verticalAlign = engine::Align::Center;
  if (text_.empty() && !editing_) {
    style.color = placeholderColor;
    painter.Text({{placeholder_, std::nullopt, false}}, content, style);
  } else {
    float caretX = 0;
    if (measurer_ && caret_ > 0)
      caretX = measurer_->Measure({{text_.substr(0, caret_), std::nullopt, false}}, style_).width;
    // Keep the caret in view when the text is wider than the box.
    const float shift = std::max(0.0f, caretX - content.w + 4);
    // A caret at 300 in a box 216 wide shifts the text by 88, which puts the caret at 212, 4 short
    // of the right edge. The rectangle widens by the same shift to keep its right edge in place.
    painter.Text({{text_, std::nullopt, false}}, {content.x - shift, content.y, content.w + shift, content.h},
                 style);
    if (editing_) {
      const float x = content.x + caretX - shift;
      painter.Line({x, content.y + 4}, {x, content.y + content.h - 4}, caretColor, 2);
    }
  }
  painter.PopClip();
}

}  // namespace ui
