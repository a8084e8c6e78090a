// The group panel's views of a horde and of a gang, reached as a player reaches them: a press on
// their cell with one of the player's groups selected; and the information panel's gang rows,
// which look at the gang's home.
#include <gtest/gtest.h>

#include <string>

#include "engine/hex/hex_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "rules/survivors/card_speech.h"
#include "rules/survivors/group.h"
#include "rules/world/line_of_sight.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "screen/group/card_effects.h"
#include "screen/kit/bar.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"

namespace {

struct ViewsGame {
  explicit ViewsGame(int language = 0) : game(test::InLanguage(language)) {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");
    game.RunUntil([this] { return !World().ui.isIntroCurtainShown; }, 20);
    World().settings.hasShowTooltips = false;
    player = &test::FirstPlayerGroup(World());
    game.PressCell(player->currentPositionCell);
    game.Frames(2);
  }
  GameScreen& Screen() { return dynamic_cast<GameScreen&>(game.Screen()); }
  GameManager& World() { return Screen().Game(); }
  bool Shown(std::string_view path) {
    ui::Node* node = game.Find(path);
    return node && node->IsShown();
  }
  // A free, walkable cell three steps from the player's group, out of its reach, in its sight.
  engine::HexPoint CellThreeAway(engine::HexPoint besides = {9999, 9999}) {
    const engine::HexPoint from = player->currentPositionCell;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const engine::HexPoint p{from.x + dx, from.y + dy};
        if (engine::HexDistance(p, from) != 3) continue;
        WalkableNodeCell* cell = World().world.Cell(p);
        if (p == besides || !cell || cell->isOccupied || cell->isLocation || cell->isTempLocation) continue;
        // In the open middle of the screen, clear of the panels.
        const auto on = Screen().CellOnCanvas(p);
        if (!on || on->x < 300 || on->x > 1400 || on->y < 150 || on->y > 800) continue;
        cell->isWalkable = true;
        cell->isMountain = cell->isForest = cell->isHighGround = false;
        return p;
      }
    throw driver::DriverError("no free cell");
  }
  CharacterGroup& Add(Faction faction, engine::HexPoint at, int members) {
    CharacterGroup& g = test::AddGroup(World(), faction, at);
    g.isControllable = faction == Faction::Survivor;
    g.isSeen = true;
    for (int i = 0; i < members; ++i) g.listOfCharacters.push_back(test::Member(10 + i));
    SetLineOfSightForPlayerGroups(World());
    World().world.Cell(at)->isLit = true;
    return g;
  }
  driver::Driver game;
  CharacterGroup* player = nullptr;
};

}  // namespace

// A press on a horde or a gang with a group of the player's selected shows what is known of it,
// in place of that group and with none of its controls, and the title reads alike in every
// language.
TEST(GroupViewsPlay, APressOnAHordeOrAGangShowsItsViewInPlaceOfTheSelectedGroup) {
  for (const int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    ViewsGame at(language);
    const engine::HexPoint hordeAt = at.CellThreeAway();
    CharacterGroup& brute = at.Add(Faction::Zombie, hordeAt, 0);
    brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
    brute.numberOfZombies = 1;
    brute.listOfCharacters.push_back(CharacterStats::Zombie(brute.typeOfZombieGroupValue));
    at.game.Frames(1);
    at.game.PressCell(hordeAt);
    at.game.Frames(1);
    EXPECT_EQ(at.World().ui.selectedGroup, brute.Handle());
    EXPECT_EQ(at.game.LabelText("hud/group/viewName"), "Zombie Brute");
    EXPECT_EQ(at.game.GetAs<ui::Image>("hud/group/portrait").Picture(), "portraits/brute");
    EXPECT_EQ(at.game.LabelText("hud/group/attackPower/value"), std::to_string(GetPowerAttack(brute)));
    for (const char* hidden : {"hud/group/cards", "hud/group/actions", "hud/group/actionPoints",
                               "hud/group/throwables", "hud/group/members", "hud/hudButtons/groupButtons"}) {
      EXPECT_FALSE(at.Shown(hidden)) << hidden;
    }

    const engine::HexPoint gangAt = at.CellThreeAway(hordeAt);
    at.game.Seconds(1);                                 // not a double click, which would open the inventory
    at.game.PressCell(at.player->currentPositionCell);  // the player's group again
    CharacterGroup& gang = at.Add(Faction::NpcSurvivor, gangAt, 5);
    gang.currentReputation = 60;
    gang.listOfCharacters[1].currentHealth = 0;
    gang.listOfCharacters[3].currentHealth = 0;
    gang.listOfCharacters[4].currentHealth = 3;
    at.game.Frames(1);
    at.game.PressCell(gangAt);
    at.game.Frames(1);
    ASSERT_EQ(at.World().ui.selectedGroup, gang.Handle());
    EXPECT_FALSE(at.Shown("hud/group/actions"));
    EXPECT_FALSE(at.Shown("hud/group/members"));
    for (int i = 0; i < 5; ++i) {
      const std::string card = "hud/group/cards/card" + std::to_string(i);
      ASSERT_EQ(at.Shown(card), i % 2 == 0) << i;
      if (i % 2 != 0) continue;
      const CharacterStats& m = gang.listOfCharacters[static_cast<std::size_t>(i)];
      EXPECT_EQ(at.game.LabelText(card + "/health/reading"),
                std::to_string(m.currentHealth) + " / " + std::to_string(m.GetMaxHealth()));
    }
  }
}

