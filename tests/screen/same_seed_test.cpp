#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/hex/hex_point.h"
#include "engine/ui/node.h"
#include "frontend/application.h"
#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "rules/turns/cell_orders.h"
#include "rules/turns/next_turn.h"
#include "rules/world/map_queries.h"
#include "save/world_record.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/map_world.h"
#include "support/new_game.h"

namespace {

constexpr int kTurns = 22;
// The cars put beside the start: one to drive, and a wreck to search.
constexpr std::size_t kDrivable = 0;
constexpr std::size_t kWreck = 1;

// What one play of the game left: its save file, the console after each turn, and what the play
// went through, so that the test knows it played what it means to compare.
struct Play {
  std::string save;
  std::vector<std::string> consoleByTurn;
  int turnsPlayed = 0;
  int attacks = 0;
  int itemsFound = 0;
  bool campFounded = false;
  bool drove = false;
};

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ConsoleText(const GameManager& game) {
  std::string text;
  for (const std::string& part : game.console.parts) text += part + '\n';
  return text;
}

// A player who plays each turn by what the map shows: fights what is in reach, founds the camp,
// searches the wreck beside the start, gets into the car beside it and drives round the start,
// now and then getting out. Every press comes from the game's state, so the same game gets the same presses.
class Player {
 public:
  Player(driver::Driver& driver, GameManager& game, CharacterGroup& group)
      : driver_(driver), game_(game), group_(group), start_(group.currentPositionCell) {}

  void PlayTurn(int turn, Play& play) {
    Select();
    for (int order = 0; order < 3 && group_.actionPoints > 0 && group_.isCharacterGroupActive; ++order) {
      const std::size_t carried = group_.itemsInInventory.size();
      if (const auto target = HordeOrGangInReach()) {
        Press(*target);
        ++play.attacks;
      } else if (play.itemsFound == 0 && group_.currentPositionCell != Car(kWreck)) {
        Press(Car(kWreck));
      } else if (!play.campFounded && Shown("hud/group/actions/buildCamp")) {
        PressControl("hud/group/actions/buildCamp");
        PressControl("hud/question/window/yes");
        play.campFounded = IsPointPlayerEncampment(game_.world, group_.currentPositionCell);
      } else if (!group_.isInsideCar && !play.drove) {
        if (group_.currentPositionCell == Car(kDrivable))
          PressControl("hud/group/actions/enterCar");
        else
          Press(Car(kDrivable));
      } else if (group_.isInsideCar) {
        const engine::HexPoint from = group_.currentPositionCell;
        Press(Around(turn + order, 2));
        play.drove = play.drove || group_.currentPositionCell != from;
        if (play.drove && turn % 4 == 3) PressControl("hud/group/actions/exitCar");
      } else {
        Press(Around(turn + order, 1));
      }
      if (group_.itemsInInventory.size() > carried) ++play.itemsFound;
    }
  }

  void EndTurn() {
    const int before = game_.world.turnCounter;
    for (int tries = 0; tries < 5 && game_.world.turnCounter == before && !IsGameLost(game_); ++tries) {
      driver_.PressKey("Space");
      driver_.RunUntil([&] { return game_.world.turnCounter != before || IsGameLost(game_); }, 3);
      Answer();
    }
    driver_.RunUntil(
        [&] { return (!game_.ui.isTurnRunning && game_.ui.isNextTurnButtonShown) || IsGameLost(game_); }, 60);
    Answer();
  }

 private:
  void Select() {
    Press(group_.currentPositionCell);
    driver_.Seconds(0.6);  // past the double click
  }

  // Presses a cell, lets its order play out and answers what it opened.
  void Press(engine::HexPoint cell) {
    try {
      driver_.PressCell(cell);
    } catch (const driver::DriverError&) {
      return;  // off the screen: the player looks elsewhere
    }
    Settle();
  }

  bool Shown(std::string_view path) {
    const ui::Node* control = driver_.Find(path);
    return control && control->IsShown();
  }

  // A control the group panel shows when the group's cell offers it.
  void PressControl(std::string_view path) {
    if (Shown(path)) driver_.Press(path);
    Settle();
  }

  void Settle() {
    driver_.Seconds(1.5);
    Answer();
  }

  void Answer() {
    if (game_.ui.panels.question) driver_.Press("hud/question/window/yes");
    if (game_.ui.panels.attackOrTalk) driver_.Press("attackOrTalk/buttons/attack");
    for (int step = 0; step < 3 && game_.ui.panels.event; ++step) {
      for (const int answer : {0, 1, 2}) {
        if (OnClick_ChooseCharacterEventAnswer(game_, answer) != AnswerResult::Refused) break;
      }
      driver_.Seconds(0.5);
    }
    driver_.Frames(2);
  }

