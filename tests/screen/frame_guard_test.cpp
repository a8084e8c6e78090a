// Frames only show the game. Each panel is opened as a player opens it, a choice is made in it,
// and ten frames later the choice still stands and the game saves to the very same text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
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
#include "save/save_file.h"
#include "save/world_record.h"
#include "screen/game_screen.h"
#include "screen/group/character_card.h"
#include "screen/group/perk_list.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"
#include "texts/quests/quest_texts.h"

using driver::Driver;

namespace {

// A new game ready for play, with the helpers the cases share. World() and Group() find the state
// through the screen on each call, so they need the game screen to be up.
struct NewGame {
  explicit NewGame(bool tutorial = false) {
    test::PlayNewGame(game);
    game.PressKey("Space");  // the intro is skipped
    game.Frames(2);
    // With the tutorial wanted, the first box is left open and no group is selected; the other
    // cases skip it and go on to select the group.
    if (tutorial) return;
    game.Press("tutorial/box1/buttons/skip");
    game.Frames(2);
    game.PressCell(Group().currentPositionCell);  // the group selected, as a player selects it
    game.Frames(2);
  }
  GameScreen& Screen() { return dynamic_cast<GameScreen&>(game.Screen()); }
  GameManager& World() { return Screen().Game(); }
  CharacterGroup& Group() { return test::FirstPlayerGroup(World()); }

