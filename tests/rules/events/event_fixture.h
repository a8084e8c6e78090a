// A small world for the event tests: one player group of a few survivors, and the steps that
// open an event and let its routines run.
#pragma once

#include <gtest/gtest.h>

#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "rules/survivors/fixture.h"

namespace test {

inline CharacterStats Member(int portrait, std::string name, Profession profession = Profession::Student,
                             int stat = 2) {
  return CharacterStats::NewGameSurvivor(portrait, std::move(name), profession, stat, stat, stat, stat, stat);
}

// Members with every attribute at this value.
inline CharacterGroup& Survivors(GameManager& game, int count, int stat = 2) {
  std::vector<CharacterStats> members;
  for (int i = 0; i < count; ++i)
    members.push_back(Member(i, "S" + std::to_string(i), Profession::Student, stat));
  return PlayerGroup(game, std::move(members));
}

// Fills the player's groups up to the survivor limit with a second group.
inline void FillToLimit(GameManager& game, int alreadyThere) {
  Survivors(game, kCharacterMaxLimit - alreadyThere);
}

inline void OpenBitten(GameManager& game, CharacterGroup& group, int member, EventId id) {
  game.event.characterGroupInEvent = group.Handle();
  game.event.currentCharacterIndexInEvent = member;
  SetCharacterEventWindow(game, id);
}

inline void RunRealSeconds(GameManager& game, double seconds) {
  for (double t = 0; t < seconds; t += 0.05) {
    game.clock.Advance(engine::Seconds(0.05));
    game.routines.Update();
  }
}

class Events : public World {};

}  // namespace test
