#include "damage_test.h"

#include <fmt/format.h>
#include <unistd.h>
#include <csignal>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hex/random.h"
#include "engine/store/store.h"
#include "headless_game.h"
#include "model/game_manager.h"
#include "rules/turns/game_start.h"
#include "save/load_game.h"
#include "save/save_file.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "save/world_record.h"

namespace savecheck {
namespace {

namespace fs = std::filesystem;

// A file that takes longer than this, sanitisers and all, hangs.
constexpr unsigned kSecondsForAFile = 120;
constexpr int kTurnsBeforeTheSave = 3;
constexpr int kSizes[] = {0, 0, 0, 1, 1, 2, 3};
constexpr std::string_view kOutOfRange[] = {"-1",  "-2147483648", "2147483647", "99999999", "",
                                            "nan", "1e39",        "x",          "True",     "3,5"};

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct Files {
  std::string save;
  std::string settings;
};

// A real game a few turns in, with its end-of-turn saves, then saved whole.
Files MakeBase(const fs::path& folder, int size, std::uint64_t seed) {
  fs::remove_all(folder);
  {
    engine::Store store(folder);
    auto game = StartNewGame(store, {.size = size, .difficulty = static_cast<int>(seed % 3), .seed = seed});
    engine::Random random;
    random.Seed(seed);
    for (int turn = 0; turn < kTurnsBeforeTheSave; ++turn) PlayTurn(*game, random);
    FullSave(*game, store);
  }
  Files files{FileText(folder / kSaveFile), FileText(folder / kSettingsFile)};
  fs::remove_all(folder);
  return files;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

// The fields of a value, split by either separator the records use.
std::vector<std::string> Fields(const std::string& value, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at; (at = value.find(separator, start)) != std::string::npos; start = at + 1)
    fields.push_back(value.substr(start, at - start));
  fields.push_back(value.substr(start));
  return fields;
}

// One line's value changed field by field: a field dropped or a number put out of range.
void DamageAField(std::string& line, engine::Random& random) {
  const std::size_t valueAt = line.rfind('\t');
  if (valueAt == std::string::npos) return;
  const char separator = random.Chance(0.7f) ? ';' : ':';
  auto fields = Fields(line.substr(valueAt + 1), separator);
  const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(fields.size())));
  if (random.Chance(0.4f))
    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(at));
  else
    fields[at] = std::string(random.Pick(kOutOfRange));
  std::string value;
  for (std::size_t i = 0; i < fields.size(); ++i) value += (i ? std::string(1, separator) : "") + fields[i];
  line = line.substr(0, valueAt + 1) + value;
}

std::string Damage(const std::string& text, engine::Random& random, std::string& how) {
  if (text.empty()) return text;
  std::string damaged = text;
  switch (random.Range(0, 5)) {
    case 0: {
      how = "cut short";
      damaged.resize(static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()))));
      break;
    }
    case 1: {
      how = "bytes flipped";
      for (int i = random.Range(1, 9); i > 0; --i) {
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(damaged.size())));
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << random.Range(0, 8)));
      }
      break;
    }
    case 2:
    case 3: {
      how = "fields dropped or out of range";
      auto lines = Lines(text);
      for (int i = random.Range(1, 6); i > 0 && !lines.empty(); --i)
        DamageAField(lines[static_cast<std::size_t>(random.Range(0, static_cast<int>(lines.size())))],
                     random);
      damaged = JoinLines(lines);
      break;
    }
    default: {
      how = "lines dropped";
      auto lines = Lines(text);
      for (int i = random.Range(1, 20); i > 0 && !lines.empty(); --i)
        lines.erase(lines.begin() + random.Range(0, static_cast<int>(lines.size())));
      damaged = JoinLines(lines);
      break;
    }
  }
  return damaged;
}

volatile sig_atomic_t fileInHand = -1;

void OnTooLong(int) {
  char line[96];
  const int length =
      std::snprintf(line, sizeof line, "damaged file %d hangs\n", static_cast<int>(fileInHand));
  if (length > 0) static_cast<void>(::write(STDOUT_FILENO, line, static_cast<std::size_t>(length)));
  std::_Exit(2);
}

enum class Outcome { Played, Refused, Fault };

// Continues the game in `folder` as the menu's continue does, and plays a turn when it loads.
Outcome Continue(const fs::path& folder, engine::Random& random, std::string& fault) {
  const std::string saveBefore = FileText(folder / kSaveFile);
  GameStartResult start;
  {
    engine::Store store(folder);
    GameManager game;
    game.store = &store;
    SettingsStore settings(store);
    CreateGameScreen(game, settings);
    // A refused save would make the screen build a new map instead; asking the load first spares that.
    GameManager probe;
    probe.settings = game.settings;
    const LoadResult probed = LoadGame(probe, store);
    if (!probed.ok && probed.reason.empty()) {
      fault = "a refused save gives no reason";
      return Outcome::Fault;
    }
    if (probed.ok) start = StartGameScreen(game, 0);
    if (probed.ok && !start.loadFault.empty()) {
      fault = "the save loads once but not twice: " + start.loadFault;
      return Outcome::Fault;
    }
    if (probed.ok) {
      DisableTutorial(game);
      if (!PlayTurn(game, random)) {
        fault = "the turn after the load never ended";
        return Outcome::Fault;
      }
      return Outcome::Played;
    }
  }
  if (FileText(folder / kSaveFile) != saveBefore) {
    fault = "a refused save was changed";
    return Outcome::Fault;
  }
  return Outcome::Refused;
}

}  // namespace

int RunDamageTest(const DamageRun& run) {
  std::signal(SIGALRM, OnTooLong);
  engine::Random random;
  random.Seed(run.seed);
  std::vector<std::pair<int, Files>> bases;
  for (const int size : {0, 1, 2, 3})
    bases.emplace_back(size,
                       MakeBase(run.folder / "base", size, run.seed + static_cast<std::uint64_t>(size)));
  const fs::path folder = run.folder / "damaged";
  int played = 0, refused = 0, faults = 0;
  for (int i = 0; i < run.files; ++i) {
    fileInHand = i;
    ::alarm(kSecondsForAFile);
    const int size = random.Pick(kSizes);
    const Files& base = bases[static_cast<std::size_t>(size)].second;
    std::string how, settingsHow;
    // Mostly the save, now and then the settings, sometimes both.
    const int roll = random.Range(0, 10);
    const std::string save = roll < 8 ? Damage(base.save, random, how) : base.save;
    const std::string settings = roll >= 7 ? Damage(base.settings, random, settingsHow) : base.settings;
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteText(folder / kSaveFile, save);
    WriteText(folder / kSettingsFile, settings);
    std::string fault;
    if (i > 0 && i % 1000 == 0) {
      std::printf("%d damaged files so far: %d faults\n", i, faults);
      std::fflush(stdout);
    }
    switch (Continue(folder, random, fault)) {
      case Outcome::Played: ++played; break;
      case Outcome::Refused: ++refused; break;
      case Outcome::Fault:
        ++faults;
        std::printf("damaged file %d (size %d, save %s, settings %s): %s\n", i, size,
                    how.empty() ? "whole" : how.c_str(), settingsHow.empty() ? "whole" : settingsHow.c_str(),
                    fault.c_str());
        std::fflush(stdout);
        break;
    }
  }
  ::alarm(0);
  std::printf("%d damaged files: %d loaded and played a turn, %d refused with a reason: %d faults\n",
              run.files, played, refused, faults);
  fs::remove_all(run.folder);
  return faults;
}

}  // namespace savecheck
