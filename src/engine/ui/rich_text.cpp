/*
 * Turns markup and literal text into a flat list of styled runs. The markup scanner cuts its input
 * at each angle bracket, passes what is enclosed to the tag reader, and appends the text between
 * tags in the style open at that point. Open colours are kept as a stack and bold as a depth
 * count, both held by the builder, so they carry over from one piece to the next.
 */
#include "engine/ui/rich_text.h"

namespace ui {

void RichText::Append(std::string_view text, std::optional<engine::Color> color, bool bold) {
  if (text.empty()) return;
  // Text in the same style as the last run joins it, so "1<2" gives one run though it is appended
  // in three parts.
  if (!runs_.empty() && runs_.back().color == color && runs_.back().bold == bold) {
    runs_.back().text += text;
    return;
  }
  runs_.push_back({std::string(text), color, bold});
}

bool RichText::Tag(std::string_view tag) {
  if (tag == "b") {
    ++bold_;
  } else if (tag == "/b") {
    // A closing tag with nothing open is still consumed as a tag and changes nothing.
    if (bold_ > 0) --bold_;
  } else if (tag == "/color") {
    if (!colors_.empty()) colors_.pop_back();
  } else if (tag.starts_with("color=")) {
    std::string_view value = tag.substr(6);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (!value.starts_with('#')) return false;
    const auto color = engine::Color::Parse(value);
    if (!color) return false;
    colors_.push_back(*color);
  } else {
    return false;
  }
  return true;
}

RichText& RichText::Markup(std::string_view markup) {
  std::size_t at = 0;
  while (at < markup.size()) {
    const auto open = markup.find('<', at);
    const auto color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
    if (open == std::string_view::npos) {
      Append(markup.substr(at), color, bold_ > 0);
      break;
    }
    Append(markup.substr(at, open - at), color, bold_ > 0);
    const auto close = markup.find('>', open);
    const auto nextOpen = markup.find('<', open + 1);
    // A second bracket before the closing one makes the first plain text: "<b<b>x" gives "<b" and
    // then a bold "x".
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close) ||
        !Tag(markup.substr(open + 1, close - open - 1))) {
      Append("<", color, bold_ > 0);  // not a tag: the text goes on from the next character
      at = open + 1;
      continue;
    }
    at = close + 1;
  }
  return *this;
}

RichText& RichText::Literal(std::string_view text, std::optional<engine::Color> color) {
  const auto current = colors_.empty() ? std::nullopt : std::optional(colors_.back());
  Append(text, color ? color : current, bold_ > 0);
  return *this;
}

std::vector<engine::TextRun> ParseMarkup(std::string_view markup) { return RichText().Markup(markup).Runs(); }

std::vector<engine::TextRun> LiteralRuns(std::string_view text) { return RichText().Literal(text).Runs(); }

std::string PlainText(const std::vector<engine::TextRun>& runs) {
  std::string text;
  for (const auto& run : runs) text += run.text;
  return text;
}

}  // namespace ui
