/*
 * Builds a fixed set of deal rows once and, while both the talk and its trade panel are open,
 * fills them from a panel record that the trade rules work out anew at each Refresh. Rows are
 * matched to deals by index, and the same index goes back to the rules when a buy button is
 * pressed. Each row also remembers the item it last drew, so that its tooltip, asked for later,
 * describes what is on screen.
 */
#include "screen/diplomacy/trade_panel.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "model/resources.h"
#include "rules/events/trade_deals.h"
#include "screen/hud/item_icons.h"
#include "screen/inventory/item_tooltip.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "screen/tooltips/stat_tooltips.h"
#include "texts/diplomacy/talk_panel_texts.h"
#include "texts/tooltips/stat_tooltips.h"

TradeWindow::TradeWindow(GameManager& game, ui::Node& parent)
    : game_(game), tips_(std::make_unique<tooltips::TooltipScript>(game, nullptr)) {
  window_ = &parent.Add<kit::Window>("trade", "", [this] { PressClose(); });
  auto& list = window_->Add<ui::Column>("deals", kit::kGap);
  for (int i = 0; i < kRows; ++i) {
    Row& r = rows_[static_cast<std::size_t>(i)];
    auto& row = list.Add<ui::Row>(fmt::format("deal{}", i), kit::kPad);
    r.row = &row;
    row.SetBackground({kit::colour::kRaised, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
    row.SetPadding(ui::Insets::All(kit::kGap));
    r.item = &row.Add<ui::Image>("item", "", ui::Size{kItemSide, kItemSide});
    // The tooltip is built on demand and reads the row then, not now. It holds a reference into
    // rows_, so this window must stay at one address for as long as its widgets live.
    r.item->SetTooltip([this, &r](ui::Node& into) {
      if (r.shownItem != ItemId::None)
        inventory::SetCorrectTooltip(into, game_->language(), Item(r.shownItem), {});
    });
    auto& prices = row.Add<ui::Row>("price", kit::kGap);
    prices.SetMinSize({kPriceWidth, 0});  // the buy buttons line up, whatever the price
    for (std::size_t k = 0; k < kResourceCount; ++k) {
      auto& cell = prices.Add<ui::Row>(fmt::format("resource{}", k), 4.0f);
      cell.Add<ui::Image>("icon", ItemPicture(kResourceItems[k]), ui::Size{kIconSide, kIconSide});
      r.amount[k] = &cell.Add<ui::Label>("amount", "", kit::Title(kit::colour::kText, kit::kTitleText));
      r.price[k] = &cell;
      // Tooltip ids are counted on from wood, so they must follow each other in the order of
      // kResourceItems.
      tips_->Bind(cell, tip::kWood + static_cast<int>(k));
    }
    r.buy = &row.Add<kit::Button>("buy", "", kit::ButtonKind::Main, [this, i] { PressBuy(i); });
  }
  window_->SetVisible(false);
}

// Defined here because the header only declares TooltipScript, and unique_ptr needs the full type
// to delete it.
TradeWindow::~TradeWindow() = default;

void TradeWindow::PressBuy(int row) { PressAcceptDeal(*game_, row); }
void TradeWindow::PressClose() { CloseDiplomaticTradePanel(*game_); }

void TradeWindow::Refresh() const {
  // The trade flag alone is not enough: closing the talk hides the deals too, even if that flag is
  // still set.
  const bool open = game_->ui.panels.talk && game_->diplomacy.talk.isTradePanelOpen;
  window_->SetVisible(open);
  if (!open) return;
  const TradePanel panel = RefreshDiplomaticTradePanel(*game_);
  window_->SetTitle(panel.title);
  const Language language = game_->language();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    // A gang with fewer deals shows fewer rows, never an earlier gang's.
    const bool shown = i < panel.rows.size();
    r.row->SetVisible(shown);
    if (!shown) continue;
    const TradeRow& deal = panel.rows[i];
    r.item->SetPicture(ItemPicture(deal.item));
    // Refresh is const and sees the row as const, which is why this field is mutable.
    r.shownItem = deal.item;
    for (std::size_t k = 0; k < kResourceCount; ++k) {
      const int price = deal.price.amount[k];
      // A resource the deal does not ask for has price 0 and its whole cell, icon included, is
      // hidden.
      r.price[k]->SetVisible(price > 0);
      r.amount[k]->SetText(fmt::format("{}", price));
      r.amount[k]->SetColor(deal.priceIsShort[k] ? kit::colour::kDanger : kit::colour::kText);
    }
    r.buy->SetLabel(talk_text::kBuy.In(language));
    r.buy->SetEnabled(deal.affordable);
  }
}
