/*
 * Plays real games to get sound saves, damages copies of their text and checks how the game takes
 * them. RunDamageTest makes one base for each size, then for each file picks a base, passes its
 * texts through Damage, writes them to an emptied folder and hands that to Continue. Damage either
 * edits parsed records through Mutate or breaks the text with less regard for its meaning. One
 * seeded random stream runs through all the files, so the damage to a file depends on those before
 * it. An alarm ends the whole process when a file takes too long.
 */
#include "damage_test.h"

#include <fmt/format.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hex/random.h"
#include "engine/store/store.h"
#include "headless_game.h"
#include "model/game_manager.h"
#include "rules/turns/game_start.h"
#include "rules/turns/next_turn.h"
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
// Repeats weight the pick: three of the seven entries are size 0, two are size 1. The values also
// index the bases in RunDamageTest, so they must stay within 0 to 3.
constexpr int kSizes[] = {0, 0, 0, 1, 1, 2, 3};
// DamageAField writes these in place of a field: the ends of the 32-bit range, a number too large
// for a 32-bit float (1e39), words, and an empty text.
constexpr std::string_view kOutOfRange[] = {"-1",  "-2147483648", "2147483647", "99999999", "",
                                            "nan", "1e39",        "x",          "True",     "3,5"};

// A file that cannot be opened gives an empty text, not an error.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, so the file is closed and complete when this returns.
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
    // The scope ends the game and its store before the files are read back below.
    engine::Store store(folder);
    // The difficulty follows from the seed: with a run seed of 1, sizes 0 to 3 get seeds 1 to 4
    // and so difficulties 1, 2, 0 and 1.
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

// A newline at the end of the text adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each line gets a newline, so a text that lacked its last one gains it on the way through Lines
// and back.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

// The fields of a value, split by either separator the records use.
std::vector<std::string> Fields(const std::string& value, char separator) {
  // There is one field more than there are separators, and so at least one: "a;;b" gives "a", ""
  // and "b", and an empty value gives one empty field. Callers rely on this when they pick an
  // index.
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at; (at = value.find(separator, start)) != std::string::npos; start = at + 1)
    fields.push_back(value.substr(start, at - start));
  fields.push_back(value.substr(start));
  return fields;
}

// One line's value changed field by field: a field dropped or a number put out of range.
void DamageAField(std::string& line, engine::Random& random) {
  // The value is what follows the last tab; a line without a tab is left alone.
  const std::size_t valueAt = line.rfind('\t');
  if (valueAt == std::string::npos) return;
  const char separator = random.Chance(0.7f) ? ';' : ':';
  // If the chosen separator does not occur, the whole value is the single field, and the damage
  // below drops or replaces all of it.
  auto fields = Fields(line.substr(valueAt + 1), separator);
  const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(fields.size())));
  // Dropping a field moves the later ones down: "5;8;2" without its middle field becomes "5;2".
  if (random.Chance(0.4f))
    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(at));
  else
    fields[at] = std::string(random.Pick(kOutOfRange));
  std::string value;
  for (std::size_t i = 0; i < fields.size(); ++i) value += (i ? std::string(1, separator) : "") + fields[i];
  line = line.substr(0, valueAt + 1) + value;
}

// A line of the store: its tag, its type and its value.
struct Line {
  std::string tag;
  std::string type;
  std::string value;
};

// Only the first two tabs separate, so further tabs stay in the value. A line with fewer than two
// is no record and gives none.
std::optional<Line> Parse(const std::string& line) {
  const std::size_t first = line.find('\t');
  const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
  if (second == std::string::npos) return std::nullopt;
  return Line{line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

std::string Unparse(const Line& line) { return line.tag + '\t' + line.type + '\t' + line.value; }

// The name and number of a numbered tag ("location", 3); none for a tag without a number.
std::optional<std::pair<std::string, int>> Numbered(const std::string& tag) {
  // Walks back over the digits at the end: for "location12" it stops at 8, where the name ends and
  // the number begins.
  std::size_t digits = tag.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(tag[digits - 1]))) --digits;
  // Tags made only of digits have no name and are turned down too. The limit of six digits keeps
  // std::stoi within an int.
  if (digits == tag.size() || digits == 0 || tag.size() - digits > 6) return std::nullopt;
  return std::pair{tag.substr(0, digits), std::stoi(tag.substr(digits))};
}