  // The whole game as the save file would hold it now.
  std::string SaveText() {
    // Each call saves into a folder of its own, so the text taken after the frames cannot be the
    // file left over from before them.
    const auto folder = game.DataFolder() / ("guard" + std::to_string(saves_++));
    {
      // The inner block ends the store's life before the file is read back below.
      engine::Store store(folder);
      if (FullSave(World(), store) != SaveResult::Saved) return "not saved";
    }
    // Read as binary so that the comparison is of the bytes as written, with no line ends changed.
    std::ifstream in(folder / kSaveFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  Driver game;

 private:
  int saves_ = 0;
};

// The first member, with points to spend, on the card's skills tab.
void OpenSkills(NewGame& at) {
  // The perks are replaced and not added to, so the chooser offers the same choices in every run.
  // The last test relies on this: choice0 is then SharpshooterI, and the two points leave one
  // after the purchase.
  CharacterStats& m = at.Group().listOfCharacters[0];
  m.unspentLevelPoint = 2;
  m.perks = {ToInt(Profession::Police)};
  at.game.Frames(2);
  at.game.Press("hud/group/cards/card0");
  at.game.Press("side/card/tabs/skills");
}

// Founds a camp only when no place lies under the group yet, so a start on an existing place is
// left as it is.
void OpenCamp(NewGame& at) {
  CharacterGroup& group = at.Group();
  if (!GetLocationWithThePoint(at.World().world, group.currentPositionCell))
    SetEncampment(at.World(), group.currentPositionCell);
  at.game.Frames(2);
  at.game.Press("hud/group/actions/manageCamp");
}

void OpenSplit(NewGame& at) {
  GameManager& g = at.World();
  CharacterGroup& group = at.Group();
  group.actionPoints = 2;
  at.game.Frames(2);
  // The key fills the list of possible cells, which is why the loop comes after it. It leaves
  // right after the first press, as that press can change the list being walked.
  at.game.PressKey("Z");
  for (const engine::HexPoint p : g.world.possiblePointsToUse) {
    if (IsSplitJoinTarget(g.world, group, p)) {
      at.game.PressCell(p);
      return;
    }
  }
}

// Leaves the field in the middle of editing, with nothing entered or confirmed. The cases then ask
// for both the editing state and the ending "Ha", so a frame that wrote the stored name back into
// the field would be caught.
void HalfType(NewGame& at, std::string_view field) {
  at.game.Press(field);
  at.game.GetAs<ui::TextField>(field).Type("Ha");
}

// A gang beside the first group, talking: friendly, or demanding with a low standing.
CharacterGroup& Talk(NewGame& at, bool friendly) {
  GameManager& g = at.World();
  CharacterGroup& player = at.Group();
  // Spawning can give null, for instance when it finds no way to place a gang there, so it is
  // checked before use. The gang is put one cell from the player's group.
  CharacterGroup* gang = SpawnHostileGroup(g, player.currentPositionCell + engine::HexPoint{1, 0});
  if (!gang) throw driver::DriverError("no gang came to talk");
  gang->currentReputation = friendly ? 86 : 20;
  if (friendly) {
    // Fixed deals with turns left on them make the trade window the same in every run, so a case
    // can press deal1 by name.
    gang->currentTradeDeals = {0, 16, 7, 19};
    gang->turnsUntilNewDeal = 12;
  }
  SetDiplomaticChat(g, *gang, player, friendly ? 5 : 2);
  at.game.Seconds(1.0);
  return *gang;
}

// The trades offered by a friendly gang, with a camp under the group that pays for some of them.
void OpenTrades(NewGame& at) {
  Talk(at, true);
  // The camp is added by hand on the group's cell, with 60 in each of its six stores. It has to be
  // there before the option is pressed, as the trades are paid from it.
  Location& camp = at.World().world.listOfLocations.Add();
  camp.typeOfLocation = LocationKind::PlayerCamp;
  camp.myHexPoint = at.Group().currentPositionCell;
  camp.stored = {{60, 60, 60, 60, 60, 60}};
  at.game.Frames(2);
  at.game.Press("diplomacy/talk/body/words/options/option" +
                std::to_string(static_cast<int>(DiplomacyOption::Trades)));
}

void OpenEvent(NewGame& at, EventId event) {
  GameManager& g = at.World();
  // Events up to BittenInBody concern a single member and are opened by another rule, which reads
  // the group and the member from the event state. Both are therefore set before the call.
  if (event <= EventId::BittenInBody) {
    g.event.characterGroupInEvent = at.Group().Handle();
    g.event.currentCharacterIndexInEvent = 0;
    SetCharacterEventWindow(g, event);
  } else {
    SetGameEvent(g, event, at.Group(), 0);
  }
  at.game.Seconds(1.0);
}

// A place under the first group, its panel open as the group enters it.
void OpenPlace(NewGame& at) {
  GameManager& g = at.World();
  CharacterGroup& group = at.Group();
  test::CityUnder(g, group);
  OpenLocationPanel(g);
  at.game.Seconds(0.5);
}

// A path with no node counts as not shown, so a check may ask for a panel that has not been built.
bool Shown(NewGame& at, std::string_view path) {
  const ui::Node* node = at.game.Find(path);
  return node && node->IsShown();
}

// One row of the table. open brings up the panel, choose makes the choice, and stillChosen tells
// whether it stands. stillChosen is called both before and after the frames, so it must only look
// and never press. choose is empty where being open is already the state to keep.
struct Case {
  const char* name;
  std::function<void(NewGame&)> open;
  std::function<void(NewGame&)> choose;
  std::function<bool(NewGame&)> stillChosen;
  bool tutorial = false;  // the game starts with the tutorial ahead, not skipped
};

// Built once, on the first call, and shared from then on; the rows keep no state, since each one
// is handed the game it works on.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"a perk chosen", OpenSkills,
       [](NewGame& at) { at.game.Press("side/card/skills/chooser/choices/choice0"); },
       [](NewGame& at) {
         return at.Screen().Game().ui.panels.characterCard &&
                at.game.Get("side/card/skills/chooser/accept").IsShown();
       }},
      {"the card's name half typed", OpenSkills,
       [](NewGame& at) {
         // OpenSkills ends on the skills tab, so the name field has to be brought up first.
         at.game.Press("side/card/tabs/info");
         HalfType(at, "side/card/info/name");
       },
       [](NewGame& at) {
         const auto& field = at.game.GetAs<ui::TextField>("side/card/info/name");
         return field.IsEditing() && field.Text().ends_with("Ha");
       }},
      {"an item picked to throw away",
       [](NewGame& at) {
         // The added knife makes sure that there is at least one item, and so a first slot to
         // press.
         at.Group().itemsInInventory.emplace_back(ItemId::Knife);
         at.game.Frames(2);
         at.game.PressKey("E");
         at.game.Press("side/inventory/buttons/dispose");
       },
       [](NewGame& at) { at.game.Press("side/inventory/slots/slot0"); },
       [](NewGame& at) { return at.game.Get("side/inventory/buttons/remove").IsShown(); }},
      {"a split started", OpenSplit,
       [](NewGame& at) { at.game.Press("splitJoinLayer/splitJoin/sides/selected/portraits/portrait1"); },
       [](NewGame& at) { return at.game.Get("splitJoinLayer/splitJoin/accept").IsShown(); }},
      {"the camp's name half typed", OpenCamp, [](NewGame& at) { HalfType(at, "camp/body/camp/head/name"); },
       [](NewGame& at) {
         const auto& field = at.game.GetAs<ui::TextField>("camp/body/camp/head/name");
         return field.IsEditing() && field.Text().ends_with("Ha");
       }},
      {"a camp building opened", OpenCamp,
       [](NewGame& at) {
         at.game.Press("camp/body/camp/buildings/b" + std::to_string(Index(Building::Workshop)));
       },
       [](NewGame& at) {
         // The open building is kept in the interface state as a plain number, so the index is
         // cast for the comparison.
         return at.World().ui.currentEncampmentBuildingOpen == static_cast<int>(Index(Building::Workshop));
       }},
      {"an event waiting for its answer", [](NewGame& at) { OpenEvent(at, EventId::BittenLimb); },
       [](NewGame&) {}, [](NewGame& at) { return Shown(at, "event") && Shown(at, "event/answers/answer0"); }},
      {"a survivor met on the road", [](NewGame& at) { OpenEvent(at, EventId::SurvivorFound); },
       [](NewGame&) {}, [](NewGame& at) { return Shown(at, "event") && Shown(at, "event/answers/answer0"); }},
      {"a gang's demand heard", [](NewGame& at) { Talk(at, false); }, [](NewGame&) {},
       [](NewGame& at) { return Shown(at, "diplomacy/talk") && Shown(at, "diplomacy/talk/buttons/accept"); }},
      {"the trades chosen in a talk", OpenTrades, [](NewGame&) {},
       [](NewGame& at) {
         return Shown(at, "diplomacy/trade") && Shown(at, "diplomacy/trade/deals/deal0/buy");
       }},
      {"a deal bought", OpenTrades, [](NewGame& at) { at.game.Press("diplomacy/trade/deals/deal1/buy"); },
       [](NewGame& at) {
         // Buying closes the trade window and leads back to the talk, so the first must be hidden
         // and the second shown. The better cue proves that the deal went through and was not just
         // dismissed.
         return !Shown(at, "diplomacy/trade") && Shown(at, "diplomacy/talk") &&
                at.World().diplomacy.talk.reputationCue == ReputationCue::Better;
       }},
      {"an item picked to give",
       [](NewGame& at) {
         // The inventory is replaced by exactly two items, so pressing slot1 must leave a
         // selection of just the index 1.
         at.Group().itemsInInventory = {Item(ItemId::CannedFood), Item(ItemId::Wood)};
         Talk(at, true);
         at.game.Press("diplomacy/talk/body/words/options/option" +
                       std::to_string(static_cast<int>(DiplomacyOption::Gift)));
         at.game.Frames(2);
       },
       [](NewGame& at) { at.game.Press("side/inventory/slots/slot1"); },
       [](NewGame& at) {
         return at.World().ui.indexOfItemsSelectedToThrowAway == std::vector<int>{1} &&
                Shown(at, "diplomacy/talk") && Shown(at, "side/inventory/buttons/offer");
       }},
      {"the ending reached",
       [](NewGame& at) {
         SetFinal2Ending(at.World());
         // The buttons come some time after the ending starts, so they are waited for before the
         // case looks for them.
         at.game.Seconds(4.0);
       },
       [](NewGame&) {}, [](NewGame& at) { return Shown(at, "ending/body/buttons/continuePlaying"); }},
      {"the game lost",
       [](NewGame& at) {
         SetEndingLoseByVIPDeath(at.World());
         at.game.Seconds(4.0);
       },
       [](NewGame&) {}, [](NewGame& at) { return Shown(at, "ending/body/loseButtons/tryAgain"); }},
      {"a tutorial box passed", [](NewGame& at) { at.game.Seconds(0.5); },
       [](NewGame& at) { at.game.Press("tutorial/box1/buttons/continue"); },
       [](NewGame& at) { return at.World().ui.tutorial.boxShown == 2 && Shown(at, "tutorial/box2"); }, true},
      {"the options' audio page, the music turned down",
       [](NewGame& at) {
         at.game.Press("hud/hudButtons/corner/options");
         at.game.Press("options/tabs/audio");
       },
       [](NewGame& at) { at.game.Press("options/audioPage/music"); },
       [](NewGame& at) {
         const float music = at.game.GetAs<ui::Slider>("options/audioPage/music").Value();
         // Two things are asked: the press has really moved the slider below 0.9, and the setting
         // holds exactly the slider's value. A frame that wrote either one back would break the
         // match.
         return Shown(at, "options/audioPage") && music < 0.9f && at.World().settings.musicFxVolume == music;
       }},
      {"the options' video page", [](NewGame& at) { at.game.Press("hud/hudButtons/corner/options"); },
       [](NewGame& at) { at.game.Press("options/tabs/video"); },
       [](NewGame& at) { return Shown(at, "options/videoPage") && !Shown(at, "options/settingsPage"); }},
      {"a place's area chosen", OpenPlace, [](NewGame& at) { at.game.Press("location/areas/area2"); },
       [](NewGame& at) { return Shown(at, "location") && at.World().ui.selectedLocationDropZone == 1; }},
      {"a member sent to explore", OpenPlace,
       [](NewGame& at) {
         // The button numbers run one ahead of the zones: area2 is zone 1, as the case above
         // checks. With an area chosen, a press on the card gives the member the exploring job,
         // where in OpenSkills the same press opens the card.
         at.game.Press("location/areas/area2");
         at.game.Press("hud/group/cards/card0");
       },
       [](NewGame& at) {
         return Shown(at, "location") && at.Group().listOfCharacters[0].currentJob == Job::Exploring;
       }},
      {"a rule opened in the survival book",
       [](NewGame& at) {
         at.game.Press("hud/hudButtons/corner/information");
         at.game.Press("information/tabs/book");
       },
       [](NewGame& at) { at.game.Press("information/bookPage/titles/list/rule4"); },
       [](NewGame& at) { return Shown(at, "information/bookPage/rules/pages/rule4"); }},
      {"a quest chosen among the objectives",
       [](NewGame& at) { at.game.Press("hud/hudButtons/corner/information"); },
       [](NewGame& at) { at.game.Press("information/objectivesPage/quests/quest1"); },
       [](NewGame& at) {
         // The index 1 is checked in the state, and the name on the page against the text table,
         // so the details cannot show another quest than the one selected.
         return at.World().quests.mainQuestSelected == 1 &&
                at.game.LabelText("information/objectivesPage/details/head/name") ==
                    quest_text::kQuestNames[1].In(Language::English);
       }},
  };
  return cases;
}

}  // namespace

