/*
 * Plays the turn of the gangs and hordes as one coroutine. It first lists their handles, then lets
 * each gang and after them each horde act, waiting a frame between tokens, and ends by refreshing
 * the player groups' sight. A horde's behaviour value picks one of four turn functions, which
 * follow much the same order of preference: strike a neighbour, go after a group in sight, walk to
 * a heard noise, and otherwise make the behaviour's own move. The phase spans many frames, so
 * tokens are kept as handles and looked up again just before they act.
 */
#include "rules/turns/non_player_phase.h"

#include <vector>

#include "model/game_manager.h"
#include "rules/survivors/group.h"
#include "rules/turns/spawning.h"
#include "rules/turns/zombie_attacks.h"
#include "rules/turns/zombie_movement.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"

namespace {

constexpr int kNearOwnGoalPathCount = 5;  // at most 4 steps from its destination

// Chooses how a horde strikes a group next to it. The Screamer's call and the Puker's puke are
// kept for controllable targets, so a gang only ever meets the plain attack.
void CloseAttack(GameManager& game, CharacterGroup& horde, CharacterGroup& target) {
  const GroupType type = horde.Type();
  // The roll stands first in the condition, so a number is drawn from game.random for every horde
  // that comes through here, whatever its type. Moving it behind the type test would shift the
  // rolls that follow.
  if (game.random.Range(0, 3) == 1 && type == GroupType::Screamer && target.isControllable) {
    ZombieCallerAbility(game, horde);
  } else if (type == GroupType::Puker && target.isControllable && game.random.Range(0, 2) == 1) {
    AttackCharacterSurvivorGroupWithPuke(game, horde, target);
  } else {
    AttackCharacterSurvivorGroup(game, horde, target);
  }
}

// What a migrating or exploring horde does after it has found nobody next to it.
void SeekOrWander(GameManager& game, CharacterGroup& horde, bool mayVomit,
                  void (*wander)(GameManager&, CharacterGroup&)) {
  // Sight outranks hearing: a horde that sees a group leaves its remembered noise alone, and
  // hasHeardSound is not cleared here.
  if (CharacterGroup* seen = IsPlayerInLineOfSightOfZombie(game.world, horde)) {
    // Only the migrating turn passes mayVomit as true. An exploring Puker walks up to what it sees
    // and can puke only through CloseAttack, once it stands next to the target.
    if (mayVomit && horde.Type() == GroupType::Puker && seen->isControllable && game.random.Range(0, 5) < 4) {
      AttackCharacterSurvivorGroupWithPuke(game, horde, *seen);
    } else {
      MoveZombieChaseSurvivor(game, horde, *seen);
    }
  } else if (horde.hasHeardSound) {
    MoveZombieToHeardNoise(game, horde);
  } else {
    wander(game, horde);
  }
}

void MigrationTurn(GameManager& game, CharacterGroup& horde) {
  if (CharacterGroup* next = IsSurvivorGroupNextToThisZombieGroup(game.world, horde)) {
    CloseAttack(game, horde, *next);
  } else {
    SeekOrWander(game, horde, true, MoveZombieMigrationFunction);
  }
}

void ExplorerTurn(GameManager& game, CharacterGroup& horde) {
  if (CharacterGroup* next = IsSurvivorGroupNextToThisZombieGroup(game.world, horde)) {
    CloseAttack(game, horde, *next);
  } else {
    SeekOrWander(game, horde, false, MoveZombieExplorer);
  }
}

bool IsNearOwnGoal(const CharacterGroup& horde) {
  // HexDistance counts steps while the constant counts cells, the horde's own included. At
  // distance 4 the sum is 5 and passes; at distance 5 it is 6 and fails.
  return engine::HexDistance(horde.currentPositionCell, horde.currentPositionToGo) + 1 <=
         kNearOwnGoalPathCount;
}

void AttackerNextTo(GameManager& game, CharacterGroup& horde, CharacterGroup& target) {
  const bool inCamp = IsCurrentPositionPlayerEncampment(game.world, target.currentPositionCell);
  // The Brute's call needs the target, not the horde, to stand in a player camp. The roll comes
  // before the camp test, so a Brute next to a controllable group draws a number outside a camp
  // too.
  if (horde.Type() == GroupType::Brute && target.isControllable && game.random.Range(0, 7) == 0 && inCamp) {
    ZombieBossCallEffect(game, horde, target.currentPositionCell);
  } else {
    AttackCharacterSurvivorGroup(game, horde, target);
  }
}

void AttackerTurn(GameManager& game, CharacterGroup& horde) {
  if (CharacterGroup* next = IsSurvivorGroupNextToThisZombieGroup(game.world, horde)) {
    AttackerNextTo(game, horde, *next);
    return;
  }
  CharacterGroup* seen = IsPlayerInLineOfSightOfZombie(game.world, horde);
  // Seeing a group is not enough for an attacker: farther than 4 steps from its destination it
  // does not chase, and falls through to the noise, the camp or its own march.
  if (seen && IsNearOwnGoal(horde)) {
    MoveZombieChaseSurvivor(game, horde, *seen);
  } else if (horde.hasHeardSound) {
    MoveZombieToHeardNoise(game, horde);
  } else if (PositionIsNearAPlayerEncampment(game.world, horde) && horde.Type() == GroupType::Brute) {
    // The camp's point may be absent. The branch is still taken then, and the Brute's turn passes
    // without a move.
    if (const auto camp = GetPlayerEncampmentPoint(game)) SetDamageThisEncampment(game, horde, *camp);
  } else {
    MoveZombieAttackerFunction(game, horde);
  }
}

// Goes past CloseAttack, so a patrolling Screamer or Puker strikes like any other horde.
void PatrolTurn(GameManager& game, CharacterGroup& horde) {
  if (CharacterGroup* next = IsSurvivorGroupNextToThisZombieGroup(game.world, horde)) {
    AttackCharacterSurvivorGroup(game, horde, *next);
  } else if (CharacterGroup* seen = IsPlayerInLineOfSightOfZombie(game.world, horde)) {
    MoveZombieChaseSurvivor(game, horde, *seen);
  } else if (horde.hasHeardSound) {
    MoveZombieToHeardNoise(game, horde);
  } else {
    MoveZombieToLocationPatrol(game, horde);
  }
}

// The tokens that take part, in pool order; a handle tells later whether a token is still there.
struct PhaseLists {
  std::vector<GroupHandle> gangs;
  std::vector<GroupHandle> hordes;
};

// Taking the handles up front keeps the loops steady while groups come and go between frames. A
// group that appears after this has no turn in this phase.
PhaseLists ListNonPlayerGroups(MapGenerator& world) {
  PhaseLists lists;
  for (const CharacterGroup& g : world.listOfCharacterGroups) {
    if (g.isControllable || !g.isCharacterGroupActive) continue;
    if (g.IsZombieGroup()) lists.hordes.push_back(g.Handle());
    if (g.IsGang()) lists.gangs.push_back(g.Handle());
  }
  return lists;
}

// A token destroyed earlier in the phase does not act.
CharacterGroup* StillInPlay(MapGenerator& world, GroupHandle handle) {
  // Two separate tests: a handle may still lead to a group that has been made inactive, and that
  // one is skipped as well.
  CharacterGroup* group = world.Group(handle);
  return group && group->isCharacterGroupActive ? group : nullptr;
}

}  // namespace

