/*
 * Shows numbered help texts on hover, either in the ordinary tooltip box or in one larger panel
 * that is built once and then refilled. Both classes look the text up by the game's language when
 * the hover begins. Their callbacks capture `this`, so each object must stay alive and in place
 * while its bound nodes can be hovered.
 */
#include "screen/tooltips/small_tooltips.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "screen/kit/palette.h"
#include "screen/kit/tooltip.h"
#include "texts/tooltips/small_tooltips.h"

namespace tooltips {

namespace {

// Help, like every tooltip, lets the pointer through to what lies under it.
class HelpPanel : public ui::Column {
 public:
  HelpPanel() : ui::Column(kit::kGap, ui::Cross::Start) {}
  bool TakesHits() const override { return false; }
};

}  // namespace

void SmallTooltips::Bind(ui::Node& node, int number) {
  node.SetTooltip([this, number](ui::Node& into) {
    // All nodes bound through this object share `shown_`, so a missing number repeats the last
    // text of any of them, or an empty one if none was found yet.
    if (const auto text = SmallTooltipText(game_.language(), number)) shown_ = std::string(*text);
    kit::BuildTooltip(into, std::string_view{shown_});
  });
}

LargeTooltip::LargeTooltip(const GameManager& game, ui::Node& parent) : game_(game) {
  auto& panel = parent.Add<HelpPanel>("largeTooltip");
  panel.SetBackground(
      {kit::colour::kInk.WithAlpha(0.94f), kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  panel.SetPadding(ui::Insets::All(kit::kPad));
  panel.SetMaxWidth(520);
  title_ = &panel.Add<ui::Label>("title", "", kit::Title());
  body_ = &panel.Add<ui::Label>("body", "", kit::Body());
  body_->SetWrap(true);
  panel.SetVisible(false);
  panel_ = &panel;
}

// Every bound node fills the same panel. A number without a text still shows it, with the title
// and body it held before. Binding a node again replaces its enter and leave handlers.
void LargeTooltip::Bind(ui::Node& node, int number) {
  node.onEnter = [this, number] {
    if (const auto text = LargeTooltipText(game_.language(), number)) {
      title_->SetLiteral(text->title);
      body_->SetLiteral(text->body);
    }
    panel_->SetVisible(true);
  };
  node.onLeave = [this] { panel_->SetVisible(false); };
}

}  // namespace tooltips
