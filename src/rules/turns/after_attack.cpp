/*
 * Settles what becomes of a group after its members were hurt. UpdateCharacterGroup treats player
 * groups, hordes and gangs apart: a horde falls when its member list is empty, the others when
 * nobody in the list is alive. A fallen group turns inactive and gives up its cell at once, while
 * a routine lets the token fade and returns the group to the pool about a second later. The
 * inactive flag ties the two together: it makes a repeated update return early, and it is what
 * lets the routine release the group.
 */
#include "rules/turns/after_attack.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/endings.h"
#include "rules/survivors/card_speech.h"
#include "rules/survivors/group.h"
#include "rules/survivors/loot.h"
#include "rules/turns/animation_timing.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/next_turn.h"
#include "rules/turns/previews.h"
#include "rules/world/effects_pool.h"
#include "rules/world/map_queries.h"
#include "save/lifetime_statistics.h"
#include "texts/console/combat_lines.h"
#include "texts/map/floating_texts.h"
#include "texts/notifications/notification_setters.h"

namespace timing = animation_timing;

namespace {

constexpr char kFadeOutRoutine[] = "FadeOutThisCharacter";
constexpr int kBoomLineOdds = 4;  // one blast in this many draws a remark
constexpr int kReputationAfterAttack = 35;

// The sound is picked with soundRandom, so the choice takes no draw from game.random, which the
// rules use.
void PlayZombieDeathByFire(GameManager& game) {
  game.cues.Push(cue::Sound{sound::AnyOf(game.soundRandom, sound::kHordeBurn)});
}

// Now and then a member of the selected group remarks on the blast.
void MaybeTalkBoom(GameManager& game) {
  // Checked before the draw, so that with no group selected none is spent.
  if (!game.world.Group(game.ui.selectedGroup)) return;
  if (game.random.Range(0, kBoomLineOdds) == 0) SetCharacterTalkBoom(game);
}

// False for an empty list too, so a group without members counts as lost.
bool AnyAlive(const CharacterGroup& group) {
  return std::any_of(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                     [](const CharacterStats& m) { return m.IsAlive(); });
}

// Off the map at once; the token goes back to the pool once its fade has run.
void TakeOffMap(GameManager& game, CharacterGroup& group) {
  FreeGroupCell(game.world, group);
  group.isCharacterGroupActive = false;
  if (game.ui.IsSelected(group.Handle())) DeselectAnyCharacterGroup(game);
  FadeOutCharacterGroup(game, group, true);
}

bool VIPLost(const GameManager& game, const CharacterGroup& group) {
  return game.settings.isChallengeMode && HasVipDeath(group);
}

void LoseByVIPDeath(GameManager& game) { SetEndingLoseByVIPDeath(game); }

void Eliminate(GameManager& game, CharacterGroup& group) {
  TakeOffMap(game, group);
  SetMessageCharacterGroupEliminated(game);
  CheckForLose(game);
}

void UpdatePlayerGroup(GameManager& game, CharacterGroup& group) {
  // The V.I.P.'s death does not cut the update short: the work experience is still counted, and
  // the group can still be eliminated below.
  if (VIPLost(game, group)) LoseByVIPDeath(game);
  for (CharacterStats& m : group.listOfCharacters) m.UpdateCharactersXPofWork();
  if (!AnyAlive(group)) Eliminate(game, group);
  // The warning sign is drawn from the members' infection (HasAnInfectedCharacter).
}

// One item of the reward kind, 0..5: melee weapon, clothes, accessory, medical, resource, food.
void GiveReward(CharacterGroup& group, engine::Random& random, int kind) {
  switch (kind) {
    case 0: GiveRandomMeleeWeapon(group, random); break;
    case 1: GiveRandomCloth(group, random); break;
    case 2: GiveRandomAccessory(group, random); break;
    case 3: GiveRandomMedical(group, random); break;
    case 4: GiveRandomLimitedResources(group, random); break;
    default: GiveRandomFood(group, random); break;
  }
}

// The reward goes to the selected group, whichever group made the kill. It is dropped, without a
// draw, when that group cannot be controlled or has no room. A horde that falls in its own attack
// pays nothing.
void PayHordeReward(GameManager& game, const CharacterGroup& horde, AttackKind kind) {
  if (kind == AttackKind::HordeOwnAttack || !horde.willRewardItems) return;
  CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  if (selected == nullptr || !selected->isControllable || selected->InventoryIsFull()) return;
  const int rewardKind = game.random.Range(0, 6);
  GiveReward(*selected, game.random, rewardKind);
  SetNotificationGroupFoundItem(game, *selected, rewardKind);
  SetMessageZombieHadItem(game, rewardKind);
}

void HordeDies(GameManager& game, CharacterGroup& horde, AttackKind kind) {
  // The flag goes down first: if a call below led back to an update of this horde, that update
  // would return at once and not pay or count the death twice.
  horde.isCharacterGroupActive = false;
  const GroupType type = horde.Type();
  if (type == GroupType::Brute) game.cues.Push(cue::Sound{std::string(sound::kBruteDeath)});
  PayHordeReward(game, horde, kind);
  FreeGroupCell(game.world, horde);
  if (kind == AttackKind::Explosion) {
    ExplosionCharacter(game, horde.currentPositionCell, ExplodingKindOf(type));
    if (type != GroupType::Brute) PlayZombieDeathByFire(game);
    MaybeTalkBoom(game);
  }
  if (type == GroupType::Puker) {
    PlayEffect(game, horde.currentPositionCell, MapEffect::BoomerDeathExplosion);
    AddCountToTotalZombiesPukersKilled(game);
  } else if (type == GroupType::Screamer) {
    AddCountToTotalZombiesScreamersKilled(game);
  } else if (type == GroupType::Brute) {
    AddCountToTotalZombieBrutesKilled(game);
    // The map's music comes back with the next pick of the rotation.
    if (!IsThereAnyOtherBrute(game.world)) game.ui.isBossMusicPlaying = false;
  }
  if (game.ui.IsSelected(horde.Handle())) DeselectAnyCharacterGroup(game);
  FadeOutCharacterGroup(game, horde, true);
}

// Takes a handle, not a reference, because the group may be gone after either wait; each wait is
// followed by a fresh lookup. With isToKill false there is no blood puddle, but the group is
// released all the same. The release comes 0.25 + 0.75 = 1 second after the start.
engine::Routine FadeOutThisCharacter(GameManager& game, GroupHandle handle, bool isToKill) {
  co_await engine::WaitSeconds{timing::kFadeOutDelay};
  if (CharacterGroup* group = game.world.Group(handle); group && isToKill) {
    PlayEffect(game, group->currentPositionCell, MapEffect::BloodPuddle);
  }
  co_await engine::WaitSeconds{timing::kFadeOut};
  CharacterGroup* group = game.world.Group(handle);
  // A group that is active again by now is in use and must not be released.
  if (group == nullptr || group->isCharacterGroupActive) co_return;
  group->canAction = false;
  group->itemsInInventory.clear();
  game.world.listOfCharacterGroups.Release(*group);
}

}  // namespace

