// A small map for the quest tests: the hand-built world with an airport added, one player group
// of four survivors standing on a chosen place, and the steps that answer an event and let the
// follow-ups and flights run.
#pragma once

#include <gtest/gtest.h>

#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "rules/turns/group_moves.h"
#include "support/map_world.h"

namespace test {

inline constexpr engine::HexPoint kAirportCell{-6, 6};
inline constexpr engine::HexPoint kCityCell{8, 5};

class QuestWorld : public ::testing::Test {
 protected:
  QuestWorld() {
    game.random.Seed(77);
    LayHandBuiltWorld(game);
    Location& airport = game.world.listOfLocations.Add();
    airport.typeOfLocation = LocationKind::Airport;
    airport.myHexPoint = kAirportCell;
    airport.locationPosition = game.world.grid.IndexOf(kAirportCell);
    WalkableNodeCell& cell = *game.world.Cell(kAirportCell);
    cell.isForest = cell.isMountain = false;
    cell.isLocation = true;
  }

  CharacterGroup& Player() { return *game.world.Group(game.ui.selectedGroup); }
  void MovePlayerTo(engine::HexPoint cell) { MoveGroup(game.world, Player(), cell); }
  Location& Place(LocationKind kind) {
    for (Location& place : game.world.listOfLocations) {
      if (place.typeOfLocation == kind) return place;
    }
    throw std::logic_error("no such place");
  }

  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) {
      game.clock.Advance(engine::Seconds(0.05));
      game.routines.Update();
    }
  }
  EventId Open() const { return game.ui.panels.event ? game.event.currentEventNumber : EventId::None; }
  // Answers and lets the follow-up open.
  void Answer(int answer) {
    ASSERT_EQ(OnClick_ChooseCharacterEventAnswer(game, answer), AnswerResult::Applied);
    Run(0.2);
  }
  int Quest(QuestSlot slot) const { return game.quests[slot]; }

  GameManager game;
};

}  // namespace test
