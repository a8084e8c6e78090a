/*
 * Stages either a talk between the player's first group and a newly spawned gang, or an ending,
 * and then lets game time run. A talk needs its order kept: the gang's reputation and deals are
 * set, the chat is opened with them, and only then is Trades or Gift chosen in it. A missing
 * player group or gang throws, so that no page is pictured without its talk.
 */
#include "talk_page.h"

#include "model/game_manager.h"
#include "rules/events/diplomacy_options.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/events/endings.h"
#include "rules/turns/spawning.h"
#include "support/driver.h"

namespace gallery {

namespace {

CharacterGroup* FirstPlayerGroup(GameManager& manager) {
  for (CharacterGroup& group : manager.world.listOfCharacterGroups) {
    if (!group.IsFree() && group.IsPlayerGroup()) return &group;
  }
  return nullptr;
}

}  // namespace

void ArrangeTalk(driver::Driver& game, GameManager& manager, TalkShown shown) {
  CharacterGroup* player = FirstPlayerGroup(manager);
  if (!player) throw driver::DriverError("no player group to talk");
  // The gang appears at offset (1, 0) from the player's cell.
  CharacterGroup* gang = SpawnHostileGroup(manager, player->currentPositionCell + engine::HexPoint{1, 0});
  if (!gang) throw driver::DriverError("no gang came to talk");
  if (shown == TalkShown::RaidDemand) {
    gang->currentReputation = 20;
    SetDiplomaticChat(manager, *gang, *player, 2);
  } else {
    gang->currentReputation = 86;
    gang->currentTradeDeals = {0, 16, 7, 19};
    gang->turnsUntilNewDeal = 12;
    SetDiplomaticChat(manager, *gang, *player, 5);
    if (shown == TalkShown::Trades) {
      // A camp that can pay for some deals and not for others, so both looks show.
      Location& camp = manager.world.listOfLocations.Add();
      camp.typeOfLocation = LocationKind::PlayerCamp;
      camp.myHexPoint = player->currentPositionCell;
      camp.stored[Resource::ConstructionMaterials] = 12;
      camp.stored[Resource::MechanicPieces] = 2;
      ChooseDiplomacyOption(manager, DiplomacyOption::Trades);
    }
    if (shown == TalkShown::Gift) {
      // The inventory opens on the talking group with two items picked: the offer button shows.
      player->itemsInInventory = {Item(ItemId::CannedFood), Item(ItemId::Wood), Item(ItemId::Knife)};
      ChooseDiplomacyOption(manager, DiplomacyOption::Gift);
      // These are indices into the three items set above: 0 and 2 pick the canned food and the
      // knife and leave the wood.
      manager.ui.indexOfItemsSelectedToThrowAway = {0, 2};
    }
  }
  game.Seconds(1.0);
}

// A lost game shows the ending of the VIP's death, any other the second final one.
void ArrangeEnding(driver::Driver& game, GameManager& manager, bool lost) {
  if (lost) {
    SetEndingLoseByVIPDeath(manager);
  } else {
    SetFinal2Ending(manager);
  }
  game.Seconds(4.0);
}

}  // namespace gallery
