/*
 * Builds a bordered box holding one wrapping label, from markup or from ready text runs; the
 * markup form parses and hands over to the other. The two setters store a callback on the node,
 * and its text is fetched when the tooltip is built, not when it is set.
 */
#include "screen/kit/tooltip.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/node.h"
#include "engine/ui/rich_text.h"
#include "screen/kit/palette.h"

namespace kit {

ui::Node& BuildTooltip(ui::Node& into, std::vector<engine::TextRun> runs) {
  // A column, so that a tooltip may carry more under its text.
  auto& box = into.Add<ui::Column>("tooltip", kGap, ui::Cross::Start);
  box.SetBackground({colour::kInk.WithAlpha(0.94f), colour::kBorder, kBorderWidth, kRadius});
  box.SetPadding(ui::Insets::Symmetric(12, kGap));
  // The width limit and the label's wrapping work together: long text breaks into lines instead of
  // widening the box.
  box.SetMaxWidth(kTooltipWidth);
  auto& text = box.Add<ui::Label>("text", "", Body());
  text.SetRuns(std::move(runs));
  text.SetWrap(true);
  return box;
}

ui::Node& BuildTooltip(ui::Node& into, std::string_view markup) {
  return BuildTooltip(into, ui::ParseMarkup(markup));
}

void SetTooltip(ui::Node& node, std::function<std::string()> markup) {
  // The lambda owns the callback, so whatever that callback refers to must live as long as the
  // node may show its tooltip. The string it returns lasts until BuildTooltip returns, which keeps
  // the view passed in valid.
  node.SetTooltip([markup = std::move(markup)](ui::Node& into) { BuildTooltip(into, markup()); });
}

void SetTooltipRuns(ui::Node& node, std::function<std::vector<engine::TextRun>()> runs) {
  node.SetTooltip([runs = std::move(runs)](ui::Node& into) { BuildTooltip(into, runs()); });
}

}  // namespace kit
