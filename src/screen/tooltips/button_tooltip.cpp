/*
 * Attaches to a node a callback that builds the tooltip text from the game's state when it runs,
 * not when it is bound. Both public overloads end in one helper and differ only in whether a text
 * resource is passed on or null. Guard mode takes a path of its own, because its box gets a row of
 * widgets under the text. The callbacks hold the game by reference and the texts by pointer, so
 * both must outlive the node's tooltip.
 */
#include "screen/tooltips/button_tooltip.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_text.h"
#include "model/game_manager.h"
#include "screen/kit/palette.h"
#include "screen/kit/tooltip.h"
#include "texts/hud/hud_texts.h"

namespace tooltips {

namespace {

constexpr float kGuardMark = 32;

// A type without a tip gives an empty string. Otherwise the title is set in bold on the first line
// and the description follows it.
std::string Markup(const GameManager& game, const LocalizationManager* texts, ButtonTip type, float tintRed) {
  const auto tip = ButtonTooltip(texts, static_cast<int>(game.language()), static_cast<int>(type), tintRed);
  if (!tip) return std::string();
  return "<b>" + tip->title + "</b>\n" + tip->description;
}

// Under the guard mode's texts, the mark that the switch lights and whether the selected group
// is on guard now, in the colours of the switch and in the words of the screen's other switches.
void AddGuardState(ui::Node& box, const GameManager& game) {
  const CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  // With no selected group the state reads as off.
  const bool on = group && group->isGuardMode;
  auto& row = box.Add<ui::Row>("guard", kit::kGap);
  row.Add<ui::Image>("mark", "buttons/guard", ui::Size{kGuardMark, kGuardMark})
      .SetTint(on ? kit::colour::kAccent : kit::colour::kQuietText);
  row.Add<ui::Label>("state", std::string(on ? kGridOn : kGridOff),
                     kit::Title(on ? kit::colour::kAccent : kit::colour::kQuietText, kit::kTitleText));
}

void Bind(ui::Node& node, const GameManager& game, const LocalizationManager* texts, ButtonTip type,
          std::function<float()> tintRed) {
  // This branch needs the box that BuildTooltip returns, to add the guard row to it, so it sets
  // the node's tooltip directly. It leaves `tintRed` unused and passes 1.
  if (type == ButtonTip::GuardMode) {
    node.SetTooltip([&game, texts, type](ui::Node& into) {
      AddGuardState(kit::BuildTooltip(into, Markup(game, texts, type, 1.0f)), game);
    });
    return;
  }
  kit::SetTooltip(node, [&game, texts, type, tintRed = std::move(tintRed)] {
    // The tint is read again each time the text is built, so a change of the icon's colour shows
    // up without binding again. Without a reader it counts as 1, full red.
    return Markup(game, texts, type, tintRed ? tintRed() : 1.0f);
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
