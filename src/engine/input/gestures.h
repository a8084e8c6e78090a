// Turns presses that the interface did not take into map gestures: a drag or a swipe pans, a
// pinch (two fingers, or the mouse wheel) zooms. Movements are in canvas units, y down.
//
// A swipe is a mouse, or a finger that moves soon after it went down; a drag is a finger that
// was held still first (and showed a hover meanwhile). Neither starts until the pointer has left
// a dead zone around where it went down.
#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/painter.h"

namespace engine {

struct GestureHandlers {
  std::function<void(Vec2 movement)> drag{};
  std::function<void()> dragEnd{};
  std::function<void(Vec2 movement)> swipe{};
  std::function<void()> swipeEnd{};
  std::function<void(float change)> pinch{};  // positive when the fingers part: zoom in
};

class GestureRecognizer {
 public:
  using Id = int;
  static constexpr float kDeadZone = 10;       // canvas units
  static constexpr float kHoldSeconds = 0.4f;  // a finger held this long before moving drags
  static constexpr float kWheelPinch = 40;     // pinch change of one notch of the wheel

  Id Add(GestureHandlers handlers);
  void Remove(Id id);

  // `taken`: the interface took the press, so it never becomes a gesture.
  void Down(int pointer, Vec2 position, bool touch, bool taken);
  void Move(int pointer, Vec2 position);
  void Up(int pointer);
  void Wheel(float notches);
  void Update(float seconds);
  // Everything lets go, ending what was under way (the window lost the focus).
  void Cancel();

 private:
  enum class Mode { Waiting, Drag, Swipe, Pinch };
  struct Contact {
    int pointer;
    Vec2 start, last;
    float held = 0;
    bool touch;
    Mode mode = Mode::Waiting;
  };
  Contact* Find(int pointer);
  void End(Contact& contact);
  template <class F>
  void Each(F&& call);

  std::vector<Contact> contacts_;
  std::vector<std::pair<Id, GestureHandlers>> handlers_;
  Id next_ = 1;
  float pinchDistance_ = 0;
};

}  // namespace engine
