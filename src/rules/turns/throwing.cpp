/*
 * Spends a grenade or molotov on a cell and plays its flight. The attack settles damage, noise,
 * action point and inventory in one go, then starts a routine under the group's token that waits
 * out the flight and sets off the explosion. The forest fire is part of that explosion, so unlike
 * the damage it comes only when the item lands. The item kind comes from the selection in the
 * interface, and the attack hands its own copy to the routine, so a new selection during the
 * flight changes nothing.
 */
#include "rules/turns/throwing.h"

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/attack_orders.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/hit_reports.h"
#include "rules/turns/noise.h"
#include "rules/turns/walk.h"
#include "rules/world/effects_pool.h"
#include "rules/world/forest.h"
#include "rules/world/map_queries.h"
#include "save/lifetime_statistics.h"
#include "save/save_file.h"
#include "texts/console/combat_lines.h"

using engine::HexPoint;

namespace {

constexpr engine::Seconds kAfterExplosion{0.5};
constexpr char kThrowRoutine[] = "ThrowHEat";

// Anything that is not a grenade goes off as a molotov. The cell lookup can give null, so it is
// tested before the forest flag.
void Explode(GameManager& game, HexPoint cell, ItemId item) {
  if (item == ItemId::Grenade) {
    game.cues.Push(cue::Sound{std::string(sound::kGrenadeExplosion)});
    PlayEffect(game, cell, MapEffect::GrenadeExplosion);
    game.cues.Push(cue::Shake{});
    return;
  }
  game.cues.Push(cue::Sound{std::string(sound::kMolotovExplosion)});
  PlayEffect(game, cell, MapEffect::MolotovExplosion);
  if (WalkableNodeCell* node = game.world.Cell(cell); node && node->isForest) BurnDownForest(game, *node);
}

}  // namespace

ItemId GetThrowableItemBeingUsed(const GameManager& game) {
  return game.ui.currentThrowableSelected == Throwable::Molotov ? ItemId::CocktailMolotov : ItemId::Grenade;
}

void RemoveThrowableItem(const GameManager& game, CharacterGroup& group) {
  RemoveFirstItemWithId(group, GetThrowableItemBeingUsed(game));
}

int GetThrowableDamageBeingUse(GameManager& game) {
  const AttackBonus& attack = CatalogueEntry(GetThrowableItemBeingUsed(game)).attack;
  // The upper bound is left out of the draw: an entry of 3 to 6 would give 3, 4 or 5.
  return game.random.Range(attack.min, attack.max);
}

int SetThrowableItemSurvivorAttackZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde) {
  const PoolResult result = RunDamagePoolOverHorde(game, horde, GetThrowableDamageBeingUse(game));
  // The flag is up only while the noise goes out and is down again on return, so it does not
  // outlast the throw.
  group.hasMadeNoise = true;
  SetZombiesHeardNoiseTo(game, horde.currentPositionCell);
  group.hasMadeNoise = false;
  return ResultFor(horde.Type(), result);
}

void AttackWithThrowableItemCharacterGroupZombie(GameManager& game, CharacterGroup& group,
                                                 HexPoint targetCell, bool onEnemy) {
  DropPendingDestination(game.world, group);
  // With onEnemy set the lookup can still find no group; the throw is then handled like one at an
  // empty cell.
  CharacterGroup* horde = onEnemy ? ReturnCharacterGroupIn(game.world, targetCell) : nullptr;
  const ItemId item = GetThrowableItemBeingUsed(game);
  // Taken before the blast, so that the report below does not depend on the state the horde is
  // left in.
  const GroupType kind = horde ? horde->Type() : GroupType::Horde;
  RemoveThrowableItem(game, group);
  const HexPoint at = horde ? horde->currentPositionCell : targetCell;
  group.facingLeft = IsMoveLeftOrRight(group.currentPositionCell, at);
  --group.actionPoints;
  int result = 0;
  if (horde) {
    result = SetThrowableItemSurvivorAttackZombie(game, group, *horde);
  } else {
    SetZombiesHeardNoiseTo(game, targetCell);
  }
  UpdateCharacterGroup(game, group, AttackKind::Melee);
  game.routines.Start(&group, kThrowRoutine, ThrowHEat(game, group.Handle(), at, item));
  if (horde) UpdateCharacterGroup(game, *horde, AttackKind::Explosion);
  ShowAndRefreshCharacterGroupInfo(game);
  if (horde == nullptr) return;
  // A true answer from the report, or a thrower the player does not control, ends here and adds
  // nothing to the kill totals.
  if (ReportHitOnHorde(game, *horde, kind, result, group.isControllable) || !group.isControllable) return;
  if (item == ItemId::CocktailMolotov) {
    AddCountToTotalZombieKilledWithMolotov(game, result);
  } else {
    AddCountToTotalZombieKilledWithGrenades(game, result);
  }
}

// The group is read only before the first wait. After it the routine works from its own cell and
// item, so the group may vanish during the flight.
engine::Routine ThrowHEat(GameManager& game, GroupHandle handle, HexPoint targetCell, ItemId item) {
  const CharacterGroup* group = game.world.Group(handle);
  if (group == nullptr) co_return;
  const int cells = RealDistanceFromPoints(group->currentPositionCell, targetCell);
  // A throw over 5 cells takes 5 x 0.12 = 0.6 seconds. The cue and the wait share this figure, so
  // the item lands as the explosion starts.
  const double flight = cells * kThrowSecondsPerCell;
  game.cues.Push(
      cue::Sound{std::string(item == ItemId::CocktailMolotov ? sound::kMolotovThrow : sound::kGrenadeThrow)});
  game.cues.Push(cue::Throw{
      .group = handle, .to = targetCell, .isMolotov = item == ItemId::CocktailMolotov, .seconds = flight});
  co_await engine::WaitSeconds{engine::Seconds{flight}};
  Explode(game, targetCell, item);
  // No step follows; the wait just keeps the routine running for half a second after the
  // explosion.
  co_await engine::WaitSeconds{kAfterExplosion};
}
