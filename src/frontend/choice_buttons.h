// The menu's choice buttons: a row of buttons of which the current value's one is marked, drawn as
// the main action so that it stands out.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/layout.h"

namespace ui {
class Button;
}

class ChoiceButtons : public ui::Grid {
 public:
  explicit ChoiceButtons(int columns) : ui::Grid(columns) {}

  // The button is named as given; pressing it calls the handler with its index.
  ui::Button& AddChoice(std::string_view name, std::string_view label, std::function<void()> press);
  // Marks the choice of the index alone; any other index leaves the marks as they are.
  void Mark(int index);
  ui::Button& Choice(int index) { return *choices_[static_cast<std::size_t>(index)]; }
  int Count() const { return static_cast<int>(choices_.size()); }

 private:
  std::vector<ui::Button*> choices_;
};

// Marks a button as chosen or not.
void MarkButton(ui::Button& button, bool chosen);
