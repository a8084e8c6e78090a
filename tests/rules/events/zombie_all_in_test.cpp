/*
 * A first zombie call is played as a timed routine against one camp with two neighbouring hordes,
 * checked once midway and once after it has ended.
 */
#include <gtest/gtest.h>

#include "rules/events/event_pools.h"
#include "rules/locations/camp_fixture.h"

namespace {

void RunRealSeconds(GameManager& game, double seconds) {
  for (double t = 0; t < seconds; t += 0.05) {
    game.clock.Advance(engine::Seconds(0.05));
    game.routines.Update();
  }
}

TEST(ZombieAllIn, TheCampIsShownTheCallRingsAndEveryHordeButTheBruteMarchesOnIt) {
  auto game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  const auto neighbours = game->world.grid.Neighbours(camp.myHexPoint);
  CharacterGroup& horde = HordeAt(*game, neighbours.points[0]);
  // The first horde is still read after this second one is handed out, so HandOut must leave
  // earlier groups in place.
  CharacterGroup& brute = HordeAt(*game, neighbours.points[1]);
  brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
  game->ui.panels.camp = true;
  game->routines.Start(&game->event, FirstTimeZombieAllIn(*game, camp.myHexPoint));

  RunRealSeconds(*game, 0.5);
  EXPECT_TRUE(game->ui.isGameInterfaceHidden);
  EXPECT_FALSE(game->ui.panels.camp);
  EXPECT_TRUE(camp.isCallEffectShown);
  EXPECT_NE(horde.characterGroupBehavior, GroupBehavior::Attacker);

  RunRealSeconds(*game, 2.0);
  EXPECT_FALSE(game->ui.isGameInterfaceHidden);
  EXPECT_EQ(horde.characterGroupBehavior, GroupBehavior::Attacker);
  EXPECT_EQ(horde.currentPositionToGo, camp.myHexPoint);
  EXPECT_NE(brute.characterGroupBehavior, GroupBehavior::Attacker);
  EXPECT_NE(game->console.parts.back().find("strange frequency"), std::string::npos);
}

}  // namespace
