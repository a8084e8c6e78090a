// The heads-up buttons that the keys also press: the split/join and inventory buttons with the
// previous and next member beside the group panel, and along the top right the map grid, the
// camera that follows the group, the next group, the camp, the information panel and the pause
// panel.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/node.h"
#include "screen/kit/game_ref.h"
#include "screen/kit/view_effects.h"

struct GameManager;
class LocalizationManager;
namespace kit {
class IconButton;
}
namespace tooltips {
class SmallTooltips;
}
namespace ui {
class Label;
}

// What the buttons reach on the screen beyond the rules.
struct HudButtonTargets {
  std::function<void()> showGrids{};
  std::function<void()> openInformation{};  // on its objectives page
  std::function<void()> openOptions{};
};

class HudButtons final : public ui::Node {
 public:
  HudButtons(GameManager& game, const LocalizationManager& texts, HudButtonTargets targets);
  ~HudButtons() override;

  void Refresh() const;
  // The group panel's height, so that the column stands clear above it.
  void SetGroupPanelHeight(float height);

 private:
  void BuildColumn(const LocalizationManager& texts);
  void BuildCorner();

  kit::GameRef game_;
  HudButtonTargets targets_;
  std::unique_ptr<tooltips::SmallTooltips> small_;
  ui::Node* column_;
  kit::IconButton* splitJoin_;
  kit::IconButton* grid_;
  ui::Label* gridState_;
  kit::IconButton* follow_;
  ui::Label* followState_;
  kit::IconButton* home_;
  kit::IconButton* information_;
  mutable kit::ColorFlash questFlash_;  // the information button's ring while quest news waits
};
