// A new game started as a player starts one: from the menu through the new-game setup, with its
// first choices, to the game screen; and the first player group of a game.
#pragma once

#include "model/game_manager.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"

namespace test {

// Throws driver::DriverError when a screen never comes.
inline GameScreen& PlayNewGame(driver::Driver& game) {
  if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
  game.Seconds(1.1);  // the fade in from black
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  game.Press("setup/survivors/buttons/start");
  if (!game.RunUntilScreen("gameplay", 3)) throw driver::DriverError("no game screen");
  game.Seconds(1);
  return dynamic_cast<GameScreen&>(game.Screen());
}

// A first run whose stored language is the one given: 0 English, 1 Spanish, 2 Portuguese.
inline driver::DriverOptions InLanguage(int language) {
  return {.storedSettings = [language](SettingsStore& s) { s.WriteInt(settings_tag::language, language); }};
}

// Past the intro and the tutorial, as a player who knows the game goes.
inline void SkipIntroAndTutorial(driver::Driver& game) {
  game.PressKey("Space");
  game.Frames(2);
  game.Press("tutorial/box1/buttons/skip");
}

inline CharacterGroup& FirstPlayerGroup(GameManager& game) {
  for (CharacterGroup& g : game.world.listOfCharacterGroups) {
    if (g.isCharacterGroupActive && g.IsPlayerGroup()) return g;
  }
  throw driver::DriverError("no player group");
}

}  // namespace test
