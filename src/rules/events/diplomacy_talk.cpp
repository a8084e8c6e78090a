/*
 * Opens a talk between a player group and a gang and settles how it ends. SetDiplomaticChat stores
 * both groups as handles, picks the speech by the opening's number and decides which options and
 * buttons are shown; the button handlers then check those flags before they act. A gang's demand
 * is answered by accepting or refusing, and other talks end by continuing or closing. The handles
 * are looked up again at each step through TalkGang and TalkPlayer, which give null for a group
 * that is no longer active, so the handlers must cope with either side missing.
 */
#include "rules/events/diplomacy_talk.h"

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/diplomacy_options.h"
#include "rules/events/gang_standing.h"
#include "rules/events/late_save.h"
#include "rules/survivors/composition.h"
#include "rules/survivors/death_sound.h"
#include "rules/survivors/group.h"
#include "rules/survivors/item_actions.h"
#include "rules/survivors/morale.h"
#include "rules/turns/after_attack.h"
#include "rules/turns/gang_fights.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/melee.h"
#include "rules/turns/previews.h"
#include "rules/turns/walk.h"
#include "rules/world/map_queries.h"
#include "texts/console/combat_lines.h"
#include "texts/console/finds_lines.h"
#include "texts/diplomacy/talk_lines.h"

namespace {

// Set when the player walks away from a hostile defender without picking an option.
constexpr int kWalkAwayCountdown = 6;
constexpr int kMoraleLostForSurvivor = -5;
constexpr int kMoraleLostForSupplies = -2;
constexpr float kCameraAboveTalk = 190;

void AllOptions(DiplomaticTalk& talk, bool lit) { talk.optionLit.fill(lit); }

// Sets all three buttons at once, so none stays visible from an earlier step of the talk.
void ShowOnly(DiplomaticTalk& talk, bool accept, bool refuse, bool cont) {
  talk.acceptShown = accept;
  talk.refuseShown = refuse;
  talk.continueShown = cont;
}

// The player's hostile-stance options: all but trading.
void HostileOptions(DiplomaticTalk& talk) {
  // The neutral opening uses this set too, so trading is lit only by the friendly opening.
  AllOptions(talk, true);
  talk.optionLit[static_cast<std::size_t>(DiplomacyOption::Trades)] = false;
}

// The opening that the player's talk meets, or -1 when the gang does not talk.
int OpeningForPlayer(const CharacterGroup& gang) {
  // Below the neutral threshold behaviour and mood decide together: a calm defender gives 1, while
  // a calm raider or an aggressive scavenger gives 2 and makes a demand. An appeased raider, the
  // state SendHomeWithLoot leaves behind, gives 3 and sends the player off. From the threshold
  // upwards the mood no longer counts.
  const GroupBehavior b = gang.characterGroupBehavior;
  const GangMood mood = gang.currentBehaviourNPC;
  if (gang.currentReputation < kNeutralFrom) {
    if (b == GroupBehavior::Defender && mood == GangMood::Calm) return 1;
    if (b == GroupBehavior::Raider && mood == GangMood::Calm) return 2;
    if (b == GroupBehavior::Raider && mood == GangMood::Appeased) return 3;
    if (b == GroupBehavior::Scavenge && mood == GangMood::Aggressive) return 2;
    return -1;
  }
  if (b != GroupBehavior::Defender && b != GroupBehavior::Scavenge) return -1;
  return gang.currentReputation < kFriendlyFrom ? 4 : 5;
}

// The old selection is dropped first and the talking group selected last. PressOfferSelectedItems
// compares the selected group with the talk's player and refuses a gift when they differ.
void SelectForTalk(GameManager& game, CharacterGroup& player) {
  DeselectAnyCharacterGroup(game);
  game.ui.currentSelectedCharacterIndex = 0;
  game.ui.panels.characterCard = false;
  game.ui.mapMode = MapMode::None;
  game.ui.panels.splitJoin = false;
  game.ui.panels.attackOrTalk = false;
  game.ui.selectedGroup = player.Handle();
}

// The handles, the speech and the recorded choice stay as they are; SetDiplomaticChat resets them
// when the next talk opens.
void Close(GameManager& game) {
  game.ui.panels.talk = false;
  game.diplomacy.talk.isTradePanelOpen = false;
  game.diplomacy.talk.isOfferPanelOpen = false;
}

// The closing of a raid demand's answer.
void CloseAfterRaidAnswer(GameManager& game, CharacterGroup* player) {
  // The player group may be null here, and the panel then still closes. The save comes last, after
  // the answer has changed the groups.
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  Close(game);
  if (player) UpdateCharacterGroup(game, *player, AttackKind::Melee);
  RefreshUICharacterSelected(game);
  SaveLateGameFunction(game);
}

// Taking its loot ends the gang's turn and makes it an appeased raider on the way back, whatever
// it was before.
void SendHomeWithLoot(CharacterGroup& gang) {
  gang.actionPoints = 0;
  gang.currentBehaviourNPC = GangMood::Appeased;
  gang.characterGroupBehavior = GroupBehavior::Raider;
  gang.currentGroupState = GangState::BackFromRaid;
}

}  // namespace

