#include "rules/events/gang_offer.h"

#include <gtest/gtest.h>

#include "../turns/gang_fixture.h"
#include "rules/survivors/inventory.h"

namespace {

struct Offer {
  std::unique_ptr<GameManager> game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 1);
  CharacterGroup& gang;

  explicit Offer(GroupBehavior behaviour)
      : gang(StandGang(*game, {1, 0}, 3, behaviour, GangMood::Aggressive, 20)) {
    gang.numberOfZombies = 4;
    OpenLosingGangOffer(*game, gang, player);
  }
  void FillInventoryLeaving(int free) {
    while (player.GetMaxCarryValue() - player.GetCurrentMaxCarryValue() > free) {
      GiveItemToGroupAccordingToID(player, ItemId::Wood);
    }
  }
  int Medical() const {
    return CountItemsWithId(player, ItemId::FirstAidKit) + CountItemsWithId(player, ItemId::Adrenaline) +
           CountItemsWithId(player, ItemId::Painkiller);
  }
};

TEST(GangOffer, ThePanelNamesTheGangAndItsOffer) {
  Offer o(GroupBehavior::Raider);
  const GangOfferPanel panel = LosingGangOfferPanel(*o.game);
  EXPECT_EQ(panel.title, "Crimson Sabre");
  EXPECT_EQ(panel.accept, "1. Accept.");
  EXPECT_TRUE(o.game->ui.panels.event);
}

TEST(GangOffer, AcceptingFillsWhatRoomThereIsAndSendsTheGangOff) {
  for (const int free : {0, 1, 2}) {
    Offer o(GroupBehavior::Raider);
    o.FillInventoryLeaving(free);
    AnswerLosingGangOffer(*o.game, 0);
    EXPECT_EQ(o.Medical(), free) << free;
    EXPECT_EQ(o.gang.currentBehaviourNPC, GangMood::Retreating);
    EXPECT_EQ(o.gang.currentReputation, 20);
    EXPECT_FALSE(o.game->ui.panels.event);
    EXPECT_TRUE(o.game->world.pendingEvent.IsNone());
  }
}

TEST(GangOffer, ARefusedScavengerTurnsRaiderAndAggressive) {
  Offer o(GroupBehavior::Scavenge);
  AnswerLosingGangOffer(*o.game, 1);
  EXPECT_EQ(o.gang.characterGroupBehavior, GroupBehavior::Raider);
  EXPECT_EQ(o.gang.currentBehaviourNPC, GangMood::Aggressive);
  EXPECT_EQ(o.gang.currentReputation, 20);
}

}  // namespace
