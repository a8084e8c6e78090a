#include "pages.h"

#include "engine/hex/hex_layout.h"
#include "inventory_page.h"
#include "model/game_manager.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/weather.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "talk_page.h"

namespace gallery {
namespace {

// A new game's map around its first group, at a zoom.
GameScreen& NewMap(driver::Driver& game) {
  game.App().LoadScreen("gameplay");
  if (!game.RunUntilScreen("gameplay", 2)) throw driver::DriverError("the game screen never came");
  auto* screen = dynamic_cast<GameScreen*>(&game.Screen());
  if (!screen) throw driver::DriverError("\"gameplay\" is not the game screen");
  test::StartFirstGroup(screen->Game());
  screen->CentreOnFirstGroup();
  return *screen;
}

void Menu(driver::Driver& game) {
  if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
  game.Seconds(1.2);  // the fade in from black
}

void Setup(driver::Driver& game) {
  Menu(game);
  game.Press("main/newGame");
}

void Survivors(driver::Driver& game) {
  Setup(game);
  game.Press("setup/difficulty/buttons/next");
}

void Editor(driver::Driver& game) {
  Survivors(game);
  game.Press("setup/survivors/cards/card1/buttons/edit");
}

}  // namespace

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages{
      {"loading", [](driver::Driver& game) { game.Seconds(5.0); }},  // the logo and the title are in
      {"menu", Menu},
      {"menu-options-general",
       [](driver::Driver& game) {
         Menu(game);
         game.Press("main/options");
       }},
      {"menu-options-video",
       [](driver::Driver& game) {
         Menu(game);
         game.Press("main/options");
         game.Press("options/tabs/video");
       }},
      {"menu-options-audio",
       [](driver::Driver& game) {
         Menu(game);
         game.Press("main/options");
         game.Press("options/tabs/audio");
       }},
      {"menu-credits",
       [](driver::Driver& game) {
         Menu(game);
         game.Press("main/credits");
       }},
      {"menu-exit",
       [](driver::Driver& game) {
         Menu(game);
         game.Press("main/exit");
       }},
      {"setup-difficulty",
       [](driver::Driver& game) {
         Setup(game);
         game.Press("setup/difficulty/gameOptions/mapSize/value");  // large: the memory warning shows
         game.Press("setup/difficulty/gameOptions/challenge/value");
       }},
      {"setup-survivors",
       [](driver::Driver& game) {
         Setup(game);
         game.Press("setup/difficulty/gameOptions/challenge/value");  // the V.I.P. markers show
         game.Press("setup/difficulty/buttons/next");
         game.Hover("setup/survivors/cards/card0/top/side/profession/icon");
         game.Seconds(0.5);
       }},
      {"setup-editor",
       [](driver::Driver& game) {
         Editor(game);
         game.Hover("setup/editor/side/stats/str");
         game.Seconds(0.5);
       }},
      {"setup-editor-portraits",
       [](driver::Driver& game) {
         Editor(game);
         game.Press("setup/editor/portrait");
       }},
      {"setup-editor-professions",
       [](driver::Driver& game) {
         Editor(game);
         game.Press("setup/editor/side/profession/change");
         game.Hover("professionChooser/professions/profession2");
         game.Seconds(0.5);
       }},
      {"map_first_group",
       [](driver::Driver& game) {
         NewMap(game);
         game.Seconds(2.0);
       }},
      {"map_zoomed_out",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         RemoveFog(screen.Game().world);
         screen.Camera().SetZoom(mapview::MapCamera::kMaxZoom);
         game.Seconds(2.0);
       }},
      {"map_rain",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         StartRain(screen.Game(), RainLevel::Heavy);
         game.Seconds(3.0);
       }},
      {"inventory",
       [](driver::Driver& game) {
         GameScreen& screen = NewMap(game);
         ArrangeInventory(game, screen.Game());
       }},
      {"talk", [](driver::Driver& game) { ArrangeTalk(game, NewMap(game).Game(), TalkShown::Friendly); }},
      {"talk-raid",
       [](driver::Driver& game) { ArrangeTalk(game, NewMap(game).Game(), TalkShown::RaidDemand); }},
      {"talk-trades",
       [](driver::Driver& game) { ArrangeTalk(game, NewMap(game).Game(), TalkShown::Trades); }},
      {"ending", [](driver::Driver& game) { ArrangeEnding(game, NewMap(game).Game(), false); }},
      {"ending-lost", [](driver::Driver& game) { ArrangeEnding(game, NewMap(game).Game(), true); }},
  };
  return pages;
}

}  // namespace gallery
