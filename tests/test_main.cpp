// Runs every test program without a display or a sound device, whatever the shell provides, and
// with STRAGGLERS_ASSETS naming this tree's assets unless the shell names others.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("STRAGGLERS_ASSETS", STRAGGLERS_SOURCE_ASSETS, 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
