// The credits: who made the game, the libraries and fonts it is built with, and a link to the
// attribution page with their licences. The page's address is a setting.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace ui {
class Button;
class Label;
}  // namespace ui
namespace kit {
class Window;
}
class MainMenu;

inline constexpr std::string_view kCreditsPageDefault = "credits/index.html";

class CreditsPanel {
 public:
  CreditsPanel(MainMenu& menu, ui::Node& parent);

  void SetTexts();
  void Show(bool shown);
  bool IsOpen() const;
  // Opens the attribution page: a web address as it is, any other value as a page of the assets.
  void CreditsLink();
  std::string PageAddress();

 private:
  MainMenu& menu_;
  kit::Window* window_;
  ui::Label *info_, *icons_, *libraries_, *fonts_;
  ui::Button* link_;
};
