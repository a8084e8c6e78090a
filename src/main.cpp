// Starts Stragglers: the window, the user's settings, then the loading screen.
#include <cstdio>

#include "frontend/application.h"

int main() {
  Application game;
  if (!game.IsOpen()) {
    std::fprintf(stderr, "Stragglers needs a display and could not open a window on one.\n");
    return 1;
  }
  return game.Run();
}
