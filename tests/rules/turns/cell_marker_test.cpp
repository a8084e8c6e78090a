/*
 * Checks that the marker shown while pointing at a cell agrees with the order a release on that
 * cell would give. One table lists kinds of cell and another lists states of the selected group; a
 * Board combines one row from each into a fresh game. Both OrderForCellRelease and
 * PointerMarkerForCell are then asked about the same group and cell, and Disagreement returns an
 * empty string when the answers fit together. The second test picks rows out of the same tables by
 * name and pins the exact order and marker, so the row names serve as keys as well as failure
 * text.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>

#include "rules/locations/jobs.h"
#include "rules/turns/cell_orders.h"
#include "rules/turns/turns_world.h"
#include "rules/world/map_queries.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

constexpr HexPoint kHome{0, 0};
constexpr HexPoint kNext{1, 0};
constexpr HexPoint kTwoAway{2, 0};
constexpr HexPoint kFourAway{4, 0};  // beyond two, within a sniper's reach from the watch tower

void HostileGang(GameManager& game, HexPoint p) {
  CharacterGroup& gang = small_world::Gang(game, p);
  gang.characterGroupBehavior = GroupBehavior::Raider;
  gang.currentBehaviourNPC = GangMood::Aggressive;
  gang.currentReputation = 0;
}

// Only the reputation is raised; behaviour and mood stay as small_world::Gang left them. Beside a
// ready group this gang is expected to yield AttackOrTalk.
void FriendlyGang(GameManager& game, HexPoint p) {
  CharacterGroup& gang = small_world::Gang(game, p);
  gang.currentReputation = 90;
}

// A kind of cell the pointer may rest on, as it is laid round the group.
struct CellKind {
  // Printed on failure and matched by cellNamed in the second test, so a renamed row must be
  // renamed in that test's cases too.
  const char* name;
  // The cell both functions are asked about. Nothing ties it to the cell that lay fills, so a row
  // has to name the same one in both places.
  HexPoint cell;
  // Empty when the cell needs nothing on it. Board tests it before the call, because calling an
  // empty std::function throws.
  std::function<void(GameManager&)> lay;
};

// A lookup by name returns the first match, so names must be unique. With 18 cells here and 10
// group states the first test builds 180 boards.
const CellKind kCells[] = {
    {"an empty cell", kNext, nullptr},
    {"a horde beside", kNext, [](GameManager& game) { tw::Horde(game, kNext, 3); }},
    {"a horde at two", kTwoAway, [](GameManager& game) { tw::Horde(game, kTwoAway, 3); }},
    {"a horde at a sniper's reach", kFourAway, [](GameManager& game) { tw::Horde(game, kFourAway, 3); }},
    {"a hostile gang beside", kNext, [](GameManager& game) { HostileGang(game, kNext); }},
    {"a hostile gang at two", kTwoAway, [](GameManager& game) { HostileGang(game, kTwoAway); }},
    {"a hostile gang at a sniper's reach", kFourAway,
     [](GameManager& game) { HostileGang(game, kFourAway); }},
    {"a friendly gang beside", kNext, [](GameManager& game) { FriendlyGang(game, kNext); }},
    {"a friendly gang at two", kTwoAway, [](GameManager& game) { FriendlyGang(game, kTwoAway); }},
    {"the group's own cell", kHome, nullptr},
    {"another player group", kNext, [](GameManager& game) { tw::Player(game, kNext); }},
    {"a place", kNext, [](GameManager& game) { small_world::Place(game, kNext, LocationKind::GasStation); }},
    {"a car", kNext,
     [](GameManager& game) {
       // Runs after the group's state is set, so a group already sitting in a car keeps a valid
       // index: this car is appended behind its own.
       CarScript& car = game.world.listOfUsableCars.emplace_back();
       car.condition = 50;
       car.myHexPoint = kNext;
     }},
    {"the camp", kNext, [](GameManager& game) { SetEncampment(game, kNext); }},
    {"another group on the camp", kNext,
     [](GameManager& game) {
       SetEncampment(game, kNext);
       tw::Player(game, kNext);
     }},
    {"water", kNext, [](GameManager& game) { game.world.Cell(kNext)->isWater = true; }},
    {"an unexplored cell", kTwoAway,
     [](GameManager& game) {
       // Board lights and uncovers the whole map before calling lay, so both flags have to be
       // taken back here.
       WalkableNodeCell& cell = *game.world.Cell(kTwoAway);
       cell.isLit = cell.isUncovered = false;
     }},
    {"a horde on an unexplored cell", kTwoAway,
     [](GameManager& game) {
       // A ready group could shoot a horde at this distance; in the dark the same release is
       // expected to give Nothing and the marker to be Keep.
       tw::Horde(game, kTwoAway, 3);
       WalkableNodeCell& cell = *game.world.Cell(kTwoAway);
       cell.isLit = cell.isUncovered = false;
     }},
};

// What the selected group is up to. Every group carries a sniper rifle with ammunition.
struct GroupState {
  const char* name;
  // Empty for the plain "ready" group, which Board then leaves as it built it.
  std::function<void(GameManager&, CharacterGroup&)> set;
};

// carPoints are the car's own, apart from the group's actionPoints. With a horde beside, 3 points
// give a ram and the car marker, while 0 gives Nothing and "no action".
void SitInACar(GameManager& game, CharacterGroup& g, int carPoints) {
  CarScript& car = game.world.listOfUsableCars.emplace_back();
  car.carID = 0;
  car.condition = 100;
  car.fuelRemaining = 50;
  car.actionPoints = carPoints;
  car.maxCarryCapacity = 6;
  car.myHexPoint = g.currentPositionCell;
  g.isInsideCar = true;
  // Taken after the car is appended, so size minus one is this car: with one car in the list, 1 -
  // 1 = 0.
  g.currentIndexOfCarDriving = static_cast<int>(game.world.listOfUsableCars.size()) - 1;
}

// A camp with its watch tower under the group, its rifleman watching from it.
void OnWatch(GameManager& game, CharacterGroup& g) {
  Location& camp = SetEncampment(game, g.currentPositionCell);
  camp.hasThisBuilding[Index(Building::WatchTower)] = true;
  // The watcher must be the front member, since that is the one Board hands the sniper rifle.
  g.listOfCharacters.front().currentJob = Job::Watching;
}

// Fills up with toasters until the group reports a full inventory, so the loop ends only because
// each one counts towards that limit. An empty cell is still expected to give a walk afterwards.
void CarryTooMuch(GameManager&, CharacterGroup& g) {
  while (!g.InventoryIsFull()) g.itemsInInventory.emplace_back(ItemId::Toaster);
}

const GroupState kStates[] = {
    {"ready", nullptr},
    {"with no points", [](GameManager&, CharacterGroup& g) { g.actionPoints = 0; }},
    {"in a car", [](GameManager& game, CharacterGroup& g) { SitInACar(game, g, 3); }},
    {"in a car with no car points", [](GameManager& game, CharacterGroup& g) { SitInACar(game, g, 0); }},
    {"on watch", OnWatch},
    {"on watch with no points",
     [](GameManager& game, CharacterGroup& g) {
       OnWatch(game, g);
       // Without points the horde at a sniper's reach changes from RangedAttackZombie with the
       // SniperShot marker to ShowHordeInfo with NoAction.
       g.actionPoints = 0;
     }},
    {"tired", [](GameManager&, CharacterGroup& g) { g.canAction = false; }},
    {"carrying too much", CarryTooMuch},
    {"exploring",
     [](GameManager&, CharacterGroup& g) {
       g.listOfCharacters.front().currentJob = Job::Exploring;
       g.listOfCharacters.front().typeOfLocationExploring = 0;
     }},
    {"unarmed",
     [](GameManager&, CharacterGroup& g) { g.listOfCharacters.front().equipmentWeaponItem.reset(); }},
};

// One game set up for one pairing. The order matters: light first, then the group and its gear,
// then the state, then the cell, so that later steps can undo what earlier ones gave.
struct Board {
  Board(const CellKind& cellKind, const GroupState& state) {
    small_world::Build(game, 6);
    tw::LightAll(game);
    for (WalkableNodeCell& cell : game.world.cells) cell.isUncovered = true;
    group = &tw::Player(game, kHome, 3);
    // The "unarmed" state empties exactly this slot and leaves the ammunition, which is why its
    // refusal is NoFirearmsLine and not NoAmmoLine.
    group->listOfCharacters.front().equipmentWeaponItem = Item(ItemId::SniperRifle);
    group->itemsInInventory.emplace_back(ItemId::FirearmAmmunition);
    game.ui.selectedGroup = group->Handle();
    if (state.set) state.set(game, *group);
    if (cellKind.lay) cellKind.lay(game);
  }
  GameManager game;
  // Points at a group of this board's game and is taken before lay adds further groups, so it
  // relies on the game not moving its groups when more arrive.
  CharacterGroup* group = nullptr;
};

// A throw counts only when it lands on an enemy. Ram, AttackOrTalk and Ask return false because
// Disagreement has separate rules for them.
bool Attacks(const CellOrder& order) {
  switch (order.kind) {
    case CellOrderKind::RangedAttackZombie:
    case CellOrderKind::MeleeAttackZombie:
    case CellOrderKind::RangedAttackGang:
    case CellOrderKind::MeleeAttackGang: return true;
    case CellOrderKind::Throw: return order.onEnemy;
    default: return false;
  }
}

bool IsAttackMarker(PointerMarkerKind marker) {
  return marker == PointerMarkerKind::Attack || marker == PointerMarkerKind::SniperShot;
}

// Whether the marker announces what the release would do: an attack only where the release attacks
// or asks before attacking, the talk only where it offers the choice, the car only where it rams,
// "no action" only where the release gives the enemy no order; and nothing at all out of sight.
std::string Disagreement(const CellOrder& order, const PointerMarker& marker, bool lit) {
  const PointerMarkerKind shown = marker.marker;
  // A question may stand before an attack or a talk, so it permits either marker, yet no check
  // below demands one for it.
  const bool asks = order.kind == CellOrderKind::Ask;
  const bool refused = order.kind == CellOrderKind::NoFirearmsLine || order.kind == CellOrderKind::NoAmmoLine;
  if (!lit && shown != PointerMarkerKind::Reset && shown != PointerMarkerKind::Keep)
    return "a marker on a cell out of sight";
  if (IsAttackMarker(shown) && !Attacks(order) && !asks) return "an attack marker without an attack";
  if (shown == PointerMarkerKind::Talk && order.kind != CellOrderKind::AttackOrTalk && !asks)
    return "the talk marker without the choice";
  if (shown == PointerMarkerKind::Car && order.kind != CellOrderKind::Ram)
    return "the car marker without a ram";
  if (shown == PointerMarkerKind::NoAction && (Attacks(order) || asks || order.kind == CellOrderKind::Ram ||
                                               order.kind == CellOrderKind::AttackOrTalk))
    return "\"no action\" over an order";
  // On a dark cell Reset or Keep is the right answer whatever the order, so the demands below
  // would fail wrongly there.
  if (!lit) return {};
  if (Attacks(order) && !IsAttackMarker(shown)) return "an attack without its marker";
  if (order.kind == CellOrderKind::AttackOrTalk && shown != PointerMarkerKind::Talk)
    return "the choice without the talk marker";
  if (order.kind == CellOrderKind::Ram && shown != PointerMarkerKind::Car)
    return "a ram without the car marker";
  if (refused && shown != PointerMarkerKind::NoAction) return "a refused attack without \"no action\"";
  // The tint must be on for Attack and SniperShot and off for the rest, such as Talk; Car and
  // NoAction may have it either way.
  if (IsAttackMarker(shown) != marker.attackTint && shown != PointerMarkerKind::Car &&
      shown != PointerMarkerKind::NoAction)
    return "the outline's tint apart from the marker";
  return {};
}

}  // namespace

TEST(CellMarker, OverEveryKindOfCellAndEveryStateOfTheGroupTheMarkerShowsWhatTheReleaseOrders) {
  for (const CellKind& cellKind : kCells) {
    for (const GroupState& state : kStates) {
      // Built anew for each pairing, so no state or extra group carries over into the next.
      Board board(cellKind, state);
      const HexPoint p = cellKind.cell;
      const bool lit = board.game.world.Cell(p)->isLit;
      const CellOrder order = OrderForCellRelease(board.game, board.group, p);
      const PointerMarker marker = PointerMarkerForCell(board.game, board.group, p);
      // EXPECT lets the loop go on, so one run reports each pairing that disagrees.
      EXPECT_EQ(Disagreement(order, marker, lit), "")
          << cellKind.name << ", group " << state.name << ": order " << static_cast<int>(order.kind)
          << ", marker " << static_cast<int>(marker.marker);
    }
  }
}

// Where the marker used to promise what the release refused, or hid what it offered, and where
// the two always agreed.
TEST(CellMarker, TheMarkerAndTheReleaseAgreeWhereTheyOnceParted) {
  // The first two fields are row names from kCells and kStates and must match them letter for
  // letter.
  struct Case {
    const char* cell;
    const char* state;
    CellOrderKind order;
    PointerMarkerKind marker;
  };
  const Case cases[] = {
      {"a horde at a sniper's reach", "on watch with no points", CellOrderKind::ShowHordeInfo,
       PointerMarkerKind::NoAction},
      {"a horde at a sniper's reach", "on watch", CellOrderKind::RangedAttackZombie,
       PointerMarkerKind::SniperShot},
      {"a hostile gang at a sniper's reach", "on watch", CellOrderKind::RangedAttackGang,
       PointerMarkerKind::SniperShot},
      {"a horde at two", "unarmed", CellOrderKind::NoFirearmsLine, PointerMarkerKind::NoAction},
      {"a hostile gang at two", "unarmed", CellOrderKind::NoFirearmsLine, PointerMarkerKind::NoAction},
      {"a friendly gang at two", "in a car", CellOrderKind::ShowGangInfo, PointerMarkerKind::Reset},
      {"a horde beside", "in a car with no car points", CellOrderKind::Nothing, PointerMarkerKind::NoAction},
      {"a horde beside", "in a car", CellOrderKind::Ram, PointerMarkerKind::Car},
      {"a horde at two", "ready", CellOrderKind::RangedAttackZombie, PointerMarkerKind::Attack},
      {"a horde at two", "with no points", CellOrderKind::ShowHordeInfo, PointerMarkerKind::NoAction},
      {"a horde beside", "tired", CellOrderKind::ShowHordeInfo, PointerMarkerKind::NoAction},
      {"a horde beside", "exploring", CellOrderKind::Ask, PointerMarkerKind::Attack},
      {"a friendly gang beside", "ready", CellOrderKind::AttackOrTalk, PointerMarkerKind::Talk},
      {"a friendly gang beside", "exploring", CellOrderKind::Ask, PointerMarkerKind::Talk},
      {"a horde on an unexplored cell", "ready", CellOrderKind::Nothing, PointerMarkerKind::Keep},
      {"an empty cell", "carrying too much", CellOrderKind::Walk, PointerMarkerKind::Reset},
  };
  // Taking a string_view makes the comparison below go by text; two const char pointers would be
  // compared by address.
  const auto cellNamed = [](std::string_view name) -> const CellKind& {
    for (const CellKind& kind : kCells)
      if (kind.name == name) return kind;
    // A misspelt name stops the test with an exception instead of quietly skipping the case.
    throw std::invalid_argument(std::string(name));
  };
  const auto stateNamed = [](std::string_view name) -> const GroupState& {
    for (const GroupState& state : kStates)
      if (state.name == name) return state;
    throw std::invalid_argument(std::string(name));
  };
  for (const Case& c : cases) {
    const CellKind& cellKind = cellNamed(c.cell);
    Board board(cellKind, stateNamed(c.state));
    const std::string what = fmt::format("{}, group {}", c.cell, c.state);
    EXPECT_EQ(OrderForCellRelease(board.game, board.group, cellKind.cell).kind, c.order) << what;
    EXPECT_EQ(PointerMarkerForCell(board.game, board.group, cellKind.cell).marker, c.marker) << what;
  }
}
