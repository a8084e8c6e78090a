// Text in the interface: rich runs, one line or wrapped to the width it is given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/node.h"

namespace ui {

class Label : public Node {
 public:
  // The text is markup; use SetRuns or SetLiteral for what the player typed.
  explicit Label(std::string_view markup = {}, engine::TextStyle style = {});

  Label& SetText(std::string_view markup);
  Label& SetLiteral(std::string_view text);
  Label& SetRuns(std::vector<engine::TextRun> runs);
  Label& SetStyle(const engine::TextStyle& style);
  Label& SetColor(Color color);
  Label& SetWrap(bool wrap);  // wraps to the width it is given instead of growing

  const std::vector<engine::TextRun>& Runs() const { return runs_; }
  std::string Text() const;  // without styles, as the test driver reads it
  const engine::TextStyle& Style() const { return style_; }
  bool Wraps() const { return wrap_; }

 protected:
  Size MeasureContent(TextMeasurer& measurer, float availableWidth) override;
  void DrawContent(Painter& painter) override;

 private:
  void Changed();

  std::vector<engine::TextRun> runs_;
  engine::TextStyle style_;
  bool wrap_ = false;
  float cachedWidth_ = -1;
  Size cached_{};
};

}  // namespace ui
