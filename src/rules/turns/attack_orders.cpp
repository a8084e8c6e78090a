/*
 * Measures reach, passes attack orders on to the melee, ranged and throwing rules, and fills the
 * attack preview. Distances count both end cells, so a neighbour is at 2, and the reach checks
 * compare against that count rather than against steps. The preview lives in
 * game.ui.attackPreview: one mark for each member, plus damage figures turned into numbers of
 * common zombies. Both the marks and the firearm filter rest on isEnableToAttack, which the member
 * switch flips.
 */
#include "rules/turns/attack_orders.h"

#include "model/game_manager.h"
#include "rules/survivors/group.h"
#include "rules/turns/gang_fights.h"
#include "rules/turns/melee.h"
#include "rules/turns/previews.h"
#include "rules/turns/ranged.h"
#include "rules/turns/throwing.h"
#include "rules/world/map_queries.h"

using engine::HexPoint;

namespace {

constexpr int kZombieHealth = 6;  // the summary counts in common zombies

bool HasWatchTowerUnder(const MapGenerator& world, const CharacterGroup& group) {
  if (!IsInLocationPlayerEncampment(world, group)) return false;
  // The lookup can give null, which counts as having no tower.
  const Location* camp = GetLocationWithThePoint(world, group.currentPositionCell);
  return camp && camp->GetHasThisBuilding(Building::WatchTower);
}

// The target counts at two steps, and at three from a camp with a watch tower.
bool IsAt2Range(const MapGenerator& world, const CharacterGroup& group, HexPoint p) {
  const int count = RealDistanceFromPoints(group.currentPositionCell, p);
  if (HasWatchTowerUnder(world, group)) return count == 3 || count == 4;
  return count == 3;
}

// Counts of 4 to 6 are three to five steps. From a camp with a watch tower a target three steps
// away has count 4 and so passes both this check and IsAt2Range.
bool IsAtSniperReach(const CharacterGroup& group, HexPoint p) {
  const int count = RealDistanceFromPoints(group.currentPositionCell, p);
  return count >= 4 && count <= 6;
}

double ReturnFactor(Difficulty d) {
  switch (d) {
    case Difficulty::Normal: return 1.2;
    case Difficulty::Hard: return 1.5;
    default: return 1.0;
  }
}

// The marks run parallel to listOfCharacters: mark i belongs to member i. They are rebuilt on each
// call, so a changed member list does not leave old marks behind.
void MarkEnabled(GameManager& game, const CharacterGroup& attacker, bool firearmsOnly) {
  auto& marks = game.ui.attackPreview.memberMarked;
  marks.assign(attacker.listOfCharacters.size(), false);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const CharacterStats& m = attacker.listOfCharacters[i];
    marks[i] = m.isEnableToAttack &&
               (!firearmsOnly || (m.equipmentWeaponItem && m.equipmentWeaponItem->IsFirearm()));
  }
}

// A selection other than the Molotov shows the grenade's figures. The division drops the
// remainder: an attack of 20 reads as 3 zombies.
void ShowThrowableRange(GameManager& game) {
  const ItemId id =
      game.ui.currentThrowableSelected == Throwable::Molotov ? ItemId::CocktailMolotov : ItemId::Grenade;
  const ItemEntry& entry = CatalogueEntry(id);
  AttackPreview& box = game.ui.attackPreview;
  box.ownMin = entry.attack.min / kZombieHealth;
  box.ownMax = entry.attack.max / kZombieHealth;
  box.isReturnShown = false;
  box.isShown = true;
}

}  // namespace

int RealDistanceFromPoints(HexPoint a, HexPoint b) { return engine::HexDistance(a, b) + 1; }

bool HasZombieAt2Range(const MapGenerator& world, const CharacterGroup& group, HexPoint p) {
  return HasZombieCharacter(world, p) && IsAt2Range(world, group, p);
}

// Tells the distance and the target only; whether the group has a sniper on a tower is a separate
// question, answered by SelectedGroupHasASniperOnTower.
bool HasZombieMoreThan2DistanceAndLessThanMax(const MapGenerator& world, const CharacterGroup& group,
                                              HexPoint p) {
  return HasZombieCharacter(world, p) && IsAtSniperReach(group, p);
}

