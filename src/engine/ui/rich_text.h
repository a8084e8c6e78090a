// Rich text for labels: markup with <color=#RRGGBB>, <color=#RRGGBBAA>, </color>, <b> and </b>,
// and literal pieces (what the player typed) that are never read as markup.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/painter.h"

namespace ui {

// Builds runs piece by piece; a colour opened in one markup piece lasts over literal pieces
// until a later piece closes it. A tag that is malformed or unknown stays as text.
class RichText {
 public:
  RichText& Markup(std::string_view markup);
  RichText& Literal(std::string_view text, std::optional<engine::Color> color = {});
  const std::vector<engine::TextRun>& Runs() const& { return runs_; }
  std::vector<engine::TextRun> Runs() && { return std::move(runs_); }

 private:
  void Append(std::string_view text, std::optional<engine::Color> color, bool bold);
  bool Tag(std::string_view tag);

  std::vector<engine::TextRun> runs_;
  std::vector<engine::Color> colors_;
  int bold_ = 0;
};

std::vector<engine::TextRun> ParseMarkup(std::string_view markup);
std::vector<engine::TextRun> LiteralRuns(std::string_view text);
// All the text of the runs, without their styles.
std::string PlainText(const std::vector<engine::TextRun>& runs);

}  // namespace ui
