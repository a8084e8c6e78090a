// The camp manager's storage tab: the camp's storage stacked by item beside the inventory of the
// group standing there, the buttons that take one unit of a store, the scrap mode and whether a
// scrap is asked first, the sort buttons, and the question before a scrap.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/layout.h"
#include "model/resources.h"
#include "screen/kit/game_ref.h"

struct CharacterGroup;
struct GameManager;
struct Location;

namespace ui {
class Button;
class Label;
class Grid;
}  // namespace ui
namespace inventory {
class ItemSlot;
}
namespace tooltips {
class SmallTooltips;
class TooltipScript;
}  // namespace tooltips

namespace camp {

class StorageTab : public ui::Column {
 public:
  explicit StorageTab(GameManager& game);
  ~StorageTab() override;
  void RefreshEncampmentStorageHolder(const Location& camp, const CharacterGroup& group) const;

 private:
  inventory::ItemSlot& StorageSlot(int k);
  inventory::ItemSlot& GroupSlot(int j);
  void RefreshStorage(const Location& camp) const;
  void RefreshGroup(const CharacterGroup& group) const;

  kit::GameRef game_;
  std::unique_ptr<tooltips::TooltipScript> tips_;
  std::unique_ptr<tooltips::SmallTooltips> smallTips_;
  ui::Button* scrapMode_;
  ui::Button* ask_;
  ui::Button* atOnce_;
  ui::Button* transfer_;
  ui::Label* takeCaption_;
  std::array<ui::Button*, kResourceCount> take_{};
  ui::Label* storageTitle_;
  ui::Label* groupTitle_;
  ui::Label* carry_;
  ui::Button* sortStorage_;
  ui::Button* sortGroup_;
  ui::Grid* storageGrid_;
  ui::Grid* groupGrid_;
  std::vector<inventory::ItemSlot*> storageSlots_;
  std::vector<inventory::ItemSlot*> groupSlots_;
  // What the redraw makes slots with, up to a position; and which stored item each slot stands for.
  std::function<void(int)> makeStorageSlot_, makeGroupSlot_;
  mutable std::vector<int> storageIndexOfSlot_;  // the storage index each shown storage slot stands for
  int storageSort_ = 0, groupSort_ = 0;          // the order each sort button applies next
  ui::Node* question_;
  ui::Label* questionText_;
};

}  // namespace camp
