#include "screen/hud/shortcuts.h"

#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/farm_panels.h"
#include "rules/survivors/item_actions.h"
#include "rules/survivors/split_join.h"
#include "rules/turns/character_card.h"
#include "rules/turns/group_switches.h"
#include "rules/turns/next_turn.h"
#include "rules/turns/previews.h"
#include "rules/turns/shortcut_actions.h"
#include "rules/world/intro_cover.h"

bool IsTypingText(const GameManager& game) { return game.ui.isNameEditing || game.ui.isCodeFieldShown; }

void RunCodeFieldKeys(GameManager& game, const engine::Input& keys) {
  // A quick tap can go down and up between two frames; it counts as held. That holds for Shift
  // too: a chord typed quickly, or during a long idle frame, is all over by the next frame.
  const auto down = [&keys](std::string_view key) { return keys.IsHeld(key) || keys.WasPressed(key); };
  if (!down("Left Shift")) return;
  if (down("Return") && !game.ui.isCodeFieldShown) game.ui.isCodeFieldShown = true;
  if (down("Backspace") && game.ui.isCodeFieldShown) game.ui.isCodeFieldShown = false;
}

void PressEscape(GameManager& game, const ShortcutTargets& targets) {
  auto& panels = game.ui.panels;
  if (targets.hideTooltips) targets.hideTooltips();
  bool closed = false;
  if (panels.location) {
    OnClick_CloseEnterLocation(game);
    closed = true;
  }
  if (panels.farmPurchase || panels.farm) {
    PressClose_BuildStuff(game);
    OnClick_CloseManageEncampmentExtension(game);
    closed = true;
  }
  if (panels.camp) {
    OnClick_CloseManageEncampment(game);
    closed = true;
  }
  if (panels.groupInventory) {
    OnClick_CloseInventory(game);
    closed = true;
  }
  if (panels.characterCard) {
    OnClick_CloseCharacterCard(game);
    closed = true;
  }
  // The pause panel would open under the information panel, unseen, so Escape closes that first.
  if (panels.information) {
    panels.information = false;
    game.cues.Push(cue::Sound{std::string(sound::kClick)});
    closed = true;
  }
  if (targets.isOptionsOpen && targets.isOptionsOpen()) {
    if (targets.closeOptions) targets.closeOptions();
    closed = true;
  }
  if (!closed && targets.openOptions) targets.openOptions();
  if (game.ui.mapMode != MapMode::None) DisableThrowItemMode(game);
}

void PressSpace(GameManager& game) {
  const InterfaceState& ui = game.ui;
  // An open event, question or talk is refused by the turn itself, with its line; the pause
  // panel covers the game, so the key does nothing under it.
  if (ui.isGameLost || ui.hasVIPDied || ui.panels.options || ui.isGameInterfaceHidden) return;
  // The key skips an intro and does nothing more. An ending's cover keeps it: its own buttons
  // decide whether the game goes on.
  if (ui.isIntroCurtainShown) {
    LiftIntroCurtain(game);
    return;
  }
  if (ui.ending.isFaderShown) return;
  if (ui.isNextTurnButtonShown) ClickOn_NextTurn(game);
}

void RunShortcuts(GameManager& game, const engine::Input& keys, const ShortcutTargets& targets) {
  RunCodeFieldKeys(game, keys);
  if (keys.WasPressed("F11") && targets.switchHud) targets.switchHud();
  if (IsTypingText(game)) return;
  // Only an active player group opens its inventory or splits; a gang's token may be selected too.
  if (keys.WasPressed("E") && HasSelectedAPlayerGroup(game)) OnClick_OpenInventory(game, true);
  if (keys.WasPressed("Z") && HasSelectedAPlayerGroup(game)) OnPressSplitJoinGroup(game);
  if (keys.WasPressed("X")) SelectNextPlayerGroup(game);
  // The front member changes under a tooltip that may tell of the one before; it goes.
  if (keys.WasPressed("C") && targets.isGroupPanelShown && targets.isGroupPanelShown() &&
      HasSelectedAPlayerGroup(game)) {
    if (targets.hideTooltips) targets.hideTooltips();
    PressPreviousPortrait(game);
  }
  if (keys.WasPressed("V") && targets.isGroupPanelShown && targets.isGroupPanelShown() &&
      HasSelectedAPlayerGroup(game)) {
    if (targets.hideTooltips) targets.hideTooltips();
    PressNextPortrait(game);
  }
  if (keys.WasPressed("Q") && HasSelectedAPlayerGroup(game)) PressQuickAction(game);
  if (keys.WasPressed("Escape")) PressEscape(game, targets);
  if (keys.WasPressed("Space")) PressSpace(game);
}