// The values that a number at the edge of its range, or no number at all, is tried with.
constexpr std::string_view kEdges[] = {"0", "-1", "-2147483648", "2147483647", "nan", "inf", "-inf"};

// The valid codes of the records' kind fields, by tag name and field: each swapped for another.
struct CodeField {
  std::string_view name;
  // Counted from 0 among the pieces between semicolons.
  std::size_t field;
  std::vector<int> codes;
};
// Built once and kept, so iterators taken from separate calls belong to the same vector.
const std::vector<CodeField>& CodeFields() {
  static const std::vector<CodeField> fields{
      {"characterGroup", 0, {0, 2, 3}},
      {"characterGroup", 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"location", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"tempLocation", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"carPlace", 0, {0, 1, 2, 3, 4, 5, 6}},
      {"tile", 6, {-1, 0, 1, 2, 3, 4}},
      {"currentRainLevel", 0, {0, 1, 2, 3}},
  };
  return fields;
}

// Sets one field of a value, chosen at random down to its innermost list, to `to`.
std::string SetSomeField(const std::string& value, engine::Random& random,
                         const std::function<std::string(const std::string&)>& to) {
  // The outermost separator comes first, and the first one found decides the split. Half the time
  // the chosen piece is split further, otherwise it goes to `to` whole, even with lists inside.
  // With "1;2:3", picking "2:3", going down and picking "3" can give "1;2:-1".
  for (const char separator : {';', ':', ','}) {
    if (value.find(separator) == std::string::npos) continue;
    auto pieces = Fields(value, separator);
    auto& piece = pieces[static_cast<std::size_t>(random.Range(0, static_cast<int>(pieces.size())))];
    piece = random.Chance(0.5f) ? SetSomeField(piece, random, to) : to(piece);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      joined += (i ? std::string(1, separator) : "") + pieces[i];
    return joined;
  }
  return to(value);
}

// A loose test, enough to tell numbers from words and lists: "-3" and "1e5" pass, while "nan",
// "2:3" and an empty text do not.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-+.0123456789e") == std::string::npos &&
         text.find_first_of("0123456789") != std::string::npos;
}

