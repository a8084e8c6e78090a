/*
 * Shows an item's picture with its count in the bottom right corner, over a skin that tells empty
 * from filled and selected from not. SetItem and SetSelected each store their own flag and then
 * have Restyle rebuild the skin from both, so they may be called in either order and neither
 * undoes the other's look.
 */
#include "screen/kit/slot.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screen/kit/palette.h"

namespace kit {

Slot::Slot() {
  SetMinSize({kSide, kSide});
  SetPadding(ui::Insets::All(kGap));
  SetBlocksPointer(true);
  picture_ = &Add<ui::Image>("picture", "", ui::Size{kSide - 2 * kGap, kSide - 2 * kGap});
  picture_->SetAnchor(ui::Anchor::Fill);
  picture_->SetAspect(1);
  count_ = &Add<ui::Label>("count", "", Body(colour::kText, kSmallText));
  count_->SetAnchor(ui::Anchor::BottomRight, {4, 6});
  count_->SetVisible(false);
  Restyle();
}

Slot& Slot::SetItem(std::string_view picture, int count) {
  empty_ = picture.empty();
  picture_->SetPicture(picture);
  picture_->SetVisible(!empty_);
  // The text is set even when the label stays hidden: a count of 1 or 0 shows the picture alone,
  // and an empty picture name hides a count of 5 too.
  count_->SetLiteral(std::to_string(count));
  count_->SetVisible(!empty_ && count > 1);
  Restyle();
  return *this;
}

Slot& Slot::SetSelected(bool selected) {
  selected_ = selected;
  Restyle();
  return *this;
}

void Slot::Restyle() {
  const engine::Color ground = empty_ ? colour::kInk : colour::kRaised;
  const engine::Color edge = selected_ ? colour::kAccent : colour::kBorder;
  // The hover and pressed looks share this width, so the edge doesn't change thickness under the
  // pointer; the disabled look ignores selection.
  const float width = selected_ ? 3 : kBorderWidth;
  SetSkin({.normal = {ground, edge, width, kRadius},
           .hover = {empty_ ? colour::kInk : colour::kRaisedHover,
                     selected_ ? colour::kAccent : colour::kQuietText, width, kRadius},
           .pressed = {colour::kPanel, colour::kAccent, width, kRadius},
           .disabled = {colour::kDisabled, colour::kRaisedHover, kBorderWidth, kRadius}});
}

}  // namespace kit
