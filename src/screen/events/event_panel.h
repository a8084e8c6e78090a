// The event panel: the situation in a title and the survivor's words, or in a few sentences,
// beside a portrait or a scene, and up to three numbered answers. It draws the record that the
// event's opening built and sends a press to the answer rule; it has no close button, since
// every event waits for its answer.
#pragma once

#include <array>

#include "screen/kit/game_ref.h"

struct GameManager;
struct EventPanelRecord;

namespace kit {
class Button;
class Window;
}  // namespace kit
namespace ui {
class Image;
class Label;
class Node;
}  // namespace ui

class EventPanel {
 public:
  static constexpr float kPortraitSide = 176;
  static constexpr float kSceneWidth = 352;
  static constexpr float kSceneHeight = 240;
  static constexpr float kTextWidth = 560;

  EventPanel(GameManager& game, ui::Node& parent);

  void Refresh() const;
  void PressAnswer(int answerNumber);

 private:
  void RefreshPicture(const EventPanelRecord& record) const;

  kit::GameRef game_;
  kit::Window* window_;
  ui::Image* picture_;
  ui::Label* speech_;
  ui::Label* longText_;
  std::array<kit::Button*, 3> answers_{};
};
