// The card that shows one member on a job list: the portrait, what the member does, and a
// cancel mark that takes the member off the job. It refers to the one member it shows.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/layout.h"

namespace ui {
class Image;
class Label;
class Button;
}  // namespace ui

namespace camp {

class JobCard : public ui::Column {
 public:
  explicit JobCard(const std::function<void(int memberIndex)>& onCancel);
  void Show(int memberIndex, int portraitId, std::string_view jobMarkup);
  int MemberIndex() const { return memberIndex_; }

 private:
  ui::Image* portrait_;
  ui::Label* job_;
  ui::Button* cancel_;
  int memberIndex_ = -1;
};

// A list of cards of a fixed size; a member beyond the last card keeps the job without one.
class JobCardList : public ui::Row {
 public:
  JobCardList(int cards, const std::function<void(int memberIndex)>& onCancel);
  void Clear();
  void Add(int memberIndex, int portraitId, std::string_view jobMarkup);
  int Shown() const { return shown_; }

 private:
  std::vector<JobCard*> cards_;
  int shown_ = 0;
};

// The zone takes a member card dragged from the group panel and hands on its member's index.
void TakeMemberCardDrops(ui::Node& zone, std::function<void(int memberIndex)> assign);

}  // namespace camp
