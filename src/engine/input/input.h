// What the player holds and presses, polled by the screens each frame: keys by SDL's names
// ("Left Ctrl", "Space", "A"), the primary button, the smoothed "Horizontal" and "Vertical"
// axes (arrows and WASD), the gestures, and whether the system pointer shows.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/input/events.h"
#include "engine/input/gestures.h"

namespace engine {

class Input {
 public:
  // Key names are compared without regard to case.
  bool IsHeld(std::string_view key) const;
  bool WasPressed(std::string_view key) const;  // went down this frame (repeats do not count)
  bool WasReleased(std::string_view key) const;
  // -1..1; "Vertical" is positive upwards. Any other name gives 0.
  float Axis(std::string_view name) const;

  bool IsPrimaryHeld() const { return primaryHeld_; }
  bool WasPrimaryPressed() const { return primaryPressed_; }
  bool WasPrimaryReleased() const { return primaryReleased_; }
  Vec2 PointerPosition() const { return pointer_; }

  GestureRecognizer& Gestures() { return gestures_; }

  void SetPointerVisible(bool visible);
  bool IsPointerVisible() const { return pointerVisible_; }

  // Fed by the app: events arrive, the frame's time passes, and once the frame's update has
  // seen them, the frame ends and what was pressed is forgotten. So a key sent between two
  // frames counts as pressed in the next one.
  void EndFrame();
  void OnKey(const KeyEvent& event);
  void OnPointer(const PointerEvent& event);
  void Update(float seconds);
  // The window lost the focus: nothing stays held.
  void ReleaseAll();

  // How fast the axes follow the keys, per second, and how soon they settle back.
  static constexpr float kAxisSensitivity = 3, kAxisGravity = 3;

 private:
  float Target(std::string_view negative1, std::string_view negative2, std::string_view positive1,
               std::string_view positive2) const;

  std::set<std::string, std::less<>> held_, pressed_, released_;
  float horizontal_ = 0, vertical_ = 0;
  bool primaryHeld_ = false, primaryPressed_ = false, primaryReleased_ = false;
  Vec2 pointer_;
  bool pointerVisible_ = true;
  GestureRecognizer gestures_;
};

}  // namespace engine
