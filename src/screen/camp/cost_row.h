// What a thing costs in the six resources, each amount white while the camp's store covers it and
// red while it does not; a resource it does not need is left out. An optional title leads.
#pragma once

#include <array>

#include "engine/ui/layout.h"
#include "model/resources.h"

namespace ui {
class Label;
class Node;
}  // namespace ui

namespace camp {

class CostRow : public ui::Row {
 public:
  CostRow();
  void Set(const ResourceAmounts& cost, const ResourceAmounts& stores);
  // An empty title hides it.
  void SetTitle(std::string_view title);
  ui::Label& Amount(Resource r) { return *amounts_[static_cast<std::size_t>(r)]; }  // "wood" …

 private:
  ui::Label* title_;
  std::array<ui::Node*, kResourceCount> cells_{};
  std::array<ui::Label*, kResourceCount> amounts_{};
};

// The picture of a resource, as "items/wood".
std::string_view ResourcePicture(Resource r);
std::string_view ResourceName(Resource r);

}  // namespace camp
