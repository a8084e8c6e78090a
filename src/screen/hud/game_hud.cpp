/*
 * Fills its parent and holds the turn display, group panel and question panel; the constructor
 * creates them once, and Refresh passes the redraw on in that order.
 */
#include "screen/hud/game_hud.h"

#include "screen/group/group_panel.h"
#include "screen/hud/question_panel.h"
#include "screen/hud/turn_hud.h"
#include "screen/kit/palette.h"

GameHud::GameHud(GameManager& game) {
  SetAnchor(ui::Anchor::Fill);
  turn_ = &Add<TurnHud>("turn", game);
  group_ = &Add<GroupPanel>("group", game);
  group_->SetAnchor(ui::Anchor::BottomLeft, {kit::kPad, -kit::kPad});
  question_ = &Add<QuestionPanel>("question", game);
}

void GameHud::Refresh() {
  turn_->Refresh();
  group_->Refresh();
  question_->Refresh();
}
