#include "bot.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hex/hex_layout.h"
#include "engine/hex/hex_point.h"
#include "engine/ui/button.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "rules/locations/build_actions.h"
#include "rules/locations/crafting.h"
#include "rules/locations/founding.h"
#include "rules/turns/cell_orders.h"
#include "rules/turns/mines.h"
#include "rules/turns/next_turn.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"

namespace soak {
namespace {

constexpr std::string_view kNextTurn = "hud/turn/nextTurn";
// Buttons that leave the game or the program end the soaked game, not a fault of it.
constexpr std::string_view kLeaving[] = {"quit", "exit", "menu", "leave"};
constexpr std::string_view kKeys[] = {"Space", "Escape", "Return", "Tab",  "I", "C", "M",
                                      "Left",  "Right",  "Up",     "Down", "1", "2", "F1"};

// Controls that a player with a plan looks for, each with the chance that the bot takes it when
// it is there. A throw and a push are followed by a press on a cell near the group; once in a
// car, the bot's presses on cells drive and ram.
struct Plan {
  std::string_view control;  // the last part of the widget's path, or its start ("option")
  float chance;
  bool thenACell = false;
};
constexpr Plan kPlans[] = {
    {"buildCamp", 0.9f},     {"yes", 0.8f},           {"manageCamp", 0.4f},  {"b", 0.5f},
    {"build/button", 0.8f},  {"repair/button", 0.7f}, {"upgrade", 0.5f},     {"workshop", 0.3f},
    {"autoCraft", 0.3f},     {"farm", 0.4f},          {"collectWood", 0.3f}, {"buildHere", 0.3f},
    {"throw", 0.3f, true},   {"swapThrowable", 0.1f}, {"proxMine", 0.3f},    {"enterCar", 0.4f},
    {"pushCar", 0.2f, true}, {"refuel", 0.5f},        {"talk", 0.8f},        {"option", 0.6f},
    {"trade", 0.5f},         {"buy", 0.5f},           {"offer", 0.2f},       {"accept", 0.5f},
    {"refuse", 0.3f},        {"continue", 0.8f},      {"pillageCamp", 0.6f}, {"razeCamp", 0.5f},
    {"enterPlace", 0.3f},    {"feed", 0.3f},
};

// Presses of planned controls one after the other: a panel, its page, its button.
constexpr int kPlanSteps = 3;

// Whether the path ends in the control's name, or its last part starts with a numbered one.
bool Names(std::string_view path, std::string_view control) {
  if (path.size() > control.size() && path.ends_with(control) &&
      path[path.size() - control.size() - 1] == '/')
    return true;
  const std::size_t last = path.rfind('/');
  const std::string_view part = path.substr(last == std::string_view::npos ? 0 : last + 1);
  return part.size() > control.size() && part.starts_with(control) &&
         std::isdigit(static_cast<unsigned char>(part[control.size()]));
}

bool Leaves(const std::string& path) {
  for (const std::string_view word : kLeaving) {
    if (path.find(word) != std::string::npos) return true;
  }
  return false;
}

// The camp manager's building tiles take presses themselves, as buttons do.
bool IsBuildingTile(const std::string& path) {
  const std::size_t at = path.rfind("/buildings/b");
  return at != std::string::npos && at + 12 < path.size() &&
         std::isdigit(static_cast<unsigned char>(path[at + 12])) &&
         path.find('/', at + 12) == std::string::npos;
}

void CollectButtons(ui::Node& node, std::vector<std::string>& into) {
  if (!node.IsShown()) return;
  if ((dynamic_cast<ui::Button*>(&node) || IsBuildingTile(node.Path())) && node.IsEnabled() &&
      !Leaves(node.Path()))
    into.push_back(node.Path());
  for (const auto& child : node.Children()) CollectButtons(*child, into);
}

std::vector<CharacterGroup*> PlayerGroups(GameManager& game) {
  std::vector<CharacterGroup*> groups;
  for (CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (group.isCharacterGroupActive && group.IsPlayerGroup() && group.isControllable)
      groups.push_back(&group);
  }
  return groups;
}

}  // namespace

Bot::Bot(driver::Driver& driver, GameScreen& screen, std::uint64_t seed, bool careful)
    : driver_(driver), screen_(screen), random_(seed * 7919 + 17), careful_(careful) {}

void Bot::PlayTurn() {
  if (careful_) return PlayCarefully();
  const int actions = random_.Range(2, 9);
  for (int i = 0; i < actions; ++i) {
    const int roll = random_.Range(0, 100);
    if (roll < 12)
      SelectAGroup();
    else if (roll < 35)
      PressACell();
    else if (roll < 55 && FollowAPlan())
      ;
    else if (roll < 62)
      SeekSomething();
    else if (roll < 66)
      WorkTheCamp();
    else if (roll < 75)
      AttackANeighbour();
    else if (roll < 82)
      PressAButton();
    else if (roll < 88)
      AnswerOpenPanels();
    else
      PressAKey();
    // Mostly the bot lets an order play out; now and then it acts on at once.
    if (random_.Chance(0.7f)) Wait();
  }
}

void Bot::ActWhileTurnRuns() {
  const int actions = random_.Range(1, 4);
  for (int i = 0; i < actions; ++i) {
    const int roll = random_.Range(0, 100);
    if (roll < 40)
      PressACell();
    else if (roll < 60)
      PressAButton();
    else if (roll < 80)
      PressAKey();
    else
      PressNextTurn();
    driver_.Seconds(random_.Range(0.02f, 0.4f));
  }
}

void Bot::PressNextTurn() {
  GameManager& game = screen_.Game();
  const bool walking = game.ui.walkingGroups > 0 && !game.ui.isTurnRunning;
  PressNextTurnControl();
  // A walk holds the turn: the press must not start it.
  if (walking && game.ui.isTurnRunning) faults_.push_back("a turn started under a walk");
}

void Bot::PressNextTurnControl() {
  GameManager& game = screen_.Game();
  if (ui::Node* control = driver_.Find(kNextTurn); control && control->IsShown()) {
    try {
      driver_.Press(kNextTurn);
      return;
    } catch (const driver::DriverError&) {
      // Covered by a panel: the player closes it first, the bot goes round it.
    }
  }
  if (!game.ui.isTurnRunning) ClickOn_NextTurn(game);
}

void Bot::AnswerOpenPanels() {
  GameManager& game = screen_.Game();
  if (game.ui.panels.event) {
    // Some answers are hidden or greyed; the player picks among those that work.
    int answers[] = {0, 1, 2};
    random_.Shuffle(answers);
    for (const int answer : answers) {
      if (OnClick_ChooseCharacterEventAnswer(game, answer) != AnswerResult::Refused) break;
    }
  }
  if (game.ui.panels.question) AnswerCellQuestionYes(game);
  // A talk closes only where continue is offered: an answer or an option first, as a player does.
  for (int step = 0; step < 3 && game.ui.panels.talk; ++step) AnswerTheTalk();
}

void Bot::AnswerTheTalk() {
  std::vector<std::string> buttons;
  CollectButtons(screen_.Interface().Top(), buttons);
  for (const std::string_view wanted : {"continue", "accept", "refuse", "option"}) {
    for (const std::string& path : buttons) {
      if (path.find("talk") == std::string::npos && path.find("diplomacy") == std::string::npos) continue;
      if (!Names(path, wanted)) continue;
      try {
        driver_.Press(path);
        ++plans_["answer the talk"];
        return;
      } catch (const driver::DriverError&) {
        // covered: the next one
      }
    }
  }
}

void Bot::SelectAGroup() {
  GameManager& game = screen_.Game();
  const auto groups = PlayerGroups(game);
  if (groups.empty()) return;
  PressCell(random_.Pick(groups)->currentPositionCell);
}

void Bot::PressACell() {
  GameManager& game = screen_.Game();
  if (game.world.cells.empty()) return;
  const CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  if (selected && random_.Chance(0.9f)) {
    // Near: a walk of a few steps.
    const int reach = random_.Range(1, 5);
    const engine::HexPoint from = selected->currentPositionCell;
    const engine::HexPoint to{from.x + random_.Range(-reach, reach + 1),
                              from.y + random_.Range(-reach, reach + 1)};
    if (game.world.Cell(to)) PressCell(to);
    return;
  }
  PressCell(game.world.cells[static_cast<std::size_t>(random_.Range(0, game.world.CellCount()))].myHexPoint);
}

void Bot::AttackANeighbour() {
  GameManager& game = screen_.Game();
  const CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  if (!selected || !selected->IsPlayerGroup()) return SelectAGroup();
  std::vector<engine::HexPoint> targets;
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive || group.IsPlayerGroup()) continue;
    const int distance = engine::HexDistance(group.currentPositionCell, selected->currentPositionCell);
    if (distance <= 2) targets.push_back(group.currentPositionCell);
  }
  // A weak group takes on only a straggler or two.
  std::erase_if(targets, [&](engine::HexPoint cell) {
    const CharacterGroup* there = nullptr;
    for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
      if (group.isCharacterGroupActive && group.currentPositionCell == cell) there = &group;
    }
    return !IsStrong(*selected) && (!there || !there->IsZombieGroup() || there->numberOfZombies > 2);
  });
  if (targets.empty()) return HeadForSafetyOrAHorde();
  PressCell(random_.Pick(targets));
}