// Damage a game could be handed on purpose: numbers at their edges, records removed from the
// middle of a numbered run or doubled, kind codes swapped for other valid ones, fields emptied.
std::string Mutate(const std::string& text, engine::Random& random, std::string& how) {
  // In the cases below `how` is set before a fitting line is sought, so it names the damage tried.
  // If the tries run out, the records stay as they were.
  auto lines = Lines(text);
  // With the first line alone there is no record for pick to choose; `how` then stays empty and is
  // reported as "whole".
  if (lines.size() < 2) return text;
  // The first line names the format; the records follow.
  auto pick = [&] { return static_cast<std::size_t>(random.Range(1, static_cast<int>(lines.size()))); };
  switch (random.Range(0, 5)) {
    case 0: {
      const std::string_view edge = random.Pick(kEdges);
      how = fmt::format("a number set to {}", edge);
      for (int tries = 0; tries < 20; ++tries) {
        auto line = Parse(lines[pick()]);
        if (!line) continue;
        bool changed = false;
        // The walk may end on a word or on a whole list, which is handed back as it is; `changed`
        // then stays false and another line is tried.
        line->value = SetSomeField(line->value, random, [&](const std::string& field) {
          if (!IsNumber(field)) return field;
          changed = true;
          return std::string(edge);
        });
        if (!changed) continue;
        // Each line with this tag takes the new record, so no second copy keeps the old value.
        for (std::string& l : lines) {
          if (auto other = Parse(l); other && other->tag == line->tag) l = Unparse(*line);
        }
        break;
      }
      break;
    }
    case 1: {
      how = "a record deleted from the middle of a numbered run";
      for (int tries = 0; tries < 20; ++tries) {
        const std::size_t at = pick();
        const auto line = Parse(lines[at]);
        const auto numbered = line ? Numbered(line->tag) : std::nullopt;
        // Number 0 is passed over. The later records keep their numbers: without number 2, a run
        // of 0 to 4 reads 0, 1, 3, 4.
        if (!numbered || numbered->second == 0) continue;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      }
      break;
    }
    case 2: {
      how = "a record duplicated";
      for (int tries = 0; tries < 20; ++tries) {
        const auto line = Parse(lines[pick()]);
        const auto numbered = line ? Numbered(line->tag) : std::nullopt;
        if (!numbered) continue;
        // Onto another record of the run, or after its end.
        int count = 0;
        // Finds the first number that the run lacks. The tab in the prefix keeps number 1 from
        // matching number 12.
        while (std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
          return l.starts_with(fmt::format("{}{}\t", numbered->first, count));
        }))
          ++count;
        // With records 0 to 2 the count is 3: half the time the copy becomes number 3, otherwise
        // it takes a number already in use. The max keeps the range from being empty when the run
        // has no number 0.
        const int onto = random.Chance(0.5f) ? count : random.Range(0, std::max(count, 1));
        Line copy = *line;
        copy.tag = fmt::format("{}{}", numbered->first, onto);
        // The record that held this tag goes first, so the tag stays unique. A copy onto its own
        // number merely moves the record to the end.
        std::erase_if(lines, [&](const std::string& l) { return l.starts_with(copy.tag + '\t'); });
        lines.push_back(Unparse(copy));
        break;
      }
      break;
    }
    case 3: {
      how = "a kind code swapped for another";
      for (int tries = 0; tries < 40; ++tries) {
        const std::size_t at = pick();
        auto line = Parse(lines[at]);
        if (!line) continue;
        const auto numbered = Numbered(line->tag);
        // A tag without a number, such as currentRainLevel, is looked up whole.
        const std::string name = numbered ? numbered->first : line->tag;
        const auto code = std::find_if(CodeFields().begin(), CodeFields().end(),
                                       [&](const CodeField& c) { return c.name == name; });
        if (code == CodeFields().end()) continue;
        auto fields = Fields(line->value, ';');
        if (fields.size() <= code->field) continue;
        // The pick may be the code that was there already, which leaves the record unchanged.
        fields[code->field] = std::to_string(random.Pick(code->codes));
        line->value.clear();
        for (std::size_t i = 0; i < fields.size(); ++i) line->value += (i ? ";" : "") + fields[i];
        lines[at] = Unparse(*line);
        break;
      }
      break;
    }
    default: {
      how = "a field made empty";
      const std::size_t at = pick();
      // There is no second try here: a line that does not parse leaves the text as it was.
      if (auto line = Parse(lines[at])) {
        line->value = SetSomeField(line->value, random, [](const std::string&) { return std::string(); });
        lines[at] = Unparse(*line);
      }
      break;
    }
  }
  return JoinLines(lines);
}

std::string Damage(const std::string& text, engine::Random& random, std::string& how) {
  // The cuts and flips below need at least one byte to choose from.
  if (text.empty()) return text;
  std::string damaged = text;
  // Half the files are damaged on purpose, field by field; the others at random.
  if (random.Chance(0.5f)) return Mutate(text, random, how);
  switch (random.Range(0, 5)) {
    case 0: {
      how = "cut short";
      // The length can come out as 0, which leaves an empty file.
      damaged.resize(static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()))));
      break;
    }
    case 1: {
      how = "bytes flipped";
      for (int i = random.Range(1, 9); i > 0; --i) {
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(damaged.size())));
        // Flips a single bit: with bit 1, 'A' (0x41) becomes 'C' (0x43). A later round may hit the
        // same bit and turn it back.
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << random.Range(0, 8)));
      }
      break;
    }
    // Two values lead here, so this damage comes up twice as often as a cut or flipped bytes.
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
      // The list shrinks with each round, so both the check for empty and the range are worked out
      // anew.
      for (int i = random.Range(1, 20); i > 0 && !lines.empty(); --i)
        lines.erase(lines.begin() + random.Range(0, static_cast<int>(lines.size())));
      damaged = JoinLines(lines);
      break;
    }
  }
  return damaged;
}