// A gang's row in the information panel looks at the place on the gang's home from a little above;
// a gang whose home holds no place leaves the camera where it is.
TEST(GroupViewsPlay, AGangsRowLooksAtItsHomeWhereAPlaceStandsOnIt) {
  ViewsGame at;
  const Location* place = nullptr;
  for (const Location& l : at.World().world.listOfLocations) place = &l;
  ASSERT_NE(place, nullptr);
  const Location& home = *place;
  CharacterGroup& gang = at.Add(Faction::NpcSurvivor, at.CellThreeAway(), 3);
  gang.numberOfZombies = 6;
  gang.currentHomePoint = home.myHexPoint;
  at.World().world.Cell(home.myHexPoint)->isUncovered = true;
  mapview::MapCamera& camera = at.Screen().Camera();
  camera.SetTarget({0, 0});
  at.game.Press("hud/hudButtons/corner/information");
  at.game.Press("information/tabs/groups");
  // The rows list the active gangs in the order of the groups; ours is the last.
  std::string row;
  for (int k = 0; at.game.Find("information/groupsPage/gangs/list/gang" + std::to_string(k)); ++k) {
    if (at.game.Get("information/groupsPage/gangs/list/gang" + std::to_string(k)).IsShown())
      row = "information/groupsPage/gangs/list/gang" + std::to_string(k);
  }
  ASSERT_FALSE(row.empty());
  at.game.Press(row);
  at.game.Frames(1);
  const engine::WorldPoint there = engine::HexToWorld(home.myHexPoint);
  EXPECT_EQ(camera.Target(), (engine::Vec2{there.x, there.y + 60}));

  gang.currentHomePoint = at.player->currentPositionCell;  // no place stands there
  camera.SetTarget({0, 0});
  at.game.Press(row);
  at.game.Frames(1);
  EXPECT_EQ(camera.Target(), (engine::Vec2{0, 0}));
}

// A line being said over a player's card does not go on over the gang member who takes the card
// in the gang's view, and is back when the player's group is.
TEST(GroupViewsPlay, AGangMemberTakesNoneOfThePlayersBubblesOrMarks) {
  ViewsGame at;
  CharacterGroup& gang = at.Add(Faction::NpcSurvivor, at.CellThreeAway(), 2);
  gang.currentReputation = 60;
  SetCharacterCardSpeech(at.World(), 0, "Stay close.");
  at.game.Seconds(1.5);
  const std::string effects = "hud/group/cards/card0/face/effects";
  ASSERT_TRUE(at.game.GetAs<CardEffects>(effects).IsSpeechShown());
  at.game.PressCell(gang.currentPositionCell);
  at.game.Frames(1);
  ASSERT_EQ(at.World().ui.selectedGroup, gang.Handle());
  EXPECT_FALSE(at.Shown(effects));
  at.game.Seconds(1);
  at.game.PressCell(at.player->currentPositionCell);
  at.game.Frames(1);
  EXPECT_TRUE(at.Shown(effects));
}
