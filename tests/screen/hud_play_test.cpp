// The turn's corner, the night over the map and the F11 key, played through the running game.
#include <gtest/gtest.h>

#include "engine/graphics/image.h"
#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "rules/locations/jobs.h"
#include "rules/turns/turn_counter.h"
#include "rules/world/intro_cover.h"
#include "rules/world/map_queries.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "screen/kit/palette.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"
#include "texts/notifications/notification_setters.h"

using driver::Driver;

namespace {

struct NewGame {
  explicit NewGame(driver::DriverOptions options = {}) : game(std::move(options)) {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");
    game.RunUntil([this] { return !World().ui.isIntroCurtainShown; }, 20);
  }
  GameScreen& Screen() { return dynamic_cast<GameScreen&>(game.Screen()); }
  GameManager& World() { return Screen().Game(); }
  CharacterGroup& First() { return test::FirstPlayerGroup(World()); }
  Driver game;
};

// The first node of the name under the node, at any depth.
ui::Node* Descendant(ui::Node& node, std::string_view name) {
  for (const auto& child : node.Children()) {
    if (child->Name() == name) return child.get();
    if (ui::Node* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

// How many pixels of the box are near the colour.
int PixelsNear(const engine::PixelImage& shot, engine::Rect box, engine::Color colour) {
  int n = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
      const engine::Color c = shot.At(x, y);
      if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 0.12f) ++n;
    }
  }
  return n;
}

struct Mean {
  float r = 0, g = 0, b = 0;
};

// The mean colour of a box of the frame.
Mean MeanOf(const engine::PixelImage& shot, engine::Rect box) {
  Mean m;
  int n = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); y += 3) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); x += 3) {
      const engine::Color c = shot.At(x, y);
      m.r += c.r;
      m.g += c.g;
      m.b += c.b;
      ++n;
    }
  }
  return {m.r / n, m.g / n, m.b / n};
}

}  // namespace

