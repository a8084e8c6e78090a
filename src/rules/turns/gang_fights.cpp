/*
 * Resolves fights between player groups, gangs and hordes. An attack runs in a fixed order: one
 * side's blows are rolled and totalled, losses are settled through UpdateCharacterGroup, and the
 * animation gets handles because a group may be gone before it ends. At close quarters the other
 * side strikes back within the same call; shots and throws get no answer. Kills by the player's
 * side may also break the gang's will through LostCharacterMember, which must run while the
 * attacker is still at hand.
 */
#include "rules/turns/gang_fights.h"

#include <algorithm>
#include <vector>

#include "model/game_manager.h"
#include "rules/events/gang_offer.h"
#include "rules/events/gang_standing.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/group.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/attack_orders.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/melee.h"
#include "rules/turns/noise.h"
#include "rules/turns/ranged.h"
#include "rules/turns/throwing.h"
#include "rules/world/map_queries.h"
#include "save/lifetime_statistics.h"
#include "texts/diplomacy/talk_lines.h"

using engine::HexPoint;

namespace {

constexpr int kGangActionPoints = 2;
// Charged once per round with losses, however many members fell in it.
constexpr int kReputationLostPerLoss = -3;
constexpr int kCommonZombieHealth = 6;
constexpr auto kRetreatDelay = engine::Seconds{0.1};

// The result holds positions in the member list, so it is good only until someone is taken off
// that list.
std::vector<int> ShuffledLiving(GameManager& game, const CharacterGroup& group) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
    if (group.listOfCharacters[static_cast<std::size_t>(i)].IsAlive()) order.push_back(i);
  }
  game.random.Shuffle(order);
  return order;
}

// The members holding a firearm, in member order.
std::vector<int> FirearmHolders(const CharacterGroup& group) {
  std::vector<int> holders;
  for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
    const CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(i)];
    if (m.IsAlive() && m.equipmentWeaponItem && m.equipmentWeaponItem->IsFirearm()) holders.push_back(i);
  }
  return holders;
}

CharacterStats& Member(CharacterGroup& group, int index) {
  return group.listOfCharacters[static_cast<std::size_t>(index)];
}

// The totals of one round. Damage adds up what was dealt by the formula, even where a victim had
// less health left.
struct Tally {
  int damage = 0;
  int kills = 0;
};

// One blow of a player's member on a random living gang member; the gang rolls its dodge.
void StrikeGangMember(GameManager& game, CharacterStats& attacker, CharacterGroup& gang, int value,
                      Tally& tally) {
  const int victimIndex = ReturnRandomAliveCharIndex(game, gang);
  if (victimIndex < 0) return;
  CharacterStats& victim = Member(gang, victimIndex);
  // The roll runs from 0 to 49. Speed 5 leaves 35 hits in 50; from speed 39 on, one hit in 50
  // remains.
  if (game.random.Range(0, 50) >= std::max(1, 40 - victim.GetSpeed())) return;
  // A value of 20 against endurance 2 does 6 - 2 = 4. A value of 5 against endurance 3 would give
  // -2 and is raised to 1.
  const int damage = std::max(1, value / 3 - victim.GetEndurance());
  victim.GetHit(damage);
  // Experience comes only with a hit: one point, and one more for each of the two checks below
  // that passes.
  attacker.IncreaseXP(1);
  if (CharacterIsFullPolice(attacker)) attacker.IncreaseXP(1);
  if (CharacterIsFullMilitary(attacker)) attacker.IncreaseXP(1);
  tally.damage += damage;
  // Victims are picked among the living, so nobody is counted as killed twice.
  if (victim.currentHealth <= 0) {
    ++attacker.totalSurvivorsKilled;
    ++tally.kills;
  }
}

void AfterPlayerBlows(GameManager& game, CharacterGroup& group, CharacterGroup& gang, const Tally& tally) {
  AddCountToTotalCharactersKilled(game, tally.kills);
  // A gang with nobody left has no one to flee or bargain, so only survivors react to the loss.
  if (tally.kills > 0 && gang.GetNumberOfAliveCharacters() > 0) LostCharacterMember(game, gang, group);
  // Noise is reported once for the whole round, then the flag is cleared so that the next round
  // starts silent.
  if (group.hasMadeNoise) SetZombiesHeardNoiseTo(game, group.currentPositionCell);
  group.hasMadeNoise = false;
}

