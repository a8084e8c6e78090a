// The bot's careful play: each group founds the camp, builds it up, cuts wood, scavenges for food
// and keeps away from what it cannot beat, through the controls that a player would press.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "bot.h"
#include "engine/hex/hex_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/locations/build_actions.h"
#include "rules/locations/building_costs.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"

namespace soak {
namespace {

// The order in which a careful player puts up the camp: the defences that keep a horde off the
// group inside first, then what feeds, heals and trains it.
constexpr std::array kBuildOrder{
    Building::Wall,        Building::CansAndWire, Building::WatchTower,    Building::WaterTower,
    Building::Houses,      Building::SpikedWall,  Building::GroundTraps,   Building::Garage,
    Building::Gym,         Building::Workshop,    Building::WireFence,     Building::Library,
    Building::SolarPanels, Building::Laboratory,  Building::MotionSensors, Building::ElectricFence,
    Building::RadioTower,
};
constexpr std::array kUpgradable{Building::Wall, Building::Houses, Building::WaterTower};

// A horde this close sends a careful group home, or keeps it there.
constexpr int kDanger = 4;
// Forests and places further than this from the camp are not worth the walk.
constexpr int kForage = 7;
// The wood a group brings home at once, so that it is not caught out for long.
constexpr int kWoodLoad = 12;
// A horde this small is one a healthy group takes on.
constexpr int kStragglers = 2;
// The wood the camp keeps in stock for the next buildings.
constexpr int kWoodStock = 40;
// How far a careful group looks for a horde to throw at; the game marks the cells in reach.
constexpr int kThrowReach = 4;
constexpr int kWoodForRepairs = 24;
// An area searched this far holds nothing more.
constexpr float kExplored = 99.5f;
// Turns a careful group searches a place before it brings home what it found.
constexpr int kSearchTurns = 8;
// A good spot for the camp: this near the start, with a place this near it and a forest beside.
constexpr int kSpotSearch = 8;
constexpr int kSpotReach = 2;
constexpr int kTurnsToFindASpot = 12;

int CountItems(const CharacterGroup& group, ItemId id) {
  return static_cast<int>(std::count_if(group.itemsInInventory.begin(), group.itemsInInventory.end(),
                                        [id](const Item& item) { return item.itemID == id; }));
}

int Throwables(const CharacterGroup& group) {
  return CountItems(group, ItemId::Grenade) + CountItems(group, ItemId::CocktailMolotov);
}

bool HasFood(const CharacterGroup& group) {
  return std::any_of(group.itemsInInventory.begin(), group.itemsInInventory.end(),
                     [](const Item& item) { return item.IsFood(); });
}

// Half its health is enough for an errand near the camp; the hungry cannot wait for more.
bool CanGoOut(const CharacterGroup& group) {
  int health = 0, most = 0;
  for (CharacterStats member : group.listOfCharacters) {
    health += member.currentHealth;
    most += member.GetMaxHealth();
  }
  return most > 0 && health * 2 >= most;
}

const CharacterGroup* NearestHorde(const GameManager& game, engine::HexPoint from, int* distance) {
  const CharacterGroup* nearest = nullptr;
  *distance = 1 << 30;
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive || !group.IsZombieGroup()) continue;
    const int d = engine::HexDistance(group.currentPositionCell, from);
    if (d < *distance) *distance = d, nearest = &group;
  }
  return nearest;
}

// The distance to the nearest horde or gang out to fight.
int ThreatDistance(const GameManager& game, engine::HexPoint from) {
  int distance = 1 << 30;
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive || group.IsPlayerGroup()) continue;
    if (group.IsGang() && group.currentBehaviourNPC != GangMood::Aggressive) continue;
    distance = std::min(distance, engine::HexDistance(group.currentPositionCell, from));
  }
  return distance;
}

}  // namespace

Location* Bot::PlayerCamp() {
  for (Location& place : screen_.Game().world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::PlayerCamp) return &place;
  }
  return nullptr;
}

ui::Node* Bot::FindShown(std::string_view ending) {
  ui::Node* found = nullptr;
  const auto walk = [&](auto& self, ui::Node& node) -> void {
    if (found || !node.IsShown()) return;
    const std::string path = node.Path();
    if (node.IsEnabled() && path.size() >= ending.size() && path.ends_with(ending) &&
        (path.size() == ending.size() || path[path.size() - ending.size() - 1] == '/')) {
      found = &node;
      return;
    }
    for (const auto& child : node.Children()) self(self, *child);
  };
  walk(walk, screen_.Interface().Top());
  return found;
}

