/*
 * Drives the tutorial as a chain of numbered boxes and decides when the one-time tooltips show,
 * both by writing flags in the UI state. PressContinueTutorial is the way forward: it checks that
 * the step belongs to the box shown, moves boxShown on and lets RunStep change covers and
 * pointers. Walk steps reach it through ContinueTutorialFrom. DisableTutorial ends the chain at
 * any box by setting boxShown to -1.
 */
#include "rules/world/tutorial.h"

#include <algorithm>
#include <string>

#include "model/game_manager.h"
#include "model/sound_names.h"

namespace {

constexpr int kLastStep = 15;
constexpr int kFirstBox = 1;

// The highest entry reached is kept, so a lower number never takes entries away.
void ShowBasicsEntry(TutorialState& t, int entry) {
  t.basicsEntriesShown = std::max(t.basicsEntriesShown, entry);
}

void HidePointers(TutorialState& t) {
  t.isActionsButtonsPointerShown = false;
  t.isActionPointsShown = false;
  t.isAttackPowerShown = false;
  t.isCharPortraitPointerShown = false;
  t.isCharacterListPointerShown = false;
  t.isSelectActionsButtonShown = false;
  t.isNextTurnSelectPointerShown = false;
}

void FocusOnSelectedGroup(GameManager& game) {
  // Without a selected group no camera cue is pushed.
  if (const CharacterGroup* group = game.world.Group(game.ui.selectedGroup))
    game.cues.Push(cue::FocusCamera{group->currentPositionCell});
}

// What each step does to the boxes, covers and pointers, once its box has gone.
void RunStep(GameManager& game, int step) {
  TutorialState& t = game.ui.tutorial;
  switch (step) {
    case 0:
      t.isBlockShown = false;
      t.isSkipButtonShown = true;
      break;
    case 1: ShowBasicsEntry(t, 1); break;
    case 2:
      t.isBlockShown = true;
      t.isBlockButtonsShown = true;
      t.isActionsButtonsPointerShown = t.isActionPointsShown = t.isAttackPowerShown = true;
      break;
    case 3:
      t.isBlockButtonsShown = true;
      t.isActionsButtonsPointerShown = t.isActionPointsShown = t.isAttackPowerShown = false;
      t.isCharPortraitPointerShown = t.isCharacterListPointerShown = true;
      break;
    case 4:
      t.isCharPortraitPointerShown = t.isCharacterListPointerShown = false;
      ShowBasicsEntry(t, 2);
      // The cover over the buttons gives way to isBlockButtonsButInventoryShown, which stays on
      // until step 13 or DisableTutorial clears it.
      t.isBlockButtonsShown = false;
      t.isBlockButtonsButInventoryShown = true;
      t.isSelectActionsButtonShown = true;
      t.isBlockShown = false;
      break;
    case 5: t.isSelectActionsButtonShown = false; break;
    case 6:
      ShowBasicsEntry(t, 3);
      t.isCharacterListPointerShown = true;
      break;
    case 7: t.isCharacterListPointerShown = false; break;
    // Steps 8 and 10 change nothing but the box number, which PressContinueTutorial has already
    // moved on.
    case 8: break;
    case 9: ShowBasicsEntry(t, 4); break;
    case 10: break;
    case 11:
      // Box 13, EndTurn, is shown now and needs this control; step 12 takes it away during the
      // attack box and step 13 gives it back.
      game.ui.isNextTurnButtonShown = true;
      t.isNextTurnSelectPointerShown = true;
      break;
    case 12:
      FocusOnSelectedGroup(game);
      t.isNextTurnSelectPointerShown = false;
      ShowBasicsEntry(t, 5);
      game.ui.isNextTurnButtonShown = false;
      break;
    case 13:
      ShowBasicsEntry(t, 6);
      t.isBlockButtonsButInventoryShown = false;
      game.ui.isNextTurnButtonShown = true;
      break;
    case 14: t.isSkipButtonShown = false; break;
    case kLastStep:
      t.isBasicsPanelShown = false;
      game.achievements->SetUnlockAchievement("tutorial");
      // A finished tutorial sets the same flag as a skipped one.
      t.skippedTutorial = true;
      break;
    default: break;
  }
}

// Returns a reference, so the same lookup serves to show and to hide. The flag of Car2 sits in the
// panels and not in TutorialState, and is reached after the switch.
bool& ShownFlag(GameManager& game, TutorialTooltip tooltip) {
  TutorialState& t = game.ui.tutorial;
  switch (tooltip) {
    case TutorialTooltip::Location: return t.isLocationHintShown;
    case TutorialTooltip::AssignJob: return t.isAssignJobHintShown;
    case TutorialTooltip::Encampment: return t.isEncampmentHintShown;
    case TutorialTooltip::AfterAmputation: return t.isAfterAmputationHintShown;
    case TutorialTooltip::CollectWood: return t.isCollectWoodHintShown;
    case TutorialTooltip::EnterLocation: return t.isEnterLocationHintShown;
    case TutorialTooltip::Car1: return t.isCar1HintShown;
    case TutorialTooltip::Car2: break;
  }
  return game.ui.panels.carTutorialTooltip;
}

// The lasting counterpart of ShownFlag: once a close button sets it, ShowTutorialTooltip keeps
// that tooltip hidden.
bool& ClosedFlag(TutorialState& t, TutorialTooltip tooltip) {
  switch (tooltip) {
    case TutorialTooltip::Location: return t.alreadyShowTutorialLocation;
    case TutorialTooltip::AssignJob: return t.alreadyShowTutorialAssignJob;
    case TutorialTooltip::Encampment: return t.alreadyShowTutorialEncampment;
    case TutorialTooltip::AfterAmputation: return t.alreadyShowTutorialAfterAmputation;
    case TutorialTooltip::CollectWood: return t.alreadyShowTutorialCollectWood;
    case TutorialTooltip::EnterLocation: return t.alreadyShowTutorialEnterLocation;
    case TutorialTooltip::Car1: return t.alreadyShowTutorialCar1;
    case TutorialTooltip::Car2: break;
  }
  return t.alreadyShowTutorialCar2;
}

void HideAllTooltips(GameManager& game) {
  // Walks the enum by number, so its values must have no gaps and Car2 must stay the last.
  for (int i = 0; i <= static_cast<int>(TutorialTooltip::Car2); ++i)
    ShownFlag(game, static_cast<TutorialTooltip>(i)) = false;
}

}  // namespace