namespace {

// A group wiped out while the talk was open keeps its token for its fade, but takes no further
// part: the answers then only close the panel.
CharacterGroup* ActiveGroup(GameManager& game, GroupHandle handle) {
  CharacterGroup* group = game.world.Group(handle);
  return group && group->isCharacterGroupActive ? group : nullptr;
}

}  // namespace

CharacterGroup* TalkGang(GameManager& game) { return ActiveGroup(game, game.diplomacy.talk.gang); }
CharacterGroup* TalkPlayer(GameManager& game) { return ActiveGroup(game, game.diplomacy.talk.player); }

void SetDiplomaticChat(GameManager& game, CharacterGroup& gang, CharacterGroup& player, int messageId) {
  DiplomacyState& d = game.diplomacy;
  // Replacing the whole talk clears the lit options, the chosen member and the open panels of the
  // previous one, so the cases below set only what they need.
  d.talk = DiplomaticTalk{};
  DiplomaticTalk& talk = d.talk;
  talk.gang = gang.Handle();
  talk.player = player.Handle();
  SelectForTalk(game, player);
  game.cues.Push(cue::FocusCamera{player.currentPositionCell});
  const engine::WorldPoint at = engine::HexToWorld(player.currentPositionCell);
  game.ui.cameraTarget = {at.x, at.y + kCameraAboveTalk};
  // Stands for no option picked yet; PressContinueDiplomaticChat tests for it.
  d.chooseDiplomacy = -1;
  d.messageToPlayerEvent = messageId;
  game.ui.panels.talk = true;
  game.ui.panels.groupInventory = false;
  d.currentStance = StanceOfReputation(gang.currentReputation);
  // Matters only to openings 4 and 5. A gang whose countdown is still at 3, say, answers that this
  // is not the time and lights no option.
  const bool willTalk = gang.counterUntilTurnHostile <= 0;
  switch (messageId) {
    case 0:
    case 1:
      talk.speech = PickTalkLine(game, TalkLine::HostileOpening);
      HostileOptions(talk);
      ShowOnly(talk, false, false, true);
      break;
    case 2:
      // A draw of 0 asks for a survivor and anything else for supplies, so supplies are the
      // commoner demand. The opening number 2 is then replaced by 0 or 1, which is how
      // PressAcceptDiplomaticChat knows what to hand over. Hostile openings store 0 or 1 as well,
      // but they never show the accept button.
      if (game.random.Range(0, 4) == 0) {
        talk.speech = PickTalkLine(game, TalkLine::SurvivorDemand);
        d.messageToPlayerEvent = 0;
        talk.demandLit[static_cast<std::size_t>(GangDemand::Survivor)] = true;
      } else {
        talk.speech = PickTalkLine(game, TalkLine::SuppliesDemand);
        d.messageToPlayerEvent = 1;
        talk.demandLit[static_cast<std::size_t>(GangDemand::Supplies)] = true;
      }
      // With the continue button hidden, neither continuing nor closing works, so the player has
      // to accept or refuse.
      ShowOnly(talk, true, true, false);
      break;
    case 3:
      talk.speech = PickTalkLine(game, TalkLine::GetLost);
      ShowOnly(talk, false, false, true);
      break;
    case 4:
    case 5:
      if (!willTalk) {
        talk.speech = PickTalkLine(game, TalkLine::NotNow);
      } else if (messageId == 4) {
        talk.speech = PickTalkLine(game, TalkLine::NeutralOpening);
        HostileOptions(talk);
      } else {
        talk.speech = PickTalkLine(game, TalkLine::FriendlyOpening);
        AllOptions(talk, true);
      }
      ShowOnly(talk, false, false, true);
      break;
    default: break;
  }
}

