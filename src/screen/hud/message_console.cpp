/*
 * Builds two widgets of which one is shown at a time, the window of lines and the button that
 * reopens it, and redraws them from the game's Console. Both buttons only hand the press to the
 * game; the change appears when Refresh next reads isOpen. Refresh compares scrollRequests with
 * the count it last drew, so the text is rebuilt only after that count has changed.
 */
#include "screen/hud/message_console.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "model/game_manager.h"
#include "screen/hud/line_runs.h"
#include "screen/kit/palette.h"
#include "texts/console/message_console.h"

namespace {

constexpr float kButtonIcon = 24;

ui::Button& SmallIconButton(ui::Node& parent, std::string_view name, std::string_view picture,
                            std::function<void()> action) {
  auto& button = parent.Add<ui::Button>(name, "", std::move(action));
  button.SetIcon(picture, {kButtonIcon, kButtonIcon});
  button.SetMinSize({kit::kTouch, kit::kTouch});
  return button;
}

}  // namespace

MessageConsole::MessageConsole(GameManager& game, ui::Node& parent) : game_(game) {
  // The lines and, beside their top, the control that folds the console away.
  auto& window = parent.Add<ui::Row>("console", kit::kGap, ui::Cross::Start);
  window.SetBackground(
      {kit::colour::kPanel.WithAlpha(0.94f), kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  window.SetPadding(ui::Insets::Symmetric(kit::kGap, kit::kGap));
  window.SetMaxWidth(kWidth);
  window_ = &window;

  // The width left inside kWidth after the fold button and three gaps: the padding at both sides
  // and the space between the two.
  scroll_ = &window.Add<ui::ScrollView>("lines", ui::Size{kWidth - kit::kTouch - 3 * kit::kGap, kHeight});
  scroll_->SetGrow(1);
  lines_ = &scroll_->Content().Add<ui::Column>("text", 2);
  SmallIconButton(window, "minimize", "buttons/arrow_down", [this] { OnClick_MinimizeConsole(*game_); });

  maximize_ = &SmallIconButton(parent, "console_open", "buttons/arrow_up",
                               [this] { OnClick_MaximizeConsole(*game_); });
}

void MessageConsole::SetLinesHeight(float height) {
  height = std::clamp(height, kShortHeight, kHeight);
  // An unchanged height returns early, so repeated calls don't pull the player back to the last
  // line.
  if (height == linesHeight_) return;
  linesHeight_ = height;
  scroll_->SetMinSize({kWidth - kit::kTouch - 3 * kit::kGap, height});
  scroll_->ScrollToEnd();
}

void MessageConsole::Refresh() const {
  const Console& console = game_->console;
  window_->SetVisible(console.isOpen);
  maximize_->SetVisible(!console.isOpen);
  // Both counts may be 0 at the start, so firstRefresh_ forces one drawing.
  if (!firstRefresh_ && console.scrollRequests == shownRequests_) return;
  firstRefresh_ = false;
  shownRequests_ = console.scrollRequests;

  while (labels_.size() < console.parts.size()) {
    auto& label = lines_->Add<ui::Label>("line" + std::to_string(labels_.size()), "", kit::Body());
    label.SetWrap(true);
    labels_.push_back(&label);
  }
  // Labels are reused and never removed: with 5 labels and 3 parts, the last two are hidden.
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const bool used = i < console.parts.size();
    labels_[i]->SetVisible(used);
    if (used) labels_[i]->SetRuns(LineRuns(console.parts[i]));
  }
  // The newest line is brought into view on every line, even when the player had scrolled up.
  scroll_->ScrollToEnd();
}
