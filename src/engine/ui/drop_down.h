// A button that shows the chosen option and opens the list of all of them over everything.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace ui {

class DropDown : public Button {
 public:
  DropDown(std::vector<std::string> options, int selected, std::function<void(int)> onChange = {});

  DropDown& SetOptions(std::vector<std::string> options);
  DropDown& Select(int index);  // from code, it calls no handler
  int Selected() const { return selected_; }
  bool IsOpen() const;

  std::function<void(int)> onChange;
  // The list's buttons, "option0", "option1"..., open in the root's popup layer under "list".
  void Open();
  void Close();

 private:
  void Choose(int index);
  void ShowSelected();

  std::vector<std::string> options_;
  int selected_ = 0;
};

}  // namespace ui
