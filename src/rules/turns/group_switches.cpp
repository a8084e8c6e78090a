/*
 * Turns button presses into UI state: the chosen throwable, the map mode or an open question. Each
 * press pushes its click sound before the checks, so a refused one is heard too. Throwing and
 * pushing share the one mapMode field, so switching either on first goes through
 * DisableThrowItemMode. Action points are checked here but not taken.
 */
#include "rules/turns/group_switches.h"

#include "model/game_manager.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/previews.h"
#include "rules/turns/question.h"
#include "texts/console/finds_lines.h"
#include "texts/feedback_sounds.h"

void OnClick_SwapThrowable(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.ui.currentThrowableSelected =
      game.ui.currentThrowableSelected == Throwable::Grenade ? Throwable::Molotov : Throwable::Grenade;
}

// Counts the selected kind alone: with Grenade chosen, a group that carries only molotovs gets 0.
int GetNumberOfThrowablesSelected(const GameManager& game, const CharacterGroup& group) {
  return CountItemsWithId(group, game.ui.currentThrowableSelected == Throwable::Grenade
                                     ? ItemId::Grenade
                                     : ItemId::CocktailMolotov);
}

void DisableThrowItemMode(GameManager& game) {
  game.ui.mapMode = MapMode::None;
  DisablePossibleSplitJoinHexLocations(game.world);
}

void OnClick_ThrowableItem(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  CharacterGroup* group = SelectedPlayerGroup(game);
  // Returns before the inventory panel is closed, so a press with nothing to throw changes no UI
  // state.
  if (!group || GetNumberOfThrowablesSelected(game, *group) < 1) return;
  game.ui.panels.groupInventory = false;
  // Tested before the action points, so a group with 0 points can still leave the mode.
  if (game.ui.mapMode == MapMode::Throw) {
    DisableThrowItemMode(game);
    return;
  }
  if (group->actionPoints <= 0) {
    SetMessageNotEnoughActionPoints(game);
    return;
  }
  DisableThrowItemMode(game);  // one mode at a time
  game.ui.mapMode = MapMode::Throw;
  SetPossibleThrowItemPoints(game);
}

void PushCarButton(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  // Closed before the group and its points are checked, so a refused push closes the inventory as
  // well.
  game.ui.panels.groupInventory = false;
  if (game.ui.mapMode == MapMode::PushCar) {
    DisableThrowItemMode(game);
    return;
  }
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return;
  if (group->actionPoints < 1) {
    SetMessageNotEnoughActionPoints(game);
    return;
  }
  DisableThrowItemMode(game);
  game.ui.mapMode = MapMode::PushCar;
  // Comes after DisableThrowItemMode, which clears the target cells and would wipe these.
  SetPossibleCarPushPoints(game);
}

// When the group carries neither kind, the earlier choice stays.
void PickCarriedThrowable(GameManager& game, const CharacterGroup& group) {
  if (HasItemWithId(group, ItemId::Grenade)) {
    game.ui.currentThrowableSelected = Throwable::Grenade;
  } else if (HasItemWithId(group, ItemId::CocktailMolotov)) {
    game.ui.currentThrowableSelected = Throwable::Molotov;
  }
}

void OnClick_SetEncampment(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group || !HasItemWithId(*group, ItemId::SurvivalTents)) return;
  if (group->actionPoints < 1) {
    SetMessageNotEnoughActionPoints(game);
    return;
  }
  SetQuestionPanel(game, kQuestionFoundCamp);
}

void PressCollectWood(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return;
  // Asked first, so a group that is chopping with 0 points hears about the chopping, not the
  // points.
  if (group->isChoppingWood) {
    SetMessageAlreadyChoppingWood(game);
  } else if (group->actionPoints < 1) {
    SetMessageNotEnoughActionPoints(game);
  } else {
    SetQuestionPanel(game, kQuestionCutWood);
  }
}
