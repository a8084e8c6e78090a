#include "screen/kit/tooltip.h"

#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "engine/ui/rich_text.h"
#include "screen/kit/palette.h"

namespace kit {

void BuildTooltip(ui::Node& into, std::vector<engine::TextRun> runs) {
  auto& box = into.Add<ui::Node>("tooltip");
  box.SetBackground({colour::kInk.WithAlpha(0.94f), colour::kBorder, kBorderWidth, kRadius});
  box.SetPadding(ui::Insets::Symmetric(12, kGap));
  box.SetMaxWidth(kTooltipWidth);
  auto& text = box.Add<ui::Label>("text", "", Body());
  text.SetRuns(std::move(runs));
  text.SetWrap(true);
}

void BuildTooltip(ui::Node& into, std::string_view markup) { BuildTooltip(into, ui::ParseMarkup(markup)); }

void SetTooltip(ui::Node& node, std::function<std::string()> markup) {
  node.SetTooltip([markup = std::move(markup)](ui::Node& into) { BuildTooltip(into, markup()); });
}

void SetTooltipRuns(ui::Node& node, std::function<std::vector<engine::TextRun>()> runs) {
  node.SetTooltip([runs = std::move(runs)](ui::Node& into) { BuildTooltip(into, runs()); });
}

}  // namespace kit
