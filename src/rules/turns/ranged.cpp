/*
 * Resolves a group's shots at a horde and sets up what is seen and heard of them. The losses are
 * settled first; then a fitting shooter is put in front, the sound and the blow animation start,
 * and the result is reported. A front member switched in with changedFrontCharacter set is put
 * back later by a delayed routine. The group also carries hasMadeNoise: gathering the shooters
 * sets it, and the attack turns it into a noise and clears it.
 */
#include "rules/turns/ranged.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/cars.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/attack_orders.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/hit_reports.h"
#include "rules/turns/melee.h"
#include "rules/turns/noise.h"
#include "rules/turns/walk.h"
#include "rules/world/map_queries.h"
#include "save/lifetime_statistics.h"

namespace {

constexpr engine::Seconds kFrontRestoreDelay{1.1};
constexpr char kRestoreFrontRoutine[] = "UpdateCharFrontDisplayAfterRangedAttack";

// The range test comes first, so an index of -1 or one past the end gives false instead of a read
// outside the list. WeaponKind::Other is the kind that counts as a shooting weapon here.
bool HoldsShootingWeapon(const CharacterGroup& group, int index) {
  if (index < 0 || index >= static_cast<int>(group.listOfCharacters.size())) return false;
  return group.listOfCharacters[static_cast<std::size_t>(index)].GetTypeOfWeapon() == WeaponKind::Other;
}

// Takes a handle because the group may be gone when the wait ends.
engine::Routine RestoreFront(GameManager& game, GroupHandle handle) {
  co_await engine::WaitSeconds{kFrontRestoreDelay};
  CharacterGroup* group = game.world.Group(handle);
  if (group == nullptr) co_return;
  const int count = static_cast<int>(group->listOfCharacters.size());
  if (group->currentIndexOfFrontCharacter >= count) co_return;
  // The flag is cleared on the first restore, so a second routine that ends later, after two quick
  // attacks, changes nothing.
  if (group->changedFrontCharacter) {
    group->changedFrontCharacter = false;
    // Members may have been lost during the wait. With 3 left, a remembered index of 2 is
    // restored, while 3 is past the end and becomes 0.
    group->currentIndexOfFrontCharacter =
        group->idOfPreviousFrontChar < count ? group->idOfPreviousFrontChar : 0;
  }
}

struct FirearmSound {
  ItemId id;
  std::string_view sound;
  std::string_view silenced;  // empty: a silencer changes nothing
};

// The improved and advanced handgun and assault rifle sound the same with a silencer.
constexpr FirearmSound kFirearmSounds[] = {
    {ItemId::Handgun, sound::kGunPistol, sound::kGunPistolSilenced},
    {ItemId::SubmachineGun, sound::kGunSmg, ""},
    {ItemId::Shotgun, sound::kGunShotgun, ""},
    {ItemId::AssaultRifle, sound::kGunAssaultRifle, sound::kGunAssaultRifleSilenced},
    {ItemId::Ak47AssaultRifle, sound::kGunAk47, ""},
    {ItemId::SniperRifle, sound::kGunSniper, ""},
    {ItemId::Minigun, sound::kGunMinigun, ""},
    {ItemId::ImprovedHandgun, sound::kGunPistol, ""},
    {ItemId::ImprovedSubmachineGun, sound::kGunSmg, ""},
    {ItemId::ImprovedShotgun, sound::kGunShotgun, ""},
    {ItemId::ImprovedAssaultRifle, sound::kGunAssaultRifle, ""},
    {ItemId::AdvancedHandgun, sound::kGunPistol, ""},
    {ItemId::AdvancedSubmachineGun, sound::kGunSmg, ""},
    {ItemId::AdvancedShotgun, sound::kGunShotgun, ""},
    {ItemId::AdvancedAssaultRifle, sound::kGunAssaultRifle, ""},
};

// Null for an item without a row, such as a weapon that is not a firearm.
const FirearmSound* FindFirearm(ItemId id) {
  for (const FirearmSound& row : kFirearmSounds) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace

void AttackRangedCharacterGroupZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde) {
  DropPendingDestination(game.world, group);
  // Read before the attack, so that the report at the end gets the type the horde had when it was
  // shot at, whatever its losses do to it.
  const GroupType kind = horde.Type();
  const bool facingLeft = IsMoveLeftOrRight(group.currentPositionCell, horde.currentPositionCell);
  group.facingLeft = facingLeft;
  --group.actionPoints;
  const int result = SetRangedSurvivorAttackZombie(game, group, horde);
  UpdateCharacterGroup(game, group, AttackKind::Melee);
  ClampFrontCharacter(group);

  // Decides who is shown firing: a holder of the sniper rifle for a long shot from the tower,
  // otherwise the first member with a firearm. It does not change the losses, which are already
  // settled.
  const bool longReach =
      HasZombieMoreThan2DistanceAndLessThanMax(game.world, group, horde.currentPositionCell) &&
      SelectedGroupHasASniperOnTower(game);
  bool shot = true;
  if (!HoldsShootingWeapon(group, group.currentIndexOfFrontCharacter)) {
    // The member in front cannot be shown shooting, so another takes the place, and the old index
    // is kept for RestoreFront.
    group.changedFrontCharacter = true;
    group.idOfPreviousFrontChar = group.currentIndexOfFrontCharacter;
    group.currentIndexOfFrontCharacter =
        longReach ? GetFirstCharWithASniper(group) : GetFirstCharWithAFirearm(group);
    // The finders return 0 both for the first member and for nobody found, so the weapon is tested
    // again. If it fails, the blow is shown as melee and no shot is heard.
    shot = HoldsShootingWeapon(group, group.currentIndexOfFrontCharacter);
  } else if (longReach) {
    group.idOfPreviousFrontChar = group.currentIndexOfFrontCharacter;
    group.currentIndexOfFrontCharacter = GetFirstCharWithASniper(group);
  }
  bool silenced = false;
  if (shot && !group.listOfCharacters.empty()) {
    const Item& weapon = *group.listOfCharacters[static_cast<std::size_t>(group.currentIndexOfFrontCharacter)]
                              .equipmentWeaponItem;
    silenced = weapon.GetIsSilenced();
    const std::string_view sound = GetSoundWeapon(weapon);
    // frontCharacterDidNotHadAmmo mutes a controllable group only; for another group the shot is
    // heard whatever the flag says.
    if (!sound.empty() && !(group.isControllable && group.frontCharacterDidNotHadAmmo)) {
      game.cues.Push(cue::Sound{std::string(sound)});
    }
  }
  // Both groups go in as handles, since the animation runs on after this call and either may be
  // gone before it ends.
  game.routines.Start(&group, shot ? "SurvivorAttackFireArmAnimation" : "SurvivorAttackAnimation",
                      SurvivorBlow(game, group.Handle(), horde.Handle(),
                                   shot ? cue::BlowKind::Shot : cue::BlowKind::Melee, facingLeft, silenced));
  UpdateCharacterGroup(game, horde, AttackKind::Ranged);
  ShowAndRefreshCharacterGroupInfo(game);
  ReportHitOnHorde(game, horde, kind, result, group.isControllable);
  UpdateCharacterSpriteAfterRangedAttack(game, group);
}

// The shooters fire in member order and draw on the group's shared ammunition. With three able
// shooters and two rounds left, the first two hit and the third does nothing.
int SetRangedSurvivorAttackZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde) {
  ZombieTally tally;
  for (const int index : GetListOfCharactersWithFirearmsEquiped(group)) {
    CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(index)];
    if (!m.isEnableToAttack) continue;
    // The damage is rolled before the ammunition is looked at, so a member left without a round
    // still draws from game.random.
    int v = m.GetRandomAttackDamage(game.random);
    if (!ModifyMemberAttack(game, group, index, v)) continue;
    // Tested anew for each shooter, as an earlier shot may have emptied the horde or used the last
    // round. No round is spent on an empty horde.
    if (!horde.listOfCharacters.empty() && HasAtLeastOneAmmo(group)) {
      Remove1Ammo(group);
      StrikeHorde(horde, m, v, tally);
    }
  }
  AddCountToTotalZombiesKilled(game, tally.kills);
  // One noise for the whole attack, however many loud weapons took part, and from the shooters'
  // cell, not the horde's. Clearing the flag afterwards keeps a later, quiet attack from raising
  // it again.
  if (group.hasMadeNoise) SetZombiesHeardNoiseTo(game, group.currentPositionCell);
  group.hasMadeNoise = false;
  return IsBossKind(horde.Type()) ? tally.damage : tally.kills;
}

