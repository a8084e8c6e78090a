// Every panel of the menu read in Spanish and Portuguese, beside the same panel in English: a label
// that reads the same in both is a text that nobody translated, or one written in the code.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "frontend/saved_game.h"
#include "menu_fixture.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"

using driver::Driver;

namespace {

using Labels = std::map<std::string, std::string>;  // path to text, of every label shown

// Walks the tree depth first and files each text under its node's path, so that the same panel in
// two languages can be compared label by label.
void Collect(const ui::Node& node, Labels& into) {
  // A hidden node ends the walk for its whole branch, since the labels of a closed panel stay in
  // the tree.
  if (!node.IsVisible()) return;
  if (const auto* label = dynamic_cast<const ui::Label*>(&node)) {
    if (!label->Text().empty()) into[node.Path()] = label->Text();
  }
  for (const auto& child : node.Children()) Collect(*child, into);
}

// The presses are made in order, each one the path of a node. With withASave, a saved game is in
// place before the menu opens.
struct Step {
  const char* name;
  std::vector<const char*> presses;  // from the bare menu
  bool withASave = false;
};

// The first card's edit button: the way into the editor and the two panels opened from it.
constexpr const char* kEditor = "setup/survivors/cards/card0/buttons/edit";

// Each panel of the menu, reached as a player reaches it.
const std::vector<Step> kSteps = {
    {"main menu", {}},
    {"difficulty and other options", {"main/newGame"}},
    {"survivors", {"main/newGame", "setup/difficulty/buttons/next"}},
    {"a large map's warning", {"main/newGame", "setup/difficulty/gameOptions/mapSize/value"}},
    {"survivor editor", {"main/newGame", "setup/difficulty/buttons/next", kEditor}},
    {"portraits", {"main/newGame", "setup/difficulty/buttons/next", kEditor, "setup/editor/portrait"}},
    {"professions",
     {"main/newGame", "setup/difficulty/buttons/next", kEditor, "setup/editor/side/profession/change"}},
    {"existing save question", {"main/newGame"}, true},
    {"credits", {"main/credits"}},
    {"exit question", {"main/exit"}},
    {"options, general", {"main/options"}},
    {"options, video", {"main/options", "options/tabs/video"}},
    {"options, sound", {"main/options", "options/tabs/audio"}},
};

// Each step gets a driver of its own, so no open panel or changed setting reaches the next one.
// The result keeps the order of kSteps, which lets the caller match languages by index.
std::vector<Labels> PlayEverySteps(const char* systemLanguage) {
  std::vector<Labels> shown;
  for (const Step& step : kSteps) {
    // The seed is the same for each language, so that chance does not make the compared runs
    // differ.
    Driver game({.seed = 3, .systemLanguage = systemLanguage});
    if (step.withASave) {
      // Flag and file go together: the menu offers a saved game only when it finds both.
      game.Settings().WriteBool(settings_tag::hasSavedGame, true);
      game.Game().store.SaveInt(kSaveFile, "turnCounter", 40);
    }
    AtMenu(game);
    for (const char* press : step.presses) {
      game.Press(press);
      // Gives the panel just opened two frames before the next press looks for a node in it.
      game.Frames(2);
    }
    game.Seconds(0.5);
    Labels labels;
    Collect(game.Screen().Interface().Top(), labels);
    shown.push_back(std::move(labels));
  }
  return shown;
}

// Words that the three languages share, and the languages' own names.
const std::set<std::string> kSameInEveryLanguage = {"On",    "Off",     "Normal",  "General",
                                                    "Audio", "English", "Español", "Português"};

// True once three letters stand in a row, so numbers and short marks are not taken for
// untranslated text. In the C locale only ASCII letters count: "Não" has no such run, because the
// two bytes of ã break it.
bool HasWord(const std::string& text) {
  for (std::size_t i = 0, run = 0; i < text.size(); ++i) {
    // The cast is needed because isalpha is undefined for negative values, which the bytes of
    // accented letters are where char is signed.
    run = std::isalpha(static_cast<unsigned char>(text[i])) ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
}

}  // namespace

TEST(MenuLanguages, EveryPanelReadsInTheChosenLanguage) {
  const std::vector<Labels> english = PlayEverySteps("en_GB");
  for (const char* language : {"es_ES", "pt_BR"}) {
    const std::vector<Labels> other = PlayEverySteps(language);
    for (std::size_t s = 0; s < kSteps.size(); ++s) {
      for (const auto& [path, text] : other[s]) {
        // Checked for each label, even one that has no counterpart in the English panel.
        EXPECT_EQ(text.find("Localized text not found"), std::string::npos)
            << language << ", " << kSteps[s].name << ": " << path;
        const auto en = english[s].find(path);
        // A path that English does not show is passed over. ADD_FAILURE lets the loop go on, so
        // one run lists all the labels left in English.
        if (en != english[s].end() && en->second == text && HasWord(text) &&
            !kSameInEveryLanguage.contains(text))
          ADD_FAILURE() << language << ", " << kSteps[s].name << ": " << path << " reads \"" << text
                        << "\" in English too";
      }
    }
  }
}
