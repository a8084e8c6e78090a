// A screen of the game (the loading screen, the menu, the game itself): the app runs one at a
// time, made by name from a registered factory, and hands it the frame, the input and a painter.
#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/painter.h"
#include "engine/input/events.h"

namespace engine {

class App;

class Screen {
 public:
  virtual ~Screen() = default;
  // The screen has become the app's current one; the previous one is gone.
  virtual void Enter() {}
  // Once a frame while the game is not paused, with the frame's real duration.
  virtual void Update(double /*seconds*/) {}
  // Draws the whole frame, in canvas units (App::CanvasSize).
  virtual void Draw(Painter& painter) = 0;
  // Something moves that needs every frame (a walk, a fade, a tween), beyond the ambient motion
  // that the idle draw rate is good enough for.
  virtual bool IsBusy() const { return false; }
  // True when the screen took the event (its interface was hit): a press it takes never turns
  // into a pan or a pinch of the map.
  virtual bool OnPointer(const PointerEvent& /*event*/) { return false; }
  virtual void OnKey(const KeyEvent& /*event*/) {}
  virtual void OnText(const TextInputEvent& /*event*/) {}
  // Another screen replaces this one at the end of the frame. The app then tells its hooks, so
  // that routines and tweens owned by this screen end with it.
  virtual void Leave() {}
};

using ScreenFactory = std::function<std::unique_ptr<Screen>(App& app)>;

}  // namespace engine
