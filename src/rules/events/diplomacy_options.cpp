/*
 * Carries out what the player picks in an open talk. ChooseDiplomacyOption opens the trades panel
 * or the gift inventory, or runs a demand, which weighs the two groups' numbers, rolls, and
 * settles loot, reputation, speech and the gang's mood by the current stance. A gift takes two
 * steps: the inventory is shown first, and PressOfferSelectedItems then judges and removes the
 * chosen items. Settled demands and gifts end in RefreshAfterDiplomaticChoice, which puts out the
 * options and leaves the player to continue.
 */
#include "rules/events/diplomacy_options.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/events/trade_deals.h"
#include "rules/survivors/founding.h"
#include "rules/survivors/group.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/item_actions.h"
#include "rules/survivors/loot.h"
#include "rules/world/map_queries.h"
#include "texts/console/finds_lines.h"
#include "texts/diplomacy/talk_lines.h"
#include "texts/notifications/notification_setters.h"

namespace {

// What a successful demand does to the gang's reputation, by the kind of loot. The better the
// stance, the more is lost: robbing a friendly gang of supplies costs 40, a hostile one 5.
struct DemandPrice {
  int resources;
  int supplies;
  int survivor;
};
constexpr DemandPrice kFriendlyPrice{-40, -40, -40};
constexpr DemandPrice kNeutralPrice{-10, -10, -15};
constexpr DemandPrice kHostilePrice{-5, -5, -10};
constexpr int kFriendlyRefusalCost = -10;
// The neutral stance uses this countdown too. While a gang's countdown is above zero,
// SetDiplomaticChat answers its neutral and friendly openings with a refusal to talk.
constexpr int kFriendlyCountdown = 6;
constexpr int kHostileCountdown = 5;
constexpr int kWoodGiftCountdown = 5;
constexpr int kGiftCountdown = 6;

// Trades and gifts do not reach this function, so the default case stands for the survivor demand.
int Price(const DemandPrice& price, DiplomacyOption option) {
  switch (option) {
    case DiplomacyOption::Resources: return price.resources;
    case DiplomacyOption::Supplies: return price.supplies;
    default: return price.survivor;
  }
}

// A higher value narrows the range in which only 0 succeeds: 9 draws from Range(0, 2), 6 from
// Range(0, 5) and 3 from Range(0, 8). With 0 the demand fails without drawing a random number.
bool RollDemand(GameManager& game, const CharacterGroup& player, const CharacterGroup& gang) {
  const int c = ValueOfChanceOfRobbing(player, gang);
  return c > 0 && game.random.Range(0, 11 - c) == 0;
}

void Loot(GameManager& game, CharacterGroup& player, DiplomacyOption option) {
  switch (option) {
    case DiplomacyOption::Resources: PlayerGetResourcesFromNPC(game, player); break;
    case DiplomacyOption::Supplies: PlayerGetSuppliesFromNPC(game, player); break;
    default: PlayerGetANewSurvivorFromNPC(game, player); break;
  }
}

void Say(GameManager& game, TalkLine line) { game.diplomacy.talk.speech = PickTalkLine(game, line); }
void Worse(GameManager& game) { game.diplomacy.talk.reputationCue = ReputationCue::Worse; }
void Better(GameManager& game) { game.diplomacy.talk.reputationCue = ReputationCue::Better; }

void Demand(GameManager& game, CharacterGroup& gang, CharacterGroup& player, DiplomacyOption option) {
  switch (game.diplomacy.currentStance) {
    case Stance::Friendly:
      if (!RollDemand(game, player, gang)) {
        // With a friendly gang the mere attempt costs 10 reputation, even though nothing is taken.
        // A neutral or hostile gang that refuses keeps its reputation as it is.
        SetReputation(game.world, gang, kFriendlyRefusalCost);
        Say(game, TalkLine::FriendlyRefusal);
      } else {
        SetReputation(game.world, gang, Price(kFriendlyPrice, option));
        Loot(game, player, option);
        Say(game, TalkLine::FriendlyRobbed);
      }
      RefreshAfterDiplomaticChoice(game);
      gang.counterUntilTurnHostile = kFriendlyCountdown;
      Worse(game);
      break;
    case Stance::Neutral:
      if (!RollDemand(game, player, gang)) {
        Say(game, TalkLine::NeutralRefusal);
        RefreshAfterDiplomaticChoice(game);
      } else {
        SetReputation(game.world, gang, Price(kNeutralPrice, option));
        Loot(game, player, option);
        Say(game, TalkLine::NeutralRobbed);
        RefreshAfterDiplomaticChoice(game);
        Worse(game);
      }
      // The countdown starts whether the demand succeeded or not.
      gang.counterUntilTurnHostile = kFriendlyCountdown;
      break;
    case Stance::Hostile:
      // Only a calm defender can be pressed in the hostile stance. For any other gang the demand
      // does nothing: no roll, no speech and no change to the options.
      if (gang.currentBehaviourNPC != GangMood::Calm ||
          gang.characterGroupBehavior != GroupBehavior::Defender)
        break;
      if (!RollDemand(game, player, gang)) {
        Say(game, TalkLine::HostileRefusal);
        RefreshAfterDiplomaticChoice(game);
        // A refused threat turns the gang aggressive, while a successful one below leaves it
        // appeased; both start the same countdown of 5.
        gang.currentBehaviourNPC = GangMood::Aggressive;
      } else {
        SetReputation(game.world, gang, Price(kHostilePrice, option));
        Loot(game, player, option);
        Say(game, TalkLine::HostileRobbed);
        RefreshAfterDiplomaticChoice(game);
        gang.currentBehaviourNPC = GangMood::Appeased;
        Worse(game);
      }
      gang.counterUntilTurnHostile = kHostileCountdown;
      break;
    default: break;
  }
}

}  // namespace