TEST(HudPlay, TheHourglassTurnsWhileTheTurnPlays) {
  NewGame at;
  EXPECT_FALSE(at.game.Get("hud/turn/hourglass").IsShown());
  at.game.Press("hud/turn/nextTurn");
  bool seen = false;
  for (int i = 0; i < 600 && !at.game.Get("hud/turn/nextTurn").IsShown(); ++i) {
    seen = seen || at.game.Get("hud/turn/hourglass").IsShown();
    at.game.Step();
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(at.game.Get("hud/turn/hourglass").IsShown());
}

TEST(HudPlay, TheNightDarkensTheMapAndLeavesTheInterfaceClear) {
  NewGame at;
  GameManager& game = at.World();
  game.settings.isNightOn = true;
  at.game.Seconds(3);  // the camera settles on the group, so that only the light changes below
  const engine::Rect map{700, 380, 500, 260};  // the lit ground around the group, clear of the fog's pulse
  const engine::Rect button = at.game.Get("hud/turn/nextTurn").Bounds();
  const auto day = at.game.Screenshot();
  ASSERT_TRUE(day);
  game.world.turnCounter = 48;  // the first turn of the second day, the darkest
  RefreshTurnCounter(game, 48);
  at.game.Frames(2);
  const auto night = at.game.Screenshot();
  ASSERT_TRUE(night);
  const Mean before = MeanOf(*day, map), after = MeanOf(*night, map);
  EXPECT_LT(after.r, before.r * 0.6f);
  EXPECT_LT(after.g, before.g * 0.6f);
  // Half of the shade is a deep blue.
  EXPECT_GT(after.b, before.b * 0.5f);
  const Mean buttonByDay = MeanOf(*day, button), buttonAtNight = MeanOf(*night, button);
  EXPECT_NEAR(buttonAtNight.r, buttonByDay.r, 0.02f);
  // By day the map is back in its colours.
  game.world.turnCounter = 70;
  RefreshTurnCounter(game, 70);
  at.game.Frames(2);
  const auto noon = at.game.Screenshot();
  ASSERT_TRUE(noon);
  // Within what the sway of the grass and the pulse of the ring change from frame to frame.
  EXPECT_NEAR(MeanOf(*noon, map).r, before.r, before.r * 0.15f);
}

// The border of the turn button runs round the edge of its fill on every side, at the window
// sizes that lay it on fractions of a pixel: no column or row of the fill shows outside it.
TEST(HudPlay, TheTurnButtonsBorderRunsRoundTheEdgeOfItsFill) {
  for (const engine::PixelSize window : {engine::PixelSize{1280, 720}, engine::PixelSize{1920, 1080}}) {
    SCOPED_TRACE(::testing::Message() << window.width << " x " << window.height);
    Driver game({.window = window});
    game.App().LoadScreen("gameplay");
    ASSERT_TRUE(game.RunUntilScreen("gameplay", 2));
    auto& screen = dynamic_cast<GameScreen&>(game.Screen());
    test::StartFirstGroup(screen.Game());
    LiftIntroCurtain(screen.Game());
    screen.CentreOnFirstGroup();
    game.Frames(1);
    game.Press("tutorial/box1/buttons/skip");
    game.Seconds(2.0);
    const auto shot = game.Screenshot();
    ASSERT_TRUE(shot);
    // Close enough to tell the border's ink from the dark of the fog beside it.
    const auto near = [&](int x, int y, engine::Color c) {
      const engine::Color p = shot->At(x, y);
      return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.03f;
    };
    // The button's fill: the yellow of the window's bottom right corner.
    int x0 = shot->width, x1 = -1, y0 = shot->height, y1 = -1;
    for (int y = shot->height * 3 / 4; y < shot->height; ++y) {
      for (int x = shot->width * 3 / 4; x < shot->width; ++x) {
        if (!near(x, y, kit::colour::kAccent)) continue;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
    ASSERT_GT(x1 - x0, 50);
    ASSERT_GT(y1 - y0, 20);
    // Along the sides, clear of the rounded corners, the pixel past the last of the fill is the border's.
    int faults = 0;
    const int corner = 8;
    for (int y = y0 + corner; y <= y1 - corner; ++y) {
      int left = x1, right = x0;
      for (int x = x0; x <= x1; ++x) {
        if (near(x, y, kit::colour::kAccent)) left = std::min(left, x), right = std::max(right, x);
      }
      faults += near(left - 1, y, kit::colour::kInk) ? 0 : 1;
      faults += near(right + 1, y, kit::colour::kInk) ? 0 : 1;
    }
    for (int x = x0 + corner; x <= x1 - corner; ++x) {
      int top = y1, bottom = y0;
      for (int y = y0; y <= y1; ++y) {
        if (near(x, y, kit::colour::kAccent)) top = std::min(top, y), bottom = std::max(bottom, y);
      }
      faults += near(x, top - 1, kit::colour::kInk) ? 0 : 1;
      faults += near(x, bottom + 1, kit::colour::kInk) ? 0 : 1;
    }
    EXPECT_EQ(faults, 0);
  }
}

TEST(HudPlay, F11SwitchesTheWholeInterfaceOffAndSpaceStillEndsTheTurn) {
  NewGame at;
  const engine::Rect button = at.game.Get("hud/turn/nextTurn").Bounds();
  const auto shown = at.game.Screenshot();
  at.game.PressKey("F11");
  EXPECT_FALSE(at.game.Get("hud/turn/nextTurn").IsShown());
  EXPECT_FALSE(at.game.Get("hud/hudButtons/corner/grid").IsShown());
  EXPECT_THROW(at.game.Press("hud/turn/nextTurn"), driver::DriverError);
  const auto hidden = at.game.Screenshot();
  ASSERT_TRUE(shown && hidden);
  const Mean withButton = MeanOf(*shown, button), withMap = MeanOf(*hidden, button);
  EXPECT_GT(std::abs(withButton.r - withMap.r) + std::abs(withButton.g - withMap.g), 0.1f);
  at.game.PressKey("Space");
  ASSERT_TRUE(at.game.RunUntil(
      [&] { return at.World().world.turnCounter == 2 && !at.World().ui.isTurnRunning; }, 10));
  at.game.PressKey("F11");
  EXPECT_TRUE(at.game.Get("hud/turn/nextTurn").IsShown());
  EXPECT_EQ(at.game.LabelText("hud/turn/nextTurn/detail"), "Turn: 2");
}

TEST(HudPlay, TheGridButtonSaysWhetherTheOutlinesAreDrawn) {
  NewGame at({.storedSettings = [](SettingsStore& s) { s.WriteBool(settings_tag::hasGrids, true); }});
  EXPECT_EQ(at.game.LabelText("hud/hudButtons/corner/grid/state"), "ON");
  at.game.Press("hud/hudButtons/corner/grid");
  at.game.Frames(1);
  EXPECT_FALSE(at.World().settings.hasGrids);
  EXPECT_EQ(at.game.LabelText("hud/hudButtons/corner/grid/state"), "OFF");
}

TEST(HudPlay, AGroupInsideItsCampKeepsItsSelectionRing) {
  NewGame at;
  CharacterGroup& group = at.First();
  SetEncampment(at.World(), group.currentPositionCell);
  group.isInsidePlace = true;
  at.World().ui.selectedGroup = {};
  at.game.Frames(2);
  const engine::Vec2 centre = *at.Screen().CellOnCanvas(group.currentPositionCell);
  const engine::Rect around{centre.x - 80, centre.y - 60, 160, 120};
  const engine::Color accent = engine::Color::Hex("#f2b632");
  const auto before = at.game.Screenshot();
  at.World().ui.selectedGroup = group.Handle();
  at.game.Frames(2);
  const auto after = at.game.Screenshot();
  ASSERT_TRUE(before && after);
  EXPECT_GT(PixelsNear(*after, around, accent), PixelsNear(*before, around, accent) + 50);
}

// Looking at a place or a group from a notification or the information panel stands the
// camera a little above it.
TEST(HudPlay, ANotificationAPlaceRowTheNextGroupKeyAndTheHomeButtonLookFromAbove) {
  NewGame at;
  CharacterGroup& group = at.First();
  SetNotificationZombieAmbush(at.World(), group);
  at.game.Frames(2);
  at.game.Press("notifications/icon0");
  const engine::WorldPoint cell = engine::HexToWorld(group.currentPositionCell);
  EXPECT_EQ(at.Screen().Camera().Target(), (engine::Vec2{cell.x, cell.y + 60}));

  Location& camp = SetEncampment(at.World(), group.currentPositionCell);
  at.Screen().Camera().SetTarget({0, 0});
  at.game.Press("hud/hudButtons/corner/information");
  at.game.Press("information/tabs/groups");
  ui::Node* row = Descendant(at.game.Get("information/groupsPage/places"), "place0");
  ASSERT_NE(row, nullptr);
  at.game.Press(row->Path());
  at.game.Frames(1);
  const engine::WorldPoint place = engine::HexToWorld(camp.myHexPoint);
  EXPECT_EQ(at.Screen().Camera().Target(), (engine::Vec2{place.x, place.y + 60}));
  at.game.PressKey("Escape");  // the book closes

  for (const bool byKey : {true, false}) {
    at.Screen().Camera().SetTarget({0, 0});
    if (byKey) {
      at.game.PressKey("X");
    } else {
      at.game.Press("hud/hudButtons/corner/home");
    }
    at.game.Frames(1);
    EXPECT_EQ(at.Screen().Camera().Target(), (engine::Vec2{cell.x, cell.y + 60})) << byKey;
  }
}

TEST(HudPlay, TheCarPanelReadsItsFiguresAsCounts) {
  NewGame at;
  CharacterGroup& group = at.First();
  CarScript& car = at.World().world.listOfUsableCars.emplace_back();
  car.carID = 0;
  car.myHexPoint = group.currentPositionCell;
  car.maxCarryCapacity = 6;
  car.condition = 40;
  car.fuelRemaining = 7;
  car.maxFuel = 20;
  group.isInsideCar = true;
  group.currentIndexOfCarDriving = static_cast<int>(at.World().world.listOfUsableCars.size()) - 1;
  at.World().ui.selectedGroup = group.Handle();
  at.game.Frames(2);
  ui::Node* panel = Descendant(at.game.Get("hud/group"), "carPanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsShown());
  EXPECT_EQ(at.game.LabelText(panel->Path() + "/seats/value"),
            std::to_string(group.GetNumberOfAliveCharacters()) + "/6");
  EXPECT_EQ(at.game.LabelText(panel->Path() + "/fuel/value"), "7/20");
}

// A new game in Spanish, as a player opens one from the menu: the curtain's lines read the chosen
// language while the turn and the day already read the first turn, and the curtain lifts by itself.
TEST(GameIntro, ANewGameOpensBehindTheCurtainInTheChosenLanguage) {
  Driver game({.storedSettings = [](SettingsStore& s) { s.WriteInt(settings_tag::language, 1); }});
  GameScreen& screen = test::PlayNewGame(game);
  ui::Node* curtain = Descendant(screen.Interface().Top(), "introCurtain");
  ASSERT_NE(curtain, nullptr);
  ASSERT_TRUE(curtain->IsShown());
  auto line = [&](std::string_view name) {
    return dynamic_cast<ui::Label&>(*Descendant(*curtain, name)).Text();
  };
  EXPECT_EQ(line("line0"), "Semanas después de la primera infección...");
  EXPECT_EQ(line("line2"), "la tierra de los muertos.");
  EXPECT_EQ(game.LabelText("hud/turn/nextTurn/detail"), "Turno: 1");
  EXPECT_EQ(game.LabelText("hud/turn/day/label"), "Día 0");
  EXPECT_TRUE(game.RunUntil([&] { return !screen.Game().ui.isIntroCurtainShown; }, 20));
}

// The forced camp chosen in the setup: the countdown over the map from the first turn, in the
// game's language, down to 1 on turn 10 (a game continued after the program ended reads its own
// turn's figure); on turn 11 the camp stands where the tents are, unless
// the group stands in a forest, where the countdown keeps its figure until the next turn allows.
TEST(HudPlay, TheForcedCampCountsDownFromTheFirstTurnAndStandsOnTheEleventh) {
  struct Case {
    const char* language;
    const char* first;
  };
  for (const Case& c : {Case{"en", "The encampment will be built in: 10 Turns"},
                        Case{"es", "El campamento se construirá en: 10 Turnos"},
                        Case{"pt", "O acampamento será construído em: 10 Turnos"}}) {
    SCOPED_TRACE(c.language);
    Driver game({.systemLanguage = c.language});
    ASSERT_TRUE(game.RunUntilScreen("menu", 15));
    game.Seconds(1.1);
    game.Press("main/newGame");
    game.Press("setup/difficulty/gameOptions/forceCamp/value");
    game.Press("setup/difficulty/buttons/next");
    game.Press("setup/survivors/buttons/start");
    ASSERT_TRUE(game.RunUntilScreen("gameplay", 3));
    game.Seconds(1);
    game.Press("tutorial/box1/buttons/skip");
    GameManager* at = &dynamic_cast<GameScreen&>(game.Screen()).Game();
    ASSERT_TRUE(at->settings.forcePlayerSetEncampment);
    ASSERT_TRUE(game.RunUntil([&] { return !at->ui.isIntroCurtainShown; }, 20));
    ASSERT_TRUE(game.Get("hud/turn/campCountdown").IsShown());
    EXPECT_EQ(game.LabelText("hud/turn/campCountdown"), c.first);
    if (std::string_view(c.language) != "en") continue;

    const auto endTurn = [&] {
      const int turn = at->world.turnCounter;
      game.Press("hud/turn/nextTurn");
      return game.RunUntil(
          [&] { return at->world.turnCounter == turn + 1 && game.Get("hud/turn/nextTurn").IsShown(); }, 60);
    };
    while (at->world.turnCounter < 5) ASSERT_TRUE(endTurn()) << "turn " << at->world.turnCounter;
    // Continued after the program ended, the countdown comes back with the saved turn.
    game.RestartAfterAKill();
    ASSERT_TRUE(game.RunUntilScreen("menu", 15));
    game.Seconds(1.1);
    game.Press("main/continue");
    ASSERT_TRUE(game.RunUntilScreen("gameplay", 5));
    game.Frames(2);
    game.PressKey("Space");  // past the intro
    game.Frames(2);
    at = &dynamic_cast<GameScreen&>(game.Screen()).Game();
    ASSERT_EQ(at->world.turnCounter, 5);
    EXPECT_EQ(game.LabelText("hud/turn/campCountdown"), "The encampment will be built in: 6 Turns");
    while (at->world.turnCounter < 10) ASSERT_TRUE(endTurn()) << "turn " << at->world.turnCounter;
    EXPECT_EQ(game.LabelText("hud/turn/campCountdown"), "The encampment will be built in: 1 Turns");
    CharacterGroup& group = test::FirstPlayerGroup(*at);
    WalkableNodeCell& cell = *at->world.Cell(group.currentPositionCell);
    ASSERT_FALSE(cell.isLocation || cell.isTempLocation || cell.isMountain);
    cell.isForest = true;
    ASSERT_TRUE(endTurn());
    EXPECT_FALSE(HasPlayerEncampment(at->world)) << "no camp in a forest";
    EXPECT_TRUE(game.Get("hud/turn/campCountdown").IsShown());
    EXPECT_EQ(game.LabelText("hud/turn/campCountdown"), "The encampment will be built in: 1 Turns");
    cell.isForest = false;
    ASSERT_TRUE(endTurn());
    EXPECT_TRUE(HasPlayerEncampment(at->world));
    EXPECT_TRUE(IsPointPlayerEncampment(at->world, group.currentPositionCell));
    EXPECT_FALSE(game.Get("hud/turn/campCountdown").IsShown());
  }
}
