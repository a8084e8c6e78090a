/*
 * Turns a click on a member's card, or the card dropped on a panel, into that member's job.
 * CampOpen takes a snapshot of the open building and its view, Member turns the index into a
 * living member, and the camp helpers then test the snapshot and either refuse with false or write
 * the job through Give. The outcome lives on the member in currentJob, and for building and
 * training also in currentBuildingWorking, whose meaning depends on the job.
 */
#include "rules/locations/job_assignment.h"

#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/locations/farm_panels.h"
#include "rules/survivors/group.h"
#include "rules/world/map_queries.h"
#include "rules/world/sites.h"
#include "texts/camp/camp_action_lines.h"
#include "texts/console/health_lines.h"
#include "texts/feedback_sounds.h"

namespace {

constexpr int kSniperWatchBonus = 50;
constexpr int kFirearmWatchBonus = 20;

// The building open in the manager of the bound group's camp, shown with its own panel.
struct OpenCamp {
  CharacterGroup* group = nullptr;
  Location* camp = nullptr;
  int building = -1;
  BuildingView view = BuildingView::Build;
  bool Shows(Building b) const { return building == static_cast<int>(Index(b)) && view == BuildingView::Own; }
};

OpenCamp CampOpen(GameManager& game) {
  OpenCamp open;
  if (!game.ui.panels.camp) return open;
  open.group = PanelGroup(game);
  open.camp = PanelPlace(game);
  if (!open.group || !open.camp) return {};
  open.building = game.ui.currentEncampmentBuildingOpen;
  if (open.building >= 0 && open.building < static_cast<int>(kBuildingCount))
    open.view = ViewOfBuilding(*open.camp, static_cast<Building>(open.building));
  else
    open.building = -1;
  return open;
}

// Called after the checks have passed, so the click sounds for an accepted job.
// currentBuildingWorking is not touched here: the jobs that need it, building and training, set it
// right after.
void Give(GameManager& game, CharacterStats& c, Job job) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  c.currentJob = job;
}

bool ToBuilders(GameManager& game, const OpenCamp& open, CharacterStats& c) {
  if (open.building < 0 || open.view != BuildingView::Builders || c.isDog) return false;
  Give(game, c, Job::Building);
  c.currentBuildingWorking = open.building;
  return true;
}

bool ToWatch(GameManager& game, const OpenCamp& open, CharacterStats& c) {
  if (!open.Shows(Building::WatchTower) || c.isDog || c.currentJob == Job::Watching) return false;
  if (CountMembersWithJob(*open.group, Job::Watching) >= kMaxWatchers) return false;
  Give(game, c, Job::Watching);
  return true;
}

// Dogs are accepted here, unlike in the other helpers; the limit is the slots alone.
bool ToRest(GameManager& game, const OpenCamp& open, CharacterStats& c) {
  if (!open.Shows(Building::Houses) || c.currentJob == Job::Resting) return false;
  if (CountMembersWithJob(*open.group, Job::Resting) >= kMaxResting) return false;
  Give(game, c, Job::Resting);
  return true;
}

bool ToWorkshop(GameManager& game, const OpenCamp& open, CharacterStats& c) {
  if (!open.Shows(Building::Workshop) || !open.camp->currentItemBeingCrafted || c.isDog) return false;
  // Slots come before perks, so with six crafters at work even a gun expert reads about the slots
  // and not about a perk.
  if (CountMembersWithJob(*open.group, Job::Crafting) >= kMaxCrafters) {
    SetMessageNoMoreSlotsAvailable(game);
    return false;
  }
  const Item& item = *open.camp->currentItemBeingCrafted;
  if (item.itemID == ItemId::FirearmAmmunition && !c.HasPerk(Perk::MunitionsExpert)) {
    SetMessageCharacterRequiresMunitionsExpertSkillToCraft(game);
    return false;
  }
  if ((item.IsFirearm() || item.GetIsSupportWeapon()) && !c.HasPerk(Perk::GunExpert)) {
    SetMessageCharacterRequiresGunExpertSkillToCraft(game);
    return false;
  }
  Give(game, c, Job::Crafting);
  return true;
}

bool ToLaboratory(GameManager& game, const OpenCamp& open, CharacterStats& c) {
  if (!open.Shows(Building::Laboratory) || !open.camp->currentMedBeingCrafted || c.isDog) return false;
  const Item& med = *open.camp->currentMedBeingCrafted;
  if (med.GetTypeOfItem() != TypeOfItem::MedicalConsumable) return false;
  if (CountMembersWithJob(*open.group, Job::Producing) >= kMaxCrafters) {
    SetMessageNoMoreSlotsAvailable(game);
    return false;
  }
  // The two perks do not stand in for each other: the virus immunity needs the virologist, other
  // medicines the chemist, so a chemist alone is refused for the immunity.
  const bool virus = med.itemID == ItemId::ZVirusImmunity;
  if (virus && !c.HasPerk(Perk::VirologistExpert)) {
    SetMessageCharacterRequiresVirologistToCraft(game);
    return false;
  }
  if (!virus && !c.HasPerk(Perk::ChemistExpert)) {
    SetMessageCharacterRequiresChemistExpertSkillToCraft(game);
    return false;
  }
  Give(game, c, Job::Producing);
  return true;
}

