// The game screen's panels read in Spanish and Portuguese, each beside the same panel of the same
// game in English: a label that reads the same in both is a text that nobody translated, or one
// written in the code.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "model/game_manager.h"
#include "model/gang_state.h"
#include "rules/events/diplomacy_options.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/events/endings.h"
#include "rules/events/event_flow.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/split_join.h"
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"

using driver::Driver;

namespace {

using Labels = std::map<std::string, std::string>;  // path to text, of every label shown

// Walks the tree depth first. A hidden node ends its branch, so labels inside a closed panel are
// left out even if they are visible themselves. The path is the key that later pairs a label with
// its English counterpart.
void Collect(const ui::Node& node, Labels& into) {
  if (!node.IsVisible()) return;
  if (const auto* label = dynamic_cast<const ui::Label*>(&node)) {
    if (!label->Text().empty()) into[node.Path()] = label->Text();
  }
  for (const auto& child : node.Children()) Collect(*child, into);
}

// One game in a given language, brought to the point where a case opens its panel. The seed is
// fixed and the language is written to the stored settings before the game starts, so that two
// plays in different languages hold the same world and differ in their words.
struct Play {
  explicit Play(int language, bool tutorial)
      : game({.seed = 5, .storedSettings = [language](SettingsStore& s) {
                s.WriteInt(settings_tag::language, language);
              }}) {
    test::PlayNewGame(game);
    game.PressKey("Space");  // the intro is skipped
    game.Frames(2);
    // The tutorial cases stop here with the first box open; the others skip it and select the
    // first group.
    if (tutorial) return;
    game.Press("tutorial/box1/buttons/skip");
    game.Frames(2);
    // Selecting the group brings up its panel, which OpenCamp and OpenCard need for their presses.
    game.PressCell(Group().currentPositionCell);
    game.Frames(2);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  CharacterGroup& Group() { return test::FirstPlayerGroup(World()); }

  Driver game;
};

void OpenCamp(Play& at) {
  // A camp is founded only if the group is not standing on a location already.
  if (!GetLocationWithThePoint(at.World().world, at.Group().currentPositionCell))
    SetEncampment(at.World(), at.Group().currentPositionCell);
  at.game.Frames(2);
  at.game.Press("hud/group/actions/manageCamp");
}

void OpenCard(Play& at, const char* tab) {
  // Set before the press, so that the card opens with a point to spend.
  at.Group().listOfCharacters[0].unspentLevelPoint = 1;
  at.game.Frames(2);
  at.game.Press("hud/group/cards/card0");
  at.game.Press(std::string("side/card/tabs/") + tab);
}

void OpenSplit(Play& at) {
  GameManager& g = at.World();
  // The action points are topped up before the key is pressed, so that a lack of them cannot keep
  // the split from being offered.
  at.Group().actionPoints = 2;
  at.game.Frames(2);
  at.game.PressKey("Z");
  for (const engine::HexPoint p : g.world.possiblePointsToUse) {
    if (IsSplitJoinTarget(g.world, at.Group(), p)) {
      at.game.PressCell(p);
      // Leaves the loop at once, as the press runs the game and may change the very list being
      // walked.
      return;
    }
  }
}

// Presses nodes in order, with two frames after each so that a panel opened by one press is there
// for the next.
void Presses(Play& at, std::initializer_list<const char*> presses) {
  for (const char* press : presses) {
    at.game.Press(press);
    at.game.Frames(2);
  }
}

// A gang beside the first group, talking: friendly, or demanding with a low standing.
void Talk(Play& at, bool friendly) {
  GameManager& g = at.World();
  CharacterGroup* gang = SpawnHostileGroup(g, at.Group().currentPositionCell + engine::HexPoint{1, 0});
  // Spawning can give back no group. Throwing ends the case here, instead of comparing panels with
  // no talk in them.
  if (!gang) throw driver::DriverError("no gang came to talk");
  gang->currentReputation = friendly ? 86 : 20;
  if (friendly) gang->currentTradeDeals = {0, 16, 7, 19};
  SetDiplomaticChat(g, *gang, at.Group(), friendly ? 5 : 2);
}

// A named way to bring one panel up. The open function gets a Play that is already set up, so an
// empty one stands for what shows right after the setup.
struct Case {
  const char* name;
  std::function<void(Play&)> open;
  bool tutorial = false;
};

// Built once and kept for the whole run, so references to its cases stay valid while the test goes
// through them.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"the first tutorial box", [](Play&) {}, true},
      {"the second tutorial box", [](Play& at) { Presses(at, {"tutorial/box1/buttons/continue"}); }, true},
      {"the map and the group panel", [](Play&) {}},
      {"the card's information", [](Play& at) { OpenCard(at, "info"); }},
      {"the card's equipment", [](Play& at) { OpenCard(at, "equipment"); }},
      {"the card's skills", [](Play& at) { OpenCard(at, "skills"); }},
      {"the inventory", [](Play& at) { at.game.PressKey("E"); }},
      {"the options", [](Play& at) { Presses(at, {"hud/hudButtons/corner/options"}); }},
      {"the options' video page",
       [](Play& at) {
         Presses(at, {"hud/hudButtons/corner/options", "options/tabs/video"});
       }},
      {"the options' audio page",
       [](Play& at) {
         Presses(at, {"hud/hudButtons/corner/options", "options/tabs/audio"});
       }},
      {"the quit question",
       [](Play& at) {
         Presses(at, {"hud/hudButtons/corner/options", "options/leave/exitToMenu"});
       }},
      {"the information's objectives", [](Play& at) { Presses(at, {"hud/hudButtons/corner/information"}); }},
      {"the survival book",
       [](Play& at) {
         Presses(at, {"hud/hudButtons/corner/information", "information/tabs/book",
                      "information/bookPage/titles/list/rule4"});
       }},
      {"the split and join", OpenSplit},
      {"the camp's buildings", OpenCamp},
      {"a camp building",
       [](Play& at) {
         OpenCamp(at);
         // The node's name is made from the enum's index, so the case keeps pointing at the
         // workshop if the buildings are reordered.
         at.game.Press("camp/body/camp/buildings/b" + std::to_string(Index(Building::Workshop)));
       }},
      {"the camp's storage",
       [](Play& at) {
         OpenCamp(at);
         at.game.Press("camp/body/camp/tabs/storage");
       }},
      {"a place",
       [](Play& at) {
         test::CityUnder(at.World(), at.Group());
         OpenLocationPanel(at.World());
       }},
      {"a gang's demand", [](Play& at) { Talk(at, false); }},
      {"a friendly gang's trades",
       [](Play& at) {
         // The camp is added under the group before the talk starts, with 60 of each resource, so
         // that there are goods to trade with.
         Location& camp = at.World().world.listOfLocations.Add();
         camp.typeOfLocation = LocationKind::PlayerCamp;
         camp.myHexPoint = at.Group().currentPositionCell;
         camp.stored = {{60, 60, 60, 60, 60, 60}};
         Talk(at, true);
         // The talk gets a second to bring up its options before one of them is pressed.
         at.game.Seconds(1.0);
         at.game.Press("diplomacy/talk/body/words/options/option" +
                       std::to_string(static_cast<int>(DiplomacyOption::Trades)));
       }},
      {"an event", [](Play& at) { SetGameEvent(at.World(), EventId::SurvivorFound, at.Group(), 0); }},
      {"the game lost", [](Play& at) { SetEndingLoseByVIPDeath(at.World()); }},
  };
  return cases;
}

