#include "pages.h"

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/weather.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"
#include "support/map_world.h"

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

}  // namespace

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages{
      {"loading", [](driver::Driver& game) { game.Seconds(5.0); }},  // the logo and the title are in
      {"menu",
       [](driver::Driver& game) {
         if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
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
  };
  return pages;
}

}  // namespace gallery
