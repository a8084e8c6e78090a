/*
 * Keeps one tab of a row chosen and restyles them all whenever the choice or the number of tabs
 * changes. A press goes through Select and then to onSelect, while a call to Select from code
 * stops short of the handler.
 */
#include "screen/kit/tab_strip.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "screen/kit/palette.h"

namespace kit {
namespace {

ui::ButtonStyle TabStyle(bool chosen) {
  ui::ButtonStyle style;
  const engine::Color edge = chosen ? colour::kAccent : colour::kBorder;
  const engine::Color ground = chosen ? colour::kRaised : colour::kPanel;
  style.skin = {{ground, edge, kBorderWidth, kRadius},
                {colour::kRaisedHover, chosen ? colour::kAccent : colour::kQuietText, kBorderWidth, kRadius},
                {colour::kInk, colour::kAccent, kBorderWidth, kRadius},
                {colour::kDisabled, colour::kRaisedHover, kBorderWidth, kRadius}};
  style.text = Title(chosen ? colour::kAccent : colour::kQuietText, 26);
  style.disabledText = colour::kDisabledText;
  return style;
}

}  // namespace

TabStrip::TabStrip(std::function<void(int)> select)
    : ui::Row(kGap, ui::Cross::Stretch), onSelect(std::move(select)) {}

ui::Button& TabStrip::AddTab(std::string_view name, std::string_view label) {
  const int index = static_cast<int>(tabs_.size());
  // The index is fixed by the order of adding, and the captured `this` needs the strip to stay at
  // its address. The comparison comes before Select, which overwrites selected_; the handler runs
  // after it, so Selected() already gives the new tab there. Pressing the chosen tab again doesn't
  // call the handler.
  auto& tab = Add<ui::Button>(name, label, [this, index] {
    const bool changed = index != selected_;
    Select(index);
    if (changed && onSelect) onSelect(index);
  });
  tab.SetGridSnap(true);
  tabs_.push_back(&tab);
  Restyle();
  return tab;
}

TabStrip& TabStrip::Select(int index) {
  // With three tabs, 5 becomes 2 and -1 becomes 0. The empty case stands apart because std::clamp
  // needs its upper bound not to be below its lower one, and with no tabs that bound would be -1.
  selected_ = tabs_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(tabs_.size()) - 1);
  Restyle();
  return *this;
}

void TabStrip::Restyle() {
  for (std::size_t i = 0; i < tabs_.size(); ++i)
    tabs_[i]->SetStyle(TabStyle(static_cast<int>(i) == selected_));
}

}  // namespace kit