void Face(CharacterGroup& group, HexPoint towards) {
  group.facingLeft = IsMoveLeftOrRight(group.currentPositionCell, towards);
}

cue::BlowKind PlayerBlowKind(const CharacterGroup& group) {
  // A negative index turns into a huge number in this cast, so the single test below catches both
  // ends.
  const auto front = static_cast<std::size_t>(group.currentIndexOfFrontCharacter);
  if (front >= group.listOfCharacters.size()) return cue::BlowKind::Melee;
  const CharacterStats& m = group.listOfCharacters[front];
  if (!m.equipmentWeaponItem || !m.equipmentWeaponItem->IsFirearm()) return cue::BlowKind::Melee;
  // A firearm without ammunition in the group is shown as an unarmed blow.
  return HasAtLeastOneAmmo(group) ? cue::BlowKind::Shot : cue::BlowKind::Unarmed;
}

void PlayGangBlow(GameManager& game, CharacterGroup& gang, CharacterGroup& player, bool firearm) {
  // The front member stands for the gang, but at range the first living firearm holder takes its
  // place, which also decides whether the shot is silenced.
  const CharacterStats* shown = gang.listOfCharacters.empty() ? nullptr : &gang.listOfCharacters.front();
  if (firearm) {
    for (const int i : FirearmHolders(gang)) {
      shown = &Member(gang, i);
      break;
    }
  }
  const bool melee = !shown || !shown->equipmentWeaponItem || !shown->equipmentWeaponItem->IsFirearm();
  const bool silenced = !melee && shown->equipmentWeaponItem->GetIsSilenced();
  // An attack at range is shown as a shot in any case; a close one is too when the front member
  // holds a firearm.
  game.cues.Push(cue::Blow{.group = gang.Handle(),
                           .target = player.Handle(),
                           .kind = melee && !firearm ? cue::BlowKind::Melee : cue::BlowKind::Shot,
                           .facingLeft = gang.facingLeft,
                           .isSilenced = silenced});
}

// The gang's blows: a quarter of the value less the victim's endurance, and a hit chance out of
// 50 that the gang camp's walls and the victim's evasion lower.
void GangBlows(GameManager& game, CharacterGroup& gang, CharacterGroup& player,
               const std::vector<int>& attackers) {
  // The first member's weapon decides for the whole round whether vests help, whatever the other
  // attackers hold.
  const bool vestsCount =
      gang.listOfCharacters.empty() || gang.listOfCharacters.front().GetTypeOfWeapon() != WeaponKind::Melee;
  // Each of the four kinds of barrier counts once, so the malus runs from 0 to 4, and only while
  // the gang stands in its camp.
  int wallMalus = 0;
  if (IsPointNPCEncampment(game.world, gang.currentPositionCell)) {
    if (const Location* camp = GetLocationWithThePoint(game.world, gang.currentPositionCell)) {
      for (const Building b :
           {Building::Wall, Building::SpikedWall, Building::WireFence, Building::ElectricFence}) {
        if (camp->GetHasThisBuilding(b)) ++wallMalus;
      }
    }
  }
  for (const int index : attackers) {
    const int value = GetAttackFromCharacterList(game, gang, index);
    const int victimIndex = ReturnRandomAliveCharIndex(game, player);
    if (victimIndex < 0) continue;
    const CharacterStats& victim = Member(player, victimIndex);
    // A value of 24 against endurance 2 gives 6 - 2 = 4, and a police vest brings it to 3. A hit
    // that comes out at zero or less still does 1, set where the damage is applied.
    int n = value / 4 - victim.GetEndurance();
    if (vestsCount && victim.HasPoliceVest()) n -= 1;
    if (vestsCount && victim.HasBulletProofVest()) n -= 2;
    // Speed 4, two barriers and Evasion leave 20 - 4 - 2 - 1 = 13, which is 13 hits in 50. At
    // least one in 50 remains.
    int chance = 20 - victim.GetSpeed() - wallMalus;
    if (victim.HasPerk(Perk::Evasion)) chance -= 1;
    if (game.random.Range(0, 50) >= std::max(1, chance)) continue;
    // Only the selected group shakes, so fights elsewhere on the map do not.
    if (game.ui.IsSelected(player.Handle())) {
      game.cues.Push(cue::HitShake{.group = player.Handle(), .attacker = gang.Handle()});
    }
    GetHitCharacter(game, player, victimIndex, std::max(1, n));
  }
  if (gang.hasMadeNoise) SetZombiesHeardNoiseTo(game, gang.currentPositionCell);
  gang.hasMadeNoise = false;
}

}  // namespace