// Words that the three languages share, the switches' "ON" and "OFF" among them.
const std::set<std::string> kSameInEveryLanguage = {"On",     "Off",     "ON",   "OFF",
                                                    "Normal", "General", "Info", "Audio"};

// The labels shown, but the survivors' and the gangs' names, which no language changes.
Labels Shown(int language, const Case& c) {
  // Each call plays a new game from the start, so nothing that one case opens or changes reaches
  // another.
  Play at(language, c.tutorial);
  c.open(at);
  // Leaves time for a panel that appears or writes its text gradually to finish before the labels
  // are read.
  at.game.Seconds(4.0);
  Labels labels;
  Collect(at.game.Screen().Interface().Top(), labels);
  std::set<std::string> names(kSameInEveryLanguage);
  // The names are gathered after the panel is open, so members of a gang that the case itself
  // brought in are covered too.
  for (const CharacterGroup& group : at.World().world.listOfCharacterGroups) {
    for (const CharacterStats& member : group.listOfCharacters) names.insert(member.characterName);
  }
  for (const GangName& gang : kGangNames) names.insert({std::string(gang.gang), std::string(gang.camp)});
  // Only a label that is nothing but such a name or word is dropped. A sentence with a survivor's
  // name in it stays and is compared.
  std::erase_if(labels, [&names](const auto& shown) { return names.contains(shown.second); });
  return labels;
}

// True if the text has three letters in a row. "12/30" and "2 AP" have none and may read alike in
// all languages, while "Turn: 1" counts as words. The cast matters, as isalpha is undefined for
// the negative values that a plain char can hold in UTF-8 text.
bool HasWord(const std::string& text) {
  for (std::size_t i = 0, run = 0; i < text.size(); ++i) {
    run = std::isalpha(static_cast<unsigned char>(text[i])) ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
}

}  // namespace

TEST(GameLanguages, EveryPanelReadsInTheGamesLanguage) {
  for (const Case& c : Cases()) {
    // Read once for each case and used for both translations, so a case costs three games.
    const Labels english = Shown(0, c);
    for (const int language : {1, 2}) {
      for (const auto& [path, text] : Shown(language, c)) {
        EXPECT_EQ(text.find("Localized text not found"), std::string::npos) << c.name << ": " << path;
        // Labels are paired by path. One that has no English label at the same path is not
        // compared, though the search for the missing-text message above still covers it.
        const auto en = english.find(path);
        if (en != english.end() && en->second == text && HasWord(text))
          ADD_FAILURE() << language << ", " << c.name << ": " << path << " reads \"" << text
                        << "\" in English too";
      }
    }
  }
}
