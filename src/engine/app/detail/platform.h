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
  PixelSize windowSize;  // the wanted size out of full screen
  bool fullScreen = false;
  SDL_FingerID primaryFinger = -1;  // the finger that acts as the pointer
  bool hasPrimaryFinger = false;

  // Makes the renderer for the window or the surface; false when none can be made.
  bool MakeRenderer(bool vsync);
  void DestroyRenderer();
  // Covers the whole display, also on an X server with no window manager to do it.
  void FillDisplay();
  PixelSize OutputPixels() const;
  // Window coordinates to pixels (they differ on high-density displays).
  float PixelsPerPoint() const;
};

}  // namespace engine
