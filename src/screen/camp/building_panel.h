// The open building of the camp manager: its title and description, and under them what fits
// its state: the cost and the build button, the builders, the repair, the upgrade, or its own
// panel (the guards, the survivors at rest, the training rows, the kill counter, the fence, what
// the workshop or the laboratory makes, the radio, the garage).
#pragma once

#include <array>

#include "engine/ui/layout.h"
#include "model/building.h"
#include "screen/kit/game_ref.h"

struct CharacterGroup;
struct GameManager;
struct Location;

namespace ui {
class Label;
class Button;
}  // namespace ui

namespace camp {

// How wide the open building stands beside the tiles, and what it frames inside (a list, the
// garage's car, the radio's needs).
inline constexpr float kOpenBuildingWidth = 520;
inline constexpr float kOpenBuildingInnerWidth = kOpenBuildingWidth - 40;

class CostRow;
class JobCardList;
class GarageView;
class RadioView;
class WorkshopView;

class BuildingPanel : public ui::Column {
 public:
  explicit BuildingPanel(GameManager& game);
  void Refresh(const Location& camp, const CharacterGroup& group, Building b) const;

 private:
  void RefreshOwnPanel(const Location& camp, const CharacterGroup& group, Building b) const;
  void RefreshEncampmentTrainStatPanel(const CharacterGroup& group, Building b) const;
  void PressBuild();
  void PressRepair();
  void PressUpgrade();
  void TakeOff(int memberIndex);

  kit::GameRef game_;
  mutable Building shown_ = Building::CansAndWire;  // the building last drawn
  ui::Label* title_;
  ui::Label* description_;
  ui::Label* power_;
  ui::Button* upgrade_;
  // The sub-panels; each is shown or hidden whole.
  ui::Column* build_;
  CostRow* buildCost_;
  ui::Button* buildButton_;
  ui::Column* builders_;
  JobCardList* builderCards_;
  ui::Column* repair_;
  CostRow* repairCost_;
  ui::Button* repairButton_;
  ui::Column* upgradePanel_;
  ui::Label* upgradeTitle_;
  ui::Label* upgradeDescription_;
  CostRow* upgradeCost_;
  ui::Button* upgradeButton_;
  ui::Column* workers_;  // the watch tower's guards and the houses' sleepers
  JobCardList* workerCards_;
  ui::Column* training_;
  std::array<ui::Row*, 5> trainingRows_{};
  std::array<JobCardList*, 5> trainingCards_{};
  WorkshopView* workshop_;
  RadioView* radio_;
  GarageView* garage_;
  ui::Label* kills_;
  ui::Node* fence_;  // the electric fence's state and its switch
  ui::Label* fenceState_;
  ui::Button* fenceOn_;
  ui::Button* fenceOff_;
};

}  // namespace camp
