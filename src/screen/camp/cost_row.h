// The six resources a building costs, each amount white while the camp's store covers it and
// red while it does not.
#pragma once

#include <array>

#include "engine/ui/layout.h"
#include "model/resources.h"

namespace ui {
class Label;
}

namespace camp {

class CostRow : public ui::Row {
 public:
  CostRow();
  void Set(const ResourceAmounts& cost, const ResourceAmounts& stores);
  ui::Label& Amount(Resource r) { return *amounts_[static_cast<std::size_t>(r)]; }  // "wood" …

 private:
  std::array<ui::Label*, kResourceCount> amounts_{};
};

// The picture of a resource, as "items/wood".
std::string_view ResourcePicture(Resource r);
std::string_view ResourceName(Resource r);

}  // namespace camp