void AttackEnemyNPCSurvivor(GameManager& game, CharacterGroup& group, HexPoint p) {
  if (CharacterGroup* gang = GetNPCSurvivorGroup(game.world, p))
    AttackCharacterNPCSurvivor(game, group, *gang);
}

void AttackRangedEnemyNPCSurvivor(GameManager& game, CharacterGroup& group, HexPoint p) {
  if (CharacterGroup* gang = GetNPCSurvivorGroup(game.world, p))
    AttackRangedNPCSurvivorGroup(game, group, *gang);
}

int SetSurvivorAttackNPCSurvivor(GameManager& game, CharacterGroup& group, CharacterGroup& gang) {
  Tally tally;
  for (const int index : ShuffledLiving(game, group)) {
    CharacterStats& m = Member(group, index);
    if (!m.isEnableToAttack) continue;
    int value = GetAttackFromCharacterList(game, group, index);
    // A refused blow is dropped before ammunition is spent.
    if (!ModifyMemberAttack(game, group, index, value)) continue;
    // Once the gang is wiped out the remaining members skip their turn, which saves their
    // ammunition.
    if (gang.GetNumberOfAliveCharacters() == 0) continue;
    if (IsAFirearmAttack(group, index)) Remove1Ammo(group);
    StrikeGangMember(game, m, gang, value, tally);
  }
  AfterPlayerBlows(game, group, gang, tally);
  return tally.damage;
}

int SetRangedSurvivorAttackNPCSurvivor(GameManager& game, CharacterGroup& group, CharacterGroup& gang) {
  Tally tally;
  for (const int index : GetListOfCharactersWithFirearmsEquiped(group)) {
    CharacterStats& m = Member(group, index);
    if (!m.isEnableToAttack) continue;
    int value = m.GetRandomAttackDamage(game.random);
    if (!ModifyMemberAttack(game, group, index, value)) continue;
    // Ammunition is checked before each shot because the members share the group's stock: with two
    // rounds and four shooters, at most two fire.
    if (gang.GetNumberOfAliveCharacters() == 0 || !HasAtLeastOneAmmo(group)) continue;
    Remove1Ammo(group);
    StrikeGangMember(game, m, gang, value, tally);
  }
  AfterPlayerBlows(game, group, gang, tally);
  return tally.damage;
}

void AttackCharacterNPCSurvivor(GameManager& game, CharacterGroup& group, CharacterGroup& gang) {
  // The gang's standing reacts before any blow is rolled.
  WasAttacked(gang);
  DropPendingDestination(game.world, group);
  Face(group, gang.currentPositionCell);
  --group.actionPoints;
  // The damage is kept until the end, where it is shown after both sides have been updated.
  const int dealt = SetSurvivorAttackNPCSurvivor(game, group, gang);
  UpdateCharacterGroup(game, group, AttackKind::Melee);
  // The update may have shortened the list, so the front index is brought back into range before
  // it is used to pick the animation.
  ClampFrontCharacter(group);
  const cue::BlowKind blow = PlayerBlowKind(group);
  bool silenced = false;
  if (blow == cue::BlowKind::Shot) {
    // Blow kind Shot is returned only when the front member holds a firearm, so there is a weapon
    // to ask.
    silenced = Member(group, group.currentIndexOfFrontCharacter).equipmentWeaponItem->GetIsSilenced();
  }
  game.routines.Start(&group, "SurvivorAttackAnimation",
                      SurvivorBlow(game, group.Handle(), gang.Handle(), blow, group.facingLeft, silenced));
  // The gang answers before its own dead are settled. They do not strike, as attackers are drawn
  // from the living; a gang wiped out by the blows answers with nobody.
  if (gang.isCharacterGroupActive) SetNPCGroupAttackSurvivorPlayer(game, gang, group);
  // The gang's answer may have killed the group or its V.I.P.
  HandlePlayerGroupDeath(game, group);
  UpdateCharacterGroup(game, gang, AttackKind::Melee);
  ShowAndRefreshCharacterGroupInfo(game);
  group.frontCharacterDidNotHadAmmo = false;
  SetDamageOnThisChar(game, gang, dealt);
}