bool Bot::PressShown(std::string_view ending, std::string_view plan) {
  ui::Node* node = FindShown(ending);
  if (!node) return false;
  try {
    driver_.Press(node->Path());
  } catch (const driver::DriverError&) {
    return false;  // covered
  }
  driver_.Frames(2);
  if (!plan.empty()) ++plans_[std::string(plan)];
  return true;
}

void Bot::ClosePanels() {
  GameManager& game = screen_.Game();
  for (int tries = 0; tries < 4 && (game.ui.panels.camp || game.ui.panels.location); ++tries) {
    driver_.PressKey("Escape");
    driver_.Frames(2);
  }
}

void Bot::PressCarefully(engine::HexPoint cell) {
  if (!screen_.CellOnCanvas(cell)) {
    const auto at = engine::HexToWorld(cell);
    screen_.Camera().CentreOn({at.x, at.y});
    driver_.Frames(2);
  }
  PressCell(cell);
  driver_.Frames(2);
  // A walk away from the wood or a search asks first; the careful player means it.
  ConfirmQuestion();
}

void Bot::ConfirmQuestion() {
  if (screen_.Game().ui.panels.question) PressShown("yes", "");
}

void Bot::PlayCarefully() {
  GameManager& game = screen_.Game();
  AnswerOpenPanels();
  std::vector<GroupHandle> handles;
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (group.isCharacterGroupActive && group.IsPlayerGroup() && group.isControllable)
      handles.push_back(group.Handle());
  }
  for (const GroupHandle handle : handles) {
    CharacterGroup* group = game.world.Group(handle);
    if (!group || !group->isCharacterGroupActive) continue;
    ClosePanels();
    if (game.ui.selectedGroup != handle) PressCarefully(group->currentPositionCell);
    if (game.ui.selectedGroup != handle) continue;
    SwitchOnAutoFeed(*group);
    Heal(*group);
    Arm(*group);
    LookAfter(*group);
    driver_.Seconds(random_.Range(0.3f, 1.5f));
    AnswerOpenPanels();
  }
  ClosePanels();
}

void Bot::SwitchOnAutoFeed(CharacterGroup& group) {
  GameManager& game = screen_.Game();
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    if (group.listOfCharacters[i].hasAutoFeed || !group.listOfCharacters[i].IsAlive()) continue;
    if (!PressShown("hud/group/cards/card" + std::to_string(i), "") || !game.ui.panels.characterCard)
      continue;
    if (PressShown("autoFeed", "") && group.listOfCharacters[i].hasAutoFeed) ++plans_["careful auto-feed"];
    driver_.PressKey("Escape");
    driver_.Frames(2);
  }
}

bool Bot::UseOnMember(int member, int position) {
  GameManager& game = screen_.Game();
  // The member's card and the inventory side by side: a press on the item uses or equips it.
  bool pressed = false;
  if (PressShown("hud/group/cards/card" + std::to_string(member), "") && game.ui.panels.characterCard) {
    if (!game.ui.panels.groupInventory) driver_.PressKey("I");
    driver_.Frames(2);
    pressed = PressShown("inventory/slots/slot" + std::to_string(position), "");
  }
  for (int tries = 0; tries < 3 && (game.ui.panels.groupInventory || game.ui.panels.characterCard); ++tries) {
    driver_.PressKey("Escape");
    driver_.Frames(2);
  }
  return pressed;
}

void Bot::Heal(CharacterGroup& group) {
  for (std::size_t m = 0; m < group.listOfCharacters.size(); ++m) {
    CharacterStats member = group.listOfCharacters[m];  // the maximum is computed on a copy
    if (!member.IsAlive() || member.currentHealth * 3 >= member.GetMaxHealth() * 2) continue;
    int position = -1;
    for (std::size_t p = 0; p < group.itemsInInventory.size() && position < 0; ++p) {
      const Item& item = group.itemsInInventory[p];
      if (item.GetTypeOfItem() == TypeOfItem::MedicalConsumable && item.itemID != ItemId::MedicBag)
        position = static_cast<int>(p);
    }
    if (position < 0) return;
    const int before = member.currentHealth;
    if (UseOnMember(static_cast<int>(m), position) && group.listOfCharacters[m].currentHealth > before)
      ++plans_["careful heal"];
  }
}

