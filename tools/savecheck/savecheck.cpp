// build/savecheck kill --kills N [--seed S] [--size 0-3] [--wait SECONDS]
// build/savecheck damage --files N [--seed S]
// build/savecheck folder DIR
// Proves that a player's save survives what can happen to the process and the disk: kills at
// random moments while the game saves after every turn and while the player changes options,
// damaged saves and settings files, and the whole game played on a copy of a data folder.
// The last line counts what was tried and the faults; the exit status is 0 when there were none.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "damage_test.h"
#include "engine/log/log.h"
#include "folder_check.h"
#include "kill_test.h"
#include "settings_kill.h"

// Built with the sanitisers, the leak check passes over the font library's caches, which live as
// long as the process; a leak of the game's own still fails the run.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

namespace fs = std::filesystem;

bool ReadNumber(const char* text, double lo, double hi, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && value >= lo && value <= hi;
}

fs::path ScratchFolder(std::string_view what) {
  return fs::temp_directory_path() / ("stragglers-" + std::string(what) + "-" + std::to_string(::getpid()));
}

int Usage() {
  std::fprintf(stderr,
               "usage: savecheck kill --kills N [--seed S] [--size 0-3] [--wait SECONDS]\n"
               "       savecheck damage --files N [--seed S]\n"
               "       savecheck folder DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("STRAGGLERS_ASSETS", STRAGGLERS_SOURCE_ASSETS, 0);
  engine::log::SetStderrLevel(engine::log::Level::Error);
  if (argc < 2) return Usage();
  const std::string_view mode = argv[1];
  if (mode == "saving-game" && argc == 6) {
    double size = 0, seed = 0;
    if (!ReadNumber(argv[4], 0, 3, size) || !ReadNumber(argv[5], 0, 1e15, seed)) return Usage();
    return savecheck::RunSavingGame(argv[2], argv[3], static_cast<int>(size),
                                    static_cast<std::uint64_t>(seed));
  }
  if (mode == "changing-settings" && argc == 5) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double seed = 0;
    if (!ReadNumber(argv[4], 0, 1e15, seed)) return Usage();
    return savecheck::RunChangingSettings(argv[2], argv[3], static_cast<std::uint64_t>(seed));
  }
  if (mode == "folder" && argc == 3) {
    // The whole game, without a display or a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return savecheck::RunFolderCheck(argv[2], ScratchFolder("folder")) == 0 ? 0 : 1;
  }
  savecheck::KillRun kill{.folder = ScratchFolder("kills")};
  savecheck::DamageRun damage{.folder = ScratchFolder("damage")};
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    double value = 0;
    if (!ReadNumber(argv[i + 1], 0, 1e9, value)) return Usage();
    if (name == "--kills")
      kill.kills = static_cast<int>(value);
    else if (name == "--files")
      damage.files = static_cast<int>(value);
    else if (name == "--seed")
      kill.seed = damage.seed = static_cast<std::uint64_t>(value);
    else if (name == "--size" && value <= 3)
      kill.size = static_cast<int>(value);
    else if (name == "--wait")
      kill.longestWait = value;
    else
      return Usage();
  }
  if (argc % 2 != 0) return Usage();
  if (mode == "kill") return savecheck::RunKillTest(kill, "/proc/self/exe") == 0 ? 0 : 1;
  if (mode == "damage") return savecheck::RunDamageTest(damage) == 0 ? 0 : 1;
  return Usage();
}
