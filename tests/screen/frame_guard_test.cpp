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
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/locations/jobs.h"
#include "rules/survivors/split_join.h"
#include "rules/world/map_queries.h"
#include "save/save_file.h"
#include "save/world_record.h"
#include "screen/game_screen.h"
#include "screen/group/character_card.h"
#include "screen/group/perk_list.h"
#include "support/driver.h"
#include "support/new_game.h"

using driver::Driver;

namespace {

struct NewGame {
  NewGame() {
    test::PlayNewGame(game);
    game.PressKey("Space");  // the intro is skipped
    game.Frames(2);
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
    const auto folder = game.DataFolder() / ("guard" + std::to_string(saves_++));
    {
      engine::Store store(folder);
      if (FullSave(World(), store) != SaveResult::Saved) return "not saved";
    }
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
  CharacterStats& m = at.Group().listOfCharacters[0];
  m.unspentLevelPoint = 2;
  m.perks = {ToInt(Profession::Police)};
  at.game.Frames(2);
  at.game.Press("hud/group/cards/card0");
  at.game.Press("side/card/tabs/skills");
}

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
  at.game.PressKey("Z");
  for (const engine::HexPoint p : g.world.possiblePointsToUse) {
    if (IsSplitJoinTarget(g.world, group, p)) {
      at.game.PressCell(p);
      return;
    }
  }
}

void HalfType(NewGame& at, std::string_view field) {
  at.game.Press(field);
  at.game.GetAs<ui::TextField>(field).Type("Ha");
}

struct Case {
  const char* name;
  std::function<void(NewGame&)> open;
  std::function<void(NewGame&)> choose;
  std::function<bool(NewGame&)> stillChosen;
};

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
         at.game.Press("side/card/tabs/info");
         HalfType(at, "side/card/info/name");
       },
       [](NewGame& at) {
         const auto& field = at.game.GetAs<ui::TextField>("side/card/info/name");
         return field.IsEditing() && field.Text().ends_with("Ha");
       }},
      {"an item picked to throw away",
       [](NewGame& at) {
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
         return at.World().ui.currentEncampmentBuildingOpen == static_cast<int>(Index(Building::Workshop));
       }},
  };
  return cases;
}

}  // namespace

TEST(FrameGuard, TenFramesChangeNoChoiceAndNoGameState) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    NewGame at;
    c.open(at);
    c.choose(at);
    at.game.Frames(1);
    ASSERT_TRUE(c.stillChosen(at)) << "the choice was never made";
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
  at.game.Seconds(1);
  at.game.Press("side/card/skills/chooser/accept");
  at.game.Frames(1);
  const CharacterStats& m = at.Group().listOfCharacters[0];
  EXPECT_EQ(m.perks.back(), ToInt(Perk::SharpshooterI));
  EXPECT_EQ(m.unspentLevelPoint, 1);
  // The next point starts with no choice; a tab switch drops one not accepted.
  EXPECT_FALSE(at.game.Get("side/card/skills/chooser/accept").IsShown());
  at.game.Press("side/card/skills/chooser/choices/choice3");
  at.game.Frames(2);
  EXPECT_TRUE(at.game.Get("side/card/skills/chooser/accept").IsShown());
  at.game.Press("side/card/tabs/info");
  at.game.Press("side/card/tabs/skills");
  at.game.Frames(1);
  EXPECT_FALSE(at.game.Get("side/card/skills/chooser/accept").IsShown());
}
