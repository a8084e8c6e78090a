#include "kill_test.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/hex/random.h"
#include "engine/store/store.h"
#include "headless_game.h"
#include "model/game_manager.h"
#include "rules/turns/next_turn.h"
#include "save/load_game.h"
#include "save/save_file.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "save/world_record.h"
#include "settings_kill.h"

namespace savecheck {
namespace {

namespace fs = std::filesystem;

// How the saving game ends when it is not killed first.
constexpr int kGameLost = 0;
constexpr int kLoadFailed = 3;
constexpr int kTurnHangs = 4;
constexpr int kSaveFailed = 5;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

pid_t StartSavingGame(const char* program, const fs::path& saves, const fs::path& expected, int size,
                      std::uint64_t seed) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const std::string sizeText = std::to_string(size), seedText = std::to_string(seed);
  ::execl(program, program, "saving-game", saves.c_str(), expected.c_str(), sizeText.c_str(),
          seedText.c_str(), static_cast<char*>(nullptr));
  std::_Exit(127);
}

struct Verdict {
  std::string fault;   // empty when the save is sound
  bool saved = false;  // a save was there to check
  int turn = 0;
};

// The save must load, and must be the file that the game meant to write for its turn, written by
// this run or, when this run was killed before its first save, by an earlier one.
Verdict CheckSave(const fs::path& saves, const fs::path& expectedRoot, int run) {
  Verdict verdict;
  const std::string text = FileText(saves / kSaveFile);
  if (text.empty()) return verdict;
  verdict.saved = true;
  GameManager loaded;
  {
    engine::Store store(saves);
    loaded.settings.mapSize = SettingsStore(store).LoadInt(settings_tag::mapSize).value_or(0);
    const LoadResult result = LoadGame(loaded, store);
    if (!result.ok) {
      verdict.fault = "the save does not load: " + result.reason;
      return verdict;
    }
  }
  verdict.turn = loaded.world.turnCounter;
  // The newest file meant for that turn: an older run's was overtaken by a continued game.
  for (int earlier = run; earlier >= 0; --earlier) {
    const fs::path expected =
        expectedRoot / std::to_string(earlier) / std::to_string(verdict.turn) / kSaveFile;
    if (!fs::exists(expected)) continue;
    if (FileText(expected) == text) return verdict;
    break;
  }
  verdict.fault = fmt::format("the save of turn {} is not the whole game of that turn", verdict.turn);
  return verdict;
}

}  // namespace

int RunSavingGame(const fs::path& saves, const fs::path& expected, int size, std::uint64_t seed) {
  engine::Store store(saves);
  std::unique_ptr<GameManager> game;
  if (store.HasFile(kSaveFile)) {
    // Where the last run was killed, this one continues, as a player starting again would.
    std::string reason;
    game = ContinueGame(store, reason);
    if (!game) return kLoadFailed;
  } else {
    game = StartNewGame(store, {.size = size, .difficulty = static_cast<int>(seed % 3), .seed = seed});
  }
  // The turns themselves save nothing here: each save of this game is one whose whole file is
  // known beforehand.
  game->store = nullptr;
  engine::Random random;
  random.Seed(seed);
  while (true) {
    if (!PlayTurn(*game, random)) return kTurnHangs;
    if (IsGameLost(*game)) return kGameLost;
    const fs::path wanted = expected / std::to_string(game->world.turnCounter);
    {
      engine::Store reference(wanted);
      if (FullSave(*game, reference) != SaveResult::Saved) return kSaveFailed;
    }
    if (FullSave(*game, store) != SaveResult::Saved) return kSaveFailed;
  }
}

int RunKillTest(const KillRun& run, const char* program) {
  const fs::path saves = run.folder / "saves", expected = run.folder / "expected";
  fs::remove_all(run.folder);
  fs::create_directories(saves);
  engine::Random random;
  random.Seed(run.seed);
  int faults = 0, checked = 0, duringWrite = 0, finished = 0, lastTurn = 0;
  bool everSaved = false;
  // Every other kill comes while the player changes options and the counts rise.
  SettingsExpectation settings;
  int settingsKills = 0, settingsChecked = 0, settingsDuringWrite = 0, settingsConfirmed = 0;
  for (int k = 0; k < run.kills; ++k) {
    if (k % 2 == 1) {
      const double wait = random.Range(0.05f, static_cast<float>(run.longestWait));
      bool finished = false;
      const auto verdict =
          KillWhileChangingSettings(program, run.folder / "settings", settings, run.seed + k, wait, finished);
      ++settingsKills;
      settingsChecked += verdict.checked ? 1 : 0;
      settingsDuringWrite += verdict.duringWrite ? 1 : 0;
      settingsConfirmed += verdict.confirmed;
      if (!verdict.fault.empty()) {
        std::printf("kill %d after %.2f s, changing settings: %s\n", k, wait, verdict.fault.c_str());
        ++faults;
      }
      std::fflush(stdout);
      continue;
    }
    const pid_t child = StartSavingGame(program, saves, expected / std::to_string(k), run.size, run.seed + k);
    const auto wait = std::chrono::duration<double>(random.Range(0.05f, static_cast<float>(run.longestWait)));
    std::this_thread::sleep_for(wait);
    int status = 0;
    bool lost = false;
    if (::waitpid(child, &status, WNOHANG) == child) {
      ++finished;  // ended before the kill: still, its save must hold
      lost = WIFEXITED(status) && WEXITSTATUS(status) == kGameLost;
      if (!lost) {
        std::printf("kill %d: the saving game stopped with status %d\n", k, status);
        ++faults;
      }
    } else {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
    }
    // The half-written file of a kill in the middle of a write; the next save writes it afresh.
    const fs::path partial = saves / (std::string(kSaveFile) + ".tmp");
    if (fs::exists(partial)) ++duringWrite;
    fs::remove(partial);
    const Verdict verdict = CheckSave(saves, expected, k);
    if (verdict.saved) {
      ++checked;
      lastTurn = verdict.turn;
    }
    if (everSaved && !verdict.saved) {
      std::printf("kill %d: the save is gone\n", k);
      ++faults;
    }
    everSaved = everSaved || verdict.saved;
    if (!verdict.fault.empty()) {
      std::printf("kill %d after %.2f s: %s\n", k, wait.count(), verdict.fault.c_str());
      ++faults;
    }
    if (lost) {
      // The lost game's save goes, as the ending does; the next run begins a new game.
      fs::remove_all(saves);
      everSaved = false;
    }
    std::fflush(stdout);
  }
  std::printf(
      "%d kills: %d while saving (%d in the middle of a write, %d games ended first), %d saves checked, last "
      "at turn %d; %d while changing settings (%d in the middle of a write), %d settings files checked, %d "
      "changes on the disk before their kill: %d faults\n",
      run.kills, run.kills - settingsKills, duringWrite, finished, checked, lastTurn, settingsKills,
      settingsDuringWrite, settingsChecked, settingsConfirmed, faults);
  if (faults == 0) fs::remove_all(run.folder);  // kept for a look when something was wrong
  return faults;
}

}  // namespace savecheck