void DecideZombieAction(GameManager& game, CharacterGroup& horde) {
  // A behaviour outside these four does nothing, yet the horde still takes its frame in
  // Zombie_SetBehaviour.
  switch (horde.characterGroupBehavior) {
    case GroupBehavior::Migration: MigrationTurn(game, horde); break;
    case GroupBehavior::Explorer: ExplorerTurn(game, horde); break;
    case GroupBehavior::Attacker: AttackerTurn(game, horde); break;
    case GroupBehavior::Patrol: PatrolTurn(game, horde); break;
    default: break;
  }
}

engine::Routine Zombie_SetBehaviour(GameManager& game, CharacterGroup& horde) {
  DecideZombieAction(game, horde);
  co_await engine::WaitFrames{1};
}

void DoNPCTurn(GameManager& game) {
  game.routines.Start(&game.world, "CheckForNPCActions", CheckForNPCActions(game));
}

engine::Routine CheckForNPCActions(GameManager& game) {
  const PhaseLists lists = ListNonPlayerGroups(game.world);
  for (const GroupHandle handle : lists.gangs) {
    CharacterGroup* gang = StillInPlay(game.world, handle);
    if (!gang) continue;
    gang->canAction = false;
    // TODO: NPCSurvivor_SetBehaviour (awaited)
    UpdateReputationVisual(game.world, *gang);
    // TODO: UpdateTradeDeals
    co_await engine::WaitFrames{1};
  }
  for (const GroupHandle handle : lists.hordes) {
    CharacterGroup* horde = StillInPlay(game.world, handle);
    if (!horde) continue;
    horde->canAction = false;
    // The reference is used only before the inner routine waits. Nothing touches the horde after
    // that frame, so it may be destroyed by its own action or during the wait; the next one is
    // looked up afresh.
    co_await Zombie_SetBehaviour(game, *horde);
  }
  SetLineOfSightForPlayerGroups(game);
}
