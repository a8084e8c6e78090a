/*
 * Tests that settings survive a kill, with two processes that share a data folder and a journal.
 * The child picks random changes, journals each one, makes it through the real menu or a lifetime
 * count, waits for the disk and journals the end. The parent kills it after a given wait, then
 * reads the journal back and compares it with the settings file. What was confirmed is carried in
 * SettingsExpectation to later rounds, so the same folder and expectation must be used together
 * throughout.
 */
#include "settings_kill.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/hex/random.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "frontend/application.h"
#include "model/game_manager.h"
#include "save/lifetime_statistics.h"
#include "save/settings.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "support/driver.h"

namespace savecheck {
namespace {

namespace fs = std::filesystem;
namespace tag = settings_tag;

// Also returned when an exception ends the run later on.
constexpr int kFailedToStart = 6;

// The journal: "+" and a settings line before a change, "=" once it is on the disk. Written with
// plain writes, so that a kill loses nothing the process had written.
class Journal {
 public:
  // Emptied on opening, so a journal tells of one run only.
  explicit Journal(const fs::path& path)
      : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)) {}
  ~Journal() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }
  void Begin(std::string_view settingsTag, const engine::StoreValue& value) {
    std::string line = engine::EncodeStoreFile({{std::string(settingsTag), value}});
    // The encoded file is a heading line and then the setting's line; cutting after the first line
    // break keeps the second, with its own line break.
    line = "+" + line.substr(line.find('\n') + 1);  // without the file's heading
    Put(line);
  }
  void Done() { Put("=\n"); }

 private:
  void Put(const std::string& text) {
    // A journal with a missing or short line would make the later check meaningless, so the
    // process ends, and the parent reports that it stopped by itself.
    if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(7);
  }
  int fd_;
};

// One change a player or a game makes: a value chosen, then its widget pressed or its count raised.
struct Change {
  std::string_view tab;  // the options page it is on; empty for a count
  std::string_view tag;
  std::function<engine::StoreValue(engine::Random&)> choose;
  std::function<void(driver::Driver&, const engine::StoreValue&)> make;
};

// The closure keeps only a view of the path, so the text must outlive the Change; the literals in
// Changes do.
Change Switch(std::string_view tab, std::string_view path, std::string_view settingsTag) {
  return {tab, settingsTag, [](engine::Random& random) { return engine::StoreValue{random.Chance(0.5f)}; },
          [path](driver::Driver& game, const engine::StoreValue& on) {
            game.Press(std::string(path) + (std::get<bool>(on) ? "/on" : "/off"));
          }};
}

Change Slider(std::string_view tab, std::string_view path, std::string_view settingsTag, float lo, float hi) {
  return {
      tab, settingsTag, [lo, hi](engine::Random& random) { return engine::StoreValue{random.Range(lo, hi)}; },
      [path](driver::Driver& game, const engine::StoreValue& value) {
        game.GetAs<ui::Slider>(path).onChange(std::get<float>(value));  // as a drag of the thumb reports it
        game.Step();
      }};
}

Change Choice(std::string_view tab, std::string_view path, std::string_view settingsTag,
              std::vector<std::string> names) {
  // The stored value is the index of the name, so the order of names matters: for the languages, 1
  // presses "options/settings/language/spanish".
  const int count = static_cast<int>(names.size());
  return {tab, settingsTag,
          [count](engine::Random& random) { return engine::StoreValue{random.Range(0, count)}; },
          [path, names](driver::Driver& game, const engine::StoreValue& choice) {
            game.Press(std::string(path) + "/" + names[static_cast<std::size_t>(std::get<int>(choice))]);
          }};
}

// A count raised as a game raises it; `total` is the field it adds to, so the new total is known
// before the count is made.
Change Count(GameManager& counter, std::string_view settingsTag, int LifetimeTotals::*total,
             void (*add)(GameManager&, int)) {
  return {{},
          settingsTag,
          [&counter, total](engine::Random& random) {
            // The value is the new total, not the step: with 100 so far and a draw of 7, 107 is
            // journalled, and make then adds 107 - 100 = 7.
            return engine::StoreValue{counter.totals.*total + random.Range(1, 40)};
          },
          [&counter, total, add](driver::Driver&, const engine::StoreValue& value) {
            add(counter, std::get<int>(value) - counter.totals.*total);
          }};
}

