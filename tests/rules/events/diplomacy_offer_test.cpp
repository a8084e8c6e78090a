/*
 * Plays the offer a losing gang makes to the player, from the opened panel to the effect of each
 * answer. The Offer fixture puts both groups on neighbouring cells and opens the event, so a test
 * only prepares the inventory or the gang and then clicks answer 0 to accept or 1 to refuse.
 */
#include "rules/events/gang_offer.h"

#include <gtest/gtest.h>

#include "../turns/gang_fixture.h"
#include "rules/events/event_flow.h"
#include "rules/survivors/inventory.h"

namespace {

// The member order matters: members are initialised as declared, and both groups are created on
// the map that game owns.
struct Offer {
  std::unique_ptr<GameManager> game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 1);
  CharacterGroup& gang;

  explicit Offer(GroupBehavior behaviour)
      : gang(StandGang(*game, {1, 0}, 3, behaviour, GangMood::Aggressive, 20)) {
    gang.numberOfZombies = 4;
    OpenLosingGangOffer(*game, gang, player);
  }
  // Loads wood until at most the given room is left; with 2 it stops once capacity minus load is
  // 2. Wood is not among the items Medical() counts, so it cannot disturb the result.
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
  const EventPanelRecord& panel = o.game->event.panel;
  EXPECT_EQ(panel.title, "Crimson Sabre");
  EXPECT_EQ(panel.answers[0].label, "1. Accept.");
  EXPECT_FALSE(panel.answers[2].shown);
  EXPECT_TRUE(o.game->ui.panels.event);
  EXPECT_EQ(o.game->world.pendingEvent.group, o.player.Handle());
}

TEST(GangOffer, AcceptingFillsWhatRoomThereIsAndSendsTheGangOff) {
  // The free room is also the number of medical items expected, so a full group still ends the
  // event but receives nothing.
  for (const int free : {0, 1, 2}) {
    Offer o(GroupBehavior::Raider);
    o.FillInventoryLeaving(free);
    EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(*o.game, 0), AnswerResult::Applied);
    EXPECT_EQ(o.Medical(), free) << free;
    EXPECT_EQ(o.gang.currentBehaviourNPC, GangMood::Retreating);
    EXPECT_EQ(o.gang.currentReputation, 20);
    EXPECT_FALSE(o.game->ui.panels.event);
    EXPECT_TRUE(o.game->world.pendingEvent.IsNone());
  }
}

TEST(GangOffer, ARefusedScavengerTurnsRaiderAndAggressive) {
  Offer o(GroupBehavior::Scavenge);
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(*o.game, 1), AnswerResult::Applied);
  EXPECT_EQ(o.gang.characterGroupBehavior, GroupBehavior::Raider);
  EXPECT_EQ(o.gang.currentBehaviourNPC, GangMood::Aggressive);
  EXPECT_EQ(o.gang.currentReputation, 20);
}

TEST(GangOffer, AGangWipedOutMeanwhileGivesNothing) {
  Offer o(GroupBehavior::Raider);
  // The gang goes inactive after the panel has opened. The answer still counts as applied and
  // closes the panel, but hands over nothing.
  o.gang.isCharacterGroupActive = false;
  EXPECT_EQ(OnClick_ChooseCharacterEventAnswer(*o.game, 0), AnswerResult::Applied);
  EXPECT_EQ(o.Medical(), 0);
  EXPECT_FALSE(o.game->ui.panels.event);
}

}  // namespace