bool Bot::IsStrong(const CharacterGroup& group) const {
  int health = 0, most = 0;
  for (CharacterStats member : group.listOfCharacters) {
    health += member.currentHealth;
    most += member.GetMaxHealth();
  }
  return group.listOfCharacters.size() >= 2 && most > 0 && health * 4 >= most * 3;
}

void Bot::HeadForSafetyOrAHorde() {
  GameManager& game = screen_.Game();
  const CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  if (!selected) return;
  if (!IsStrong(*selected)) {
    // Weak: back to the camp, where the walls fight too, or stay put.
    for (const Location& place : game.world.listOfLocations) {
      if (place.typeOfLocation == LocationKind::PlayerCamp &&
          place.myHexPoint != selected->currentPositionCell)
        return PressCell(place.myHexPoint);
    }
    return;
  }
  {
    // Strong and none beside it: walk towards the nearest horde, as a player hunting them would.
    const CharacterGroup* nearest = nullptr;
    int best = 1 << 30;
    for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
      if (!group.isCharacterGroupActive || !group.IsZombieGroup()) continue;
      const int distance = engine::HexDistance(group.currentPositionCell, selected->currentPositionCell);
      if (distance < best) best = distance, nearest = &group;
    }
    if (!nearest) return;
    // The walk goes to the horde's side that faces the group, the cell a fight starts from.
    engine::HexPoint beside = nearest->currentPositionCell;
    int closest = 1 << 30;
    for (const engine::HexPoint step : engine::kHexDirections) {
      const engine::HexPoint cell{nearest->currentPositionCell.x + step.x,
                                  nearest->currentPositionCell.y + step.y};
      const int distance = engine::HexDistance(cell, selected->currentPositionCell);
      if (game.world.Cell(cell) && distance < closest) closest = distance, beside = cell;
    }
    PressCell(beside);
  }
}