// The count entries keep a reference to the counter, which must outlive the list.
std::vector<Change> Changes(GameManager& counter) {
  return {
      Switch("general", "options/settings/fast", tag::hasFastAnimation),
      Switch("general", "options/settings/grid", tag::hasGrids),
      Choice("general", "options/settings/language", tag::language, {"english", "spanish", "portuguese"}),
      Switch("video", "options/videoTab/fullScreen", tag::isFullScreen),
      Switch("video", "options/videoTab/vsync", tag::isVSync),
      Switch("video", "options/videoTab/grain", tag::hasGrainEffect),
      Choice("video", "options/videoTab/resolution", tag::currentResolution,
             {"res1", "res2", "res3", "res4", "res5", "res6"}),
      Slider("video", "options/videoTab/scaleRow/scale", tag::uiScale, kMinUiScale, kMaxUiScale),
      Slider("audio", "options/audioTab/music", tag::musicFxVolume, 0, 1),
      Slider("audio", "options/audioTab/sound", tag::soundFxVolume, 0, 1),
      Slider("audio", "options/audioTab/ambient", tag::ambientFxVolume, 0, 1),
      Count(counter, tag::totalZombiesKilled, &LifetimeTotals::totalZombiesKilled,
            AddCountToTotalZombiesKilled),
      Count(counter, tag::totalWoodCollected, &LifetimeTotals::totalWoodCollected,
            AddCountToTotalWoodCollected),
      Count(counter, tag::totalWeaponsFound, &LifetimeTotals::totalWeaponsFound, AddCountToTotalWeaponsFound),
  };
}

// A file that is missing or cannot be opened gives an empty text, which Check treats as no file.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Shown(const engine::StoreValue& value) {
  const std::string line = engine::EncodeStoreFile({{"", value}});
  // With an empty tag the line starts with a tab. Skipping the heading's line break and that tab,
  // and dropping the final line break, turns "\tfloat\t0.5\n" into "float\t0.5".
  std::string shown = line.substr(line.find('\n') + 2, line.size() - line.find('\n') - 3);
  std::replace(shown.begin(), shown.end(), '\t', ' ');  // "float 0.5"
  return shown;
}

}  // namespace

int RunChangingSettings(const fs::path& folder, const fs::path& journalPath, std::uint64_t seed) {
  Journal journal(journalPath);
  if (!journal.IsOpen()) return kFailedToStart;
  try {
    driver::Driver game({.seed = seed, .dataFolder = folder});
    if (!game.RunUntilScreen("menu", 15)) return kFailedToStart;
    game.Seconds(1.1);  // the fade in from black
    game.Press("main/options");
    // The counts of a game in this same data folder, as its screen reads them.
    GameManager counter;
    // The counter shares the menu's store, so counts and options go to the same settings file. Its
    // totals start from what earlier runs left there, since each new total is worked out from
    // them.
    counter.store = &game.Game().store;
    SettingsStore settings(game.Game().store);
    counter.totals.totalZombiesKilled = settings.LoadInt(tag::totalZombiesKilled).value_or(0);
    counter.totals.totalWoodCollected = settings.LoadInt(tag::totalWoodCollected).value_or(0);
    counter.totals.totalWeaponsFound = settings.LoadInt(tag::totalWeaponsFound).value_or(0);
    const std::vector<Change> changes = Changes(counter);
    engine::Random random;
    random.Seed(seed);
    while (true) {
      const Change& change = random.Pick(changes);
      if (!change.tab.empty()) game.Press("options/tabs/" + std::string(change.tab));
      // The journal names the value before the disk can hold it.
      const engine::StoreValue value = change.choose(random);
      // The order matters. Were the change made first, a kill could leave a value on the disk that
      // the journal never named; were Done called before the wait, a change still unwritten would
      // count as confirmed and be reported as lost.
      journal.Begin(change.tag, value);
      change.make(game, value);
      game.Game().store.WaitForWrites();
      journal.Done();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "changing settings: %s\n", error.what());
    return kFailedToStart;
  }
}