// The signal handler reads this, hence the type; it is set before each file's alarm.
volatile sig_atomic_t fileInHand = -1;

// The signal can arrive in the middle of a printf, so the line goes straight to the descriptor.
// std::_Exit runs no destructors and flushes no streams, which is why the test flushes its own
// lines as it prints them.
void OnTooLong(int) {
  char line[96];
  const int length =
      std::snprintf(line, sizeof line, "damaged file %d hangs\n", static_cast<int>(fileInHand));
  if (length > 0) static_cast<void>(::write(STDOUT_FILENO, line, static_cast<std::size_t>(length)));
  std::_Exit(2);
}

enum class Outcome { Played, Refused, Fault };

// Loads the game's own save of `folder` as a new run of the game would; the reason when it is refused.
std::string LoadsAgain(const fs::path& folder) {
  // A new store and manager make the result depend on the folder's files alone. An empty text
  // means loaded, so a refusal that gives no reason has to be turned into words.
  engine::Store store(folder);
  GameManager game;
  SettingsStore settings(store);
  CreateGameScreen(game, settings);
  const LoadResult loaded = LoadGame(game, store);
  return loaded.ok ? std::string() : loaded.reason.empty() ? std::string("no reason") : loaded.reason;
}

// Continues the game in `folder` as the menu's continue does, and plays a turn when it loads;
// then the game's own saves, at the end of that turn and whole, must load again.
Outcome Continue(const fs::path& folder, engine::Random& random, std::string& fault) {
  const std::string saveBefore = FileText(folder / kSaveFile);
  bool played = false;
  {
    engine::Store store(folder);
    GameManager game;
    game.store = &store;
    SettingsStore settings(store);
    CreateGameScreen(game, settings);
    // A refused save would make the screen build a new map instead; asking the load first spares that.
    GameManager probe;
    // The probe takes over the settings read for the real game, so both loads work under the same
    // ones.
    probe.settings = game.settings;
    const LoadResult probed = LoadGame(probe, store);
    if (!probed.ok && probed.reason.empty()) {
      fault = "a refused save gives no reason";
      return Outcome::Fault;
    }
    if (probed.ok) {
      const GameStartResult start = StartGameScreen(game, 0);
      // The probe has just loaded this save, so a fault now means that two loads of the same files
      // disagree.
      if (!start.loadFault.empty()) {
        fault = "the save loads once but not twice: " + start.loadFault;
        return Outcome::Fault;
      }
      DisableTutorial(game);
      if (!PlayTurn(game, random)) {
        fault = "the turn after the load never ended";
        return Outcome::Fault;
      }
      played = true;
      // A lost game is not asked for a save that loads again; surviving the turn is enough.
      if (!IsGameLost(game)) {
        // LoadsAgain opens a second store on the same folder, so what this one still holds must
        // reach the files first.
        store.Flush();
        if (const std::string refused = LoadsAgain(folder); !refused.empty()) {
          fault = "the game's own save at the end of the turn is refused: " + refused;
          return Outcome::Fault;
        }
        if (FullSave(game, store) == SaveResult::Saved) {
          store.Flush();
          if (const std::string refused = LoadsAgain(folder); !refused.empty()) {
            fault = "the game's own full save is refused: " + refused;
            return Outcome::Fault;
          }
        }
      }
    }
  }
  if (played) return Outcome::Played;
  // Compared after the scope has closed the store, so a write made while closing would be noticed
  // too.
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
  // Filled in the order of the sizes, so that a size is also the index of its base.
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
    // A roll below 7 damages the save alone, 7 damages both files, and 8 or more the settings
    // alone.
    const std::string save = roll < 8 ? Damage(base.save, random, how) : base.save;
    const std::string settings = roll >= 7 ? Damage(base.settings, random, settingsHow) : base.settings;
    // Nothing that the last file's game wrote may be left for this one.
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
  // This deletes the whole folder given, not just what was made in it, so the caller must give one
  // kept for this test.
  fs::remove_all(run.folder);
  return faults;
}

}  // namespace savecheck
