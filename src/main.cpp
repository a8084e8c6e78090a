// Starts Stragglers: the window, the user's settings, then the loading screen.
//   stragglers [--seed N] [--renderer NAME]
//     --seed N         plays on the seed N instead of one from the system
//     --renderer NAME  draws with SDL's renderer of that name (software, opengl, ...)

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "frontend/application.h"

namespace {

// An installed game keeps its assets in share/stragglers beside the bin folder of its program;
// the program finds them from any working folder. A build tree finds its own.
void FindInstalledAssets() {
  if (const char* set = std::getenv("STRAGGLERS_ASSETS"); set && *set) return;
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  const auto assets = program.parent_path().parent_path() / "share" / "stragglers" / "assets";
  if (std::filesystem::is_directory(assets, error)) setenv("STRAGGLERS_ASSETS", assets.c_str(), 0);
}

// `--seed N` plays the run on a seed of the player's choosing: the same seed and the same presses
// play the same games. `--renderer NAME` chooses SDL's renderer. False when the command line is
// not understood.
bool ReadArguments(int argc, char** argv, ApplicationOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--renderer" && i + 1 < argc) {
      options.renderer = argv[++i];
      continue;
    }
    if (argument != "--seed" || i + 1 >= argc) return false;
    const std::string_view number = argv[++i];
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seed);
    if (error != std::errc{} || end != number.data() + number.size()) return false;
    options.seed = seed;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ApplicationOptions options;
  if (!ReadArguments(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: stragglers [--seed N] [--renderer software|opengl|opengles2], with N a whole "
                 "number from 0\n");
    return 2;
  }
  FindInstalledAssets();
  Application game(options);
  if (!game.IsOpen()) {
    std::fprintf(stderr, "Stragglers needs a display and could not open a window on one.\n");
    return 1;
  }
  return game.Run();
}
