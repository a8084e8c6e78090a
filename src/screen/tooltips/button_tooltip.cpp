#include "screen/tooltips/button_tooltip.h"

#include "model/game_manager.h"
#include "screen/kit/tooltip.h"

namespace tooltips {

namespace {

void Bind(ui::Node& node, const GameManager& game, const LocalizationManager* texts, ButtonTip type,
          std::function<float()> tintRed) {
  kit::SetTooltip(node, [&game, texts, type, tintRed = std::move(tintRed)] {
    const auto tip = ButtonTooltip(texts, static_cast<int>(game.language()), static_cast<int>(type),
                                   tintRed ? tintRed() : 1.0f);
    if (!tip) return std::string();
    return "<b>" + tip->title + "</b>\n" + tip->description;
  });
}

}  // namespace

void BindButtonTooltip(ui::Node& node, const GameManager& game, const LocalizationManager& texts,
                       ButtonTip type, std::function<float()> tintRed) {
  Bind(node, game, &texts, type, std::move(tintRed));
}

void BindButtonTooltip(ui::Node& node, const GameManager& game, ButtonTip type,
                       std::function<float()> tintRed) {
  Bind(node, game, nullptr, type, std::move(tintRed));
}

}  // namespace tooltips