void Bot::Arm(CharacterGroup& group) {
  for (std::size_t m = 0; m < group.listOfCharacters.size(); ++m) {
    const CharacterStats& member = group.listOfCharacters[m];
    if (!member.IsAlive() || member.isDog || member.equipmentWeaponItem) continue;
    int position = -1;
    for (std::size_t p = 0; p < group.itemsInInventory.size() && position < 0; ++p) {
      if (group.itemsInInventory[p].GetTypeOfItem() == TypeOfItem::Melee) position = static_cast<int>(p);
    }
    if (position < 0) return;
    if (UseOnMember(static_cast<int>(m), position) && group.listOfCharacters[m].equipmentWeaponItem)
      ++plans_["careful arm"];
  }
}

void Bot::LookAfter(CharacterGroup& group) {
  GameManager& game = screen_.Game();
  Location* camp = PlayerCamp();
  if (!camp) return FoundTheCamp(group);
  int danger = 0;
  const CharacterGroup* horde = NearestHorde(game, group.currentPositionCell, &danger);
  const bool atCamp = group.currentPositionCell == camp->myHexPoint;
  const bool defended = atCamp && camp->currentDefensePoints > 0;
  Errand& errand = errands_[group.Handle().index];
  // Stragglers beside a healthy group are fought; anything more is walked away from.
  // Behind standing defences a group takes on as many as it has fighters; outside, stragglers.
  const int beatable = defended ? kStragglers + static_cast<int>(group.listOfCharacters.size()) : kStragglers;
  if (horde && danger == 1 && (defended ? CanGoOut(group) : IsStrong(group)) &&
      horde->numberOfZombies <= beatable) {
    PressCarefully(horde->currentPositionCell);
    ++plans_["careful fight"];
    return;
  }
  // A big horde in reach gets a grenade or a molotov first; one coming at a group away from home
  // walks into a mine left behind.
  if (horde && danger >= 1 && danger <= kThrowReach && horde->numberOfZombies > kStragglers &&
      ThrowAt(group, horde->currentPositionCell))
    return;
  if (horde && danger <= kDanger && !atCamp && horde->numberOfZombies > kStragglers) LayAMine(group);
  // A horde too big to fight, or a gang out for blood, beside a group with no wall between: away
  // from it, camp or not.
  if ((horde && danger <= 2 && !defended) ||
      (!defended && ThreatDistance(game, group.currentPositionCell) <= 1)) {
    ++plans_["careful flight"];
    return Flee(group);
  }
  if (atCamp) {
    WorkAtCamp(group, *camp);
    const bool starving = !camp->HasAnyFood() && !HasFood(group);
    if (danger <= kDanger || (!CanGoOut(group) && !starving) || group.actionPoints <= 0) return;
    errand = ChooseErrand(group, *camp);
    if (errand.kind == Errand::Home) return;
    PressCarefully(errand.goal);
    return;
  }
  if (danger <= kDanger || (!CanGoOut(group) && errand.kind != Errand::Scavenge) ||
      errand.kind == Errand::Home) {
    errand = {};
    return PressCarefully(camp->myHexPoint);
  }
  if (group.currentPositionCell != errand.goal) return PressCarefully(errand.goal);
  if (errand.kind == Errand::Wood) {
    if (CountItems(group, ItemId::Wood) >= kWoodLoad || group.InventoryIsFull()) {
      errand = {};
      return PressCarefully(camp->myHexPoint);
    }
    if (!group.isChoppingWood && PressShown("collectWood", "careful wood")) ConfirmQuestion();
    return;
  }
  // Scavenging: the members search the place for a few turns, or until the bags are full.
  if (++errand.turns > kSearchTurns || group.InventoryIsFull()) {
    errand = {};
    return PressCarefully(camp->myHexPoint);
  }
  const bool searching = std::any_of(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                                     [](const CharacterStats& m) { return m.currentJob == Job::Exploring; });
  if (!searching) Scavenge(group);
}

bool Bot::ThrowAt(CharacterGroup& group, engine::HexPoint cell) {
  GameManager& game = screen_.Game();
  if (Throwables(group) == 0) return false;
  if (game.ui.mapMode != MapMode::Throw && !PressShown("group/throw", "")) return false;
  const auto& targets = game.world.possiblePointsToUse;
  if (game.ui.mapMode != MapMode::Throw || std::find(targets.begin(), targets.end(), cell) == targets.end()) {
    if (game.ui.mapMode == MapMode::Throw) PressShown("group/throw", "");  // out of reach: the mode ends
    return false;
  }
  const int before = Throwables(group);
  PressCarefully(cell);
  driver_.Seconds(1.5);  // the flight and the blast
  if (Throwables(group) < before) ++plans_["careful throw"];
  return true;
}

