// A first run brought to the main menu, its fade over, and a stand-in for the game screen so that
// the menu's hand-over can be followed to its end.
#pragma once

#include <memory>

#include "engine/app/app.h"
#include "frontend/application.h"
#include "screen/kit/ui_screen.h"
#include "support/driver.h"

inline void AtMenu(driver::Driver& game) {
  game.App().RegisterScreen("gameplay",
                            [](engine::App& app) { return std::make_unique<kit::UiScreen>(app); });
  if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
  game.Seconds(1.1);  // the fade in from black
}