// Like the close attack it costs one action point and lowers the gang's standing first, but the
// gang does not shoot back here.
void AttackRangedNPCSurvivorGroup(GameManager& game, CharacterGroup& group, CharacterGroup& gang) {
  WasAttacked(gang);
  DropPendingDestination(game.world, group);
  Face(group, gang.currentPositionCell);
  --group.actionPoints;
  const int dealt = SetRangedSurvivorAttackNPCSurvivor(game, group, gang);
  UpdateCharacterGroup(game, group, AttackKind::Melee);
  ClampFrontCharacter(group);
  // The member shown firing: the front one when it holds a firearm, else the first that does; the
  // first sniper at a watch tower's reach.
  const bool longReach =
      HasNPCSurvivorMoreThan2DistanceAndLessThanMax(game.world, group, gang.currentPositionCell) &&
      SelectedGroupHasASniperOnTower(game);
  // An index past the end of the list counts as holding no firearm.
  const auto holdsFirearm = [&](int i) {
    return i < static_cast<int>(group.listOfCharacters.size()) && Member(group, i).equipmentWeaponItem &&
           Member(group, i).equipmentWeaponItem->IsFirearm();
  };
  if (!holdsFirearm(group.currentIndexOfFrontCharacter) || longReach) {
    // The old front index is stored before it is overwritten, since the change is meant for
    // showing this shot.
    group.changedFrontCharacter = true;
    group.idOfPreviousFrontChar = group.currentIndexOfFrontCharacter;
    group.currentIndexOfFrontCharacter =
        longReach ? GetFirstCharWithASniper(group) : GetFirstCharWithAFirearm(group);
  }
  // Tested again because the front member may just have changed; without a firearm in front the
  // melee animation is used.
  const bool shot = holdsFirearm(group.currentIndexOfFrontCharacter);
  bool silenced = false;
  if (shot) {
    const Item& weapon = *Member(group, group.currentIndexOfFrontCharacter).equipmentWeaponItem;
    silenced = weapon.GetIsSilenced();
    const std::string_view sound = GetSoundWeapon(weapon);
    if (!sound.empty()) game.cues.Push(cue::Sound{std::string(sound)});
  }
  game.routines.Start(
      &group, shot ? "SurvivorAttackFireArmAnimation" : "SurvivorAttackAnimation",
      SurvivorBlow(game, group.Handle(), gang.Handle(), shot ? cue::BlowKind::Shot : cue::BlowKind::Melee,
                   group.facingLeft, silenced));
  UpdateCharacterGroup(game, gang, AttackKind::Ranged);
  ShowAndRefreshCharacterGroupInfo(game);
  UpdateCharacterSpriteAfterRangedAttack(game, group);
  SetDamageOnThisChar(game, gang, dealt);
}

void AttackEnemyNPCCharacterWithThrowable(GameManager& game, CharacterGroup& group, HexPoint p) {
  AttackWithThrowableItemNPCGroup(game, group, p);
}

