// The game's one tooltip: a small dark box of wrapped rich text by the pointer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/painter.h"

namespace ui {
class Node;
}

namespace kit {

inline constexpr float kTooltipWidth = 440;

// Builds the tooltip box into a tooltip layer; the text is markup. The box is returned for what a
// tooltip shows under its text.
ui::Node& BuildTooltip(ui::Node& into, std::string_view markup);
ui::Node& BuildTooltip(ui::Node& into, std::vector<engine::TextRun> runs);
// Gives the node a tooltip whose text is asked for each time it shows, so it is never stale.
void SetTooltip(ui::Node& node, std::function<std::string()> markup);
void SetTooltipRuns(ui::Node& node, std::function<std::vector<engine::TextRun>()> runs);

}  // namespace kit