// Not a plain query: it can set hasMadeNoise and never clears it, so a call made just to count
// shooters leaves a noise waiting for the next attack.
std::vector<int> GetListOfCharactersWithFirearmsEquiped(CharacterGroup& group) {
  std::vector<int> shooters;
  for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
    const CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(i)];
    if (!m.IsAlive() || !m.HoldsFirearm()) continue;
    shooters.push_back(i);
    if (m.equipmentWeaponItem->IsLoudFirearm()) group.hasMadeNoise = true;
  }
  return shooters;
}

int GetFirstCharWithASniper(const CharacterGroup& group) {
  const auto& members = group.listOfCharacters;
  const auto it = std::find_if(members.begin(), members.end(),
                               [](const CharacterStats& m) { return m.IsEquippedWith(ItemId::SniperRifle); });
  return it == members.end() ? 0 : static_cast<int>(it - members.begin());
}

int GetFirstCharWithAFirearm(const CharacterGroup& group) {
  const auto& members = group.listOfCharacters;
  const auto it =
      std::find_if(members.begin(), members.end(), [](const CharacterStats& m) { return m.HoldsFirearm(); });
  return it == members.end() ? 0 : static_cast<int>(it - members.begin());
}

// A silenced Handgun gives kGunPistolSilenced; an item without a row gives an empty view, which
// the attack takes as no sound.
std::string_view GetSoundWeapon(const Item& weapon) {
  const FirearmSound* row = FindFirearm(weapon.itemID);
  if (row == nullptr) return {};
  return weapon.GetIsSilenced() && !row->silenced.empty() ? row->silenced : row->sound;
}

// The attack calls this whether or not the front was switched; RestoreFront checks the flag
// itself.
void UpdateCharacterSpriteAfterRangedAttack(GameManager& game, CharacterGroup& group) {
  game.routines.Start(&group, kRestoreFrontRoutine, RestoreFront(game, group.Handle()));
}
