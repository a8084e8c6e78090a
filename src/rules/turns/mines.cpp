/*
 * Plants proximity mines for the selected player group and sets them off under hordes and gangs. A
 * mine on the map is the cell's hasProxMine flag: planting raises it and takes the item from the
 * group, the blast lowers it, and both save the tile afterwards. Both explosions keep one order:
 * blast, damage drawn from the same range, group update, report, save.
 */
#include "rules/turns/mines.h"

#include <algorithm>
#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/hit_reports.h"
#include "rules/world/effects_pool.h"
#include "rules/world/map_queries.h"
#include "save/lifetime_statistics.h"
#include "save/save_file.h"
#include "texts/map/floating_texts.h"

namespace {

CharacterGroup* SelectedPlayerGroupHere(GameManager& game) {
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  return group && group->IsPlayerGroup() && group->isControllable && group->isCharacterGroupActive ? group
                                                                                                   : nullptr;
}

// The flag is cleared here, before the callers save the tile, so the stored cell no longer holds
// the mine.
void Blast(GameManager& game, WalkableNodeCell& cell) {
  game.cues.Push(cue::Sound{std::string(sound::kGrenadeExplosion)});
  PlayEffect(game, cell.myHexPoint, MapEffect::GrenadeExplosion);
  cell.hasProxMine = false;
  game.cues.Push(cue::Shake{});
}

}  // namespace

bool CanPlantProxMine(GameManager& game, const CharacterGroup& group) {
  const WalkableNodeCell* cell = game.world.Cell(group.currentPositionCell);
  // The null test on cell has to stay first, since the last operand reads the cell's flag.
  return cell && HasItemWithId(group, ItemId::ProximityMine) &&
         IsCurrentPositionNormalGroundCanBeForest(game.world, group) &&
         GetTempLocationWithThePoint(game.world, group.currentPositionCell) == nullptr && !cell->hasProxMine;
}

void PressProximityMine(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroupHere(game);
  if (group == nullptr || !CanPlantProxMine(game, *group)) return;
  game.cues.Push(cue::Sound{std::string(sound::kMinePlace)});
  SetMine(game, *group);
}

// Checks only that the cell exists; PressProximityMine has tested the ground and the carried item
// through CanPlantProxMine before it calls this.
void SetMine(GameManager& game, CharacterGroup& group) {
  WalkableNodeCell* cell = game.world.Cell(group.currentPositionCell);
  if (cell == nullptr) return;
  cell->hasProxMine = true;
  Remove1ProxMine(group);
  ShowAndRefreshCharacterGroupInfo(game);
  SaveTileObject(game.world, cell->numberInGrid);
  SetMineSetMessageOnChar(game, group);
}

void Remove1ProxMine(CharacterGroup& group) { RemoveFirstItemWithId(group, ItemId::ProximityMine); }

void SetMineSetMessageOnChar(GameManager& game, CharacterGroup& group) {
  game.cues.Push(
      cue::FloatingText{.group = group.Handle(), .text = FloatingMinePlantedText(game.language())});
}

int ZombieTakeDamageFromProxMine(GameManager& game, CharacterGroup& horde) {
  const int pool = game.random.Range(kProxMineMinDamage, kProxMineMaxDamage);
  return ResultFor(horde.Type(), RunDamagePoolOverHorde(game, horde, pool));
}

int NPCGroupTakeDamageFromProxMine(GameManager& game, CharacterGroup& gang) {
  const int pool = game.random.Range(kProxMineMinDamage, kProxMineMaxDamage);
  std::vector<CharacterStats*> alive;
  for (CharacterStats& m : gang.listOfCharacters) {
    if (m.IsAlive()) alive.push_back(&m);
  }
  // Must come before the division by n below.
  if (alive.empty()) return 0;
  const int n = static_cast<int>(alive.size());
  // The upper bound is excluded, so n + 1 lets the draw reach every living member; at least one is
  // hit.
  const int hit = game.random.Range(1, n + 1);
  game.random.Shuffle(alive);
  int share = pool / n;
  int dealt = 0;
  int killed = 0;
  for (int i = 0; i < hit; ++i) {
    // With a pool of 240, four alive and three hit, the blows are 60, 30 and 15: 105 dealt, not
    // 240. The floor of 1 keeps a halved share from reaching 0.
    if (i > 0) share = std::max(share / 2, 1);
    CharacterStats& m = *alive[static_cast<std::size_t>(i)];
    m.GetHit(share);
    dealt += share;
    if (m.currentHealth <= 0) ++killed;
  }
  AddCountToTotalCharactersKilled(game, killed);
  return dealt;
}

void ExplodeProxMineUnderHorde(GameManager& game, CharacterGroup& horde, WalkableNodeCell& cell) {
  if (!cell.hasProxMine) return;
  Blast(game, cell);
  // Read before the damage and the group update, so the report goes by what the horde was when the
  // mine went off.
  const GroupType kind = horde.Type();
  const int result = ZombieTakeDamageFromProxMine(game, horde);
  UpdateCharacterGroup(game, horde, AttackKind::Explosion);
  // On false the result is a number of kills, not damage, and goes into the statistics.
  if (!ReportHitOnHorde(game, horde, kind, result, false))
    AddCountToTotalZombieKilledWithProxMine(game, result);
  SaveTileObject(game.world, cell.numberInGrid);
}

void ExplodeProxMineUnderGang(GameManager& game, CharacterGroup& gang, WalkableNodeCell& cell) {
  if (!cell.hasProxMine) return;
  Blast(game, cell);
  const int dealt = NPCGroupTakeDamageFromProxMine(game, gang);
  UpdateCharacterGroup(game, gang, AttackKind::Explosion);
  SetDamageOnThisChar(game, gang, dealt);
  SaveTileObject(game.world, cell.numberInGrid);
}