  std::optional<engine::HexPoint> HordeOrGangInReach() const {
    for (const CharacterGroup& other : game_.world.listOfCharacterGroups) {
      if (!other.isCharacterGroupActive || other.IsPlayerGroup()) continue;
      const engine::HexPoint at = other.currentPositionCell;
      const WalkableNodeCell* cell = game_.world.Cell(at);
      if (cell && cell->isLit && engine::HexDistance(at, group_.currentPositionCell) <= 2) return at;
    }
    return std::nullopt;
  }

  engine::HexPoint Car(std::size_t index) const { return game_.world.listOfUsableCars[index].myHexPoint; }

  // A cell `steps` away from the start, going round it turn by turn.
  engine::HexPoint Around(int round, int steps) const {
    const auto around = game_.world.grid.Neighbours(start_);
    const engine::HexPoint side = around.begin()[static_cast<std::size_t>(round) % around.size()];
    return {start_.x + (side.x - start_.x) * steps, start_.y + (side.y - start_.y) * steps};
  }

  driver::Driver& driver_;
  GameManager& game_;
  CharacterGroup& group_;
  engine::HexPoint start_;
};

Play PlayTheGame(std::uint64_t seed) {
  driver::Driver driver({.seed = seed});
  GameScreen& screen = test::PlayNewGame(driver);
  driver.Press("tutorial/box1/buttons/skip");
  GameManager& game = screen.Game();
  game.settings.hasShowTooltips = false;
  CharacterGroup& group = test::FirstPlayerGroup(game);
  // What the player came with: a rifle with ammunition and the tents; and two cars beside.
  group.listOfCharacters.front().equipmentWeaponItem = Item(ItemId::SniperRifle);
  group.itemsInInventory.emplace_back(ItemId::FirearmAmmunition);
  group.itemsInInventory.emplace_back(ItemId::SurvivalTents);
  const auto around = game.world.grid.Neighbours(group.currentPositionCell);
  auto& cars = game.world.listOfUsableCars;
  cars.resize(kWreck + 1);
  cars[kDrivable].carID = 0;
  cars[kDrivable].fuelRemaining = 40;
  cars[kDrivable].actionPoints = 3;
  cars[kDrivable].condition = 50;
  cars[kDrivable].maxCarryCapacity = 8;
  cars[kDrivable].myHexPoint = around.begin()[0];
  cars[kWreck].carID = 7;
  cars[kWreck].myHexPoint = around.begin()[2];
  // And small hordes close by, that come on over the turns.
  const engine::HexPoint start = group.currentPositionCell;
  for (const auto& [side, steps] : {std::pair{3, 2}, {1, 3}, {4, 3}, {5, 3}}) {
    const engine::HexPoint towards = around.begin()[side];
    CharacterGroup& horde =
        test::AddGroup(game, Faction::Zombie,
                       {start.x + (towards.x - start.x) * steps, start.y + (towards.y - start.y) * steps});
    horde.numberOfZombies = 3;
  }
  driver.Frames(2);

  Play play;
  Player player(driver, game, group);
  for (int turn = 0; turn < kTurns && !IsGameLost(game); ++turn) {
    player.PlayTurn(turn, play);
    player.EndTurn();
    play.consoleByTurn.push_back(ConsoleText(game));
    ++play.turnsPlayed;
  }
  driver.Game().store.Commit(kSaveFile);
  play.save = FileText(driver.Game().store.Folder() / kSaveFile);
  return play;
}

}  // namespace

// The same seed and the same presses play the same game: the same map, the same fights and finds,
// the same lines, byte for byte the same save.
TEST(SameSeed, TwoPlaysOfOneSeedWithTheSamePressesLeaveTheSameSaveAndTheSameLines) {
  const Play first = PlayTheGame(11);
  const Play second = PlayTheGame(11);
  ASSERT_GE(first.turnsPlayed, 20);
  EXPECT_GT(first.attacks, 0);
  EXPECT_GT(first.itemsFound, 0);
  EXPECT_TRUE(first.campFounded);
  EXPECT_TRUE(first.drove);
  ASSERT_FALSE(first.save.empty());
  EXPECT_EQ(first.turnsPlayed, second.turnsPlayed);
  EXPECT_TRUE(first.save == second.save) << "the two saves differ";
  ASSERT_EQ(first.consoleByTurn.size(), second.consoleByTurn.size());
  for (std::size_t turn = 0; turn < first.consoleByTurn.size(); ++turn)
    EXPECT_EQ(first.consoleByTurn[turn], second.consoleByTurn[turn]) << "turn " << turn;
}