void Bot::LayAMine(CharacterGroup& group) {
  GameManager& game = screen_.Game();
  const WalkableNodeCell* cell = game.world.Cell(group.currentPositionCell);
  if (!cell || cell->hasProxMine || CountItems(group, ItemId::ProximityMine) == 0) return;
  if (PressShown("proxMine", "") && game.world.Cell(group.currentPositionCell)->hasProxMine)
    ++plans_["careful mine"];
}

void Bot::Flee(CharacterGroup& group) {
  GameManager& game = screen_.Game();
  // The free cell within two steps that lies furthest from every horde.
  engine::HexPoint best = group.currentPositionCell;
  int farthest = -1;
  const int reach = std::max(1, std::min(2, group.actionPoints));
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      const engine::HexPoint cell{group.currentPositionCell.x + dx, group.currentPositionCell.y + dy};
      const WalkableNodeCell* there = game.world.Cell(cell);
      if (!there || engine::HexDistance(cell, group.currentPositionCell) > reach) continue;
      if (cell != group.currentPositionCell && (there->isOccupied || there->isMountain || there->isWater))
        continue;
      const int distance = ThreatDistance(game, cell);
      if (distance > farthest) farthest = distance, best = cell;
    }
  }
  if (best != group.currentPositionCell) PressCarefully(best);
}

std::optional<engine::HexPoint> Bot::GoodSpot(const CharacterGroup& group) {
  GameManager& game = screen_.Game();
  // Open ground with a place to search and a forest to cut close by, nearest the group first.
  std::optional<engine::HexPoint> best;
  int closest = kSpotSearch + 1;
  for (const WalkableNodeCell& cell : game.world.cells) {
    const int d = engine::HexDistance(cell.myHexPoint, group.currentPositionCell);
    if (d >= closest || cell.isOccupied || cell.isForest || cell.isMountain || cell.isLocation ||
        cell.isWater)
      continue;
    const bool place = std::any_of(
        game.world.listOfLocations.begin(), game.world.listOfLocations.end(), [&](const Location& l) {
          return !l.IsCamp() && engine::HexDistance(l.myHexPoint, cell.myHexPoint) <= kSpotReach;
        });
    if (!place) continue;
    bool forest = false;
    for (const engine::HexPoint step : engine::kHexDirections) {
      const WalkableNodeCell* there =
          game.world.Cell({cell.myHexPoint.x + step.x, cell.myHexPoint.y + step.y});
      forest |= there && there->isForest;
    }
    if (forest) closest = d, best = cell.myHexPoint;
  }
  return best;
}

void Bot::FoundTheCamp(CharacterGroup& group) {
  GameManager& game = screen_.Game();
  // The first turns go to finding a good spot; after them any open ground will do.
  if (game.world.turnCounter <= kTurnsToFindASpot) {
    if (!spot_) spot_ = GoodSpot(group);
    if (spot_ && *spot_ != group.currentPositionCell) return PressCarefully(*spot_);
  }
  if (PressShown("buildCamp", "careful found")) {
    ConfirmQuestion();
    if (PlayerCamp()) return;
  }
  // Not here: a step to a neighbouring cell of open ground, away from the hordes.
  int danger = 0;
  const CharacterGroup* horde = NearestHorde(game, group.currentPositionCell, &danger);
  std::vector<engine::HexPoint> open;
  for (const engine::HexPoint step : engine::kHexDirections) {
    const engine::HexPoint cell{group.currentPositionCell.x + step.x, group.currentPositionCell.y + step.y};
    const WalkableNodeCell* there = game.world.Cell(cell);
    if (!there || there->isOccupied || there->isForest || there->isMountain || there->isLocation ||
        there->isWater)
      continue;
    if (horde && engine::HexDistance(cell, horde->currentPositionCell) < danger) continue;
    open.push_back(cell);
  }
  if (!open.empty()) PressCarefully(random_.Pick(open));
}