bool ToGarage(GameManager& game, const OpenCamp& open, CharacterStats& c) {
  if (!open.Shows(Building::Garage) || c.isDog) return false;
  if (!HasAnyCarPlace(game.world, open.camp->myHexPoint)) return false;
  if (CountMembersWithJob(*open.group, Job::Repairing) >= kMaxCrafters) {
    SetMessageNoMoreSlotsAvailable(game);
    return false;
  }
  if (!c.HasProfession(Profession::Mechanic)) {
    SetMessageCharacterMustBeMechanicToRepair(game);
    return false;
  }
  Give(game, c, Job::Repairing);
  return true;
}

// Accepts a null group and an index out of range, so callers can pass what the panel gave them.
// The pointer leads into listOfCharacters and holds until that list changes; a dead member counts
// as none.
CharacterStats* Member(CharacterGroup* group, int memberIndex) {
  if (!group || memberIndex < 0 || memberIndex >= static_cast<int>(group->listOfCharacters.size()))
    return nullptr;
  CharacterStats& c = group->listOfCharacters[static_cast<std::size_t>(memberIndex)];
  return c.IsAlive() ? &c : nullptr;
}

}  // namespace

// For a trainee currentBuildingWorking holds the attribute's number, not a building's. The job
// must be tested with it: a builder on building 2 carries the same 2 as a trainee of attribute 2.
int CountTraining(const CharacterGroup& group, Attribute stat) {
  int n = 0;
  for (const CharacterStats& c : group.listOfCharacters)
    n += c.IsAlive() && c.currentJob == Job::Training && c.currentBuildingWorking == static_cast<int>(stat)
             ? 1
             : 0;
  return n;
}

bool AssignByClick(GameManager& game, int memberIndex) {
  // The location panel is handled first and returns on its own, so the camp helpers are not tried
  // while it is shown. A negative drop zone refuses the click.
  if (game.ui.panels.location) {
    CharacterGroup* group = PanelGroup(game);
    if (!Member(group, memberIndex) || game.ui.selectedLocationDropZone < 0) return false;
    if (!AssignToExplore(game, *group, memberIndex, game.ui.selectedLocationDropZone)) return false;
    game.cues.Push(cue::Sound{std::string(sound::kClick)});
    return true;
  }
  const OpenCamp open = CampOpen(game);
  CharacterStats* c = Member(open.group, memberIndex);
  if (!c) return false;
  // The helpers exclude one another: the builders need the Builders view, the rest need the Own
  // view of their own building. At most one can match the open panel, so the order of the chain
  // does not change the outcome.
  return ToBuilders(game, open, *c) || ToWatch(game, open, *c) || ToRest(game, open, *c) ||
         ToWorkshop(game, open, *c) || ToLaboratory(game, open, *c) || ToGarage(game, open, *c);
}

bool AssignByDrop(GameManager& game, int memberIndex) {
  if (game.ui.panels.farm) return AssignToFarm(game, memberIndex);
  const OpenCamp open = CampOpen(game);
  CharacterStats* c = Member(open.group, memberIndex);
  if (!c) return false;
  return ToBuilders(game, open, *c) || ToWatch(game, open, *c) || ToRest(game, open, *c);
}

bool AssignToExploreByDrop(GameManager& game, int memberIndex, int zone) {
  if (!game.ui.panels.location) return false;
  CharacterGroup* group = PanelGroup(game);
  if (!Member(group, memberIndex) || !AssignToExplore(game, *group, memberIndex, zone)) return false;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  return true;
}

bool AssignToTraining(GameManager& game, int memberIndex, Attribute stat) {
  const OpenCamp open = CampOpen(game);
  CharacterStats* c = Member(open.group, memberIndex);
  if (!c) return false;
  const bool gymRow = stat == Attribute::Strength || stat == Attribute::Speed || stat == Attribute::Endurance;
  if (!open.Shows(gymRow ? Building::Gym : Building::Library)) return false;
  if (c->IsCharacterFullInStat(static_cast<int>(stat))) {
    SetMessageCharacterMaximumStat(game, *c, static_cast<int>(stat));
    return false;
  }
  // The cap is counted per attribute, so the gym's three rows can hold 3 x 3 = 9 trainees
  // together.
  if (c->isDog || CountTraining(*open.group, stat) >= kMaxTrainingRow) return false;
  Give(game, *c, Job::Training);
  c->currentBuildingWorking = static_cast<int>(stat);
  return true;
}

bool CanDragCharacterCard(GameManager& game, int memberIndex) {
  if (!Member(SelectedPlayerGroup(game), memberIndex)) return false;
  if (game.ui.panels.location) return PanelGroup(game) != nullptr;
  if (game.ui.panels.farm) return PanelFarm(game) != nullptr;
  const OpenCamp open = CampOpen(game);
  if (!open.group || open.building < 0) return false;
  // These are the camp targets that AssignByDrop and AssignToTraining accept; a new drop target
  // has to be added here too, or its cards cannot be picked up.
  return open.view == BuildingView::Builders || open.Shows(Building::WatchTower) ||
         open.Shows(Building::Houses) || open.Shows(Building::Gym) || open.Shows(Building::Library);
}

int WatchDutyBonusPercent(const CharacterStats& member) {
  if (!member.HoldsFirearm()) return 0;
  return member.IsEquippedWith(ItemId::SniperRifle) ? kSniperWatchBonus : kFirearmWatchBonus;
}