// Replays the journal first: a "+" line puts a change in hand, and "=" moves it to the expected
// values. At most one change is left in hand at the end, the one the kill interrupted.
SettingsExpectation::Verdict SettingsExpectation::Check(const fs::path& folder, const fs::path& journal) {
  Verdict verdict;
  std::optional<std::pair<std::string, engine::StoreValue>> inHand;
  std::istringstream lines(FileText(journal));
  for (std::string line; std::getline(lines, line);) {
    if (line == "=" && inHand) {
      expected_.insert_or_assign(inHand->first, inHand->second);
      inHand.reset();
      ++verdict.confirmed;
    } else if (line.starts_with("+")) {
      const engine::StoreTable one = engine::DecodeStoreFile(line.substr(1));
      // A line that does not decode to exactly one setting is passed over.
      if (one.size() == 1) inHand = *one.begin();
    }
  }
  verdict.duringWrite = fs::exists(folder / (std::string(kSettingsFile) + ".tmp"));
  const std::string text = FileText(folder / kSettingsFile);
  if (text.empty()) {
    // A missing or empty file is a fault only once some change has been confirmed; a kill before
    // that may come too early for any file.
    if (!expected_.empty()) verdict.fault = "the settings file is gone";
    return verdict;
  }
  verdict.checked = true;
  int unreadable = 0;
  const engine::StoreTable disk = engine::DecodeStoreFile(text, &unreadable);
  if (unreadable > 0) {
    verdict.fault = fmt::format("{} lines of the settings file cannot be read", unreadable);
    return verdict;
  }
  for (const auto& [name, value] : expected_) {
    const auto found = disk.find(name);
    // For the change in hand both values pass: with 0.3 confirmed and 0.8 in hand, the disk may
    // hold either, but 0.5 is a fault.
    const bool newer =
        inHand && inHand->first == name && found != disk.end() && found->second == inHand->second;
    if (newer) continue;
    if (found == disk.end() || found->second != value) {
      verdict.fault = fmt::format("\"{}\" is {} on the disk where {} was last set", name,
                                  found == disk.end() ? "missing" : Shown(found->second), Shown(value));
      return verdict;
    }
  }
  // The change in hand may or may not have reached the disk; the next run goes on from the disk.
  if (inHand) {
    // If the new value did reach the disk, it becomes the expected one; otherwise the next check
    // would still ask for the old value and report a fault.
    if (const auto found = disk.find(inHand->first); found != disk.end() && found->second == inHand->second)
      expected_.insert_or_assign(inHand->first, inHand->second);
  }
  return verdict;
}

SettingsExpectation::Verdict KillWhileChangingSettings(const char* program, const fs::path& folder,
                                                       SettingsExpectation& expectation, std::uint64_t seed,
                                                       double wait, bool& finished) {
  fs::create_directories(folder);
  // Beside the data folder, not in it, so the game's folder holds none of the test's own files.
  const fs::path journal = folder.parent_path() / "settings-journal.txt";
  const std::string seedText = std::to_string(seed);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl(program, program, "changing-settings", folder.c_str(), journal.c_str(), seedText.c_str(),
            static_cast<char*>(nullptr));
    // Reached only when execl fails. _Exit skips the exit handlers and buffered output that the
    // child copied from the parent.
    std::_Exit(127);
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  int status = 0;
  // WNOHANG returns at once, with 0 while the child still runs. A child that has ended is reaped
  // here and gets no kill; otherwise the second waitpid blocks until the killed process is gone,
  // so nothing writes to the files while Check reads them.
  finished = ::waitpid(child, &status, WNOHANG) == child;
  if (!finished) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  SettingsExpectation::Verdict verdict = expectation.Check(folder, journal);
  // The child runs until killed, so an end of its own is a fault, but one found in the files is
  // reported first. The status is waitpid's raw value: exit code 6 shows as 1536.
  if (finished && verdict.fault.empty())
    verdict.fault = fmt::format("the changing game stopped by itself with status {}", status);
  return verdict;
}

}  // namespace savecheck
