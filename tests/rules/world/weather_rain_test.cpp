/*
 * Checks the rain in two layers that move at different speeds. SetRainingLevel and CheckForRain
 * change the level and the turn counters at once, while routines owned by the weather object bring
 * pictures and sounds after them over some seconds. Those routines stand still until sw::Run
 * advances the clock. CheckForRain stands for one turn, so the tests raise turnCounter themselves
 * between calls.
 */
#include <gtest/gtest.h>

#include "rules/world/sight_small_world.h"
#include "rules/world/weather.h"

namespace sw = small_world;
using namespace std::chrono_literals;

namespace {

class Rain : public ::testing::Test {
 protected:
  bool Shown(RainLevel level) { return view.IsShown(level); }
  bool Playing(RainLevel level) { return view.Sound(level).playing; }
  // Routines are found by the address of their owner, so this covers every one started for the
  // weather, whatever its name.
  bool AnyRoutine() { return game.routines.IsRunning(&weather); }
  GameManager game;
  // Refers into game, and view refers into weather, so the three have to stay in this order.
  Weather& weather = game.world.weather;
  RainView& view = weather.view;
};

TEST_F(Rain, ForcedHeavyRainStepsUpThroughTheLighterLevels) {
  SetRainingLevel(game, 3);
  EXPECT_EQ(weather.rainTurnsLeft, 40);
  EXPECT_TRUE(view.iconShown);
  // The icon shows the final level at once, while the rain itself starts with light.
  EXPECT_EQ(view.iconLevel, RainLevel::Heavy);
  EXPECT_TRUE(Shown(RainLevel::Light));
  EXPECT_FALSE(Shown(RainLevel::Medium));

  // Each run of 1.6 seconds takes the rain one level up; the third gives the sounds time to finish
  // changing over.
  sw::Run(game, 1.6s);
  EXPECT_FALSE(Shown(RainLevel::Light));
  EXPECT_TRUE(Shown(RainLevel::Medium));
  sw::Run(game, 1.6s);
  EXPECT_TRUE(Shown(RainLevel::Heavy));
  EXPECT_FALSE(Shown(RainLevel::Medium));
  sw::Run(game, 1.6s);
  EXPECT_FALSE(AnyRoutine());
  EXPECT_FALSE(Playing(RainLevel::Light));
  EXPECT_FALSE(Playing(RainLevel::Medium));
  EXPECT_TRUE(Playing(RainLevel::Heavy));
  EXPECT_FLOAT_EQ(view.Sound(RainLevel::Heavy).volume, game.settings.ambientFxVolume);
}

TEST_F(Rain, LighterLevelCancelsTheRunningRainAndFadesOutTheHeavierOnes) {
  SetRainingLevel(game, 3);
  sw::Run(game, 2s);  // medium on show, on the way to heavy
  ASSERT_TRUE(Shown(RainLevel::Medium));
  SetRainingLevel(game, 1);
  // The old routine has to be gone, or it would go on to heavy rain behind the new level.
  EXPECT_FALSE(game.routines.IsRunning(&weather, "StartRainHeavy"));
  EXPECT_TRUE(game.routines.IsRunning(&weather, "StartRainLight"));
  EXPECT_FALSE(Shown(RainLevel::Medium));
  EXPECT_TRUE(Shown(RainLevel::Light));
  EXPECT_EQ(view.iconLevel, RainLevel::Light);

  // Longer than the 3.2 seconds in which a forced heavy rain gets there, so a routine still alive
  // would show up.
  sw::Run(game, 5s);
  EXPECT_FALSE(Shown(RainLevel::Heavy)) << "the cancelled routine never reaches heavy rain";
  EXPECT_FALSE(Playing(RainLevel::Medium));
  EXPECT_FALSE(Playing(RainLevel::Heavy));
  EXPECT_TRUE(Playing(RainLevel::Light));

  SetRainingLevel(game, 3);
  sw::Run(game, 4s);
  SetRainingLevel(game, 2);
  EXPECT_FALSE(Shown(RainLevel::Heavy));
  sw::Run(game, 4s);
  EXPECT_FALSE(Playing(RainLevel::Heavy));
  EXPECT_TRUE(Shown(RainLevel::Medium));
  EXPECT_TRUE(Playing(RainLevel::Medium));
}

TEST_F(Rain, StopStepsDownFromWhatIsShown) {
  SetRainingLevel(game, 2);
  sw::Run(game, 2s);
  SetRainingLevel(game, 0);
  // Stopping also resets the wait to 50, but with willRain off no rain is due.
  EXPECT_EQ(weather.turnsUntilRain, 50);
  EXPECT_EQ(weather.rainTurnsLeft, 0);
  EXPECT_FALSE(weather.willRain);
  EXPECT_EQ(weather.currentRainLevel, RainLevel::Dry);
  EXPECT_FALSE(view.iconShown);
  // The picture goes at once and the sound fades, so for a while a level is heard but not shown.
  EXPECT_FALSE(Shown(RainLevel::Medium));
  EXPECT_TRUE(Playing(RainLevel::Medium)) << "fading out";
  EXPECT_FALSE(game.routines.IsRunning(&weather, "StartRainMedium"));
  sw::Run(game, 1.6s);
  EXPECT_FALSE(AnyRoutine());
  EXPECT_FALSE(Playing(RainLevel::Medium));
  EXPECT_FALSE(Playing(RainLevel::Light));
}

TEST_F(Rain, StopOnADryMapEndsAfterAFrame) {
  StopRain(game);
  // The routine starts even with nothing to fade, and then ends on its first frame.
  EXPECT_TRUE(game.routines.IsRunning(&weather, "StopRain"));
  sw::Run(game, 1.0s / 60);
  EXPECT_FALSE(AnyRoutine());
}

TEST_F(Rain, RainStopsOnTheCheckItsCountReachesOne) {
  SetRainingLevel(game, 2);
  weather.rainTurnsLeft = 20;
  // The count of 20 reaches 1 after 19 checks. Starting at 350, the eleventh of them falls on turn
  // 360, a multiple of 180 and so a forecast turn, which must not schedule new rain while it is
  // raining.
  game.world.turnCounter = 350;
  for (int check = 1; check < 20; ++check) {
    CheckForRain(game);
    ++game.world.turnCounter;
    ASSERT_EQ(weather.currentRainLevel, RainLevel::Medium) << check;
  }
  EXPECT_EQ(weather.rainTurnsLeft, 1) << "turn 360 counted the rain down and scheduled nothing";
  EXPECT_FALSE(weather.willRain);
  // The twentieth check finds the count at 1 and ends the rain instead of running one more turn.
  CheckForRain(game);
  EXPECT_EQ(weather.currentRainLevel, RainLevel::Dry);
  EXPECT_EQ(weather.rainTurnsLeft, 0);
  EXPECT_TRUE(game.routines.IsRunning(&weather, "StopRain"));
}

TEST_F(Rain, ForecastEvery180TurnsThenACountdownToTheStart) {
  bool scheduledOnce = false;
  // A forecast may also bring no rain, so many seeds are tried, each with a new game.
  // scheduledOnce makes sure that the checks further down were reached.
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    GameManager fresh;
    fresh.random.Seed(seed);
    Weather& w = fresh.world.weather;
    fresh.world.turnCounter = 180;
    CheckForRain(fresh);
    EXPECT_EQ(w.currentRainLevel, RainLevel::Dry);
    EXPECT_FALSE(fresh.routines.IsRunning(&w)) << "nothing else happens on that turn";
    if (!w.willRain) continue;
    scheduledOnce = true;
    ASSERT_GE(w.turnsUntilRain, 5);
    ASSERT_LE(w.turnsUntilRain, 29);
    const int wait = w.turnsUntilRain;
    // With a wait of 5, the checks on turns 181 to 184 stay dry and the one on turn 185 starts the
    // rain.
    for (int check = 1; check < wait; ++check) {
      ++fresh.world.turnCounter;
      CheckForRain(fresh);
      ASSERT_EQ(w.currentRainLevel, RainLevel::Dry);
    }
    ++fresh.world.turnCounter;
    CheckForRain(fresh);
    EXPECT_NE(w.currentRainLevel, RainLevel::Dry);
    // Cleared at the start, so the same forecast does not set off rain twice.
    EXPECT_FALSE(w.willRain);
    EXPECT_GE(w.rainTurnsLeft, 20);
    EXPECT_LE(w.rainTurnsLeft, 49);
    EXPECT_TRUE(fresh.routines.IsRunning(&w));
  }
  EXPECT_TRUE(scheduledOnce);
}

}  // namespace
