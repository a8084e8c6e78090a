// Starts Stragglers: the window, the user's settings, then the loading screen.
//   stragglers [--renderer NAME]   draws with SDL's renderer of that name (software, opengl, ...)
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

}  // namespace

int main(int argc, char** argv) {
  FindInstalledAssets();
  ApplicationOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--renderer" && i + 1 < argc) {
      options.renderer = argv[++i];
    } else {
      std::fprintf(stderr, "usage: stragglers [--renderer software|opengl|opengles2]\n");
      return 2;
    }
  }
  Application game(options);
  if (!game.IsOpen()) {
    std::fprintf(stderr, "Stragglers needs a display and could not open a window on one.\n");
    return 1;
  }
  return game.Run();
}
