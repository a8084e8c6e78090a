// The deals of a friendly gang beside the talk: each item with its price in resources, red where
// the camp holds too little, and a buy button that works only for a deal the camp can pay.
#pragma once

#include <array>
#include <memory>

#include "model/item_id.h"
#include "screen/kit/game_ref.h"

struct GameManager;

namespace kit {
class Button;
class Window;
}  // namespace kit
namespace ui {
class Image;
class Label;
class Node;
}  // namespace ui
namespace tooltips {
class TooltipScript;
}

class TradeWindow {
 public:
  static constexpr int kRows = 4;
  static constexpr int kResources = 6;
  static constexpr float kItemSide = 64;
  static constexpr float kIconSide = 32;
  static constexpr float kPriceWidth = 320;  // room for the four resources a deal asks at most

  TradeWindow(GameManager& game, ui::Node& parent);
  ~TradeWindow();

  void Refresh() const;
  void PressBuy(int row);
  void PressClose();

 private:
  struct Row {
    ui::Node* row;
    ui::Image* item;
    mutable ItemId shownItem = ItemId::None;  // the deal's item as last drawn, for its tooltip
    std::array<ui::Node*, kResources> price;
    std::array<ui::Label*, kResources> amount;
    kit::Button* buy;
  };

  kit::GameRef game_;
  std::unique_ptr<tooltips::TooltipScript> tips_;
  kit::Window* window_;
  std::array<Row, kRows> rows_{};
};
