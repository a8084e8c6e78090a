/*
 * Makes a cell for every resource once, then shows, hides and recolours those cells on each Set,
 * so the pointers in cells_ and amounts_ need no renewal.
 */
#include "screen/camp/cost_row.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screen/kit/palette.h"

namespace camp {
namespace {

// Both arrays are read by the value of Resource and must keep the enum's order.
constexpr std::array<std::string_view, kResourceCount> kNames{"wood",           "materials", "tools",
                                                              "mechanicPieces", "circuits",  "advancedTools"};
constexpr std::array<std::string_view, kResourceCount> kPictures{
    "items/wood",     "items/construction_materials", "items/tools", "items/mechanic_pieces",
    "items/circuits", "items/advanced_tools"};
const engine::Color kShort{1, 0, 0, 1};

}  // namespace

std::string_view ResourcePicture(Resource r) { return kPictures[static_cast<std::size_t>(r)]; }
std::string_view ResourceName(Resource r) { return kNames[static_cast<std::size_t>(r)]; }

CostRow::CostRow() : ui::Row(kit::kGap) {
  title_ = &Add<ui::Label>("title", "", kit::Body(kit::colour::kQuietText));
  title_->SetVisible(false);
  for (std::size_t i = 0; i < kResourceCount; ++i) {
    auto& cell = Add<ui::Row>(std::string(kNames[i]) + "Cost", 4);
    cells_[i] = &cell;
    cell.Add<ui::Image>("picture", kPictures[i], ui::Size{32, 32});
    amounts_[i] = &cell.Add<ui::Label>(kNames[i], "0", kit::Body());
    amounts_[i]->SetMinSize({32, 0});
  }
}

void CostRow::Set(const ResourceAmounts& cost, const ResourceAmounts& stores) {
  for (std::size_t i = 0; i < kResourceCount; ++i) {
    const auto r = static_cast<Resource>(i);
    // A cost of 0 hides the cell, though its amount is still written.
    cells_[i]->SetVisible(cost[r] > 0);
    amounts_[i]->SetText(std::to_string(cost[r]));
    // An exact match counts as covered: a cost of 5 is in the plain colour with 5 in store and red
    // with 4.
    amounts_[i]->SetColor(stores[r] >= cost[r] ? kit::colour::kText : kShort);
  }
}

void CostRow::SetTitle(std::string_view title) {
  title_->SetText(title);
  title_->SetVisible(!title.empty());
}

}  // namespace camp
