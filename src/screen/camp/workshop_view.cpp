/*
 * Draws either the workshop or the laboratory with one set of widgets, the redraw's flag choosing
 * which of the camp's two jobs is shown. The half last drawn is kept in laboratory_, which the
 * craft and cancel clicks read, so a click acts on what the player sees. The craft list and the
 * mod list live below and exclude each other when opened from the buttons here. With nothing being
 * made, the redraw stops early, leaving the working row and the crew hidden.
 */
#include "screen/camp/workshop_view.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "model/game_manager.h"
#include "rules/locations/build_actions.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/crafting.h"
#include "rules/survivors/group.h"
#include "screen/camp/craft_list.h"
#include "screen/camp/job_card.h"
#include "screen/camp/mod_list.h"
#include "screen/hud/item_icons.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/slot.h"
#include "texts/camp/building_texts.h"
#include "texts/camp/camp_controls.h"
#include "texts/console/line_format.h"

namespace camp {
namespace {

// Both the size given to the crew list and the limit shown after the number of workers.
constexpr int kMaxWorkers = 6;

// Rounds up, as a turn begun is a whole turn: 10 left at 3 a turn gives (10 + 2) / 3 = 4. The
// first test gives 1 when a single turn is enough, and also when there are no units, which would
// otherwise divide by zero.
int TurnsLeft(int units, int left) {
  if (units >= left || units <= 0) return 1;
  return (left + units - 1) / units;
}

void MarkChosen(ui::Button& button, bool chosen) { button.SetStyle(kit::ChoiceStyleFor(chosen)); }

}  // namespace

WorkshopView::WorkshopView(GameManager& game) : ui::Column(kit::kGap, ui::Cross::Start), game_(game) {
  auto& idle = Add<ui::Column>("idle", kit::kGap, ui::Cross::Start);
  idle_ = &idle;
  idleText_ = &idle.Add<ui::Label>("text", "", kit::Body(kit::colour::kQuietText));
  auto& actions = Add<ui::Row>("actions", kit::kGap);
  // Closes the other list first, so that the two are not open together. The half is read at the
  // click, not when the button is made.
  craft_ = &actions.Add<kit::Button>("craft", "", kit::ButtonKind::Main, [this] {
    modList_->Close();
    craftList_->PressCraftEquipment(laboratory_);
  });
  mods_ = &actions.Add<kit::Button>("mods", "", [this] {
    craftList_->Close();
    modList_->PressUpgradeEquipment();
  });

  auto& working = Add<ui::Row>("working", kit::kPad, ui::Cross::Start);
  working_ = &working;
  item_ = &working.Add<kit::Slot>("item");
  auto& facts = working.Add<ui::Column>("facts", 4, ui::Cross::Start);
  status_ = &facts.Add<ui::Label>("status", "", kit::Body());
  workers_ = &facts.Add<ui::Label>("workers", "", kit::Body(kit::colour::kQuietText));
  // The switch under its label, so that the building's column stays narrow in every language.
  auto& autoCraft = facts.Add<ui::Column>("autoCraft", 4, ui::Cross::Start);
  autoCraft_ = &autoCraft;
  autoCraftLabel_ = &autoCraft.Add<ui::Label>("label", "", kit::Body(kit::colour::kQuietText));
  auto& toggle = autoCraft.Add<ui::Row>("", kit::kGap);
  autoOn_ = &toggle.Add<kit::Button>("on", "", [this] {
    if (Location* camp = PanelPlace(*game_)) SetAutoCraft(*game_, *camp, true);
  });
  autoOff_ = &toggle.Add<kit::Button>("off", "", [this] {
    if (Location* camp = PanelPlace(*game_)) SetAutoCraft(*game_, *camp, false);
  });
  cancel_ = &working.Add<kit::Button>("cancel", "", kit::ButtonKind::Danger, [this] { Cancel(); });
  crew_ = &Add<JobCardList>("crew", kMaxWorkers, [this](int m) {
    if (CharacterGroup* group = PanelGroup(*game_)) RemoveCharacterFromBuildingThis(*group, m);
  });
  // The lists are made after the buttons that open them; the clicks reach them through this, so
  // the pointers are read only once they are set.
  craftList_ = &Add<CraftList>("craftList", game);
  modList_ = &Add<ModList>("modList", game);
}

void WorkshopView::CloseLists() {
  craftList_->Close();
  modList_->Close();
}

// Needs the camp, but passes the group on as a pointer that may be null, so work can be cancelled
// with no group present.
void WorkshopView::Cancel() {
  Location* camp = PanelPlace(*game_);
  if (!camp) return;
  CharacterGroup* group = PanelGroup(*game_);
  if (laboratory_) {
    CancelCraftMedItem(*game_, *camp, group);
  } else {
    CancelCraftItem(*game_, *camp, group);
  }
}

void WorkshopView::Refresh(const Location& camp, const CharacterGroup& group, bool laboratory) const {
  const Language lang = game_->language();
  if (laboratory != laboratory_) {
    // The other half opened: neither list stays open.
    craftList_->Close();
    modList_->Close();
    laboratory_ = laboratory;
  }
  const std::optional<Item>& item = laboratory ? camp.currentMedBeingCrafted : camp.currentItemBeingCrafted;
  idle_->SetVisible(!item);
  idleText_->SetText(kNothingCrafted.In(lang));
  // Offered only when nothing is being made and the list is not open already.
  craft_->SetVisible(!item && !craftList_->IsOpen());
  craft_->SetLabel(kCraftButton.In(lang));
  // The mods do not depend on the current work: they stay on offer while the workshop is crafting,
  // but not in the laboratory.
  mods_->SetVisible(!laboratory && !modList_->IsOpen());
  mods_->SetLabel(kModsButton.In(lang));
  // Once work has begun the craft list has done its part. This comes before its redraw, so that
  // the list is drawn in its closed state.
  if (item) craftList_->Close();
  craftList_->RefreshCraftEquipmentPanel(camp);
  if (laboratory) modList_->Close();
  modList_->RefreshUpgradeEquipmentPanel(camp, group);

  working_->SetVisible(item.has_value());
  crew_->SetVisible(item.has_value());
  // The cards are made anew on every redraw. Clearing comes before the return below, so no cards
  // remain from work that has ended.
  crew_->Clear();
  if (!item) return;
  const Job job = laboratory ? Job::Producing : Job::Crafting;
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    const CharacterStats& c = group.listOfCharacters[i];
    // The dead get no card, even if they still hold the job. The card is given the member's place
    // in the whole group, not its place among the cards: if members 0 and 2 are crafting, the
    // cards get 0 and 2.
    if (c.currentJob == job && c.currentHealth > 0)
      crew_->Add(static_cast<int>(i), c.characterID, kCrafting.In(lang));
  }
  const int workers = CountMembersWithJob(group, job);
  // The turns are reckoned from these units, while the head count above serves the text and the
  // choice of message; the two come from different rules and need not be equal.
  const int units = laboratory ? GetNumberOfMedCraftingWorkers(group) : GetNumberOfCraftingWorkers(group);
  const int left = laboratory ? camp.currentTimeToFinishMedCraft : camp.currentTimeToFinishCrafting;
  const Text& turns = laboratory ? kProducingTurns : kCraftingTurns;
  const Text& assign = laboratory ? kAssignProducers : kAssignCrafters;
  // With nobody at work there is no time to tell, so the line asks for workers instead.
  status_->SetText(workers > 0 ? console_line::Format(*game_, turns, {.n = TurnsLeft(units, left)})
                               : std::string(assign.In(lang)));
  SetCorrectItemImageAccordingToItem(*item_, &*item);
  workers_->SetText(fmt::format("{}/{}", workers, kMaxWorkers));
  autoCraft_->SetVisible(!laboratory);
  autoCraftLabel_->SetText(kAutoCraft.In(lang));
  autoOn_->SetLabel(kSwitchOn.In(lang));
  autoOff_->SetLabel(kSwitchOff.In(lang));
  MarkChosen(*autoOn_, camp.isAutoCraftOn);
  MarkChosen(*autoOff_, !camp.isAutoCraftOn);
  cancel_->SetLabel(kCancelButton.In(lang));
}

}  // namespace camp
