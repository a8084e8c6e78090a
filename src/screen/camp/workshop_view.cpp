#include "screen/camp/workshop_view.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "rules/survivors/group.h"
#include "screen/hud/item_icons.h"
#include "screen/kit/palette.h"
#include "screen/kit/slot.h"
#include "texts/camp/building_texts.h"
#include "texts/console/line_format.h"

namespace camp {
namespace {

constexpr int kMaxWorkers = 6;

int TurnsLeft(int units, int left) {
  if (units >= left || units <= 0) return 1;
  return (left + units - 1) / units;
}

}  // namespace

WorkshopView::WorkshopView(GameManager& game) : ui::Column(kit::kGap, ui::Cross::Start), game_(game) {
  idle_ = &Add<ui::Label>("idle", "", kit::Body(kit::colour::kQuietText));
  auto& working = Add<ui::Row>("working", kit::kPad);
  working_ = &working;
  item_ = &working.Add<kit::Slot>("item");
  auto& facts = working.Add<ui::Column>("facts", 4, ui::Cross::Start);
  status_ = &facts.Add<ui::Label>("status", "", kit::Body());
  workers_ = &facts.Add<ui::Label>("workers", "", kit::Body(kit::colour::kQuietText));
  autoCraft_ = &facts.Add<ui::Label>("autoCraft", "", kit::Body(kit::colour::kQuietText));
}

void WorkshopView::Refresh(const Location& camp, const CharacterGroup& group, bool laboratory) {
  const std::optional<Item>& item = laboratory ? camp.currentMedBeingCrafted : camp.currentItemBeingCrafted;
  idle_->SetText(kNothingCrafted.In(game_.language()));
  idle_->SetVisible(!item);
  working_->SetVisible(item.has_value());
  if (!item) return;
  const Job job = laboratory ? Job::Producing : Job::Crafting;
  const int workers = CountMembersWithJob(group, job);
  const int units = laboratory ? GetNumberOfMedCraftingWorkers(group) : GetNumberOfCraftingWorkers(group);
  const int left = laboratory ? camp.currentTimeToFinishMedCraft : camp.currentTimeToFinishCrafting;
  const Text& turns = laboratory ? kProducingTurns : kCraftingTurns;
  const Text& assign = laboratory ? kAssignProducers : kAssignCrafters;
  status_->SetText(workers > 0 ? console_line::Format(game_, turns, {.n = TurnsLeft(units, left)})
                               : std::string(assign.In(game_.language())));
  SetCorrectItemImageAccordingToItem(*item_, &*item);
  workers_->SetText(fmt::format("{}/{}", workers, kMaxWorkers));
  autoCraft_->SetVisible(!laboratory);
  autoCraft_->SetText(fmt::format("AUTO: {}", camp.isAutoCraftOn ? "ON" : "OFF"));
}

}  // namespace camp
