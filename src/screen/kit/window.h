// The game's one window frame: a panel with a title in the title face, an optional counter
// and close button, and a body that the panel fills with rows, columns and grids.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/layout.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace kit {

class Window : public ui::Column {
 public:
  // Widgets added to the window go under its title bar.
  explicit Window(std::string_view title, std::function<void()> onClose = {});

  Window& SetTitle(std::string_view markup);
  Window& SetCounter(std::string_view markup);  // quiet text by the close button, as "7 / 12"
  // With no handler, the window has no close button.
  Window& SetOnClose(std::function<void()> onClose);
  // A window without a title keeps no empty title bar above its content.
  Window& SetHeaderShown(bool shown);

  ui::Label& Title() { return *title_; }         // "header/title"
  ui::Label& Counter() { return *counter_; }     // "header/counter"
  ui::Button& CloseButton() { return *close_; }  // "header/close"

 private:
  ui::Node* header_;
  ui::Node* rule_;
  ui::Label* title_;
  ui::Label* counter_;
  ui::Button* close_;
};

}  // namespace kit