void AttackWithThrowableItemNPCGroup(GameManager& game, CharacterGroup& group, HexPoint p) {
  DropPendingDestination(game.world, group);
  CharacterGroup* gang = ReturnCharacterGroupIn(game.world, p);
  // Without a gang on the cell neither the item nor the action point is spent, though the pending
  // destination is already dropped.
  if (!gang || !gang->IsGang()) return;
  // The item is read before it is removed, because the animation still needs to know what flies.
  const ItemId item = GetThrowableItemBeingUsed(game);
  RemoveThrowableItem(game, group);
  Face(group, gang->currentPositionCell);
  --group.actionPoints;
  const int dealt = SetThrowableItemSurvivorAttackNPC(game, group, *gang, GetThrowableDamageBeingUse(game));
  // The blast lowers a standing of 40 or more to 35 only after its own losses.
  WasAttacked(*gang);
  UpdateCharacterGroup(game, group, AttackKind::Melee);
  // The routine gets the target cell, not the gang, which the next line may eliminate.
  game.routines.Start(&group, "ThrowHEat", ThrowHEat(game, group.Handle(), gang->currentPositionCell, item));
  UpdateCharacterGroup(game, *gang, AttackKind::Explosion);
  ShowAndRefreshCharacterGroupInfo(game);
  SetDamageOnThisChar(game, *gang, dealt);
}

// Strikes a random number of living members, from one to all, and halves the share from each
// victim to the next. Damage 40 on five living starts at 8; with three struck they take 8, 4 and
// 2, 14 in total. There is no roll to dodge.
int SetThrowableItemSurvivorAttackNPC(GameManager& game, CharacterGroup& group, CharacterGroup& gang,
                                      int damage) {
  std::vector<int> living = ShuffledLiving(game, gang);
  const int n = static_cast<int>(living.size());
  Tally tally;
  if (n > 0) {
    const int struck = game.random.Range(1, n + 1);
    int share = damage / n;
    for (int i = 0; i < struck; ++i) {
      if (i > 0) share = share < 2 ? 1 : share / 2;
      CharacterStats& victim = Member(gang, living[static_cast<std::size_t>(i)]);
      victim.GetHit(share);
      tally.damage += share;
      if (victim.currentHealth <= 0) ++tally.kills;
    }
  }
  AddCountToTotalCharactersKilled(game, tally.kills);
  if (tally.kills > 0 && gang.GetNumberOfAliveCharacters() > 0) LostCharacterMember(game, gang, group);
  SetZombiesHeardNoiseTo(game, gang.currentPositionCell);
  // The horde is drawn to the blast, but the gang remembers the cell the throw came from, so
  // following the noise leads it to the thrower.
  gang.pointWithSound = group.currentPositionCell;
  gang.hasHeardSound = true;
  return tally.damage;
}

void SetNPCGroupAttackSurvivorPlayer(GameManager& game, CharacterGroup& gang, CharacterGroup& player) {
  // At close range every living member strikes, in random order; the version for range takes only
  // the firearm holders, in list order.
  GangBlows(game, gang, player, ShuffledLiving(game, gang));
}

void SetNPCGroupAttackSurvivorPlayerAtRange(GameManager& game, CharacterGroup& gang, CharacterGroup& player) {
  GangBlows(game, gang, player, FirearmHolders(gang));
}

// The gang strikes first, so members it kills no longer strike back. The answer uses the same
// round as the player's own attack but takes no action point from the group.
void NPCGroupAttackSurvivorGroupNear(GameManager& game, CharacterGroup& gang, CharacterGroup& player) {
  // A fight makes the gang forget the noise it was following.
  gang.hasHeardSound = false;
  Face(gang, player.currentPositionCell);
  SetNPCGroupAttackSurvivorPlayer(game, gang, player);
  PlayGangBlow(game, gang, player, false);
  const int dealt = SetSurvivorAttackNPCSurvivor(game, player, gang);
  UpdateCharacterGroup(game, player, AttackKind::Melee);
  SetDamageOnThisChar(game, gang, dealt);
  UpdateCharacterGroup(game, gang, AttackKind::Melee);
  gang.actionPoints = kGangActionPoints;
  ShowAndRefreshCharacterGroupInfo(game);
}

// One-sided: the player group takes the shots without answering.
void NPCGroupAttackSurvivorGroupAtRange(GameManager& game, CharacterGroup& gang, CharacterGroup& player) {
  gang.hasHeardSound = false;
  Face(gang, player.currentPositionCell);
  SetNPCGroupAttackSurvivorPlayerAtRange(game, gang, player);
  PlayGangBlow(game, gang, player, true);
  UpdateCharacterGroup(game, player, AttackKind::Ranged);
  UpdateCharacterGroup(game, gang, AttackKind::Melee);
  gang.actionPoints = kGangActionPoints;
}

