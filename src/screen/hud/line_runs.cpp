/*
 * Cuts the line at each kLiteralMark and feeds the pieces to RichText in turn, the first as
 * markup, the next as literal.
 */
#include "screen/hud/line_runs.h"

#include "engine/ui/rich_text.h"
#include "model/literal_text.h"

std::vector<engine::TextRun> LineRuns(std::string_view line) {
  ui::RichText text;
  bool literal = false;
  std::size_t start = 0;
  // With `<=`, an empty line or one ending in a mark still yields its last, empty piece.
  while (start <= line.size()) {
    const auto mark = line.find(kLiteralMark, start);
    const auto piece =
        line.substr(start, mark == std::string_view::npos ? std::string_view::npos : mark - start);
    if (literal) {
      text.Literal(piece);
    } else {
      text.Markup(piece);
    }
    if (mark == std::string_view::npos) break;
    literal = !literal;
    start = mark + 1;
  }
  return std::move(text).Runs();
}
