/*
 * Turns broken rules of a running game into lines of text, from the world in memory and from its
 * save files. CheckWorld gathers every fault it finds, while the two save checks stop at their
 * first and return at most one. Both pass a game through LoadAndSaveAgain and compare two files
 * byte for byte; one starts from a full save of the running game, the other from the file already
 * in the game's store. They empty `folder` before they write, so it must hold nothing worth
 * keeping.
 */
#include "checks.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/store/store.h"
#include "model/game_manager.h"
#include "rules/turns/next_turn.h"
#include "save/load_game.h"
#include "save/save_file.h"
#include "save/world_record.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxHunger = 400;
constexpr int kMoraleLimit = 100;
constexpr int kMaxReputation = 100;

// A group that is neither the player's nor a gang is named a horde.
std::string Describe(const CharacterGroup& group) {
  return fmt::format("group {} ({}) at {},{}", group.handle.index,
                     group.IsPlayerGroup() ? "player"
                     : group.IsGang()      ? "gang"
                                           : "horde",
                     group.currentPositionCell.x, group.currentPositionCell.y);
}

// Counts the active groups by cell number, then holds each cell's isOccupied against its count.
// The flag must be set for one group and clear for none; two or more are a fault whatever the flag
// says.
void CheckOccupancy(const GameManager& game, std::vector<std::string>& faults) {
  const MapGenerator& world = game.world;
  std::map<int, int> standing;
  for (const CharacterGroup& group : world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive) continue;
    const WalkableNodeCell* cell = world.Cell(group.currentPositionCell);
    // A group off the map has no cell to count it on, so it is reported and left out of the tally.
    if (!cell) {
      faults.push_back(Describe(group) + " stands off the map");
      continue;
    }
    ++standing[cell->numberInGrid];
  }
  for (const WalkableNodeCell& cell : world.cells) {
    const auto it = standing.find(cell.numberInGrid);
    const int count = it == standing.end() ? 0 : it->second;
    if (count > 1) {
      faults.push_back(
          fmt::format("cell {},{} holds {} active groups", cell.myHexPoint.x, cell.myHexPoint.y, count));
    } else if ((count == 1) != cell.isOccupied) {
      faults.push_back(fmt::format("cell {},{} is {}occupied with {} active group", cell.myHexPoint.x,
                                   cell.myHexPoint.y, cell.isOccupied ? "" : "not ", count));
    }
  }
}

// Both bounds are allowed values: with 0..100, 100 passes and 101 is a fault.
void CheckRange(std::vector<std::string>& faults, const std::string& who, const char* what, int value, int lo,
                int hi) {
  if (value < lo || value > hi)
    faults.push_back(fmt::format("{}: {} {} is out of {}..{}", who, what, value, lo, hi));
}

void CheckCounters(const GameManager& game, std::vector<std::string>& faults) {
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive) continue;
    const std::string who = Describe(group);
    if (group.actionPoints < 0)
      faults.push_back(fmt::format("{}: action points {}", who, group.actionPoints));
    if (group.IsGang()) CheckRange(faults, who, "reputation", group.currentReputation, 0, kMaxReputation);
    // A horde may exist as a bare number: 5 zombies with no listed member is not empty. Other
    // groups need at least one listed member.
    const bool empty = group.IsZombieGroup() ? group.numberOfZombies <= 0 && group.listOfCharacters.empty()
                                             : group.listOfCharacters.empty();
    if (empty) faults.push_back(who + " is active with no member");
    for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
      CharacterStats member = group.listOfCharacters[i];  // the maximum is computed on a copy
      const std::string whom = fmt::format("{} member {}", who, i);
      // A zombie's most health is its kind's, from the table; a person's follows the stats.
      const int most = member.isZombie ? member.maxHealth : member.GetMaxHealth();
      CheckRange(faults, whom, "health", member.currentHealth, 0, most);
      if (group.IsPlayerGroup()) {
        CheckRange(faults, whom, "food", member.hungryLevel, 0, kMaxHunger);
        CheckRange(faults, whom, "morale", member.morale, -kMoraleLimit, kMoraleLimit);
      }
    }
  }
}

