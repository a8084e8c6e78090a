/*
 * Builds the hint boxes once and afterwards changes just their visibility and text width. The
 * constructor fills one column from a table of text keys and keeps plain pointers to the boxes and
 * their text nodes. Refresh asks IsShown about each box, and IsShown reads the game's tutorial
 * flags and open panels, so no shown state is stored here. A close button hides nothing itself: it
 * passes its number to CloseTutorialTooltips, and the box follows the flags at the next Refresh.
 * Table row, box index and TutorialTooltip value must therefore stay the same number.
 */
#include "screen/tutorial/tutorial_tooltips.h"

#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/world/tutorial.h"
#include "screen/hud/turn_hud.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "texts/language/localization.h"

namespace tutorial {
namespace {

// Has to equal the initial textWidth_ of the class: SetTextWidth returns early on an equal width,
// so labels built at another width would ignore a first call with 340.
constexpr float kTextWidth = kTooltipTextWidths[0];

// The name becomes the node name of the box, and the texts are localization keys, one wrapped
// label for each.
struct TooltipWords {
  std::string_view name;
  std::vector<std::string_view> texts;
};

// In the order of the numbers their close buttons pass.
const std::array<TooltipWords, kTooltipCount> kTooltips{{
    {"location", {"tutoriallocation1", "tutoriallocation2"}},
    {"assignJob", {"tutorialassignjob"}},
    {"encampment", {"tutorialcamp1", "tutorialcamp2"}},
    {"afterAmputation", {"tutorialamputee1", "tutorialamputee2"}},
    {"collectWood", {"tutorialwood"}},
    {"enterLocation", {"tutorialenterlocation"}},
    {"car1", {"tutorial1car1", "tutorial2car1"}},
    {"car2", {"tutorial1car2", "tutorial2car2"}},
}};

}  // namespace

TutorialTooltips::TutorialTooltips(GameManager& game, const LocalizationManager& texts, ui::Node& parent)
    : game_(game) {
  auto& layer = parent.Add<ui::Column>("tutorialTips", 0.0f, ui::Cross::Start);
  layer.SetAnchor(ui::Anchor::BottomRight, kTooltipsOffset);
  layer_ = &layer;
  // The close button's lambda captures this and its own copy of i, so this object must stay at its
  // address for as long as the buttons can be pressed.
  for (int i = 0; i < kTooltipCount; ++i) {
    const TooltipWords& words = kTooltips[static_cast<std::size_t>(i)];
    auto& box = layer.Add<kit::Window>(words.name, texts.GetLocalizedValue("information"));
    box.SetKeptReady(false);                                     // a hint shows once: nothing waits for it
    box.SetPadding(ui::Insets::All(kit::kGap + kit::kGap / 2));  // a small box, with a close edge
    auto& body = box.Add<ui::Column>("texts", kit::kGap, ui::Cross::Start);
    for (std::size_t k = 0; k < words.texts.size(); ++k) {
      auto& text = body.Add<ui::Label>("text" + std::to_string(k), texts.GetLocalizedValue(words.texts[k]),
                                       kit::Body());
      text.SetWrap(true);
      text.SetMaxWidth(kTextWidth);
      texts_.push_back(&text);
    }
    // The minimum width keeps a box with a short text as wide as the others.
    body.SetMinSize({kTextWidth, 0});
    // The column goes into the same list as its labels, because both have to change when the width
    // does.
    texts_.push_back(&body);
    // The close button stands in the title's row, which keeps the box short enough for the room
    // under the camp manager on a small screen.
    box.Find("header")->Add<kit::Button>("closeTip", texts.GetLocalizedValue("close"), kit::ButtonKind::Main,
                                         [this, i] { CloseTutorialTooltips(*game_, i); });
    boxes_[static_cast<std::size_t>(i)] = &box;
  }
  // Gives the new boxes their right visibility before the first outside Refresh.
  Refresh();
}

void TutorialTooltips::SetTextWidth(float width) {
  if (width == textWidth_) return;
  textWidth_ = width;
  for (ui::Node* node : texts_) {
    // Labels take the width as a maximum, so they wrap; columns take it as a minimum, so the box
    // keeps its width. The node's type is what tells them apart.
    if (dynamic_cast<ui::Label*>(node)) {
      node->SetMaxWidth(width);
    } else {
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): texts_ holds no null
      node->SetMinSize({width, 0});
    }
  }
}

bool TutorialTooltips::IsShown(int tooltip) const {
  const TutorialState& t = game_->ui.tutorial;
  const OpenPanels& panels = game_->ui.panels;
  if (panels.ending) return false;  // the ending covers the game
  switch (static_cast<TutorialTooltip>(tooltip)) {
    // A hint tied to a panel needs both its flag and the open panel, so closing the panel hides it
    // without using it up: it returns when the panel opens again.
    case TutorialTooltip::Location: return t.isLocationHintShown && panels.location;
    case TutorialTooltip::AssignJob: return t.isAssignJobHintShown && panels.camp;
    case TutorialTooltip::Encampment: return t.isEncampmentHintShown && panels.camp;
    case TutorialTooltip::AfterAmputation: return t.isAfterAmputationHintShown;
    case TutorialTooltip::CollectWood: return t.isCollectWoodHintShown;
    case TutorialTooltip::EnterLocation: return t.isEnterLocationHintShown;
    case TutorialTooltip::Car1: return t.isCar1HintShown;
    // This one follows a flag among the open panels and not one of the tutorial state.
    case TutorialTooltip::Car2: return panels.carTutorialTooltip;
  }
  // Reached just for a number that matches no case; such a box stays hidden.
  return false;
}

void TutorialTooltips::Refresh() const {
  for (int i = 0; i < kTooltipCount; ++i) boxes_[static_cast<std::size_t>(i)]->SetVisible(IsShown(i));
}

}  // namespace tutorial