// Each case gets a game of its own, so no choice carries over to the next. The trace puts the
// case's name on every failure.
TEST(FrameGuard, TenFramesChangeNoChoiceAndNoGameState) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    NewGame at(c.tutorial);
    c.open(at);
    c.choose(at);
    // One frame lets the choice reach the widgets before it is looked at and before the first save
    // is taken.
    at.game.Frames(1);
    // A choice that was never made would also be unchanged ten frames later, so it is reported
    // here. The loop then goes on, where an ASSERT would end the test and leave the other cases
    // unrun.
    if (!c.stillChosen(at)) {
      ADD_FAILURE() << "the choice was never made";
      continue;
    }
    // Taken after the choice has settled, so that any difference in the second text comes from the
    // ten frames alone.
    const std::string before = at.SaveText();
    at.game.Frames(10);
    EXPECT_TRUE(c.stillChosen(at));
    EXPECT_EQ(at.SaveText(), before);
  }
}

// The chooser keeps its choice over the frames until it is accepted, and the perk is bought.
TEST(FrameGuard, APerkChosenFramesBeforeAcceptIsBought) {
  NewGame at;
  OpenSkills(at);
  at.game.Press("side/card/skills/chooser/choices/choice0");
  // A whole second of frames lies between choosing and accepting, which is where a refresh could
  // drop the choice.
  at.game.Seconds(1);
  at.game.Press("side/card/skills/chooser/accept");
  at.game.Frames(1);
  const CharacterStats& m = at.Group().listOfCharacters[0];
  EXPECT_EQ(m.perks.back(), ToInt(Perk::SharpshooterI));
  // Two points were given by OpenSkills and one is spent, so one is left for the second half of
  // the test.
  EXPECT_EQ(m.unspentLevelPoint, 1);
  // The next point starts with no choice; a tab switch drops one not accepted.
  EXPECT_FALSE(at.game.Get("side/card/skills/chooser/accept").IsShown());
  // The choice is shown to be standing first, so its absence after the tabs have been switched is
  // due to the switch.
  at.game.Press("side/card/skills/chooser/choices/choice3");
  at.game.Frames(2);
  EXPECT_TRUE(at.game.Get("side/card/skills/chooser/accept").IsShown());
  at.game.Press("side/card/tabs/info");
  at.game.Press("side/card/tabs/skills");
  at.game.Frames(1);
  EXPECT_FALSE(at.game.Get("side/card/skills/chooser/accept").IsShown());
}