// A file that cannot be opened reads as an empty string, which CompareFiles reports for the first
// file. Binary mode keeps line endings as written, so a difference in them still shows.
std::string FileText(const fs::path& folder) {
  std::ifstream in(folder / kSaveFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line where the two files part, for the report.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string l, r;
  for (int line = 1;; ++line) {
    const bool hasLeft = static_cast<bool>(std::getline(left, l));
    const bool hasRight = static_cast<bool>(std::getline(right, r));
    // Reached when the files differ only in the newline at their end, since getline drops it: "a"
    // and "a\n" both give one line "a".
    if (!hasLeft && !hasRight) return "the files differ";
    // The flags catch an extra blank line at the end of one file, where both strings can be empty
    // and so compare equal.
    if (l != r || hasLeft != hasRight) {
      constexpr std::size_t kShown = 160;
      return fmt::format("line {}: saved \"{}\", saved again \"{}\"", line,
                         hasLeft ? l.substr(0, kShown) : "", hasRight ? r.substr(0, kShown) : "");
    }
  }
}

// Loads the file of `from` into a fresh game and writes that into `to`; a fault, or empty.
std::string LoadAndSaveAgain(const GameManager& game, engine::Store& from, const fs::path& to) {
  GameManager loaded;
  // The settings go in before the load, so that LoadGame and the FullSave after it work with those
  // of the running game.
  loaded.settings = game.settings;
  const LoadResult result = LoadGame(loaded, from);
  if (!result.ok) return "the save does not load: " + result.reason;
  engine::Store store(to);
  if (FullSave(loaded, store) != SaveResult::Saved) return "the loaded game could not be saved";
  return {};
}

std::string CompareFiles(const fs::path& first, const fs::path& second, std::string_view what) {
  const std::string saved = FileText(first), again = FileText(second);
  // Tested before the comparison, because two empty files would match and pass.
  if (saved.empty()) return "the save wrote an empty file";
  if (saved != again) return fmt::format("{}: {}", what, FirstDifference(saved, again));
  return {};
}

}  // namespace

std::vector<std::string> CheckWorld(GameManager& game) {
  std::vector<std::string> faults;
  CheckOccupancy(game, faults);
  CheckCounters(game, faults);
  return faults;
}

std::vector<std::string> CheckSaveRoundTrip(GameManager& game, const fs::path& folder) {
  const fs::path first = folder / "first", second = folder / "second";
  std::error_code ignored;
  // With an error code, remove_all reports a failure there instead of throwing, so trouble with
  // clearing the folder does not end the game being soaked.
  fs::remove_all(folder, ignored);
  // The save forgets the cells it has written; the running game keeps them for its own save.
  const auto heldTileWrites = game.world.heldTileWrites;
  SaveResult saved = SaveResult::Failed;
  {
    // The scope ends this store before another is opened on the same folder.
    engine::Store store(first);
    saved = FullSave(game, store);
  }
  // Put back before the first return, so that every outcome below leaves the running game with its
  // held writes.
  game.world.heldTileWrites = heldTileWrites;
  // A lost game has to be refused by FullSave, so GameLost is the passing result here and there is
  // no file to load or compare.
  if (IsGameLost(game)) {
    fs::remove_all(folder, ignored);
    if (saved != SaveResult::GameLost) return {"a lost game was saved"};
    return {};
  }
  if (saved != SaveResult::Saved) return {"the game could not be saved"};
  std::string fault;
  {
    engine::Store store(first);
    fault = LoadAndSaveAgain(game, store, second);
  }
  // The comparison reads both files, so it has to come before the folder is removed.
  if (fault.empty()) fault = CompareFiles(first, second, "a save loaded and saved again differs");
  fs::remove_all(folder, ignored);
  if (fault.empty()) return {};
  return {fault};
}

std::vector<std::string> CheckOwnSave(GameManager& game, const fs::path& folder) {
  // A lost game, one without a store and one whose store has no save file yet have nothing to
  // check and give no fault. The store is tested for null before it is asked for the file.
  if (IsGameLost(game) || !game.store || !game.store->HasFile(kSaveFile)) return {};
  const fs::path first = folder / "first", second = folder / "second";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  // The game's own file is only loaded, never compared. The chain runs from that file to `first`
  // and from `first` to `second`, so the two files compared both come from FullSave on a loaded
  // game.
  std::string fault = LoadAndSaveAgain(game, *game.store, first);
  // Only a fault of this first step gets the prefix, which tells trouble with the game's own file
  // from trouble with the copy made from it.
  if (!fault.empty()) fault = "the end-of-turn save: " + fault;
  if (fault.empty()) {
    engine::Store store(first);
    fault = LoadAndSaveAgain(game, store, second);
  }
  if (fault.empty())
    fault = CompareFiles(first, second, "the end-of-turn save, loaded and saved twice, differs");
  fs::remove_all(folder, ignored);
  if (fault.empty()) return {};
  return {fault};
}

}  // namespace soak