// The player's side counts living members, the gang's side its whole member list. Against 3 gang
// members, 9 give the value 9, 6 give 6, 4 give 3 and 3 give 0. The last threshold is cut to a
// whole number, 4.5 to 4, so 4 against 3 is enough.
int ValueOfChanceOfRobbing(const CharacterGroup& player, const CharacterGroup& gang) {
  const int p = player.GetNumberOfAliveCharacters();
  const int n = static_cast<int>(gang.listOfCharacters.size());
  if (p >= 3 * n) return 9;
  if (p >= 2 * n) return 6;
  if (p >= static_cast<int>(1.5 * n)) return 3;
  return 0;
}

void ChooseDiplomacyOption(GameManager& game, DiplomacyOption option) {
  // Recorded before the groups are looked up. PressContinueDiplomaticChat reads -1 here as a talk
  // in which nothing was picked, and treats a hostile defender differently for it.
  game.diplomacy.chooseDiplomacy = static_cast<int>(option);
  CharacterGroup* gang = TalkGang(game);
  CharacterGroup* player = TalkPlayer(game);
  if (!gang || !player) return;
  switch (option) {
    case DiplomacyOption::Trades: OpenTradesPanel(game); break;
    case DiplomacyOption::Gift: RefreshDiplomaticOfferPanel(game); break;
    default: Demand(game, *gang, *player, option); break;
  }
}

void PlayerGetResourcesFromNPC(GameManager& game, CharacterGroup& player) {
  // With a full inventory nothing is drawn and the robbery is not announced; the player only
  // learns that there is no room.
  if (player.InventoryIsFull()) {
    SetMessageInventoryIsFull(game);
    return;
  }
  GetRandomResourcesFromRob(game, player);
  SetNotificationGroupRobbedNPC(game, player);
  SetMessageRobbedNPC(game);
}

void PlayerGetSuppliesFromNPC(GameManager& game, CharacterGroup& player) {
  if (player.InventoryIsFull()) {
    SetMessageInventoryIsFull(game);
    return;
  }
  GetRandomSuppliesFromRob(game, player);
  SetNotificationGroupRobbedNPC(game, player);
  SetMessageRobbedSuppliesNPC(game);
}

