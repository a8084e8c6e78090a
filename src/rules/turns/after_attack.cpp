#include "rules/turns/after_attack.h"

#include <algorithm>

#include "model/game_manager.h"
#include "rules/turns/animation_timing.h"
#include "rules/turns/group_moves.h"
#include "rules/turns/previews.h"
#include "rules/world/map_queries.h"
#include "texts/map/floating_texts.h"

namespace timing = animation_timing;

namespace {

constexpr char kFadeOutRoutine[] = "FadeOutThisCharacter";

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

void UpdatePlayerGroup(GameManager& game, CharacterGroup& group) {
  if (game.settings.isChallengeMode &&
      std::any_of(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                  [](const CharacterStats& m) { return m.isVIP && !m.IsAlive(); })) {
    game.ui.hasVIPDied = true;  // TODO: SetEndingLoseByVIPDeath
    game.ui.isGameLost = true;
  }
  for (CharacterStats& m : group.listOfCharacters) m.UpdateCharactersXPofWork();
  if (!AnyAlive(group)) {
    TakeOffMap(game, group);
    // TODO: SetMessageCharacterGroupEliminated
    // TODO: CheckForLose
  }
  // TODO: HasAnInfectedCharacter (the warning sign)
}

void PayHordeReward(GameManager& game, const CharacterGroup& horde, AttackKind kind) {
  if (kind == AttackKind::HordeOwnAttack || !horde.willRewardItems) return;
  CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  if (selected == nullptr || !selected->isControllable || selected->InventoryIsFull()) return;
  const int rewardKind = game.random.Range(0, 6);
  (void)rewardKind;
  // TODO: GiveRandomMeleeWeapon, GiveRandomCloth, GiveRandomAcessory, GiveRandomMedical,
  // GiveRandomLimitedResources, GiveRandomFood (by the reward kind)
  // TODO: SetNotificationAfterKillingZombieGroup
  // TODO: SetMessageZombieHadItem
}

void HordeDies(GameManager& game, CharacterGroup& horde, AttackKind kind) {
  horde.isCharacterGroupActive = false;
  const GroupType type = horde.Type();
  if (type == GroupType::Brute) game.cues.Push(cue::Sound{"zombieBruteDead"});
  PayHordeReward(game, horde, kind);
  FreeGroupCell(game.world, horde);
  if (kind == AttackKind::Explosion) {
    // TODO: ExplosionCharacter (kind 1 screamer, 2 brute, 0 others), PlayZombieDeathByFire,
    // SetCharacterTalkBoom
  }
  if (type == GroupType::Puker) {
    game.cues.Push(cue::Effect{.kind = MapEffect::BoomerDeathExplosion, .cell = horde.currentPositionCell});
    ++game.totals.totalZombiePukersKilled;  // TODO: AddCountToTotalZombiesPukersKilled
  } else if (type == GroupType::Screamer) {
    ++game.totals.totalZombieScreamersKilled;  // TODO: AddCountToTotalZombiesScreamersKilled
  } else if (type == GroupType::Brute) {
    ++game.totals.totalZombieBruteKilled;  // TODO: AddCountToTotalZombieBrutesKilled
    if (!IsThereAnyOtherBrute(game.world)) game.cues.Push(cue::Sound{"stopMusic"});
  }
  if (game.ui.IsSelected(horde.Handle())) DeselectAnyCharacterGroup(game);
  FadeOutCharacterGroup(game, horde, true);
}

engine::Routine FadeOutThisCharacter(GameManager& game, GroupHandle handle, bool isToKill) {
  co_await engine::WaitSeconds{timing::kFadeOutDelay};
  if (CharacterGroup* group = game.world.Group(handle); group && isToKill) {
    game.cues.Push(cue::Effect{.kind = MapEffect::BloodPuddle, .cell = group->currentPositionCell});
  }
  co_await engine::WaitSeconds{timing::kFadeOut};
  CharacterGroup* group = game.world.Group(handle);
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
    group.numberOfZombies = static_cast<int>(group.listOfCharacters.size());
    if (group.numberOfZombies <= 0) HordeDies(game, group, kind);
    return;
  }
  if (!AnyAlive(group)) {
    if (kind == AttackKind::Explosion) {
      // TODO: ExplosionCharacter (kind 3), SetCharacterTalkBoom
    }
    TakeOffMap(game, group);
  }
}

void SetDamageOnThisChar(GameManager& game, CharacterGroup& group, int damage) {
  game.cues.Push(
      cue::FloatingText{.group = group.Handle(), .text = FloatingDamageText(game.language(), damage)});
}

void SetKillOnThisChar(GameManager& game, CharacterGroup& group, int killed) {
  game.cues.Push(
      cue::FloatingText{.group = group.Handle(), .text = FloatingKillText(game.language(), killed)});
}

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
  if (gang.currentReputation >= 40) gang.currentReputation = 35;
}

void FadeOutCharacterGroup(GameManager& game, CharacterGroup& group, bool isToKill) {
  game.routines.Start(&group, kFadeOutRoutine, FadeOutThisCharacter(game, group.Handle(), isToKill));
}