void PressDialogueFromChoice(GameManager& game) {
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) {
    game.ui.panels.attackOrTalk = false;
    return;
  }
  // Tested before the choice panel closes, so a group without action points gets the message and
  // keeps the choice open.
  if (group->actionPoints <= 0) {
    SetMessageNotEnoughActionPoints(game);
    return;
  }
  game.ui.panels.attackOrTalk = false;
  if (CharacterGroup* gang = GetNPCSurvivorGroup(game.world, game.ui.auxPointOfAttackDialogOption)) {
    const int opening = OpeningForPlayer(*gang);
    if (opening >= 0) SetDiplomaticChat(game, *gang, *group, opening);
  }
  // The point is spent even when the gang does not talk and no panel opened.
  --group->actionPoints;
  RefreshUICharacterSelected(game);
  UpdateCharacterAfterMove(game, *group);
}

void PressAttackFromChoice(GameManager& game) {
  game.ui.mapMode = MapMode::None;
  game.ui.panels.splitJoin = false;
  game.ui.panels.attackOrTalk = false;
  CharacterGroup* group = SelectedPlayerGroup(game);
  if (!group) return;
  const engine::HexPoint p = game.ui.auxPointOfAttackDialogOption;
  // A melee attack goes ahead without looking at weapons. The tests below are for ranged attacks:
  // first somebody able to use a firearm, then ammunition, so a group lacking both hears about the
  // firearms.
  if (!game.ui.isRangedAttack) {
    AttackEnemyNPCSurvivor(game, *group, p);
    return;
  }
  if (!HasAtLeast1FireArmCharacterEnable(*group) || !HasCharactersWithFirearms(*group)) {
    SetMessageNoCharsWithFirearms(game);
    return;
  }
  if (!HasAtLeastOneAmmo(*group)) {
    SetMessageNotEnoughAmmo(game);
    game.cues.Push(cue::Sound{std::string(sound::kOutOfAmmo)});
    return;
  }
  AttackRangedEnemyNPCSurvivor(game, *group, p);
}

// Notes which member the player would hand over. Only the talking group's members count, and the
// dead and those already leaving are passed over, which leaves an earlier choice in place.
void SelectTalkMember(GameManager& game, const CharacterGroup& group, int memberIndex) {
  DiplomaticTalk& talk = game.diplomacy.talk;
  if (!game.ui.panels.talk || group.Handle() != talk.player) return;
  if (memberIndex < 0 || memberIndex >= static_cast<int>(group.listOfCharacters.size())) return;
  const CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  if (!m.IsAlive() || m.isCharacterLeaving) return;
  talk.hasSelectedACharacter = true;
  talk.selectedCharacterIndex = memberIndex;
}

