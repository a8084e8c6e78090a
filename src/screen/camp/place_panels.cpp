#include "screen/camp/place_panels.h"

#include "engine/ui/node.h"
#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "screen/camp/camp_manager_panel.h"
#include "screen/camp/farm_panels.h"
#include "screen/camp/location_panel.h"

namespace camp {

// The panels come and go, but their layer keeps its place under the panels mounted after it (the
// event panel above all), so a panel opened late never covers an event. Unnamed, so that its
// panels are found by their own names.
PlacePanels::PlacePanels(GameManager& game, ui::Node& parent)
    : game_(game), parent_(parent.Add<ui::Node>("")) {
  parent_.SetAnchor(ui::Anchor::Fill);
}

PlacePanels::~PlacePanels() = default;

void PlacePanels::Update() {
  const OpenPanels& open = game_->ui.panels;
  if (open.camp && !camp_) camp_ = std::make_unique<CampManagerPanel>(*game_, parent_);
  if (!open.camp) camp_.reset();
  if (open.location && !location_) location_ = std::make_unique<LocationPanel>(*game_, parent_);
  if (!open.location) location_.reset();
  if (open.farmPurchase && !farmPurchase_)
    farmPurchase_ = std::make_unique<FarmPurchasePanel>(*game_, parent_);
  if (!open.farmPurchase) farmPurchase_.reset();
  if (open.farm && !farm_) farm_ = std::make_unique<FarmPanel>(*game_, parent_);
  if (!open.farm) farm_.reset();
  if (camp_) camp_->Refresh();
  if (location_) location_->Refresh();
  if (farmPurchase_) farmPurchase_->Refresh();
  if (farm_) farm_->Refresh();
}

}  // namespace camp
