// The SDL side of the app: the window (or, headless, a surface in memory) and its renderer.
#pragma once

#include <SDL.h>

#include "engine/app/app.h"

namespace engine {

struct App::Platform {
  bool headless = false;
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless only
  SDL_Renderer* renderer = nullptr;
  PixelSize windowSize;  // the window's size out of full screen
  bool fullScreen = false;
  PixelSize fullScreenSize;  // the size drawn at in full screen; none: the display's own
  // In full screen at a resolution below the display's, frames are drawn here and stretched.
  SDL_Texture* target = nullptr;
  SDL_Rect shown{};                 // where the target lies on the window, in pixels
  SDL_FingerID primaryFinger = -1;  // the finger that acts as the pointer
  bool hasPrimaryFinger = false;
  bool softwareRenderer = false;  // SDL's own, on a window made without OpenGL

  // Makes the renderer for the window or the surface; false when none can be made.
  bool MakeRenderer(bool vsync);
  void DestroyRenderer();
  // Covers the whole display, also on an X server with no window manager to do it.
  void FillDisplay();
  // Out of full screen: the window at its size, as far as the desktop holds it, centred.
  void PlaceWindow();
  // What frames are drawn at: the target's size, or the window's in pixels.
  PixelSize OutputPixels() const;
  PixelSize WindowOutput() const;
  // Makes or drops the target as the resolution and the full-screen state ask.
  void UpdateTarget();
  // Window coordinates (they differ from pixels on high-density displays) to drawn pixels.
  Vec2 WindowToPixels(float x, float y) const;
};

}  // namespace engine
