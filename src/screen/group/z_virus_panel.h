// The choice of the body part for a Z virus injection, over the character card of the member who
// used it; the parts already infected offer no button.
#pragma once

#include <array>
#include <functional>

#include "screen/kit/game_ref.h"

struct GameManager;

namespace ui {
class Node;
}  // namespace ui
namespace kit {
class Button;
}  // namespace kit

namespace group {

class ZVirusPanel {
 public:
  ZVirusPanel(GameManager& game, ui::Node& parent, std::function<void()> changed);

  // Shown while an injection waits for its member on the card; closed, the item spent, once the
  // card closes or shows someone else.
  void RefreshZVirusInfectPanel() const;
  void PressInfectBodyPart(int bodyPart);
  void CloseInjectZVirusPanel();

 private:
  kit::GameRef game_;
  std::function<void()> changed_;
  ui::Node* root_;
  std::array<kit::Button*, 6> parts_{};
};

}  // namespace group
