/*
 * Builds hover texts that depend on live game state. Both Bind overloads lead to one callback,
 * which asks for the number, refreshes the stored text and fills the box from it. The callback
 * captures `this`, so the script must outlive the tooltips it binds.
 */
#include "screen/tooltips/stat_tooltips.h"

#include "engine/ui/node.h"
#include "model/game_manager.h"
#include "screen/kit/tooltip.h"
#include "texts/tooltips/stat_tooltips.h"

namespace tooltips {

TooltipScript::TooltipScript(const GameManager& game, const LocalizationManager* texts,
                             std::function<const CharacterStats*()> member)
    : game_(game), texts_(texts), member_(std::move(member)) {}

void TooltipScript::Bind(ui::Node& node, int number) {
  Bind(node, [number] { return number; });
}

void TooltipScript::Bind(ui::Node& node, std::function<int()> number) {
  node.SetTooltip([this, number = std::move(number)](ui::Node& into) {
    // A negative number stands for no subject at the moment, as the sun by day.
    const int tipNumber = number();
    // Leaving here builds no box, while an unknown number of 0 or more goes on and shows the
    // previous text again.
    if (tipNumber < 0) return;
    SetTooltip(tipNumber);
    if (!shown_.empty()) kit::BuildTooltip(into, std::string_view{shown_});
  });
}

// The subject is gathered afresh on each call, so the member pointer is never kept between hovers.
// Without a member callback it is null.
void TooltipScript::SetTooltip(int tipNumber) {
  const TooltipSubject subject{.language = game_.language(),
                               .texts = texts_,
                               .member = member_ ? member_() : nullptr,
                               .rain = game_.world.weather.currentRainLevel};
  if (auto text = TooltipText(subject, tipNumber)) shown_ = std::move(*text);
}

}  // namespace tooltips
