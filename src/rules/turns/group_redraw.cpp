/*
 * Brings the selected player group up to date after a change and restores the mark on its
 * destination.
 */
#include "rules/turns/group_redraw.h"

#include "model/game_manager.h"
#include "rules/survivors/card_speech.h"
#include "rules/turns/group_switches.h"
#include "rules/turns/next_turn.h"
#include "rules/turns/previews.h"
#include "rules/world/map_queries.h"

void ShowAndRefreshCharacterGroupInfo(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  // With no player group selected, the automatic next turn is not tried either.
  if (!group) return;
  if (IsSurvivorGroupSurroundedWithZombies(game.world, *group))
    game.achievements->SetUnlockAchievement("surrounded");
  for (CharacterStats& member : group->listOfCharacters) member.RefreshStats();
  // A molotov picked with the swap button lasts only until here if the group also carries a
  // grenade.
  PickCarriedThrowable(game, *group);
  SayHungerLine(game);
  StartAutoNextTurnIfDue(game);
  // Selected again, a group still walking somewhere shows where.
  if (group->hasPointToGo) {
    if (WalkableNodeCell* target = game.world.Cell(group->currentPositionToGo))
      target->isTargetPosition = true;
  }
}

void RefreshUICharacterSelected(GameManager& game) { ShowAndRefreshCharacterGroupInfo(game); }
