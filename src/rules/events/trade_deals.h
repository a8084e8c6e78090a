// What a friendly gang trades: its four deals, renewed every 20 turns, each one item for a price
// in the six resources paid from the player's camp, and the trade panel's rows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/item_id.h"
#include "model/resources.h"

struct CharacterGroup;
struct GameManager;

struct TradeDeal {
  ResourceAmounts cost;  // wood, construction materials, tools, mechanic pieces, circuits, advanced tools
  ItemId item;
};

// clang-format off
inline constexpr std::array<TradeDeal, 22> kTradeDeals{{
    {{{0, 20, 2, 0, 0, 0}}, ItemId::Minigun},
    {{{0, 14, 2, 0, 0, 0}}, ItemId::SniperRifle},
    {{{0,  4, 0, 0, 0, 0}}, ItemId::ProximityMine},
    {{{0,  4, 0, 0, 0, 0}}, ItemId::CannedFood},
    {{{0,  0, 0, 0, 1, 0}}, ItemId::FirstAidKit},
    {{{0,  0, 0, 0, 0, 2}}, ItemId::Painkiller},
    {{{0,  3, 0, 0, 0, 0}}, ItemId::Crowbar},
    {{{0,  2, 0, 2, 0, 0}}, ItemId::Shotgun},
    {{{0, 10, 0, 0, 0, 0}}, ItemId::AssaultRifle},
    {{{0, 12, 0, 0, 0, 0}}, ItemId::Ak47AssaultRifle},
    {{{0, 13, 0, 0, 0, 0}}, ItemId::LeatherJacket},
    {{{0,  2, 0, 0, 0, 0}}, ItemId::MechanicJumpsuit},
    {{{0,  0, 0, 1, 0, 0}}, ItemId::FiremanCoat},
    {{{0,  3, 0, 0, 0, 0}}, ItemId::CosplayerJumpsuit},
    {{{0,  0, 2, 0, 0, 0}}, ItemId::Binoculars},
    {{{0,  0, 1, 1, 0, 0}}, ItemId::SwissArmyKnife},
    {{{0,  1, 1, 1, 0, 1}}, ItemId::WelderHelmet},
    {{{0,  2, 0, 0, 0, 0}}, ItemId::ProstheticArm},
    {{{0,  4, 0, 1, 0, 0}}, ItemId::ProstheticLeg},
    {{{0,  1, 0, 0, 0, 1}}, ItemId::Adrenaline},
    {{{0,  3, 0, 1, 0, 0}}, ItemId::Grenade},
    {{{0,  2, 0, 0, 0, 0}}, ItemId::CocktailMolotov},
}};
// clang-format on

// One non-player phase of the gang: the countdown, and a new offer of four distinct deals once
// it runs out.
void UpdateTradeDeals(GameManager& game, CharacterGroup& gang);

// What one row of the trade panel shows.
struct TradeRow {
  int deal = 0;
  ItemId item = ItemId::None;
  ResourceAmounts price;
  std::array<bool, kResourceCount> priceIsShort{};  // drawn red: the camp holds less
  bool affordable = false;
};
struct TradePanel {
  std::string title;
  std::vector<TradeRow> rows;  // one for each deal on offer, no more
};
// The offer of the gang in the talk, priced against the player's camp; without a camp every
// store counts as empty.
TradePanel RefreshDiplomaticTradePanel(const GameManager& game);

void OpenTradesPanel(GameManager& game);
void CloseDiplomaticTradePanel(GameManager& game);
// Buys the deal of that row when the camp can pay it; the item goes to the talking group.
void PressAcceptDeal(GameManager& game, int row);