void StartTutorial(GameManager& game) {
  // Replacing the whole state also puts the marks of closed tooltips back to their defaults. It
  // has to come before the fields set below.
  game.ui.tutorial = TutorialState{};
  game.ui.tutorial.boxShown = kFirstBox;
  game.ui.tutorial.isBlockShown = true;
  game.ui.isNextTurnButtonShown = false;
}

void PressContinueTutorial(GameManager& game, int value) {
  TutorialState& t = game.ui.tutorial;
  if (value < 0 || value > kLastStep || t.boxShown != value + 1) return;
  // Step n belongs to box n + 1 and opens box n + 2: value 10 is accepted while box 11 is shown
  // and leaves box 12. Since the box has moved on, a repeated press of the same step is ignored.
  t.boxShown = value == kLastStep ? -1 : value + 2;
  RunStep(game, value);
}

bool IsTutorialBoxShown(const GameManager& game, TutorialBox box) {
  return game.ui.tutorial.boxShown == static_cast<int>(box);
}

void ContinueTutorialFrom(GameManager& game, TutorialBox box) {
  PressContinueTutorial(game, static_cast<int>(box) - 1);
}

// Leaves the basics panel and the skip button as they are; PressSkipTutorialButton hides those two
// itself.
void DisableTutorial(GameManager& game) {
  TutorialState& t = game.ui.tutorial;
  game.ui.isNextTurnButtonShown = true;
  t.boxShown = -1;
  t.isBlockShown = t.isBlockButtonsShown = t.isBlockButtonsButInventoryShown = false;
  HidePointers(t);
  t.skippedTutorial = true;
}

void PressSkipTutorial(GameManager& game) { DisableTutorial(game); }

void PressSkipTutorialButton(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  DisableTutorial(game);
  game.ui.tutorial.isBasicsPanelShown = false;
  game.ui.tutorial.isSkipButtonShown = false;
}

bool BlockingMoveTutsActive(const GameManager& game) {
  const int box = game.ui.tutorial.boxShown;
  // Boxes 11 and 12 ask for a walk, so they must stay out of this range.
  return (box >= 4 && box <= 10) || box == 14;
}

bool AnyTutorialActive(const GameManager& game) { return game.ui.tutorial.boxShown >= kFirstBox; }

void CloseTutorialTooltips(GameManager& game, int value) {
  // A number outside the enum marks nothing as closed, yet the sound plays and the tooltips hide.
  if (value >= static_cast<int>(TutorialTooltip::Location) &&
      value <= static_cast<int>(TutorialTooltip::Car2))
    ClosedFlag(game.ui.tutorial, static_cast<TutorialTooltip>(value)) = true;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  HideAllTooltips(game);
}

bool ShowTutorialTooltip(GameManager& game, TutorialTooltip tooltip, bool applies) {
  TutorialState& t = game.ui.tutorial;
  // Relies on the enum order: CollectWood, EnterLocation, Car1 and Car2 wait while a box is shown,
  // the four before them do not.
  const bool waitsForTutorial = tooltip >= TutorialTooltip::CollectWood;
  const bool show = applies && game.settings.hasShowTooltips && !ClosedFlag(t, tooltip) &&
                    !(waitsForTutorial && AnyTutorialActive(game));
  // Written in either case, so a call with applies false hides the tooltip without marking it as
  // closed.
  ShownFlag(game, tooltip) = show;
  return show;
}

void HidePanelTutorialTooltips(GameManager& game) {
  TutorialState& t = game.ui.tutorial;
  t.isLocationHintShown = t.isEncampmentHintShown = t.isAssignJobHintShown = false;
  t.isAfterAmputationHintShown = false;
}

void ContinueTutorialAfterWalkStep(GameManager& game) {
  // The else matters: leaving box 11 shows box 12, and testing for that one afterwards would use
  // up both boxes in a single step.
  if (IsTutorialBoxShown(game, TutorialBox::FirstWalk)) {
    ContinueTutorialFrom(game, TutorialBox::FirstWalk);
  } else {
    ContinueTutorialFrom(game, TutorialBox::SecondWalk);
  }
}
