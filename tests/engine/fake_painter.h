// A painter for interface tests: every code point is half the text size wide, a line is as
// tall as the size, and wrapping breaks at spaces. It records what is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/ui/utf8.h"

namespace test {

class FakePainter : public engine::Painter {
 public:
  struct DrawnText {
    std::string text;
    engine::Rect where;
    // A copy of the clip stack as it was at the call, outermost first, since later pops change the
    // stack itself.
    std::vector<engine::Rect> clips;
  };

  // Joins the runs before measuring, so a word may span two of them. With size 20 and wrapWidth
  // 45, "ab cd" would need 20 + 10 + 20 = 50, so it wraps: width 20, height 40, two lines.
  engine::TextExtent Measure(const std::vector<engine::TextRun>& runs,
                             const engine::TextStyle& style) override {
    std::string text;
    for (const auto& run : runs) text += run.text;
    const float glyph = style.size / 2;
    std::vector<float> lines{0};
    float wordWidth = 0;
    bool lineHasWord = false;
    const auto endWord = [&] {
      // The push_back below can move the elements, so this reference must not be used after it.
      float& line = lines.back();
      const float spaced = lineHasWord ? line + glyph + wordWidth : wordWidth;
      // The first word of a line stays there however wide it is, and a wrapWidth of zero or less
      // turns wrapping off.
      if (style.wrapWidth > 0 && lineHasWord && spaced > style.wrapWidth) {
        lines.push_back(wordWidth);
      } else {
        line = spaced;
      }
      // Set after an empty word too, so a leading space keeps its width.
      lineHasWord = true;
      wordWidth = 0;
    };
    // Decode moves the position on past the code point; the loop has no step of its own.
    for (std::size_t at = 0; at < text.size();) {
      const char32_t c = ui::utf8::Decode(text, at);
      if (c == ' ') {
        endWord();
      } else if (c == '\n') {
        endWord();
        lines.push_back(0);
        lineHasWord = false;
      } else {
        wordWidth += glyph;
      }
    }
    if (wordWidth > 0 || !lineHasWord) endWord();
    float width = 0;
    for (float line : lines) width = std::max(width, line);
    return {width, style.size * static_cast<float>(lines.size()), static_cast<int>(lines.size())};
  }

  void Image(std::string_view name, engine::Rect where, const engine::ImageStyle&) override {
    images.push_back({std::string(name), where, clips_});
  }
  bool HasImage(std::string_view) override { return true; }
  void FillRect(engine::Rect where, engine::Color, float) override { fills.push_back(where); }
  void StrokeRect(engine::Rect, engine::Color, float, float) override {}
  void FillPolygon(const std::vector<engine::Vec2>&, engine::Color) override {}
  void Line(engine::Vec2, engine::Vec2, engine::Color, float) override {}
  void Text(const std::vector<engine::TextRun>& runs, engine::Rect where, const engine::TextStyle&) override {
    std::string text;
    for (const auto& run : runs) text += run.text;
    texts.push_back({text, where, clips_});
  }
  void PushClip(engine::Rect where) override { clips_.push_back(where); }
  // Needs a push before it: pop_back on an empty vector is undefined.
  void PopClip() override { clips_.pop_back(); }
  void PushTransform(engine::Vec2, float) override {}
  void PopTransform() override {}

  // Gives the first exact match among the joined texts, or null. The pointer must not be kept once
  // texts grows.
  const DrawnText* FindText(const std::string& text) const {
    for (const auto& drawn : texts) {
      if (drawn.text == text) return &drawn;
    }
    return nullptr;
  }
  int ClipDepth() const { return static_cast<int>(clips_.size()); }

  std::vector<DrawnText> texts, images;
  std::vector<engine::Rect> fills;

 private:
  std::vector<engine::Rect> clips_;
};

}  // namespace test
