// The game's one tab strip: a row of tabs of which one is chosen, marked in the accent colour.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/layout.h"

namespace ui {
class Button;
}

namespace kit {

class TabStrip : public ui::Row {
 public:
  explicit TabStrip(std::function<void(int)> onSelect = {});

  // The tab is named as given, so the driver presses "tabs/crafting".
  ui::Button& AddTab(std::string_view name, std::string_view label);
  // From code, it calls no handler.
  TabStrip& Select(int index);
  int Selected() const { return selected_; }

  std::function<void(int)> onSelect;

 private:
  void Restyle();

  std::vector<ui::Button*> tabs_;
  int selected_ = 0;
};

}  // namespace kit