void PressAcceptDiplomaticChat(GameManager& game) {
  DiplomaticTalk& talk = game.diplomacy.talk;
  if (!game.ui.panels.talk || !talk.acceptShown) return;
  CharacterGroup* gang = TalkGang(game);
  CharacterGroup* player = TalkPlayer(game);
  if (gang && player && game.diplomacy.messageToPlayerEvent == 0) {
    // The gang gains exactly one recruit for the survivor handed over, none when nobody could go.
    const auto members = static_cast<int>(player->listOfCharacters.size());
    // The choice is checked again because the group may have changed since it was made. The lower
    // bound needs no test, as SelectTalkMember stores no negative index. If the choice no longer
    // holds, a random member is taken instead.
    const bool chosen =
        talk.hasSelectedACharacter && talk.selectedCharacterIndex < members &&
        player->listOfCharacters[static_cast<std::size_t>(talk.selectedCharacterIndex)].IsAlive() &&
        !player->listOfCharacters[static_cast<std::size_t>(talk.selectedCharacterIndex)].isCharacterLeaving;
    if (chosen) {
      RemoveCharacterAt(*player, talk.selectedCharacterIndex);
    } else {
      RemoveRandomCharacter(*player, game.random);
    }
    // Comparing the sizes shows whether somebody really left: 4 members before and 3 after bring
    // the gang one recruit, 4 and 4 bring none.
    if (static_cast<int>(player->listOfCharacters.size()) < members) AddNewNPCSurvivor(game, *gang);
    SetMorale(game, *player, kMoraleLostForSurvivor);
    UpdateCharacterGroup(game, *player, AttackKind::Melee);
    PlaySurvivorLeavingSadSong(game);
    SendHomeWithLoot(*gang);
    game.ui.panels.characterCard = false;
  } else if (gang && player && game.diplomacy.messageToPlayerEvent == 1) {
    // The supplies demand takes the whole inventory, not a share, but costs less morale than
    // giving up a survivor: 2 instead of 5.
    player->itemsInInventory.clear();
    RefreshInventoryOfSelectedCharacterGroup(game);
    SetMorale(game, *player, kMoraleLostForSupplies);
    UpdateCharacterGroup(game, *player, AttackKind::Melee);
    SendHomeWithLoot(*gang);
  }
  // Reached also when a group is gone and neither branch ran, so the panel does not stay open.
  CloseAfterRaidAnswer(game, player);
}

void PressRefuseDiplomaticChat(GameManager& game) {
  if (!game.ui.panels.talk || !game.diplomacy.talk.refuseShown) return;
  if (CharacterGroup* gang = TalkGang(game)) {
    // Refusing costs the player nothing at once, but the gang becomes an aggressive raider
    // whatever it was doing before.
    gang->currentBehaviourNPC = GangMood::Aggressive;
    gang->characterGroupBehavior = GroupBehavior::Raider;
  }
  CloseAfterRaidAnswer(game, TalkPlayer(game));
}

void PressContinueDiplomaticChat(GameManager& game) {
  if (!game.ui.panels.talk || !game.diplomacy.talk.continueShown) return;
  CharacterGroup* gang = TalkGang(game);
  // Leaving a hostile defender without having picked an option provokes it. Picking any option,
  // even one that led to nothing, replaces the -1 and avoids this.
  if (gang && game.diplomacy.chooseDiplomacy == -1 && game.diplomacy.currentStance == Stance::Hostile &&
      gang->characterGroupBehavior == GroupBehavior::Defender) {
    gang->counterUntilTurnHostile = kWalkAwayCountdown;
    gang->currentBehaviourNPC = GangMood::Aggressive;
  }
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  Close(game);
}

// Needs the same button as continuing, but leaves the gang's mood and countdown untouched.
void PressCloseDiplomaticChatPanel(GameManager& game) {
  if (!game.ui.panels.talk || !game.diplomacy.talk.continueShown) return;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  Close(game);
}

// Ends the choosing but not the talk: the gang's answer and the reputation cue stay on display
// until the player continues or closes the panel.
void RefreshAfterDiplomaticChoice(GameManager& game) {
  DiplomaticTalk& talk = game.diplomacy.talk;
  talk.demandLit.fill(false);
  AllOptions(talk, false);
  ShowOnly(talk, false, false, true);
}
