/*
 * Checks how a friendly gang's deals are drawn, shown and bought. The offer lives in the gang, the
 * prices are paid from the stores of the player's camp, and the bought item goes to the talking
 * group. Most tests write a fixed offer, open the trade panel, and then compare its rows with what
 * a purchase really does.
 */
#include "rules/events/trade_deals.h"

#include <gtest/gtest.h>

#include <set>

#include "../turns/gang_fixture.h"
#include "rules/events/diplomacy_options.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/survivors/inventory.h"

namespace {

struct TradeTalk {
  std::unique_ptr<GameManager> game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 2);
  CharacterGroup& gang = StandGang(*game, {1, 0}, 4, GroupBehavior::Defender, GangMood::Calm, 85);

  TradeTalk() { SetDiplomaticChat(*game, gang, player, 5); }
  // Each call stands another camp on the map, so a test that needs it twice keeps the reference.
  Location& Camp() { return StandPlace(*game, {-2, 0}, LocationKind::PlayerCamp); }
  // The deals are replaced after the talk has opened and before the trade option is chosen, so the
  // panel shows these and not drawn ones.
  void Offer(std::vector<int> deals) {
    gang.currentTradeDeals = std::move(deals);
    ChooseDiplomacyOption(*game, DiplomacyOption::Trades);
  }
};

TEST(DiplomacyTrade, AnOfferOfFourDistinctDealsLastsTwentyPhases) {
  auto game = BareMap(5);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 4, GroupBehavior::Defender, GangMood::Calm, 85);
  UpdateTradeDeals(*game, gang);
  const std::vector<int> first = gang.currentTradeDeals;
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 4u);
  EXPECT_EQ(gang.turnsUntilNewDeal, 20);
  // The counter starts at 20; nineteen updates bring it to 1 with the same deals, and the
  // twentieth starts a new offer at 20 again.
  for (int i = 0; i < 19; ++i) UpdateTradeDeals(*game, gang);
  EXPECT_EQ(gang.turnsUntilNewDeal, 1);
  EXPECT_EQ(gang.currentTradeDeals, first);
  UpdateTradeDeals(*game, gang);
  EXPECT_EQ(gang.turnsUntilNewDeal, 20);
}

TEST(DiplomacyTrade, ThePricesAreShownAgainstTheCampsStores) {
  TradeTalk t;
  // Three construction materials pay for deal 6 but not for deal 2, whose row must mark that
  // resource as short and leave wood unmarked.
  t.Camp().stored[Resource::ConstructionMaterials] = 3;
  t.Offer({6, 2});
  const TradePanel panel = RefreshDiplomaticTradePanel(*t.game);
  EXPECT_EQ(panel.title, "AVAILABLE TRADES (REFRESH IN 0 TURNS)");
  ASSERT_EQ(panel.rows.size(), 2u);  // rows past the offer are not drawn
  EXPECT_TRUE(panel.rows[0].affordable);
  EXPECT_FALSE(panel.rows[1].affordable);
  EXPECT_TRUE(panel.rows[1].priceIsShort[static_cast<std::size_t>(Resource::ConstructionMaterials)]);
  EXPECT_FALSE(panel.rows[1].priceIsShort[static_cast<std::size_t>(Resource::Wood)]);
  PressAcceptDeal(*t.game, 1);
  EXPECT_TRUE(t.player.itemsInInventory.empty());
}

TEST(DiplomacyTrade, BuyingTwiceInOneTalkPaysTwiceAndPleasesTwice) {
  TradeTalk t;
  Location& camp = t.Camp();
  // Exactly enough for two purchases of deal 0: both stores end at 0, so one purchase takes 20
  // materials and 2 tools.
  camp.stored[Resource::ConstructionMaterials] = 40;
  camp.stored[Resource::Tools] = 4;
  // Starting at 99 shows the upper limit: two pleasing trades still end at 100.
  t.gang.currentReputation = 99;
  t.Offer({0, 1, 2, 3});
  PressAcceptDeal(*t.game, 0);
  EXPECT_FALSE(t.game->diplomacy.talk.isTradePanelOpen);
  // Buying closes the trade panel but keeps deal 0 in the offer, so the same row can be bought
  // after reopening.
  ChooseDiplomacyOption(*t.game, DiplomacyOption::Trades);
  PressAcceptDeal(*t.game, 0);
  EXPECT_EQ(camp.stored[Resource::ConstructionMaterials], 0);
  EXPECT_EQ(camp.stored[Resource::Tools], 0);
  EXPECT_EQ(CountItemsWithId(t.player, ItemId::Minigun), 2);
  EXPECT_EQ(t.gang.currentReputation, 100);
  EXPECT_TRUE(t.game->diplomacy.talk.optionLit[0]);  // trading leaves the options lit
}

TEST(DiplomacyTrade, WithoutACampTheDealsShowButNoneCanBeBought) {
  TradeTalk t;
  t.Offer({3, 4});
  const TradePanel panel = RefreshDiplomaticTradePanel(*t.game);
  ASSERT_EQ(panel.rows.size(), 2u);
  EXPECT_FALSE(panel.rows[0].affordable);
  EXPECT_FALSE(panel.rows[1].affordable);
  PressAcceptDeal(*t.game, 0);
  EXPECT_TRUE(t.player.itemsInInventory.empty());
  EXPECT_EQ(t.gang.currentReputation, 85);
}

TEST(DiplomacyTrade, AGangWithoutAnOfferYetShowsNoRows) {
  TradeTalk t;
  // The camp is well stocked, so an empty inventory afterwards is due to the missing deal and not
  // to the price. Row 0 does not exist and the press must cope with that.
  t.Camp().stored[Resource::ConstructionMaterials] = 99;
  t.Offer({});
  EXPECT_TRUE(RefreshDiplomaticTradePanel(*t.game).rows.empty());
  PressAcceptDeal(*t.game, 0);
  EXPECT_TRUE(t.player.itemsInInventory.empty());
}

}  // namespace