void UpdateCharacterGroup(GameManager& game, CharacterGroup& group, AttackKind kind) {
  if (!group.isCharacterGroupActive) return;
  if (group.IsPlayerGroup()) {
    if (group.isControllable) UpdatePlayerGroup(game, group);
    return;
  }
  if (group.IsZombieGroup()) {
    // Hordes are judged by the length of the list, not by health, so whoever deals the damage must
    // take dead zombies out of the list before calling this.
    group.numberOfZombies = static_cast<int>(group.listOfCharacters.size());
    if (group.numberOfZombies <= 0) HordeDies(game, group, kind);
    return;
  }
  if (!AnyAlive(group)) {
    if (kind == AttackKind::Explosion) {
      ExplosionCharacter(game, group.currentPositionCell, kExplodingGang);
      MaybeTalkBoom(game);
    }
    TakeOffMap(game, group);
  }
}

void HandlePlayerGroupDeath(GameManager& game, CharacterGroup& group) {
  if (!group.isCharacterGroupActive || !group.IsPlayerGroup() || !group.isControllable) return;
  if (VIPLost(game, group)) LoseByVIPDeath(game);
  if (!AnyAlive(group)) Eliminate(game, group);
}

// With 3 members left an index of 4 becomes 2. An empty list gives last = -1, and the index
// settles on 0, so a caller must still check that the list has a member before using it.
void ClampFrontCharacter(CharacterGroup& group) {
  const int last = static_cast<int>(group.listOfCharacters.size()) - 1;
  if (group.currentIndexOfFrontCharacter > last) group.currentIndexOfFrontCharacter = std::max(last, 0);
}

void SetDamageOnThisChar(GameManager& game, CharacterGroup& group, int damage) {
  game.cues.Push(
      cue::FloatingText{.group = group.Handle(), .text = FloatingDamageText(game.language(), damage)});
}

void SetKillOnThisChar(GameManager& game, CharacterGroup& group, int killed) {
  game.cues.Push(
      cue::FloatingText{.group = group.Handle(), .text = FloatingKillText(game.language(), killed)});
}

// The mood changes with the gang's behaviour, and each attack on a defender sets its counter back
// to 10. The reputation is lowered to 35 only from kNeutralFrom upwards, so a gang that is already
// hostile keeps the value it has.
void WasAttacked(CharacterGroup& gang) {
  switch (gang.characterGroupBehavior) {
    case GroupBehavior::Scavenge:
    case GroupBehavior::Raider: gang.currentBehaviourNPC = GangMood::GoingHome; break;
    case GroupBehavior::Defender:
      gang.currentBehaviourNPC = GangMood::Aggressive;
      gang.counterUntilTurnHostile = 10;
      break;
    default: break;
  }
  // An attack makes a gang that was not hostile hostile.
  if (gang.currentReputation >= kNeutralFrom) gang.currentReputation = kReputationAfterAttack;
}

void FadeOutCharacterGroup(GameManager& game, CharacterGroup& group, bool isToKill) {
  game.routines.Start(&group, kFadeOutRoutine, FadeOutThisCharacter(game, group.Handle(), isToKill));
}