bool HasNPCSurvivorAt2Range(const MapGenerator& world, const CharacterGroup& group, HexPoint p) {
  return HasNPCSurvivorGroup(world, p) && IsAt2Range(world, group, p);
}

bool HasNPCSurvivorMoreThan2DistanceAndLessThanMax(const MapGenerator& world, const CharacterGroup& group,
                                                   HexPoint p) {
  return HasNPCSurvivorGroup(world, p) && IsAtSniperReach(group, p);
}

bool SelectedGroupHasASniperOnTower(GameManager& game) {
  const CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  return group != nullptr && HasSniperOnAWatchTower(game.world, *group);
}

// With no group on the cell the order does nothing. The group found is not checked to be a horde,
// which is left to the caller.
void AttackEnemyCharacterZombie(GameManager& game, CharacterGroup& group, HexPoint p) {
  if (CharacterGroup* horde = ReturnCharacterGroupIn(game.world, p))
    AttackCharacterGroupZombie(game, group, *horde);
}

void AttackRangedEnemyCharacterZombie(GameManager& game, CharacterGroup& group, HexPoint p) {
  if (CharacterGroup* horde = ReturnCharacterGroupIn(game.world, p))
    AttackRangedCharacterGroupZombie(game, group, *horde);
}

// Only a throw aimed at an enemy on a gang's cell goes to the gang rules. Everything else, a throw
// at a bare cell included, takes the zombie path, which is told through onEnemy what was aimed at.
void AttackEnemyCharacterWithThrowable(GameManager& game, CharacterGroup& group, HexPoint p, bool onEnemy) {
  if (onEnemy && HasNPCSurvivorGroup(game.world, p)) {
    AttackEnemyNPCCharacterWithThrowable(game, group, p);
    return;
  }
  AttackWithThrowableItemCharacterGroupZombie(game, group, p, onEnemy);
}

void SetCharactersThatCanAttack(GameManager& game, bool hasEnemyNear, CharacterGroup& attacker,
                                const CharacterGroup& target) {
  AttackPreview& box = game.ui.attackPreview;
  const bool throwMode = game.ui.mapMode == MapMode::Throw;
  if (hasEnemyNear) {
    MarkEnabled(game, attacker, false);
    if (throwMode) {
      ShowThrowableRange(game);
    } else if (target.IsZombieGroup()) {
      box.ownMin = GetMinTotalAttack(attacker) / kZombieHealth;
      box.ownMax = GetMaxTotalAttack(attacker) / kZombieHealth;
      box.isReturnShown = true;
      // The return damage grows with the living members and the difficulty, and the cast drops the
      // fraction: 3 members on Normal give 3.6, shown as 3, and 4 on Hard give 6.
      box.returnMax = static_cast<int>(attacker.GetNumberOfAliveCharacters() *
                                       ReturnFactor(game.settings.GetDifficulty()));
      box.isShown = true;
    }
    return;
  }
  if (target.IsZombieGroup()) {
    if (throwMode) {
      ShowThrowableRange(game);
    } else {
      box.ownMin = GetMinTotalFireArmAttack(attacker) / kZombieHealth;
      box.ownMax = GetMaxTotalFireArmAttack(attacker) / kZombieHealth;
      box.isReturnShown = false;
      box.isShown = true;
    }
  }
  // Beyond the neighbouring cells only members holding a firearm are marked, in line with the
  // firearm totals above.
  MarkEnabled(game, attacker, true);
}

void HideAllCharactersThatCanAttackSignal(GameManager& game) {
  // The marks are cleared only while a player group is selected; the figures are hidden in either
  // case.
  if (SelectedPlayerGroup(game)) game.ui.attackPreview.memberMarked.clear();
  game.ui.attackPreview.isShown = false;
}

void SetDisableAttackThisCharCard(GameManager& game, int memberIndex) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  // The index is checked while still signed, since a negative one would turn into a huge position
  // in the cast below.
  if (group == nullptr || memberIndex < 0 || memberIndex >= static_cast<int>(group->listOfCharacters.size()))
    return;
  bool& enabled = group->listOfCharacters[static_cast<std::size_t>(memberIndex)].isEnableToAttack;
  enabled = !enabled;
}

void PressGuardMode(GameManager& game) {
  if (CharacterGroup* group = SelectedPlayerGroup(game)) group->isGuardMode = !group->isGuardMode;
}