void PlayerGetANewSurvivorFromNPC(GameManager& game, CharacterGroup& player) {
  // The limit counts the survivors of all the player's groups, not just the talking one, and
  // reaching it exactly already refuses the newcomer.
  if (GetTotalNumberOfPlayerSurvivors(game.world) >= kCharacterMaxLimit) {
    SetMessageMaxSurvivorReached(game);
    return;
  }
  // A portrait no survivor of the player or of a gang wears.
  AddNewCharacterBasedWithID(game, player, GeneratePossiblePlayerCharacterID(game));
  SetMessageRobbedSurvivorNPC(game);
}

void RefreshDiplomaticOfferPanel(GameManager& game) {
  // PressOfferSelectedItems accepts a gift only while this flag is set.
  game.diplomacy.talk.isOfferPanelOpen = true;
  game.ui.panels.groupInventory = true;
}

void PressOfferSelectedItems(GameManager& game, const std::vector<int>& positions) {
  DiplomaticTalk& talk = game.diplomacy.talk;
  CharacterGroup* gang = TalkGang(game);
  CharacterGroup* player = TalkPlayer(game);
  const bool onOffer = game.ui.panels.talk && talk.isOfferPanelOpen &&
                       talk.optionLit[static_cast<std::size_t>(DiplomacyOption::Gift)] &&
                       game.ui.selectedGroup == talk.player;
  if (!gang || !player || !onOffer) return;
  // Positions outside the inventory and repeats are dropped, so k counts real items. With 4 items,
  // the positions 2, 2, 7 and -1 leave just position 2, and k is 1.
  std::vector<int> given;
  for (const int p : positions) {
    if (p < 0 || p >= static_cast<int>(player->itemsInInventory.size())) continue;
    if (std::find(given.begin(), given.end(), p) == given.end()) given.push_back(p);
  }
  const int k = static_cast<int>(given.size());
  // Read before the gift counts, so the gang answers by the standing it had when the items were
  // offered.
  const int reputation = gang->currentReputation;
  // An empty offer is treated like one of wood alone. Below the neutral threshold it is an insult
  // that turns the gang aggressive; from there upwards it earns thanks but no reputation.
  if (k == 0 || IndexAreJustWood(*player, given)) {
    if (reputation < kNeutralFrom) {
      Say(game, TalkLine::BadOffer);
      gang->currentBehaviourNPC = GangMood::Aggressive;
      gang->counterUntilTurnHostile = kWoodGiftCountdown;
      Worse(game);
    } else {
      Say(game, reputation < kFriendlyFrom ? TalkLine::NeutralThanks : TalkLine::FriendlyThanks);
    }
  } else {
    if (reputation < kNeutralFrom) {
      game.diplomacy.currentStance = Stance::Hostile;
      Say(game, TalkLine::HostileAccepts);
      gang->currentBehaviourNPC = GangMood::Appeased;
      gang->counterUntilTurnHostile = kGiftCountdown;
    } else if (reputation < kFriendlyFrom) {
      game.diplomacy.currentStance = Stance::Neutral;
      Say(game, TalkLine::NeutralThanks);
    } else {
      game.diplomacy.currentStance = Stance::Friendly;
      Say(game, TalkLine::FriendlyThanks);
    }
    // The number of items counts, not their kind: three items, even with wood among them, pass 3
    // as long as one is something else.
    SetReputation(game.world, *gang, k);
    Better(game);
  }
  // Removal waits until here because the positions refer to the inventory as it was when the wood
  // test read it. Wood that earned nothing is given away as well.
  RemoveItemsAt(*player, given);
  DeselectAnyInventoryItem(game);
  talk.isOfferPanelOpen = false;
  game.ui.panels.groupInventory = false;
  game.cues.Push(cue::Sound{std::string(sound::kItemFound)});
  // Puts out the gift option, so a second press in the same talk fails the test at the top.
  RefreshAfterDiplomaticChoice(game);
}
