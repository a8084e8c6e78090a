#include "pages.h"

#include "support/driver.h"

namespace gallery {
namespace {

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
  };
  return pages;
}

}  // namespace gallery
