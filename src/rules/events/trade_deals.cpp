/*
 * Keeps a gang's trade offer and turns it into a panel and a purchase. UpdateTradeDeals stores
 * only indices into kTradeDeals on the gang; the panel and the accept button both judge a price
 * through RowFor, so they agree on what the camp can pay. The gang and the buying group come from
 * the current talk, whose panel flag must be set for a purchase to go through.
 */
#include "rules/events/trade_deals.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/locations/camp_stores.h"
#include "rules/survivors/group.h"
#include "rules/survivors/inventory.h"
#include "rules/world/map_queries.h"
#include "texts/diplomacy/talk_lines.h"

namespace {

constexpr int kDealCount = static_cast<int>(kTradeDeals.size());

ResourceAmounts CampStores(const GameManager& game) {
  const Location* camp = GetPlayerEncampment(game.world);
  return camp ? camp->stored : ResourceAmounts{};
}

// Judges each resource by itself, so the panel can mark just the missing ones. For the
// WelderHelmet at {0, 1, 1, 1, 0, 1}, a camp with one of everything but mechanic pieces gets only
// index 3 marked short, and that alone makes the row unaffordable.
TradeRow RowFor(int deal, const ResourceAmounts& stores) {
  TradeRow row;
  row.deal = deal;
  const TradeDeal& d = kTradeDeals[static_cast<std::size_t>(deal)];
  row.item = d.item;
  row.price = d.cost;
  row.affordable = true;
  for (std::size_t r = 0; r < kResourceCount; ++r) {
    row.priceIsShort[r] = d.cost.amount[r] >= 1 && stores.amount[r] < d.cost.amount[r];
    if (row.priceIsShort[r]) row.affordable = false;
  }
  return row;
}

bool IsValidDeal(int deal) { return deal >= 0 && deal < kDealCount; }

}  // namespace

void UpdateTradeDeals(GameManager& game, CharacterGroup& gang) {
  --gang.turnsUntilNewDeal;
  // A countdown at 1 drops to 0 and renews the offer in the same call; at 2 it only drops to 1.
  if (gang.turnsUntilNewDeal > 0) return;
  gang.currentTradeDeals.clear();
  gang.turnsUntilNewDeal = kTurnsBetweenDeals;
  gang.currentTradeDeals.push_back(game.random.Range(0, kDealCount));
  // Repeated draws are thrown away, so the number on offer must not exceed the entries in the
  // table, or this loop would never end.
  while (static_cast<int>(gang.currentTradeDeals.size()) < kTradeDealsOffered) {
    const int deal = game.random.Range(0, kDealCount);
    const auto& deals = gang.currentTradeDeals;
    if (std::find(deals.begin(), deals.end(), deal) == deals.end()) gang.currentTradeDeals.push_back(deal);
  }
}

TradePanel RefreshDiplomaticTradePanel(const GameManager& game) {
  TradePanel panel;
  const CharacterGroup* gang = TalkGang(game);
  if (!gang) return panel;
  panel.title = TradeTitle(game, gang->turnsUntilNewDeal);
  const ResourceAmounts stores = CampStores(game);
  for (const int deal : gang->currentTradeDeals) {
    if (IsValidDeal(deal)) panel.rows.push_back(RowFor(deal, stores));
  }
  return panel;
}

void OpenTradesPanel(GameManager& game) { game.diplomacy.talk.isTradePanelOpen = true; }

void CloseDiplomaticTradePanel(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.diplomacy.talk.isTradePanelOpen = false;
}

void PressAcceptDeal(GameManager& game, int row) {
  CharacterGroup* gang = TalkGang(game);
  CharacterGroup* player = TalkPlayer(game);
  Location* camp = GetPlayerEncampment(game.world);
  if (!gang || !player || !camp || !game.diplomacy.talk.isTradePanelOpen) return;
  if (row < 0 || row >= static_cast<int>(gang->currentTradeDeals.size())) return;
  const int deal = gang->currentTradeDeals[static_cast<std::size_t>(row)];
  // The price is tested before anything changes, because SpendResources stops at 0 and would let
  // the item go for less.
  if (!IsValidDeal(deal) || !RowFor(deal, camp->stored).affordable) return;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.diplomacy.talk.isTradePanelOpen = false;
  const TradeDeal& d = kTradeDeals[static_cast<std::size_t>(deal)];
  SpendResources(*camp, d.cost);
  GiveItemToGroupAccordingToID(*player, d.item);
  SetReputation(game.world, *gang, 1);
  game.diplomacy.talk.reputationCue = ReputationCue::Better;
  game.cues.Push(cue::Sound{std::string(sound::kItemFound)});
}
