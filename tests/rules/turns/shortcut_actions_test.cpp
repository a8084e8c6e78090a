#include "rules/turns/shortcut_actions.h"

#include <gtest/gtest.h>

#include "turn_fixture.h"

namespace {

// X walks through the player groups in list order; a group chosen some other way (a press on the
// map, an event) is not chosen again by the next press.
TEST(NextGroupKey, CyclesInOrderAndNeverReselectsTheSelectedGroup) {
  auto game = BareMap(4);
  CharacterGroup& a = StandGroup(*game, Faction::Survivor, {0, 0}, 2);
  CharacterGroup& b = StandGroup(*game, Faction::Survivor, {1, 0}, 2);
  CharacterGroup& c = StandGroup(*game, Faction::Survivor, {2, 0}, 2);
  std::vector<GroupHandle> seen;
  for (int i = 0; i < 4; ++i) {
    SelectNextPlayerGroup(*game);
    seen.push_back(game->ui.selectedGroup);
  }
  EXPECT_EQ(seen, (std::vector<GroupHandle>{a.Handle(), b.Handle(), c.Handle(), a.Handle()}));

  game->ui.selectedGroup = b.Handle();  // chosen on the map; the count still points at b
  SelectNextPlayerGroup(*game);
  EXPECT_EQ(game->ui.selectedGroup, c.Handle());
}

TEST(NextGroupKey, ALoneGroupStaysSelected) {
  auto game = BareMap(4);
  CharacterGroup& a = StandGroup(*game, Faction::Survivor, {0, 0}, 2);
  for (int i = 0; i < 2; ++i) {
    SelectNextPlayerGroup(*game);
    EXPECT_EQ(game->ui.selectedGroup, a.Handle());
  }
}

}  // namespace
