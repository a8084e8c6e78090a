// The bot's careful play: each group founds the camp, builds it up, cuts wood, searches for food
// and materials, and keeps away from what it cannot beat, through the controls that a player would
// press.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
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
#include "rules/locations/farms.h"
#include "rules/locations/locations.h"
#include "rules/world/map_queries.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"
#include "texts/camp/location_texts.h"

namespace soak {
namespace {

// The order in which a careful player puts up the camp: the wooden defences that keep a horde
// off the group inside and hurt it first, then the water tower that the farms need, then what
// warns, houses, heals and trains the group. What the stores cannot pay for yet is passed over.
constexpr std::array kBuildOrder{
    Building::Wall,        Building::SpikedWall, Building::WaterTower,    Building::CansAndWire,
    Building::WatchTower,  Building::Houses,     Building::GroundTraps,   Building::Garage,
    Building::Gym,         Building::Workshop,   Building::WireFence,     Building::Library,
    Building::SolarPanels, Building::Laboratory, Building::MotionSensors, Building::ElectricFence,
    Building::RadioTower,
};
constexpr std::array kUpgradable{Building::Wall, Building::Houses, Building::WaterTower};

// A horde this close sends a careful group home, or keeps it there: one step more and it sees
// the group.
constexpr int kDanger = 3;
// Forests and places further than this from the camp are not worth the walk.
constexpr int kForage = 7;
// A place to search may lie this far off: the materials for the next buildings are found nowhere else.
constexpr int kSearchReach = 10;
// The wood a group brings home at once, so that it is not caught out for long.
constexpr int kWoodLoad = 12;
// A horde this small is one a healthy group takes on, and no reason to stay in.
constexpr int kStragglers = 2;
// The wood the camp keeps in stock for the next buildings.
constexpr int kWoodStock = 40;
// How far a careful group looks for a horde to throw at; the game marks the cells in reach.
constexpr int kThrowReach = 4;
constexpr int kWoodForRepairs = 24;
// An area searched this far holds nothing more.
constexpr float kExplored = 99.5f;
// Turns a careful group searches a place before it brings home what it found: finds are rare,
// and searching is how the camp gets its materials and its food.
constexpr int kSearchTurns = 30;
// A good spot for the camp: this near the start, out of the hordes' way, with a forest beside.
constexpr int kSpotSearch = 12;
constexpr int kTurnsToFindASpot = 20;
// The open ground around the camp that a careful player wants for farms.
constexpr int kFarmPlots = 3;
// How far a horde sees a group.
constexpr int kZombieSight = 2;
// The spare melee weapons a careful group keeps for members who lose theirs; more are scrapped.
constexpr int kSpareWeapons = 2;
// The meals a member carries out of the camp; more are stored there.
constexpr int kMealsCarried = 2;
// How long a careful player waits for a one-cell walk to play out.
constexpr double kStepSeconds = 6;
// Turns on the way to an errand's goal, flights from the hordes included, before the group gives
// it up; a place given up on is left alone for a while.
constexpr int kTurnsOnTheWay = 24;
constexpr int kShunnedTurns = 120;
// The steps further a careful group walks for each point of a place's worth in materials.
constexpr int kStepsPerWorth = 2;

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

// The nearest horde of more than `fewest` zombies.
const CharacterGroup* NearestHorde(const GameManager& game, engine::HexPoint from, int* distance,
                                   int fewest = 0) {
  const CharacterGroup* nearest = nullptr;
  *distance = 1 << 30;
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive || !group.IsZombieGroup() || group.numberOfZombies <= fewest) continue;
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

// No horde bigger than stragglers within `margin` of the cell, and none that guards a place on a
// beat that takes it within sight of the cell.
bool OutOfHordesWay(const GameManager& game, engine::HexPoint cell, int margin = kDanger + 1,
                    bool beats = true) {
  for (const CharacterGroup& horde : game.world.listOfCharacterGroups) {
    if (!horde.isCharacterGroupActive || !horde.IsZombieGroup() || horde.numberOfZombies <= kStragglers)
      continue;
    if (engine::HexDistance(horde.currentPositionCell, cell) <= margin) return false;
    if (beats && horde.characterGroupBehavior == GroupBehavior::Patrol &&
        engine::HexDistance(horde.currentPositionToGo, cell) <= game.world.patrolMaxRange + kZombieSight)
      return false;
  }
  return true;
}

// The farms beside the camp, where a group steps out and back in one turn.
std::vector<const TempLocation*> FarmsBeside(const GameManager& game, const Location& camp) {
  std::vector<const TempLocation*> farms;
  for (const TempLocation& place : game.world.listOfTempLocations) {
    if (place.typeOfTempLocation == TempLocationKind::Farm &&
        engine::HexDistance(place.myHexPoint, camp.myHexPoint) == 1)
      farms.push_back(&place);
  }
  return farms;
}

// Open ground beside the camp with nothing on it yet, where a farm may go.
std::vector<engine::HexPoint> FarmlandBeside(const GameManager& game, const Location& camp) {
  std::vector<engine::HexPoint> land;
  for (const engine::HexPoint step : engine::kHexDirections) {
    const engine::HexPoint at{camp.myHexPoint.x + step.x, camp.myHexPoint.y + step.y};
    const WalkableNodeCell* cell = game.world.Cell(at);
    if (cell && cell->IsNormalGround() && !cell->isWater && !cell->isOccupied) land.push_back(at);
  }
  return land;
}

// The camp has its water and room for another farm, which then comes before the next building.
bool WantsAFarm(const GameManager& game, const Location& camp) {
  return HasWaterTower(camp) && !FarmlandBeside(game, camp).empty();
}

// What a camp saves its construction materials and tools for once its walls stand: the water
// tower that the farms need, then a farm on each plot beside the camp. Nothing before the walls,
// which are all wood, while the tower goes up, or once the plots are all farmed.
ResourceAmounts Savings(const GameManager& game, const Location& camp, bool architect) {
  if (!camp.GetHasThisBuilding(Building::Wall) || !camp.GetHasThisBuilding(Building::SpikedWall)) return {};
  if (!camp.GetHasThisBuilding(Building::WaterTower))
    return camp.isBuildingThisBuilding[Index(Building::WaterTower)] != 0
               ? ResourceAmounts{}
               : ConstructionCost(Building::WaterTower, architect);
  return WantsAFarm(game, camp) ? kFarmExtensionCost : ResourceAmounts{};
}

ResourceAmounts Plus(ResourceAmounts a, const ResourceAmounts& b) {
  for (std::size_t r = 0; r < kResourceCount; ++r) a.amount[r] += b.amount[r];
  return a;
}

// What an area's finds bring a camp in construction materials and tools, counting the junk that
// the storage's scrap mode breaks down and the weapons past the spares: the power plant's work
// area and the factory floor find little else; the airport's offices often, the gas station, the
// city's stores and the utility services now and then.
int MaterialWorth(LootZone zone) {
  switch (zone) {
    case LootZone::PowerPlantWorkArea:
    case LootZone::FactoryProduction: return 3;
    case LootZone::AirportAdministration: return 2;
    case LootZone::GasStation:
    case LootZone::CityStores:
    case LootZone::UtilityServices: return 1;
    default: return 0;
  }
}

// The worth of the place's best area not yet emptied, as its location panel shows them.
int MaterialWorth(const Location& place) {
  const auto areas = PlaceAreas(place.typeOfLocation);
  int worth = 0;
  for (int a = 0; a < AreaCountOf(place) && a < static_cast<int>(areas.size()); ++a) {
    if (place.locationAreaExplored[static_cast<std::size_t>(a)] < kExplored)
      worth = std::max(worth, MaterialWorth(areas[static_cast<std::size_t>(a)].loot));
  }
  return worth;
}

// Whether an area's loot shows food.
bool FindsFood(LootZone zone) {
  switch (zone) {
    case LootZone::CityHomes:
    case LootZone::CityStores:
    case LootZone::GasStation:
    case LootZone::TownHouses:
    case LootZone::TownStores:
    case LootZone::AirportTerminals: return true;
    default: return false;
  }
}

bool FindsFood(const Location& place) {
  const auto areas = PlaceAreas(place.typeOfLocation);
  for (int a = 0; a < AreaCountOf(place) && a < static_cast<int>(areas.size()); ++a) {
    if (place.locationAreaExplored[static_cast<std::size_t>(a)] < kExplored &&
        FindsFood(areas[static_cast<std::size_t>(a)].loot))
      return true;
  }
  return false;
}

int FoodCount(const std::vector<Item>& items) {
  return static_cast<int>(
      std::count_if(items.begin(), items.end(), [](const Item& item) { return item.IsFood(); }));
}

// Food runs short: less than a couple of meals a member in the bags and the camp's storage.
bool ShortOfFood(const CharacterGroup& group, const Location& camp) {
  return FoodCount(group.itemsInInventory) + FoodCount(camp.itemsInInventory) <
         kMealsCarried * group.GetNumberOfAliveCharacters();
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
  const auto& shown = game.ui.panels;
  for (int tries = 0; tries < 4 && (shown.camp || shown.location || shown.farmPurchase || shown.farm);
       ++tries) {
    driver_.PressKey("Escape");
    driver_.Frames(2);
  }
}

void Bot::PressCarefully(engine::HexPoint cell) {
  // In the middle of the screen, where no panel of the heads-up display lies over it.
  const auto at = engine::HexToWorld(cell);
  screen_.Camera().CentreOn({at.x, at.y});
  driver_.Frames(2);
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
  // The doctor opens the medic bag, which heals every member a little, when nothing else is left.
  int doctor = -1;
  for (std::size_t m = 0; m < group.listOfCharacters.size(); ++m) {
    const CharacterStats& member = group.listOfCharacters[m];
    if (member.IsAlive() && member.HasProfession(Profession::Doctor)) doctor = static_cast<int>(m);
  }
  for (std::size_t m = 0; m < group.listOfCharacters.size(); ++m) {
    CharacterStats member = group.listOfCharacters[m];  // the maximum is computed on a copy
    if (!member.IsAlive() || member.currentHealth * 3 >= member.GetMaxHealth() * 2) continue;
    int position = -1, bag = -1;
    for (std::size_t p = 0; p < group.itemsInInventory.size() && position < 0; ++p) {
      const Item& item = group.itemsInInventory[p];
      if (item.GetTypeOfItem() != TypeOfItem::MedicalConsumable) continue;
      (item.itemID == ItemId::MedicBag ? bag : position) = static_cast<int>(p);
    }
    int user = static_cast<int>(m);
    if (position < 0 && bag >= 0 && doctor >= 0) position = bag, user = doctor;
    if (position < 0) return;
    const int before = member.currentHealth;
    if (UseOnMember(user, position) && group.listOfCharacters[m].currentHealth > before)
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
  // Stragglers are no reason to stay in; a horde of more is.
  int danger = 0, nearest = 0;
  const CharacterGroup* horde = NearestHorde(game, group.currentPositionCell, &danger, kStragglers);
  const CharacterGroup* closest = NearestHorde(game, group.currentPositionCell, &nearest);
  const bool atCamp = group.currentPositionCell == camp->myHexPoint;
  const bool defended = atCamp && camp->currentDefensePoints > 0;
  Errand& errand = errands_[group.Handle().index];
  // An errand whose goal the hordes keep the group from is given up, and a place to search is left
  // alone for a while.
  if (group.currentPositionCell != (errand.kind == Errand::Home ? camp->myHexPoint : errand.goal))
    ++errand.walked;
  if (errand.kind != Errand::Home && errand.walked > kTurnsOnTheWay) {
    if (const Location* place = GetLocationWithThePoint(game.world, errand.goal);
        place && errand.kind == Errand::Scavenge)
      shunned_[place->locationPosition] = game.world.turnCounter + kShunnedTurns;
    errand = {};
    ++plans_["careful errand given up"];
  }
  // Stragglers beside a healthy group are fought; anything more is walked away from. Behind
  // standing defences a group takes on as many as it has fighters: the horde bites back at each
  // blow, and what survivors lose they do not get back soon.
  const int beatable = defended ? kStragglers + group.GetNumberOfAliveCharacters() : kStragglers;
  if (closest && nearest == 1 && (defended ? CanGoOut(group) : IsStrong(group)) &&
      closest->numberOfZombies <= beatable && group.actionPoints > 0) {
    PressCarefully(closest->currentPositionCell);
    ++plans_["careful fight"];
    return;
  }
  // A big horde in reach gets a grenade or a molotov first; one coming at a group away from home
  // walks into a mine left behind.
  if (horde && danger >= 1 && danger <= kThrowReach && ThrowAt(group, horde->currentPositionCell)) return;
  if (horde && danger <= kDanger && !atCamp) LayAMine(group);
  // A horde too big to fight a step from seeing the group, or a gang out for blood beside it, with
  // no wall between: away from it, camp or not.
  if ((horde && danger <= kDanger && !defended) ||
      (!defended && ThreatDistance(game, group.currentPositionCell) <= 1)) {
    ++plans_["careful flight"];
    // Behind the camp's standing wall if it is a walk of this turn, else anywhere away.
    const WalkableNodeCell* home = game.world.Cell(camp->myHexPoint);
    if (!atCamp && camp->currentDefensePoints > 0 && home && !home->isOccupied &&
        engine::HexDistance(group.currentPositionCell, camp->myHexPoint) <= group.actionPoints)
      return PressCarefully(camp->myHexPoint);
    return Flee(group);
  }
  if (atCamp) {
    if (errand.kind == Errand::Home) errand.walked = 0;
    // A ripe farm is picked and a new one bought on a step out and back, before the builders are
    // put to work, since any walk takes them off it.
    if (danger > kDanger && ThreatDistance(game, camp->myHexPoint) > kDanger) TendFarms(group, *camp);
    if (group.currentPositionCell != camp->myHexPoint) return;
    WorkAtCamp(group, *camp);
    const bool starving = !camp->HasAnyFood() && !HasFood(group);
    // A building under way is seen through before anything else: a walk would call its builders off.
    const bool building = std::any_of(kBuildOrder.begin(), kBuildOrder.end(), [&](Building b) {
      return camp->isBuildingThisBuilding[Index(b)] != 0 && !camp->GetHasThisBuilding(b);
    });
    if (building && !starving) return;
    // Out of the camp only while the nearest horde is two steps short of seeing the group.
    if (danger <= kDanger + 1 || (!CanGoOut(group) && !starving) || group.actionPoints <= 0) return;
    errand = ChooseErrand(group, *camp);
    if (errand.kind == Errand::Home) return;
    PressCarefully(errand.goal);
    return;
  }
  // A horde that has taken the camp while no wall stood, or one that keeps the group from it for
  // long, keeps the group out: it goes on with its errands meanwhile, for the food runs out out
  // here as well.
  const CharacterGroup* inCamp = ReturnCharacterGroupIn(game.world, camp->myHexPoint);
  if (((inCamp && inCamp->IsZombieGroup()) || errand.walked > kTurnsOnTheWay) &&
      errand.kind == Errand::Home && danger > kDanger && group.actionPoints > 0) {
    const Errand next = ChooseErrand(group, *camp);
    if (next.kind != Errand::Home) {
      errand = next;
      return PressCarefully(errand.goal);
    }
    if (inCamp && inCamp->IsZombieGroup()) return;
  }
  // A search goes on until a horde is a step from seeing the group; other errands give way sooner.
  const int giveWay = errand.kind == Errand::Scavenge ? kDanger : kDanger + 1;
  if (danger <= giveWay || (!CanGoOut(group) && errand.kind != Errand::Scavenge) ||
      errand.kind == Errand::Home) {
    if (errand.kind != Errand::Home) errand = {};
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
  // Open ground with a forest beside it to cut, out of the beat of every horde that guards a
  // place and away from the others; with a place that finds food not far off, better still one
  // rich in materials within a search's reach, and open ground around for farms, nearest the group
  // first. The places counted are those that no horde guards; where there are none, any will do.
  std::optional<engine::HexPoint> best;
  int bestScore = 1 << 30;
  for (const bool clear : {true, false}) {
    for (const WalkableNodeCell& cell : game.world.cells) {
      const int d = engine::HexDistance(cell.myHexPoint, group.currentPositionCell);
      if (d > kSpotSearch || cell.isOccupied || !cell.IsNormalGround() || cell.isWater) continue;
      if (!OutOfHordesWay(game, cell.myHexPoint)) continue;
      int forests = 0, open = 0;
      for (const engine::HexPoint step : engine::kHexDirections) {
        const WalkableNodeCell* there =
            game.world.Cell({cell.myHexPoint.x + step.x, cell.myHexPoint.y + step.y});
        if (!there) continue;
        forests += there->isForest ? 1 : 0;
        open += there->IsNormalGround() && !there->isWater ? 1 : 0;
      }
      if (forests == 0) continue;
      int place = 1 << 30, worth = 0;
      for (const Location& l : game.world.listOfLocations) {
        if (l.IsCamp() || AreaCountOf(l) == 0 || (clear && !OutOfHordesWay(game, l.myHexPoint, kZombieSight)))
          continue;
        const int far = engine::HexDistance(l.myHexPoint, cell.myHexPoint);
        if (far <= kForage && (!clear || FindsFood(l))) place = std::min(place, far);
        if (clear && far <= kSearchReach) worth = std::max(worth, MaterialWorth(l));
      }
      if (place == 1 << 30) continue;
      // A step to walk counts as much as a farm plot the less, or a point of worth in materials.
      const int score = d + place + 2 * std::max(0, kFarmPlots - open) - kStepsPerWorth * worth;
      if (score < bestScore) bestScore = score, best = cell.myHexPoint;
    }
    if (best) break;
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
  const bool shortOfFood = ShortOfFood(group, camp);
  // Wood while the stores are short of it, else a search of a place not yet emptied, for food
  // and the building materials; first the search when nothing is left to eat.
  Errand wood, search;
  int closest = 1 << 30;
  for (const Location& place : game.world.listOfLocations) {
    if (place.IsCamp() || AreaCountOf(place) == 0 || exhausted_.contains(place.locationPosition)) continue;
    if (const auto shunned = shunned_.find(place.locationPosition);
        shunned != shunned_.end() && game.world.turnCounter < shunned->second)
      continue;
    // A place that a horde guards is left alone.
    if (!OutOfHordesWay(game, place.myHexPoint, kZombieSight, false)) continue;
    // Those short of food go to the nearest place that finds it; the others a little further for
    // the places where the construction materials and tools are found.
    if (shortOfFood && !FindsFood(place)) continue;
    const int d = engine::HexDistance(place.myHexPoint, camp.myHexPoint);
    const int worth = shortOfFood ? 0 : kStepsPerWorth * MaterialWorth(place);
    if (d - worth < closest && d <= (needsFood ? 2 * kForage : kSearchReach + worth))
      closest = d - worth, search = {Errand::Scavenge, place.myHexPoint};
  }
  closest = 1 << 30;
  for (const WalkableNodeCell& cell : game.world.cells) {
    if (!cell.isForest || cell.isOccupied) continue;
    // A forest beside the camp is a step from the wall; one further out must be clear of hordes.
    const int d = engine::HexDistance(cell.myHexPoint, camp.myHexPoint);
    if (d > 1 && !OutOfHordesWay(game, cell.myHexPoint, kDanger, false)) continue;
    if (d < closest && d <= kForage) closest = d, wood = {Errand::Wood, cell.myHexPoint};
  }
  const bool shortOfWood = camp.stored[Resource::Wood] < kWoodStock;
  if (needsFood && search.kind != Errand::Home) return search;
  // The wall before all else: the hordes come soon, and it is all wood.
  const bool wallUnderWay = camp.isBuildingThisBuilding[Index(Building::Wall)] != 0;
  if (!camp.GetHasThisBuilding(Building::Wall) && !wallUnderWay && wood.kind != Errand::Home) return wood;
  // Then the spiked wall, all wood as well, while the forest is beside the camp.
  const bool spikesUnderWay = camp.isBuildingThisBuilding[Index(Building::SpikedWall)] != 0;
  if (!camp.GetHasThisBuilding(Building::SpikedWall) && !spikesUnderWay && wood.kind != Errand::Home &&
      engine::HexDistance(wood.goal, camp.myHexPoint) <= 1)
    return wood;
  if (shortOfWood && wood.kind != Errand::Home && random_.Chance(0.3f)) return wood;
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
  if (!underWay) ScrapSpares(group), StoreSpares(group);
  // Once the walls stand, what the water tower and the farms need is kept back from the rest.
  const ResourceAmounts savings = Savings(game, camp, architect);
  if (!underWay) {
    for (const Building b : kBuildOrder) {
      // Wood is kept back for repairs once the wall stands.
      ResourceAmounts cost = ConstructionCost(b, architect);
      if (camp.GetHasThisBuilding(Building::Wall)) cost[Resource::Wood] += kWoodForRepairs;
      if (b != Building::WaterTower) cost = Plus(cost, savings);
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
    if (!CanUpgradeBuilding(camp, b) || !CanPay(camp, Plus(UpgradeCost(b, architect), savings)) ||
        !OpenBuilding(b))
      continue;
    if (PressShown("building/upgrade", "") && PressShown("upgradePanel/button", "") &&
        !CanUpgradeBuilding(camp, b))
      ++plans_["careful upgrade"];
  }
  ClosePanels();
}

void Bot::ScrapSpares(CharacterGroup& group) {
  GameManager& game = screen_.Game();
  // What the group carries and never uses is worth more as materials: clothes, helmets,
  // accessories, junk and firearms, and the melee weapons past the spares. The storage tab in
  // scrap mode breaks each down at a press on it; the question, when the option asks it, is answered.
  const auto wanted = [&group](std::size_t p) {
    const Item& item = group.itemsInInventory[p];
    if (item.itemID == ItemId::ProximityMine || !item.IsScrapable()) return false;
    if (item.GetTypeOfItem() != TypeOfItem::Melee) return true;
    int melee = 0;
    for (std::size_t q = 0; q < p; ++q)
      melee += group.itemsInInventory[q].GetTypeOfItem() == TypeOfItem::Melee;
    return melee >= kSpareWeapons;
  };
  bool any = false;
  for (std::size_t p = 0; p < group.itemsInInventory.size() && !any; ++p) any = wanted(p);
  if (!any || !PressShown("tabs/storage", "") || !game.ui.isStorageTabShown) return;
  if (!game.ui.isScrapMode) PressShown("controls/scrapMode", "");
  // From the back, so that the places of those still to go stay where they were.
  for (std::size_t p = group.itemsInInventory.size(); game.ui.isScrapMode && p-- > 0;) {
    if (!wanted(p)) continue;
    const std::size_t before = group.itemsInInventory.size();
    if (!PressShown("group/items/slots/slot" + std::to_string(p), "")) continue;
    if (game.ui.scrapQuestion.isShown) PressShown("question/yes", "");
    if (group.itemsInInventory.size() < before) ++plans_["careful scrap"];
  }
  if (game.ui.isScrapMode) PressShown("controls/scrapMode", "");
  PressShown("tabs/buildings", "");
}

void Bot::StoreSpares(CharacterGroup& group) {
  GameManager& game = screen_.Game();
  // The bags carry what a search needs, a couple of meals and a medicine a member, so that they
  // have room for the finds; the rest goes into the camp's storage with a press on its slot,
  // where the members at the camp eat and take from it.
  const int members = group.GetNumberOfAliveCharacters();
  const auto spare = [&group, members](std::size_t p) {
    const Item& item = group.itemsInInventory[p];
    const auto type = item.GetTypeOfItem();
    int before = 0;
    for (std::size_t q = 0; q < p; ++q) before += group.itemsInInventory[q].GetTypeOfItem() == type;
    if (type == TypeOfItem::Food) return before >= kMealsCarried * members;
    if (type == TypeOfItem::MedicalConsumable) return item.itemID != ItemId::MedicBag && before >= members;
    return item.itemID == ItemId::FirearmAmmunition || item.itemID == ItemId::JerryCan;
  };
  bool any = false;
  for (std::size_t p = 0; p < group.itemsInInventory.size() && !any; ++p) any = spare(p);
  if (!any || !PressShown("tabs/storage", "") || !game.ui.isStorageTabShown) return;
  if (game.ui.isScrapMode) PressShown("controls/scrapMode", "");
  for (std::size_t p = group.itemsInInventory.size(); !game.ui.isScrapMode && p-- > 0;) {
    if (!spare(p)) continue;
    const std::size_t before = group.itemsInInventory.size();
    if (PressShown("group/items/slots/slot" + std::to_string(p), "") &&
        group.itemsInInventory.size() < before)
      ++plans_["careful store"];
  }
  PressShown("tabs/buildings", "");
}

bool Bot::StepTo(CharacterGroup& group, engine::HexPoint cell) {
  GameManager& game = screen_.Game();
  if (group.actionPoints < 1) return false;
  PressCarefully(cell);
  driver_.RunUntil([&] { return game.ui.walkingGroups == 0 && group.canAction; }, kStepSeconds);
  AnswerOpenPanels();
  return group.currentPositionCell == cell;
}

void Bot::TendFarms(CharacterGroup& group, Location& camp) {
  GameManager& game = screen_.Game();
  // Out and back takes both action points; the harvest needs room in the bags.
  if (group.actionPoints < 2 || !group.canAction) return;
  std::optional<engine::HexPoint> ripe;
  for (const TempLocation* farm : FarmsBeside(game, camp)) {
    const WalkableNodeCell* cell = game.world.Cell(farm->myHexPoint);
    if (!farm->hasAutoFarm && farm->readyToBeLooted >= farm->farmReadyInValue && cell && !cell->isOccupied)
      ripe = farm->myHexPoint;
  }
  if (ripe && !group.InventoryIsFull()) {
    ClosePanels();
    const int before = static_cast<int>(group.itemsInInventory.size());
    if (StepTo(group, *ripe) && static_cast<int>(group.itemsInInventory.size()) > before)
      ++plans_["careful harvest"];
    StepTo(group, camp.myHexPoint);
    return;
  }
  // A new farm where the water tower reaches, when the stores pay for it and still keep the wood
  // for the wall's repairs.
  ResourceAmounts cost = kFarmExtensionCost;
  cost[Resource::Wood] += kWoodForRepairs;
  const std::vector<engine::HexPoint> land = FarmlandBeside(game, camp);
  if (!HasWaterTower(camp) || land.empty() || !CanPay(camp, cost)) return;
  ClosePanels();
  if (StepTo(group, random_.Pick(land)) && PressShown("actions/buildHere", "") &&
      PressShown("farmPurchase/body/buy", "")) {
    const TempLocation* farm = GetTempLocationWithThePoint(game.world, group.currentPositionCell);
    if (farm && farm->typeOfTempLocation == TempLocationKind::Farm) ++plans_["careful farm"];
  }
  ClosePanels();
  StepTo(group, camp.myHexPoint);
}

bool Bot::OpenBuilding(Building b) { return PressShown("buildings/b" + std::to_string(Index(b)), ""); }

void Bot::Scavenge(CharacterGroup& group) {
  GameManager& game = screen_.Game();
  if (!game.ui.panels.location && PressShown("enterPlace", "careful search")) ConfirmQuestion();
  if (!game.ui.panels.location) return;
  const Location* place = PanelPlace(game);
  const Location* camp = PlayerCamp();
  // An area not yet emptied: the hungry search one whose loot shows food, the others the one
  // richest in materials, with food as well if it has.
  const bool hungry = !camp || ShortOfFood(group, *camp);
  const auto areas = place ? PlaceAreas(place->typeOfLocation) : std::span<const AreaEntry>{};
  int area = -1, best = -1;
  for (int a = 0; place && a < AreaCountOf(*place); ++a) {
    if (place->locationAreaExplored[static_cast<std::size_t>(a)] >= kExplored) continue;
    const bool food = FindShown("areas/area" + std::to_string(a + 1) + "/loot/food") != nullptr;
    const int worth =
        a < static_cast<int>(areas.size()) ? MaterialWorth(areas[static_cast<std::size_t>(a)].loot) : 0;
    const int score = (food ? 1 : 0) + (hungry ? 0 : 2 * worth);
    if (score > best) best = score, area = a;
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
