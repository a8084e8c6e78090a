// The game's one slot: a square that holds an item's picture and a count, for inventories,
// equipment and workshops. Its panel decides what pressing or dragging it does.
#pragma once

#include <string_view>

#include "engine/ui/node.h"

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace kit {

class Slot : public ui::Node {
 public:
  static constexpr float kSide = 88;

  Slot();

  // An empty picture name empties the slot; a count below 2 is not shown.
  Slot& SetItem(std::string_view picture, int count = 1);
  Slot& SetSelected(bool selected);
  bool IsEmpty() const { return empty_; }
  bool IsSelected() const { return selected_; }

  ui::Image& Picture() { return *picture_; }  // "picture"
  ui::Label& Count() { return *count_; }      // "count"

 private:
  void Restyle();

  ui::Image* picture_;
  ui::Label* count_;
  bool empty_ = true, selected_ = false;
};

}  // namespace kit
