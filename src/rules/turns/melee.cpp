/*
 * Resolves a survivor group's attack on a horde, counter-attack included.
 * AttackCharacterGroupZombie takes the action point, lets the living members strike in random
 * order, starts the blow animation, then has the horde strike back and reports the result. Each
 * member's value passes through GetAttackFromCharacterList, ModifyMemberAttack and StrikeHorde in
 * that order. A loud shot is remembered in the group's hasMadeNoise until all have struck, and
 * then alerts zombies once. The SurvivorBlow routine handles cues and waiting, not damage.
 */
#include "rules/turns/melee.h"

#include <algorithm>
#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/job_assignment.h"
#include "rules/survivors/card_speech.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/death_sound.h"
#include "rules/survivors/morale.h"
#include "rules/survivors/upkeep.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/animation_timing.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/hit_reports.h"
#include "rules/turns/noise.h"
#include "rules/turns/walk.h"
#include "rules/turns/zombie_attacks.h"
#include "rules/world/map_queries.h"
#include "save/lifetime_statistics.h"
#include "texts/console/combat_lines.h"
#include "texts/console/health_lines.h"

namespace timing = animation_timing;

namespace {

// The hit given to a zombie that StrikeHorde is about to remove, whatever its real health.
constexpr int kCommonZombieHealth = 6;
constexpr int kStrikeThreshold = 6;  // a lesser value only reaches the front zombie
constexpr int kMoraleLostOnDeath = -10;

// A share of a value, the share truncated: v × 0.25 off a 10 takes 2.
int Share(int value, double factor) { return static_cast<int>(value * factor); }

// The outcome of one member's rolls for one strike: holdsBack cancels the strike, and the other
// flags are passed on to the member's card.
struct Mood {
  bool holdsBack = false;
  bool noAttack = false;  // resting or blinded
  bool afraid = false;
  bool scared = false;
  bool encouraged = false;
  bool confident = false;
};

// The first matching branch decides, but a failed roll falls through: a Scared member who rolls 4
// or more is still stopped if Blinded. Afraid is not rolled for a member who also has Scared.
Mood RollMood(GameManager& game, const CharacterStats& m) {
  Mood mood;
  // NOLINTNEXTLINE(bugprone-branch-clone): each mood is its own rule, even where two hold back alike
  if (m.currentJob == Job::Resting) {
    mood.holdsBack = mood.noAttack = true;
  } else if (m.HasPerk(Perk::Afraid) && !m.HasPerk(Perk::Scared) && game.random.Range(0, 5) == 2) {
    mood.holdsBack = mood.afraid = true;
  } else if (m.HasPerk(Perk::Scared) && game.random.Range(0, 10) < 4) {
    mood.holdsBack = mood.scared = true;
  } else if (m.HasPerk(Perk::Blinded)) {
    mood.holdsBack = mood.noAttack = true;
  }
  return mood;
}

// Each step works on the result of the one before: watch bonus, doubling, then rain. The two
// doublings exclude each other, as one needs Confident absent and the other present. A firearm
// value of 10 doubled to 20 loses 5 in heavy rain and strikes with 15.
int ApplyModifiers(GameManager& game, const CharacterGroup& group, const CharacterStats& m, int v,
                   Mood& mood) {
  if (IsPointPlayerEncampment(game.world, group.currentPositionCell) && m.currentJob == Job::Watching &&
      m.HoldsFirearm()) {
    v += Share(v, WatchDutyBonusPercent(m) / 100.0);
  }
  if (m.HasPerk(Perk::Encouraged) && !m.HasPerk(Perk::Confident) && game.random.Range(0, 10) == 1) {
    v *= 2;
    mood.encouraged = true;
  }
  if (m.HasPerk(Perk::Confident) && game.random.Range(0, 5) == 1) {
    v *= 2;
    mood.confident = true;
  }
  switch (game.world.weather.currentRainLevel) {
    case RainLevel::Heavy: v -= Share(v, m.HoldsFirearm() ? 0.25 : 0.2); break;
    // The share is truncated, so medium rain takes nothing from a value below 10.
    case RainLevel::Medium: v -= Share(v, 0.1); break;
    default: break;
  }
  return v;
}

// Needs a horde with members, and any reference to the front zombie is dead afterwards. A kill
// gives 1 XP, and 1 more for a complete police or military outfit.
void KillFront(CharacterGroup& horde, CharacterStats& attacker, ZombieTally& tally) {
  horde.listOfCharacters.erase(horde.listOfCharacters.begin());
  ++attacker.totalZombieKills;
  attacker.IncreaseXP(1);
  if (CharacterIsFullPolice(attacker)) attacker.IncreaseXP(1);
  if (CharacterIsFullMilitary(attacker)) attacker.IncreaseXP(1);
  ++tally.kills;
}

}  // namespace