void Bot::PressAButton() {
  std::vector<std::string> buttons;
  CollectButtons(screen_.Interface().Top(), buttons);
  if (buttons.empty()) return;
  try {
    driver_.Press(random_.Pick(buttons));
  } catch (const driver::DriverError&) {
    // Covered or off the screen: a player could not have pressed it either.
  }
}

void Bot::WorkTheCamp() {
  GameManager& game = screen_.Game();
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  if (!group || !group->IsPlayerGroup()) return;
  // The group panel's camp, mine and pillage controls do nothing yet; their rules are called as
  // those controls will call them.
  if (const WalkableNodeCell* cell = game.world.Cell(group->currentPositionCell);
      cell && random_.Chance(0.3f)) {
    const bool mined = cell->hasProxMine;
    PressProximityMine(game);
    if (!mined && cell->hasProxMine) ++plans_["mine"];
  }
  if (random_.Chance(0.2f) && PressPillageEncampment(game, *group)) ++plans_["pillage"];
  if (random_.Chance(0.2f) && PressRazeEncampment(game, *group)) ++plans_["raze"];
  for (Location& place : game.world.listOfLocations) {
    if (place.typeOfLocation != LocationKind::PlayerCamp || place.myHexPoint != group->currentPositionCell)
      continue;
    for (std::size_t b = 0; b < kBuildingCount; ++b) {
      const auto building = static_cast<Building>(b);
      if (PressBuildOnEncampment(game, place, *group, building)) ++plans_["build"];
      if (PressRepairOnEncampment(game, place, *group, building)) ++plans_["repair"];
      if (random_.Chance(0.3f) && PressUpgradeBuildingButton(game, place, *group, building))
        ++plans_["upgrade"];
    }
    const auto tab = static_cast<CraftTab>(random_.Range(0, kCraftTabCount));
    const auto items = CraftableItems(tab);
    if (!items.empty() && AcceptCraftItem(game, place, random_.Pick(items))) ++plans_["craft"];
  }
}

