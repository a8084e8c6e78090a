/*
 * Carries out the shortcuts: cycling through the player groups, stepping the front member, taking
 * the action that the group's cell offers, and steering the camera. Cycling works from a counter
 * in the interface state that holds the index to try next, not that of the selected group. The
 * quick action first asks which buttons the group panel shows and takes no other.
 */
#include "rules/turns/shortcut_actions.h"

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/attack_orders.h"
#include "rules/turns/group_actions.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/group_switches.h"
#include "rules/turns/previews.h"
#include "rules/world/map_queries.h"

namespace {

void Click(GameManager& game) { game.cues.Push(cue::Sound{std::string(sound::kClick)}); }

// The panels that act on the group they were opened for close when another is selected.
void CloseGroupBoundPanels(GameManager& game) {
  CloseEncampmentManager(game);
  CloseLocationPanel(game);
}

void StepFrontMember(GameManager& game, int step) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  // Without the empty test, a step back in a group of none would leave the index at -1.
  if (!group || group->listOfCharacters.empty()) return;
  const int count = static_cast<int>(group->listOfCharacters.size());
  int& front = group->currentIndexOfFrontCharacter;
  front += step;
  // The index wraps at both ends: with 3 members, a step back from 0 gives 2 and a step on from 2
  // gives 0.
  if (front < 0) front = count - 1;
  if (front >= count) front = 0;
}

}  // namespace

void SelectNextPlayerGroup(GameManager& game) {
  InterfaceState& ui = game.ui;
  // The selection stays put while an event or a talk is open.
  if (ui.panels.event || ui.panels.talk) return;
  const std::vector<CharacterGroup*> groups = ReturnListOfPlayerCharacterGroups(game.world);
  if (groups.empty()) return;
  // Both values are read before DeselectAnyCharacterGroup resets the handle. Read after it, every
  // press would look like one with nothing selected and start again at the first group.
  const bool noneSelected = game.world.Group(ui.selectedGroup) == nullptr;
  const GroupHandle wasSelected = ui.selectedGroup;
  DeselectAnyCharacterGroup(game);
  DisableThrowItemMode(game);
  CloseGroupBoundPanels(game);
  // The counter is stored one ahead, so after the last of 3 groups it is 3 and starts again at 0
  // here. The same test catches a list that has shrunk since the last press.
  if (noneSelected || ui.currentPlayerGroupIndexSelected >= static_cast<int>(groups.size()) ||
      ui.currentPlayerGroupIndexSelected < 0) {
    ui.currentPlayerGroupIndexSelected = 0;
  }
  // A group chosen on the map or by an event leaves the count behind; the key never lands on the
  // group that is already selected while there is another.
  if (groups.size() > 1 &&
      groups[static_cast<std::size_t>(ui.currentPlayerGroupIndexSelected)]->Handle() == wasSelected) {
    // The modulo wraps the skip: with 3 groups and index 2 already selected, it goes to 0.
    ui.currentPlayerGroupIndexSelected =
        (ui.currentPlayerGroupIndexSelected + 1) % static_cast<int>(groups.size());
  }
  CharacterGroup& group = *groups[static_cast<std::size_t>(ui.currentPlayerGroupIndexSelected)];
  ui.selectedGroup = group.Handle();
  HideAllCharactersThatCanAttackSignal(game);
  game.cues.Push(cue::FocusCamera{group.currentPositionCell, cue::kLookAtRaise});
  ++ui.currentPlayerGroupIndexSelected;
  ShowAndRefreshCharacterGroupInfo(game);
}

void PressPreviousPortrait(GameManager& game) { StepFrontMember(game, -1); }
void PressNextPortrait(GameManager& game) { StepFrontMember(game, 1); }

void PressQuickAction(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return;
  MapGenerator& world = game.world;
  const engine::HexPoint p = group->currentPositionCell;
  const WalkableNodeCell* cell = world.Cell(p);
  if (!cell) return;
  // Each step takes the button that the group panel shows for the cell, in this order.
  const auto shown = AvailableGroupActions(game, *group);
  // The offers, like inCamp, are taken once before the first step, so an action carried out below
  // does not open a further one within the same press.
  const auto offers = [&shown](GroupAction action) { return shown[static_cast<std::size_t>(action)]; };
  const bool inCamp = IsPointPlayerEncampment(world, p);
  if (offers(GroupAction::ManageEncampment) && inCamp) OnClick_ManageEncampment(game);
  // A camp cell is managed and not entered, so inCamp keeps these two steps apart.
  if (offers(GroupAction::EnterLocation) && cell->isLocation && !inCamp) OnClick_EnterLocation(game);
  if (offers(GroupAction::CollectWood) && cell->isForest) PressCollectWood(game);
  // Kept for the push test below: a press that went to building a camp does not push the car too.
  const bool buildCamp = offers(GroupAction::BuildEncampment);
  if (buildCamp) OnClick_SetEncampment(game);
  if (offers(GroupAction::PushCar) && GetCarPlaceWithThePoint(world, p) && !inCamp && !buildCamp) {
    PushCarButton(game);
  }
}

void SelectHomePoint(GameManager& game) {
  // The click sounds even without a camp; the camera then gets no new focus.
  Click(game);
  if (const Location* camp = GetPlayerEncampment(game.world))
    game.cues.Push(cue::FocusCamera{camp->myHexPoint, cue::kLookAtRaise});
}

void CameraFollowsGroup(GameManager& game) {
  Click(game);
  game.ui.isFollowCamera = !game.ui.isFollowCamera;
}
