// What the rules write for the player to see is read by the screen. A field of the interface state,
// a mark on a cell or a kind of cue that no file of the screen names is a value computed and never
// drawn. The few fields that are the rules' own memory, or that the screen reads through a query
// of the rules, are listed with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/assets.h"

namespace {

std::filesystem::path SourceFolder() { return engine::FindAssetsFolder().parent_path() / "src"; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every word of the screen's headers and sources, "cue::Hop" kept as one.
const std::set<std::string>& ScreenWords() {
  static const std::set<std::string> words = [] {
    std::set<std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "screen")) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string text = ReadFile(entry.path());
      std::string word;
      for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
          word += c;
          continue;
        }
        if (!word.empty()) all.insert(word);
        if (word == "cue" && text.compare(i, 2, "::") == 0) {
          std::size_t j = i + 2;
          while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_'))
            ++j;
          all.insert("cue::" + text.substr(i + 2, j - i - 2));
        }
        word.clear();
      }
    }
    return all;
  }();
  return words;
}

// The names of the data members declared in a model header, in every struct of it.
std::vector<std::string> FieldsOf(const std::string& header) {
  static const std::regex field(R"(^\s+[A-Za-z_][\w:<>, ]*[\w>]\s+([A-Za-z_]\w*)\s*(=[^;]*|\{[^;]*\})?;)");
  std::vector<std::string> names;
  std::istringstream lines(ReadFile(SourceFolder() / "model" / header));
  for (std::string line; std::getline(lines, line);) {
    if (line.find("return ") != std::string::npos || line.find('(') != std::string::npos) continue;
    if (std::smatch m; std::regex_search(line, m, field)) names.push_back(m[1]);
  }
  return names;
}

bool ScreenNames(const std::string& word) { return ScreenWords().contains(word); }

// Each field or cue that the screen does not name, and why nothing is lost.
using Exceptions = std::map<std::string, std::string>;

void ExpectAllRead(const std::string& header, const Exceptions& exceptions) {
  const std::vector<std::string> names = FieldsOf(header);
  ASSERT_GT(names.size(), 20u) << header << " was not read from " << SourceFolder();
  for (const std::string& name : names) {
    const auto exception = exceptions.find(name);
    if (exception == exceptions.end()) {
      EXPECT_TRUE(ScreenNames(name)) << header << ": " << name
                                     << " is written for the screen and never read by it";
    } else {
      // A listed field that the screen reads now leaves the list.
      EXPECT_FALSE(ScreenNames(name))
          << header << ": " << name << " is read by the screen; drop it from the list";
    }
  }
  for (const auto& [name, why] : exceptions)
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << header << ": no field " << name;
}

}  // namespace

TEST(ScreenReadsModel, EveryFieldOfTheInterfaceStateIsReadByTheScreen) {
  const Exceptions rulesOwn{
      {"alreadyShowTutorialAfterAmputation", "the tutorial's memory that its tooltip was shown once"},
      {"alreadyShowTutorialAssignJob", "the same"},
      {"alreadyShowTutorialCar1", "the same"},
      {"alreadyShowTutorialCar2", "the same"},
      {"alreadyShowTutorialCollectWood", "the same"},
      {"alreadyShowTutorialEncampment", "the same"},
      {"alreadyShowTutorialEnterLocation", "the same"},
      {"alreadyShowTutorialLocation", "the same"},
      {"skippedTutorial", "the tutorial's memory that it was skipped; the boxes show what follows"},
      {"auxCharacterGroup", "what an answered question acts on"},
      {"auxPointClicked", "the same"},
      {"auxPointOfAttackDialogOption", "the same"},
      {"auxPointToAttackOrMove", "the same"},
      {"isRangedAttack", "the same"},
      {"questionGroup", "the same"},
      {"questionMember", "the same"},
      {"auxCurrentLocation", "read by the place panels through PanelPlace"},
      {"placePanelCell", "the place panels close through the rules when the group leaves it"},
      {"placePanelGroup", "the same"},
      {"canPassTurnByAutoTurn", "the automatic next turn's own latch"},
      {"currentPlayerGroupIndexSelected", "where the next-group key goes on"},
      {"equippedSurvivors", "the tutorial's count of weapons worn"},
      {"numberOfClicks", "the map pointer's double-click count"},
      {"sortValue", "the order the sort button applies next"},
      {"storageIds", "the scrap question's copy of the lists, to tell that they changed"},
      {"groupIds", "the same"},
  };
  // The reading of the header finds fields of every shape.
  const std::vector<std::string> fields = FieldsOf("interface_state.h");
  for (const char* field : {"nightTint", "isTurnRunning", "pressKeys", "memberMarked", "auxCurrentLocation",
                            "cameraTarget", "basicsEntriesShown", "indexOfItemsSelectedToThrowAway"})
    EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end()) << field;
  ExpectAllRead("interface_state.h", rulesOwn);
}

TEST(ScreenReadsModel, EveryMarkOfACellIsReadByTheScreen) {
  const Exceptions rulesOwn{
      {"numberInGrid", "the cell's index, the grid's own"},
      {"isWalkable", "the paths' and the orders' test"},
      {"isOccupied", "the same"},
      {"isRoadEnd", "where the hordes come in"},
      {"isWater", "a loaded map's terrain for the paths"},
      {"isHighGround", "the same"},
      {"hasSupplyCrate", "drawn through IsSupplyCrateLanded"},
  };
  ExpectAllRead("walkable_node_cell.h", rulesOwn);
}

TEST(ScreenReadsModel, EveryKindOfCueIsPlayedByTheScreen) {
  static const std::regex kind(R"(^struct ([A-Z]\w*) \{)");
  const std::string cues = ReadFile(SourceFolder() / "model" / "cues.h");
  std::istringstream lines(cues);
  int kinds = 0;
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, kind) || m[1] == "Cues") continue;
    ++kinds;
    EXPECT_TRUE(ScreenNames("cue::" + std::string(m[1]))) << "cue::" << m[1] << " is pushed and never played";
  }
  EXPECT_GT(kinds, 10);
}
