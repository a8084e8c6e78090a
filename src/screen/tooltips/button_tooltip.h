// Binds the action buttons' shared tooltip, a title over a description, to a widget by its type.
#pragma once

#include <functional>

#include "texts/tooltips/button_tooltips.h"

struct GameManager;
namespace ui {
class Node;
}

namespace tooltips {

// `tintRed`, for the loot-kind icons, reads the red part of the icon's tint as the place panel set it.
void BindButtonTooltip(ui::Node& node, const GameManager& game, const LocalizationManager& texts,
                       ButtonTip type, std::function<float()> tintRed = {});
// For the types whose texts are written in the game (8 and up).
void BindButtonTooltip(ui::Node& node, const GameManager& game, ButtonTip type,
                       std::function<float()> tintRed = {});

}  // namespace tooltips
