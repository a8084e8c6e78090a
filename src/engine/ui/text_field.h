// A box the player types one line into: UTF-8 editing at a caret, a character filter and a
// length limit. Only a text field keeps the keyboard focus; hiding it ends the editing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/node.h"

namespace ui {

class TextField : public Node {
 public:
  explicit TextField(std::string_view text = {}, engine::TextStyle style = {});

  // Sets the text as it stands, cut to the length limit; it does not count as typing.
  TextField& SetText(std::string_view text);
  TextField& SetPlaceholder(std::string_view text);
  // Decides which typed characters are kept; control characters never are.
  TextField& SetFilter(std::function<bool(char32_t)> filter);
  TextField& SetMaxLength(std::size_t codePoints);  // 0: no limit

  const std::string& Text() const { return text_; }
  std::size_t Caret() const { return caret_; }  // a byte offset, always between code points
  bool IsEditing() const { return editing_; }

  void BeginEdit();
  void EndEdit();
  // Types text at the caret, as the keyboard would.
  void Type(std::string_view utf8);
  bool Key(const engine::KeyEvent& key);

  std::function<void()> onBegin;
  std::function<void(const std::string&)> onChange, onSubmit, onEnd;

  bool Clickable() const override { return true; }
  void PointerDown(Vec2 at, PointerButton button) override;

  Skin focusedSkin;
  Color placeholderColor = Color::Hex("#9aa08f");
  Color caretColor = Color::Hex("#f2b632");

 protected:
  Size MeasureContent(TextMeasurer& measurer, float availableWidth) override;
  void DrawContent(Painter& painter) override;

 private:
  void Changed();

  std::string text_, placeholder_;
  engine::TextStyle style_;
  std::function<bool(char32_t)> filter_;
  std::size_t maxLength_ = 0, caret_ = 0;
  bool editing_ = false;
  TextMeasurer* measurer_ = nullptr;  // the caret is placed by measuring the text before it
};

}  // namespace ui
