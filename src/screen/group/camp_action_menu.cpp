/*
 * Builds one hidden window of choices up front, then shows or hides it on each refresh from a flag
 * in the game's panel state. A button passes the game alone to its ConfirmAction function, so a
 * press reaches the window only through the state that the next Refresh reads.
 */
#include "screen/group/camp_action_menu.h"

#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/turns/store_at_camp.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "texts/hud/camp_menu_texts.h"

namespace group {

namespace text = camp_menu_text;

// Title and captions are worded once, in the language of the moment of construction; Refresh
// leaves them as they are.
CampActionMenuPanel::CampActionMenuPanel(GameManager& game, ui::Node& parent) : game_(game) {
  const Language language = game_->language();
  window_ = &parent.Add<kit::Window>("campActionMenu", text::kActionToTake.In(language));
  window_->SetAnchor(ui::Anchor::Center);
  auto& buttons = window_->Add<ui::Grid>("buttons", 2, kit::kGap);
  buttons.Add<kit::Button>("joinSplit", text::kJoinSplit.In(language),
                           [this] { ConfirmAction_OpenSplitJoin(*game_); });
  moveAndJoin_ = &buttons.Add<kit::Button>("moveAndJoin", text::kMoveAndJoin.In(language),
                                           [this] { ConfirmAction_MoveJoin(*game_); });
  buttons.Add<kit::Button>("store", text::kStoreAtCamp.In(language),
                           [this] { ConfirmAction_StoreResources(*game_); });
  buttons.Add<kit::Button>("selectGroup", text::kSelectGroup.In(language),
                           [this] { ConfirmAction_SelectGroup(*game_); });
  window_->Add<kit::Button>("cancel", text::kCancel.In(language), [this] { ConfirmAction_Cancel(*game_); });
  window_->SetVisible(false);
}

void CampActionMenuPanel::Refresh() const {
  const bool shown = game_->ui.panels.confirmDoubleAction;
  window_->SetVisible(shown);
  // Read only while the menu shows; hidden, the button keeps its last state until the next showing
  // sets it again.
  if (shown) moveAndJoin_->SetEnabled(game_->campActionMenu.canMoveAndJoin);
}

}  // namespace group
