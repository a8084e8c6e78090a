/*
 * Keeps the options and a chosen index, with the chosen text as the button's label. Clicking the
 * button toggles a column of option buttons in the root's popup layer; clicking an option goes
 * through Choose, which closes the list, selects and reports a change.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"

namespace ui {

DropDown::DropDown(std::vector<std::string> options, int selected, std::function<void(int)> change)
    : onChange(std::move(change)), options_(std::move(options)) {
  SetAction([this] { IsOpen() ? Close() : Open(); });
  Select(selected);
}

DropDown& DropDown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  return Select(selected_);
}

DropDown& DropDown::Select(int index) {
  // Out-of-range indexes are clamped: with 3 options, 7 becomes 2 and -1 becomes 0. An empty list
  // keeps 0, so ShowSelected checks for it before subscripting.
  selected_ = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  ShowSelected();
  return *this;
}

void DropDown::ShowSelected() {
  GetLabel().SetLiteral(options_.empty() ? std::string() : options_[static_cast<std::size_t>(selected_)]);
  GetLabel().SetVisible(true);
}

bool DropDown::IsOpen() const {
  const Root* root = GetRoot();
  return root && root->PopupOwner() == this;
}

void DropDown::Open() {
  Root* root = GetRoot();
  if (!root) return;
  root->OpenPopup(*this);
  auto& list = root->PopupLayer().Add<Column>("list", 0.0f);
  list.SetBackground({Color::Hex("#1c1f1d"), Color::Hex("#4a5049"), 2, 4});
  list.SetPadding(Insets::All(4));
  for (std::size_t i = 0; i < options_.size(); ++i) {
    auto& option =
        list.Add<Button>("option" + std::to_string(i), "", [this, i] { Choose(static_cast<int>(i)); });
    option.SetStyle(Style());
    option.GetLabel().SetLiteral(options_[i]);
    option.GetLabel().SetVisible(true);
    option.SetMinSize({Bounds().w - 8, Button::kMinSide});
  }
  // Below the button, or above it where the canvas ends; the root keeps it on the canvas.
  const Rect at = Bounds();
  // The 8 is the list's padding, top and bottom. Three options need 152: under a button at y 900,
  // 48 high, the list would end at 1100, so on a canvas 1080 high it opens at 748.
  const float height = 8 + Button::kMinSide * static_cast<float>(options_.size());
  const float y = at.y + at.h + height <= root->CanvasSize().h ? at.y + at.h : at.y - height;
  list.SetAnchor(Anchor::TopLeft, {at.x, std::max(0.0f, y)});
}

void DropDown::Close() {
  if (IsOpen()) GetRoot()->ClosePopup();
}

void DropDown::Choose(int index) {
  Close();
  // Compared before Select overwrites selected_; picking the current option again calls no
  // handler.
  const bool changed = index != selected_;
  Select(index);
  if (changed && onChange) onChange(selected_);
}

}  // namespace ui
