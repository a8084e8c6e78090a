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

namespace {

// The camp manager and the place panel stand built and hidden while closed, so that what they
// show is prepared on the frames before they open (their windows are kept ready); each is built
// afresh once it has been closed, so that every opening starts as the first did.
template <class Panel>
void StandReady(std::unique_ptr<Panel>& panel, bool& opened, bool open, GameManager& game, ui::Node& parent) {
  if (!open && opened) panel.reset();
  if (!panel) panel = std::make_unique<Panel>(game, parent);
  opened = open;
  panel->SetShown(open);
}

}  // namespace

void PlacePanels::Update() {
  const OpenPanels& open = game_->ui.panels;
  StandReady(camp_, campOpened_, open.camp, *game_, parent_);
  StandReady(location_, locationOpened_, open.location, *game_, parent_);
  if (open.farmPurchase && !farmPurchase_)
    farmPurchase_ = std::make_unique<FarmPurchasePanel>(*game_, parent_);
  if (!open.farmPurchase) farmPurchase_.reset();
  if (open.farm && !farm_) farm_ = std::make_unique<FarmPanel>(*game_, parent_);
  if (!open.farm) farm_.reset();
  if (open.camp) camp_->Refresh();
  if (open.location) location_->Refresh();
  if (farmPurchase_) farmPurchase_->Refresh();
  if (farm_) farm_->Refresh();
}

}  // namespace camp