void Bot::SeekSomething() {
  GameManager& game = screen_.Game();
  const CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  if (!selected || !selected->IsPlayerGroup()) return SelectAGroup();
  std::vector<engine::HexPoint> goals;
  const engine::HexPoint from = selected->currentPositionCell;
  constexpr int kNear = 6;
  const auto add = [&](engine::HexPoint cell) {
    if (cell != from && engine::HexDistance(cell, from) <= kNear) goals.push_back(cell);
  };
  for (const CarScript& car : game.world.listOfUsableCars) add(car.myHexPoint);
  for (const CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (group.isCharacterGroupActive && group.IsGang()) add(group.currentPositionCell);
  }
  for (const Location& place : game.world.listOfLocations) add(place.myHexPoint);
  if (goals.empty()) return;
  ++plans_["seek"];
  PressCell(random_.Pick(goals));
}

bool Bot::FollowAPlan(int depth) {
  std::vector<std::string> buttons;
  CollectButtons(screen_.Interface().Top(), buttons);
  std::vector<std::pair<const Plan*, const std::string*>> open;
  for (const Plan& plan : kPlans) {
    for (const std::string& path : buttons) {
      if (Names(path, plan.control)) open.emplace_back(&plan, &path);
    }
  }
  random_.Shuffle(open);
  for (const auto& [plan, path] : open) {
    if (!random_.Chance(plan->chance)) continue;
    try {
      driver_.Press(*path);
    } catch (const driver::DriverError&) {
      continue;  // covered: another plan
    }
    ++plans_[std::string(plan->control)];
    if (plan->thenACell) PressACell();
    // A panel that the press opened is followed at once, most of the time, as a player reads on.
    driver_.Frames(3);
    if (depth < kPlanSteps && random_.Chance(0.8f)) FollowAPlan(depth + 1);
    return true;
  }
  return false;
}

void Bot::PressAKey() { driver_.PressKey(random_.Pick(kKeys)); }

void Bot::PressCell(engine::HexPoint cell) {
  GameManager& game = screen_.Game();
  CharacterGroup* selected = game.world.Group(game.ui.selectedGroup);
  // The decision only reads the game; asked first, it tells the summary what the press orders.
  const CellOrder order = OrderForCellRelease(game, selected, cell);
  if (driver_.Find("hud")) {
    // The screen takes cell presses itself once its heads-up display is there.
    try {
      if (!screen_.CellOnCanvas(cell) && random_.Chance(0.7f)) {
        // Off the screen: the player scrolls there first, most of the time.
        const auto at = engine::HexToWorld(cell);
        screen_.Camera().CentreOn({at.x, at.y});
        driver_.Frames(2);
      }
      driver_.PressCell(cell);
    } catch (const driver::DriverError&) {
      // Off the screen or under a panel.
      ++pressesMissed_;
      return;
    }
  } else {
    GiveCellOrder(game, selected, order);
  }
  if (order.kind != CellOrderKind::Nothing) ++ordersGiven_;
  switch (order.kind) {
    case CellOrderKind::MeleeAttackZombie:
    case CellOrderKind::RangedAttackZombie:
    case CellOrderKind::MeleeAttackGang:
    case CellOrderKind::RangedAttackGang: ++attacksGiven_; break;
    default: break;
  }
}

void Bot::Wait() { driver_.Seconds(random_.Range(0.05f, 2.5f)); }

}  // namespace soak