Bot::Errand Bot::ChooseErrand(const CharacterGroup& group, const Location& camp) {
  GameManager& game = screen_.Game();
  const bool needsFood = !camp.HasAnyFood() && !HasFood(group);
  // Wood while the stores are short of it, else a search of the nearest place not yet emptied,
  // for food and the building materials; first the search when nothing is left to eat.
  Errand wood, search;
  int closest = 1 << 30;
  for (const Location& place : game.world.listOfLocations) {
    if (place.IsCamp() || AreaCountOf(place) == 0 || exhausted_.contains(place.locationPosition)) continue;
    const int d = engine::HexDistance(place.myHexPoint, camp.myHexPoint);
    if (d < closest && d <= (needsFood ? 2 * kForage : kForage))
      closest = d, search = {Errand::Scavenge, place.myHexPoint};
  }
  closest = 1 << 30;
  for (const WalkableNodeCell& cell : game.world.cells) {
    if (!cell.isForest || cell.isOccupied) continue;
    const int d = engine::HexDistance(cell.myHexPoint, camp.myHexPoint);
    if (d < closest && d <= kForage) closest = d, wood = {Errand::Wood, cell.myHexPoint};
  }
  const bool shortOfWood = camp.stored[Resource::Wood] < kWoodStock;
  if (needsFood && search.kind != Errand::Home) return search;
  // The wall before all else: the hordes come soon, and it is all wood.
  const bool wallUnderWay = camp.isBuildingThisBuilding[Index(Building::Wall)] != 0;
  if (!camp.GetHasThisBuilding(Building::Wall) && !wallUnderWay && wood.kind != Errand::Home) return wood;
  if (shortOfWood && wood.kind != Errand::Home && random_.Chance(0.6f)) return wood;
  if (search.kind != Errand::Home) return search;
  return shortOfWood ? wood : Errand{};
}

void Bot::WorkAtCamp(CharacterGroup& group, Location& camp) {
  GameManager& game = screen_.Game();
  if (!game.ui.panels.camp && !PressShown("manageCamp", "")) return;
  if (!game.ui.panels.camp) return;
  // A building under construction gets every free member; else the first one the stores pay
  // for is started; damaged ones are repaired, and the wall, houses and tower upgraded.
  std::optional<Building> underWay;
  for (const Building b : kBuildOrder) {
    if (camp.isBuildingThisBuilding[Index(b)] != 0 && !camp.GetHasThisBuilding(b)) underWay = b;
  }
  const bool architect = HasArchitect(group);
  if (!underWay) {
    for (const Building b : kBuildOrder) {
      // Wood is kept back for repairs once the wall stands.
      ResourceAmounts cost = ConstructionCost(b, architect);
      if (camp.GetHasThisBuilding(Building::Wall)) cost[Resource::Wood] += kWoodForRepairs;
      if (camp.GetHasThisBuilding(b) || !CanPay(camp, cost)) continue;
      if (!OpenBuilding(b) || !PressShown("build/button", "careful build")) continue;
      underWay = b;
      break;
    }
  }
  if (underWay && OpenBuilding(*underWay)) {
    for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
      const CharacterStats& member = group.listOfCharacters[i];
      if (!member.IsAlive() || member.isDog || member.currentJob == Job::Building) continue;
      PressShown("hud/group/cards/card" + std::to_string(i), "careful builder");
    }
  }
  for (const Building b : kBuildOrder) {
    if (camp.GetHasThisBuilding(b) && ViewOfBuilding(camp, b) == BuildingView::Repair && OpenBuilding(b))
      PressShown("repair/button", "careful repair");
  }
  for (const Building b : kUpgradable) {
    if (!CanUpgradeBuilding(camp, b) || !CanPay(camp, UpgradeCost(b, architect)) || !OpenBuilding(b))
      continue;
    if (PressShown("building/upgrade", "") && PressShown("upgradePanel/button", "") &&
        !CanUpgradeBuilding(camp, b))
      ++plans_["careful upgrade"];
  }
  ClosePanels();
}

bool Bot::OpenBuilding(Building b) { return PressShown("buildings/b" + std::to_string(Index(b)), ""); }

void Bot::Scavenge(CharacterGroup& group) {
  GameManager& game = screen_.Game();
  if (!game.ui.panels.location && PressShown("enterPlace", "careful search")) ConfirmQuestion();
  if (!game.ui.panels.location) return;
  const Location* place = PanelPlace(game);
  // The first area not yet emptied, one whose loot shows food before the others.
  int area = -1;
  for (int a = 0; place && a < AreaCountOf(*place); ++a) {
    if (place->locationAreaExplored[static_cast<std::size_t>(a)] >= kExplored) continue;
    const ui::Node* food = FindShown("areas/area" + std::to_string(a + 1) + "/loot/food");
    if (area < 0 || food) area = a;
    if (food) break;
  }
  if (area < 0) {
    // Emptied: home, and the next search goes elsewhere.
    if (place) exhausted_.insert(place->locationPosition);
    errands_[group.Handle().index] = {};
  } else if (PressShown("areas/area" + std::to_string(area + 1), "")) {
    for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
      if (group.listOfCharacters[i].IsAlive()) PressShown("hud/group/cards/card" + std::to_string(i), "");
    }
  }
  ClosePanels();
}

}  // namespace soak
