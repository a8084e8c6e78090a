/*
 * Builds job cards and the fixed row that reuses them, and lets a node accept dragged member
 * cards. A list creates its cards up front, all hidden; its user calls Clear and then Add once per
 * member, which fills the cards in order. A card remembers the member's index and passes it to the
 * cancel callback.
 */
#include "screen/camp/job_card.h"

#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/names.h"
#include "screen/group/member_card.h"
#include "screen/group/portrait_picture.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"

namespace camp {

void TakeMemberCardDrops(ui::Node& zone, std::function<void(int)> assign) {
  // onDrop casts without checking, so this test is what keeps other kinds of node away from it.
  zone.acceptsDrop = [](ui::Node& source) { return dynamic_cast<MemberCard*>(&source) != nullptr; };
  zone.onDrop = [assign = std::move(assign)](ui::Node& source) {
    assign(static_cast<MemberCard&>(source).Index());
  };
}

JobCard::JobCard(const std::function<void(int)>& onCancel) : ui::Column(4, ui::Cross::Center) {
  SetBackground({kit::colour::kRaised, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  SetPadding(ui::Insets::All(4));
  portrait_ = &ui::Column::Add<ui::Image>("portrait", "", ui::Size{72, 72});
  job_ = &ui::Column::Add<ui::Label>("job", "", kit::Body(kit::colour::kText, kit::kSmallText));
  // The index is read at the press, since one card serves different members over time; -1 means it
  // has shown nobody yet.
  cancel_ = &ui::Column::Add<kit::Button>("cancel", "", [this, onCancel] {
    if (onCancel && memberIndex_ >= 0) onCancel(memberIndex_);
  });
  cancel_->SetIcon("interface/close", {24, 24});
}

void JobCard::Show(int memberIndex, int portraitId, std::string_view jobMarkup) {
  memberIndex_ = memberIndex;
  SetCorrectPortrait(portraitId, *portrait_);
  job_->SetText(jobMarkup);
  SetVisible(true);
}

JobCardList::JobCardList(int cards, const std::function<void(int)>& onCancel) : ui::Row(kit::kGap) {
  for (int i = 0; i < cards; ++i) {
    cards_.push_back(&ui::Row::Add<JobCard>("card" + std::to_string(i), onCancel));
    cards_.back()->SetVisible(false);
  }
}

void JobCardList::Clear() {
  for (JobCard* card : cards_) card->SetVisible(false);
  shown_ = 0;
}

void JobCardList::Add(int memberIndex, int portraitId, std::string_view jobMarkup) {
  if (shown_ >= static_cast<int>(cards_.size())) return;
  cards_[static_cast<std::size_t>(shown_++)]->Show(memberIndex, portraitId, jobMarkup);
}

}  // namespace camp