void SetNPCSurvivorAttackZombie(GameManager& game, CharacterGroup& gang, CharacterGroup& horde) {
  for (const int index : ShuffledLiving(game, gang)) {
    const CharacterStats& m = Member(gang, index);
    if (!m.isEnableToAttack) continue;
    int a = GetAttackFromCharacterList(game, gang, index);
    const bool firearm = m.equipmentWeaponItem && m.equipmentWeaponItem->IsFirearm();
    // The loss is cut to a whole number before it is subtracted: in heavy rain a firearm value of
    // 22 loses 5, not 5.5, and becomes 17. In medium rain 19 loses 1 and becomes 18.
    switch (game.world.weather.currentRainLevel) {
      case RainLevel::Heavy: a -= static_cast<int>(a * (firearm ? 0.25 : 0.2)); break;
      case RainLevel::Medium: a -= static_cast<int>(a * 0.1); break;
      default: break;
    }
    auto& zombies = horde.listOfCharacters;
    if (zombies.empty()) continue;
    // A weak blow touches only the front zombie, and what is left over after a kill is lost.
    if (a <= 5) {
      zombies.front().GetHit(a);
      if (zombies.front().currentHealth <= 0) zombies.erase(zombies.begin());
      continue;
    }
    // A stronger blow carries over. A value of 14 against three zombies of 6 health kills two (14,
    // 8, 2) and the third takes the remaining 2.
    while (!zombies.empty() && a > 0) {
      const int health = zombies.front().currentHealth;
      if (a < health) {
        zombies.front().GetHit(a);
        break;
      }
      zombies.front().GetHit(kCommonZombieHealth);
      zombies.erase(zombies.begin());
      // What is taken off is the health this zombie had, so a wounded one leaves more for the
      // next.
      a -= health;
    }
  }
  if (gang.hasMadeNoise) SetZombiesHeardNoiseTo(game, gang.currentPositionCell);
  gang.hasMadeNoise = false;
}

// Reputation falls for any gang, but only raiders and scavengers can give up; defenders fight on.
void LostCharacterMember(GameManager& game, CharacterGroup& gang, CharacterGroup& attacker) {
  SetReputation(game.world, gang, kReputationLostPerLoss);
  const bool raider = gang.characterGroupBehavior == GroupBehavior::Raider;
  const bool scavenger =
      gang.characterGroupBehavior == GroupBehavior::Scavenge && !gang.listOfCharacters.empty();
  if (!raider && !scavenger) return;
  // The sizes count list entries, so members killed in this round are still included.
  const bool outnumbers = gang.listOfCharacters.size() > attacker.listOfCharacters.size();
  // A gang that outnumbers its attacker wavers one time in three, otherwise one time in two.
  if (game.random.Range(0, outnumbers ? 3 : 2) != 0) return;
  // Six wavering gangs in ten flee and the others make an offer. Without greater numbers that is
  // 30 percent flight and 20 percent offer for each round with losses.
  if (game.random.Range(0, 10) < 6) {
    gang.currentBehaviourNPC = raider ? GangMood::Retreating : GangMood::GoingHome;
    game.routines.Start(&gang, "SetRetreatMessageDelay", SetRetreatMessageDelay(game, gang));
    return;
  }
  OpenLosingGangOffer(game, gang, attacker);
}

engine::Routine SetRetreatMessageDelay(GameManager& game, CharacterGroup& gang) {
  // The handle is taken before the wait; afterwards the gang may be gone, so only the handle is
  // used to find it again.
  const GroupHandle handle = gang.Handle();
  co_await engine::WaitRealSeconds{kRetreatDelay};
  if (CharacterGroup* still = game.world.Group(handle)) SetRetreatMessage(game, *still);
}

void SetRetreatMessage(GameManager& game, CharacterGroup& gang) {
  game.cues.Push(
      cue::FloatingText{.group = gang.Handle(), .text = RetreatShout(game, game.random.Range(0, 3))});
}
