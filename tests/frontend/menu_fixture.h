// A first run brought to the main menu, its fade over, and a stand-in for the game screen so that
// the menu's hand-over can be followed to its end.
#pragma once

#include <memory>
#include <string_view>

#include "engine/app/app.h"
#include "frontend/application.h"
#include "frontend/choice_buttons.h"
#include "screen/kit/button.h"
#include "screen/kit/ui_screen.h"
#include "support/driver.h"

inline void AtMenu(driver::Driver& game) {
  game.App().RegisterScreen("gameplay",
                            [](engine::App& app) { return std::make_unique<kit::UiScreen>(app); });
  if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
  game.Seconds(1.1);  // the fade in from black
}

// The choice of a row that is drawn as the main action; -1 when none is.
inline int Marked(driver::Driver& game, std::string_view choices) {
  auto& row = game.GetAs<ChoiceButtons>(choices);
  const auto marked = kit::ButtonStyleFor(kit::ButtonKind::Main).skin.normal.fill;
  for (int i = 0; i < row.Count(); ++i) {
    if (row.Choice(i).Style().skin.normal.fill == marked) return i;
  }
  return -1;
}
