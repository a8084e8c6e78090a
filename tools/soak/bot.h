// A player that does what a player can, sensible and senseless alike: selects groups, presses
// cells near and far, attacks hordes beside it, presses buttons and keys, and ends turns, also
// while the last order is still playing. Now and then it follows a plan, pressing the controls
// that found and build a camp, craft, throw, lay mines, drive, talk and trade, and it keeps a weak
// group out of harm's way, so that some games last long enough to build up a camp.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/hex/hex_point.h"
#include "engine/hex/random.h"
#include "model/building.h"

class GameScreen;
struct CharacterGroup;
struct Location;
namespace ui {
class Node;
}
namespace driver {
class Driver;
}

namespace soak {

class Bot {
 public:
  Bot(driver::Driver& driver, GameScreen& screen, std::uint64_t seed, bool careful);

  // A few actions with frames between them, as a player fills a turn; a careful bot's turn
  // looks after each group in turn.
  void PlayTurn();
  bool IsCareful() const { return careful_; }
  // A few quick presses while the turn plays, as an impatient player does.
  void ActWhileTurnRuns();
  // What went wrong under the bot's hands since the last call: a turn that started under a walk.
  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }
  bool Chance(float probability) { return random_.Chance(probability); }
  // The next-turn control, or the rule that it calls while the control is not on the screen yet.
  void PressNextTurn();
  // Answers the open event or question, as a player must before the turn can end.
  void AnswerOpenPanels();
  // Orders the cell presses gave that were more than nothing, for the game's summary line.
  int OrdersGiven() const { return ordersGiven_; }
  int AttacksGiven() const { return attacksGiven_; }
  int PressesMissed() const { return pressesMissed_; }
  // How often each planned control was pressed: camps, buildings, crafts, throws, mines, cars,
  // talks and trades.
  const std::map<std::string, int>& PlansCarriedOut() const { return plans_; }

 private:
  void PressNextTurnControl();
  void AnswerTheTalk();
  void SelectAGroup();
  void PressACell();
  void AttackANeighbour();
  void PressAButton();
  void PressAKey();
  // A control with a purpose, when one is on the screen: found a camp, build, craft, throw, lay a
  // mine, drive, talk and trade. False when none was there.
  bool FollowAPlan(int depth = 0);
  // Home to the camp when the group is weak, or to the horde nearest to it when it is strong.
  void HeadForSafetyOrAHorde();
  bool IsStrong(const CharacterGroup& group) const;
  // A walk towards a car, a gang or a place, where the planned controls show up.
  void SeekSomething();
  // At the camp: build, repair, upgrade and craft what the stores pay for; anywhere: lay a mine,
  // pillage and raze a gang's camp.
  void WorkTheCamp();
  void PressCell(engine::HexPoint cell);
  void Wait();

  // What a careful group is out for, and where.
  struct Errand {
    enum Kind { Home, Wood, Scavenge } kind = Home;
    engine::HexPoint goal;
    int turns = 0;   // spent at the goal
    int walked = 0;  // on the way to it
  };
  void PlayCarefully();
  void LookAfter(CharacterGroup& group);
  void FoundTheCamp(CharacterGroup& group);
  std::optional<engine::HexPoint> GoodSpot(const CharacterGroup& group);
  // Through the group panel's throw button and a press on the cell, when it is in reach.
  bool ThrowAt(CharacterGroup& group, engine::HexPoint cell);
  // Through the group panel's mine button, on the group's cell.
  void LayAMine(CharacterGroup& group);
  // A step or two to the free cell furthest from the hordes.
  void Flee(CharacterGroup& group);
  // Through each member's character card.
  void SwitchOnAutoFeed(CharacterGroup& group);
  // A wounded member gets the first medicine of the inventory, through the card and the inventory.
  void Heal(CharacterGroup& group);
  // A member with empty hands takes up the first melee weapon of the inventory.
  void Arm(CharacterGroup& group);
  bool UseOnMember(int member, int position);
  // Wood for the next building, food from the nearest place when the group is hungry and nothing
  // is stored, else a search where the materials are; home when none is near enough.
  Errand ChooseErrand(const CharacterGroup& group, const Location& camp);
  // Through the camp manager: builds, puts the members to work on it, repairs and upgrades.
  void WorkAtCamp(CharacterGroup& group, Location& camp);
  void ScrapSpares(CharacterGroup& group);
  // Through the storage tab: what the group carries past a search's needs goes into storage.
  void StoreSpares(CharacterGroup& group);
  bool OpenBuilding(Building b);
  // A ripe farm beside the camp is picked on a step out and back; else, with the water tower up
  // and the stores to pay, a farm is bought on open ground beside the camp through the group
  // panel's buy button and its panel.
  void TendFarms(CharacterGroup& group, Location& camp);
  // One step through a press on the cell, waited out; true when the group got there.
  bool StepTo(CharacterGroup& group, engine::HexPoint cell);
  // Through the location panel: every member searches the area that the camp needs most, food or
  // materials.
  void Scavenge(CharacterGroup& group);
  Location* PlayerCamp();
  // The first shown and enabled widget whose path ends in `ending`, and a press on it, counted
  // under `plan` when it is named.
  ui::Node* FindShown(std::string_view ending);
  bool PressShown(std::string_view ending, std::string_view plan);
  void ClosePanels();
  // The Yes of the question that an action asks.
  void ConfirmQuestion();
  // Brings the cell into view first, and answers the question a walk off a job asks.
  void PressCarefully(engine::HexPoint cell);

  driver::Driver& driver_;
  GameScreen& screen_;
  engine::Random random_;
  bool careful_;
  int ordersGiven_ = 0;
  int attacksGiven_ = 0;
  int pressesMissed_ = 0;
  std::vector<std::string> faults_;
  std::map<std::string, int> plans_;
  std::map<int, Errand> errands_;         // by group handle
  std::set<int> exhausted_;               // places searched to the end, by cell
  std::map<int, int> shunned_;            // places given up on, by cell: the turn they may be tried again
  std::optional<engine::HexPoint> spot_;  // where the camp is to stand
};

}  // namespace soak
