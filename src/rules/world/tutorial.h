// The guided tutorial of a new game, box by box, and the eight one-time tooltips that explain a
// feature the first time the player meets it. The screen shows what the tutorial state says.
#pragma once

struct GameManager;

// The one-time tooltips, by the number their close buttons pass.
enum class TutorialTooltip : int {
  Location = 0,
  AssignJob = 1,
  Encampment = 2,
  AfterAmputation = 3,
  CollectWood = 4,
  EnterLocation = 5,
  Car1 = 6,
  Car2 = 7,
};

// The boxes that wait for the player to do what they say, by their numbers.
enum class TutorialBox : int {
  SelectGroup = 3,
  OpenInventory = 6,
  OpenCard = 8,
  ArmSurvivors = 10,
  FirstWalk = 11,
  SecondWalk = 12,
  EndTurn = 13,
  Attack = 14,
};

// A new game opens on the first box over a cover, with the next-turn control held back.
void StartTutorial(GameManager& game);

// Moves the tutorial on from step `value` (0..15), which belongs to the box numbered value + 1;
// any other value, or a step whose box is not shown, does nothing.
void PressContinueTutorial(GameManager& game, int value);
bool IsTutorialBoxShown(const GameManager& game, TutorialBox box);
// The player did what the box asks: the tutorial moves on from it while it is shown.
void ContinueTutorialFrom(GameManager& game, TutorialBox box);
// The skip button shown during most of the tutorial.
void PressSkipTutorialButton(GameManager& game);
// The skip button of the first box.
void PressSkipTutorial(GameManager& game);
// The tutorial is over, or never began: no box, cover or pointer is left, the next-turn control is
// free.
void DisableTutorial(GameManager& game);

// The map refuses move orders while the tutorial asks for something else.
bool BlockingMoveTutsActive(const GameManager& game);
bool AnyTutorialActive(const GameManager& game);

// The close button of a one-time tooltip: it is not shown again; all eight boxes hide.
void CloseTutorialTooltips(GameManager& game, int value);
// Shows the tooltip when its case arises (and hides it when it does not), while the tooltip option
// is on and the player has not closed it before; the hints of the walk and the car also wait for
// the tutorial to end. Returns whether it is shown.
bool ShowTutorialTooltip(GameManager& game, TutorialTooltip tooltip, bool applies = true);
// The tooltips of the location panel, the camp manager, its jobs and the amputation hide; they
// come back the next time their case arises.
void HidePanelTutorialTooltips(GameManager& game);

// A step of a walk, on foot or by car: the walking boxes move on, one per step.
void ContinueTutorialAfterWalkStep(GameManager& game);