// The horde must not be empty, since a small value goes straight to the front zombie. From 6 up,
// the value left after a kill carries on: 14 against two zombies of health 6 kills the first, goes
// on as 8, kills the second and ends with 2 unused. The damage tally adds the value at each zombie
// reached, here 14 + 8 = 22.
void StrikeHorde(CharacterGroup& horde, CharacterStats& attacker, int v, ZombieTally& tally) {
  const bool brute = horde.Type() == GroupType::Brute;
  auto hitFront = [&](int amount, int counted) {
    horde.listOfCharacters.front().GetHit(amount);
    if (brute) attacker.totalDmgToBrute += counted;
  };
  // Nothing carries over here: a 5 against a zombie of health 2 kills it, and the other 3 are
  // lost.
  if (v < kStrikeThreshold) {
    hitFront(v, v);
    tally.damage += v;
    if (horde.listOfCharacters.front().currentHealth <= 0) KillFront(horde, attacker, tally);
    return;
  }
  while (!horde.listOfCharacters.empty()) {
    const int h = horde.listOfCharacters.front().currentHealth;
    if (v < h) {
      hitFront(v, v);
      tally.damage += v;
      if (horde.listOfCharacters.front().currentHealth <= 0) KillFront(horde, attacker, tally);
      return;
    }
    hitFront(kCommonZombieHealth, v);
    KillFront(horde, attacker, tally);
    tally.damage += v;
    // What carries on is reduced by the zombie's real health, not by the fixed hit above.
    v -= h;
    if (v <= 0) return;
  }
}

namespace {

cue::BlowKind ChooseBlow(const CharacterGroup& group) {
  // The unsigned cast turns a negative index into a huge one, so the single test below catches it
  // along with an index past the end or an empty group.
  const auto front = static_cast<std::size_t>(group.currentIndexOfFrontCharacter);
  if (front >= group.listOfCharacters.size()) return cue::BlowKind::Melee;
  const CharacterStats& m = group.listOfCharacters[front];
  if (m.GetTypeOfWeapon() != WeaponKind::Other) return cue::BlowKind::Melee;
  // A firearm in a group without ammo is shown as a bare-handed blow.
  return HasAtLeastOneAmmo(group) || !m.equipmentWeaponItem->IsFirearm() ? cue::BlowKind::Shot
                                                                         : cue::BlowKind::Unarmed;
}

}  // namespace

void AttackCharacterGroupZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde) {
  DropPendingDestination(game.world, group);
  // Read before the strikes; the counter-attack and the report both go by this kind, even if the
  // horde has lost members since.
  const GroupType kind = horde.Type();
  const bool facingLeft = IsMoveLeftOrRight(group.currentPositionCell, horde.currentPositionCell);
  group.facingLeft = facingLeft;
  // Whether a point is left is not checked here; that is up to the caller.
  --group.actionPoints;
  const int result = SetSurvivorAttackZombie(game, group, horde);
  UpdateCharacterGroup(game, group, AttackKind::Melee);
  // ChooseBlow and the silencer look-up both read the front index, so it is clamped after the
  // group's update and before them.
  ClampFrontCharacter(group);
  const cue::BlowKind blow = ChooseBlow(group);
  bool silenced = false;
  if (blow == cue::BlowKind::Shot) {
    silenced = group.listOfCharacters[static_cast<std::size_t>(group.currentIndexOfFrontCharacter)]
                   .equipmentWeaponItem->GetIsSilenced();
  }
  // The routine gets handles, not references, because it runs on after this call and a group may
  // be gone when it resumes.
  game.routines.Start(&group, "SurvivorAttackAnimation",
                      SurvivorBlow(game, group.Handle(), horde.Handle(), blow, facingLeft, silenced));
  if (kind == GroupType::Brute) {
    SetZombieBruteAttackSurvivor(game, horde, group, true);
  } else {
    SetZombieAttackSurvivor(game, horde, group, true);
  }
  UpdateCharacterGroup(game, horde, AttackKind::Melee);
  // The counter-attack may have killed the group or its V.I.P.: its death is handled again.
  HandlePlayerGroupDeath(game, group);
  ShowAndRefreshCharacterGroupInfo(game);
  // `result` covers the survivors' strikes alone: damage for a boss, kills for any other horde.
  ReportHitOnHorde(game, horde, kind, result, group.isControllable);
  group.frontCharacterDidNotHadAmmo = false;
}

int SetSurvivorAttackZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde) {
  // Indices are shuffled, not members, so the list keeps its order and the front index still
  // points to the same member.
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
    if (group.listOfCharacters[static_cast<std::size_t>(i)].IsAlive()) order.push_back(i);
  }
  game.random.Shuffle(order);
  ZombieTally tally;
  for (const int index : order) {
    CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(index)];
    if (!m.isEnableToAttack) continue;
    int v = GetAttackFromCharacterList(game, group, index);
    // Both calls run even when the horde is already empty, so a late member can still make noise
    // or show a mood, but uses no ammo.
    if (!ModifyMemberAttack(game, group, index, v) || horde.listOfCharacters.empty()) continue;
    // Ammo is tested afresh for each member: once the last round is gone, the next firearm holder
    // of a controllable group strikes bare-handed.
    if (IsAFirearmAttack(group, index)) Remove1Ammo(group);
    StrikeHorde(horde, m, v, tally);
  }
  AddCountToTotalZombiesKilled(game, tally.kills);
  if (group.hasMadeNoise) SetZombiesHeardNoiseTo(game, group.currentPositionCell);
  group.hasMadeNoise = false;
  // A fight-back leaves no bare-handed front member behind for a later shot.
  group.frontCharacterDidNotHadAmmo = false;
  return IsBossKind(horde.Type()) ? tally.damage : tally.kills;
}

// False means no strike, with `value` set to 0. A member who holds back is not rolled for
// Encouraged or Confident, yet the card cue is still sent.
bool ModifyMemberAttack(GameManager& game, CharacterGroup& group, int index, int& value) {
  const CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(index)];
  Mood mood = RollMood(game, m);
  if (!mood.holdsBack) value = ApplyModifiers(game, group, m, value, mood);
  if (mood.noAttack || mood.afraid || mood.scared || mood.encouraged || mood.confident) {
    game.cues.Push(cue::CardMood{.group = group.Handle(),
                                 .memberIndex = index,
                                 .noAttack = mood.noAttack,
                                 .afraid = mood.afraid,
                                 .scared = mood.scared,
                                 .encouraged = mood.encouraged,
                                 .confident = mood.confident});
  }
  if (mood.holdsBack) value = 0;
  return !mood.holdsBack;
}

int GetAttackFromCharacterList(GameManager& game, CharacterGroup& group, int index) {
  CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(index)];
  // Only a controllable group needs ammo to use its firearms. The early return also means that a
  // bare-handed strike makes no noise.
  if (m.HoldsFirearm() && group.isControllable && !HasAtLeastOneAmmo(group)) {
    SetMessageCharacterHadNoAmmoMadeMelee(game, m);
    if (index == group.currentIndexOfFrontCharacter) group.frontCharacterDidNotHadAmmo = true;
    return m.GetUnarmedAttackDamage();
  }
  if (m.equipmentWeaponItem && m.equipmentWeaponItem->IsLoudFirearm() &&
      (HasAtLeastOneAmmo(group) || !group.isControllable)) {
    group.hasMadeNoise = true;
  }
  return m.GetRandomAttackDamage(game.random);
}

// Asks for ammo whoever controls the group, so another group's firearm without ammo does firearm
// damage and removes no round.
bool IsAFirearmAttack(const CharacterGroup& group, int index) {
  return group.listOfCharacters[static_cast<std::size_t>(index)].HoldsFirearm() && HasAtLeastOneAmmo(group);
}

bool HasAtLeastOneAmmo(const CharacterGroup& group) {
  return std::any_of(group.itemsInInventory.begin(), group.itemsInInventory.end(),
                     [](const Item& item) { return item.IsAmmoStack(); });
}

