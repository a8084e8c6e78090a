// build/bare_window WIDTH HEIGHT
// An SDL window of the given size that draws nothing and waits on its events until it is closed:
// what any program that keeps a window open costs at the least, the measure the game's idle cost
// is set beside.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int width = argc > 1 ? std::atoi(argv[1]) : 1280;
  const int height = argc > 2 ? std::atoi(argv[2]) : 720;
  if (width <= 0 || height <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "usage: bare_window WIDTH HEIGHT (on a display)\n");
    return 2;
  }
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_SHOWN);
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  for (SDL_Event event; SDL_WaitEvent(&event);) {
    if (event.type == SDL_QUIT) break;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