void Remove1Ammo(CharacterGroup& group) {
  auto& items = group.itemsInInventory;
  const auto first = std::find_if(items.begin(), items.end(), [](const Item& i) { return i.IsAmmoStack(); });
  if (first == items.end()) return;
  --first->uses;
  // An emptied stack must go, because HasAtLeastOneAmmo looks for a stack and not at its uses.
  const auto empty =
      std::find_if(items.begin(), items.end(), [](const Item& i) { return i.IsAmmoStack() && i.uses <= 0; });
  if (empty != items.end()) items.erase(empty);
}

bool CharacterIsFullPolice(const CharacterStats& member) {
  return member.HasProfession(Profession::Police) && member.HasPoliceEquipmentEquipped();
}

bool CharacterIsFullMilitary(const CharacterStats& member) {
  return member.HasProfession(Profession::Soldier) && member.HasMilitaryEquipmentEquipped();
}

// Gives -1 when nobody is alive, so test the result before using it as an index.
int ReturnRandomAliveCharIndex(GameManager& game, const CharacterGroup& group) {
  std::vector<int> alive;
  for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
    if (group.listOfCharacters[static_cast<std::size_t>(i)].IsAlive()) alive.push_back(i);
  }
  return alive.empty() ? -1 : game.random.Pick(alive);
}

void GetHitCharacter(GameManager& game, CharacterGroup& group, int memberIndex, int damage) {
  CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  m.GetHit(damage);
  // Health 4 down to 1 brings the warning, 5 does not, and 0 or less goes on to the death steps.
  if (m.currentHealth >= 1 && m.currentHealth <= 4) SetMessageLowHealth(game, m);
  if (m.currentHealth > 0) return;
  SetMessageCharacterKilled(game, m);
  PlaySurvivorDeadSound(game, m);
  SayRestInPeace(game);
  // The dead member stays in the list here; only the equipment moves, and only with this setting
  // on.
  if (game.settings.hasAutoUnequip) SendEquipedItemsToInventory(group, m);
  SetMorale(game, group, kMoraleLostOnDeath);
}

// Variants are drawn from soundRandom, so picking a sound uses up none of the game.random rolls
// that decide fights. A member without a weapon gets the unarmed sound.
std::string SetMeleeWeaponSound(GameManager& game, const CharacterStats& member) {
  if (member.isDog) return sound::AnyOf(game.soundRandom, sound::kDogAttack);
  switch (member.equipmentWeaponItem ? member.equipmentWeaponItem->itemID : ItemId::None) {
    case ItemId::Knife: return std::string(sound::kMeleeKnife);
    case ItemId::Axe: return std::string(sound::kMeleeAxe);
    case ItemId::Katana: return sound::AnyOf(game.soundRandom, sound::kMeleeKatana);
    case ItemId::RockGuitar: return std::string(sound::kMeleeGuitar);
    default: return std::string(sound::kMeleeUnarmed);
  }
}

// The group cannot act from the first step until both waits are over. It is looked up by handle
// again at the end, since a pointer kept across a wait could be stale.
engine::Routine SurvivorBlow(GameManager& game, GroupHandle handle, GroupHandle target, cue::BlowKind kind,
                             bool facingLeft, bool isSilenced) {
  if (CharacterGroup* group = game.world.Group(handle)) {
    group->canAction = false;
    // A blow by hand is heard by the weapon of the member shown striking; a shot has its own sound.
    const auto shown =
        static_cast<std::size_t>(group->isControllable ? group->currentIndexOfFrontCharacter : 0);
    if (kind == cue::BlowKind::Unarmed) {
      game.cues.Push(cue::Sound{std::string(sound::kMeleeUnarmed)});
    } else if (kind == cue::BlowKind::Melee && shown < group->listOfCharacters.size()) {
      game.cues.Push(cue::Sound{SetMeleeWeaponSound(game, group->listOfCharacters[shown])});
    }
  }
  game.cues.Push(cue::Blow{
      .group = handle, .target = target, .kind = kind, .facingLeft = facingLeft, .isSilenced = isSilenced});
  switch (kind) {
    case cue::BlowKind::Melee: co_await engine::WaitSeconds{timing::kMeleeSwing}; break;
    case cue::BlowKind::Unarmed: co_await engine::WaitSeconds{timing::kUnarmedBlow}; break;
    case cue::BlowKind::Shot: co_await engine::WaitSeconds{timing::kBlowRock}; break;
  }
  co_await engine::WaitRealSeconds{kind == cue::BlowKind::Shot ? timing::kShotLinger : timing::kBlowLinger};
  if (CharacterGroup* group = game.world.Group(handle)) group->canAction = true;
}
