/*
 * Checks coroutine routines against a hand-driven clock, so that no test depends on real waiting.
 * Starting a routine runs it at once to its first wait; after that it moves on only when a frame
 * advances the clock and then updates the scheduler. The tests read progress from a log, counters
 * or flags that the coroutine lambdas capture by reference. Those lambdas are named locals because
 * a coroutine uses its closure's captures after each resume, so the closure has to outlive the
 * routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

using namespace std::chrono_literals;
using engine::Routine;
using engine::WaitFrames;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::WaitUntil;

namespace {

struct Routines : testing::Test {
  engine::Clock clock;
  // Declared after the clock because members are built in order and the scheduler is constructed
  // from it.
  engine::Scheduler scheduler{clock};
  std::vector<std::string> log;
  // Only the address matters: it is the key under which routines are started, queried and stopped.
  int owner = 0;

  void Frame(engine::Seconds dt = 0.25s) {
    // Time moves first, so the update tests waits against the new frame; two default frames of
    // 0.25 s complete a 0.5 s wait on the second.
    clock.Advance(dt);
    scheduler.Update();
  }
};

// Sets a flag when the routine's frame is destroyed, the way a guard in a rule lifts a block.
struct Guard {
  // Written through on destruction, so the bool has to outlive the routine's frame.
  bool* released;
  ~Guard() { *released = true; }
};

}  // namespace

TEST_F(Routines, RunAtOnceToTheFirstWaitAndResumeWhenTheGameTimeHasPassed) {
  auto walk = [&]() -> Routine {
    log.push_back("start");
    co_await WaitSeconds{0.5s};
    log.push_back("after half a second");
  };
  scheduler.Start(&owner, walk());
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  Frame();
  EXPECT_EQ(log.size(), 1u);
  Frame();
  EXPECT_EQ(log.back(), "after half a second");
  EXPECT_FALSE(scheduler.IsRunning(&owner));
  EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(Routines, GameWaitsStandStillWhilePausedButRealWaitsGoOn) {
  bool game = false, real = false;
  auto onGame = [&]() -> Routine {
    co_await WaitSeconds{0.5s};
    game = true;
  };
  auto onReal = [&]() -> Routine {
    co_await WaitRealSeconds{0.5s};
    real = true;
  };
  scheduler.Start(&owner, onGame());
  scheduler.Start(&owner, onReal());
  clock.SetPaused(true);
  // One real second passes but no game time, so only the real wait of 0.5 s is over.
  Frame(1s);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  clock.SetPaused(false);
  clock.SetScale(0.5);
  // At half scale this adds 0.25 s of game time; the next equal frame brings it to the 0.5 s that
  // the wait needs.
  Frame(0.5s);
  EXPECT_FALSE(game);
  Frame(0.5s);
  EXPECT_TRUE(game);
}

TEST_F(Routines, FramesAndConditions) {
  int frames = 0;
  bool ready = false;
  auto counter = [&]() -> Routine {
    co_await WaitFrames{0};  // goes straight on
    ++frames;
    co_await WaitFrames{2};
    ++frames;
    co_await WaitUntil{[&] { return ready; }};
    ++frames;
    co_await WaitUntil{[] { return true; }};  // already true: no wait
    ++frames;
  };
  scheduler.Start(&owner, counter());
  EXPECT_EQ(frames, 1);
  Frame();
  EXPECT_EQ(frames, 1);
  Frame();
  EXPECT_EQ(frames, 2);
  Frame();
  Frame();
  EXPECT_EQ(frames, 2);
  ready = true;
  Frame();
  // One update passes both conditions: the first now holds, and the second doesn't suspend, so the
  // count goes from 2 to 4.
  EXPECT_EQ(frames, 4);
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
  // The name is taken by value so that the coroutine frame keeps its own copy across the wait.
  auto inner = [&](std::string name) -> Routine {
    log.push_back(name + " begins");
    co_await WaitSeconds{0.25s};
    log.push_back(name + " ends");
  };
  auto instant = [&]() -> Routine {
    log.push_back("instant");
    co_return;
  };
  auto outer = [&]() -> Routine {
    co_await instant();
    co_await inner("a");
    co_await inner("b");
    log.push_back("outer ends");
  };
  scheduler.Start(&owner, outer());
  EXPECT_EQ(log, (std::vector<std::string>{"instant", "a begins"}));
  Frame();
  // The end of "a" resumes the outer routine within the same update, so "b" begins without costing
  // another frame.
  EXPECT_EQ(log.back(), "b begins");
  Frame();
  EXPECT_EQ(log,
            (std::vector<std::string>{"instant", "a begins", "a ends", "b begins", "b ends", "outer ends"}));
}

TEST_F(Routines, StoppingByOwnerOrNameDestroysTheRoutineWithItsLocals) {
  bool nestedReleased = false, namedReleased = false, otherReleased = false;
  int other = 0;
  auto child = [&]() -> Routine {
    Guard guard{&nestedReleased};
    // No frame is run in this test, so the guard's flag can be set only by destroying the
    // suspended routine.
    co_await WaitSeconds{10s};
  };
  auto parent = [&]() -> Routine { co_await child(); };
  auto named = [&](bool* flag) -> Routine {
    Guard guard{flag};
    co_await WaitSeconds{10s};
  };
  scheduler.Start(&owner, parent());
  scheduler.Start(&owner, "sway", named(&namedReleased));
  scheduler.Start(&other, "sway", named(&otherReleased));
  EXPECT_TRUE(scheduler.IsRunning(&owner, "sway"));
  EXPECT_FALSE(scheduler.IsRunning(&owner, "fade"));

  scheduler.Stop(&owner, "sway");
  EXPECT_TRUE(namedReleased);
  // The parent was started without a name, so stopping "sway" leaves it alone although it has the
  // same owner.
  EXPECT_FALSE(nestedReleased);
  EXPECT_FALSE(scheduler.IsRunning(&owner, "sway"));
  EXPECT_TRUE(scheduler.IsRunning(&other, "sway"));

  scheduler.StopOwner(&owner);
  // The guard lives in the awaited child, so stopping the parent has to destroy the nested frame
  // too.
  EXPECT_TRUE(nestedReleased);
  EXPECT_FALSE(scheduler.IsRunning(&owner));
  EXPECT_FALSE(otherReleased);
  scheduler.StopAll();
  EXPECT_TRUE(otherReleased);
  EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(Routines, ARoutineThatStopsItsOwnerEndsAtItsNextWait) {
  auto selfStopping = [&]() -> Routine {
    // The call comes from inside the routine being stopped: it counts as not running at once, yet
    // its code carries on to the next co_await and is never resumed from there.
    scheduler.StopOwner(&owner);
    log.push_back("goes on to its wait");
    co_await WaitFrames{1};
    log.push_back("never");
  };
  scheduler.Start(&owner, selfStopping());
  EXPECT_FALSE(scheduler.IsRunning(&owner));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"goes on to its wait"}));
}

TEST_F(Routines, ARoutineStartedDuringAnUpdateIsFirstTestedOnTheNextOne) {
  auto late = [&]() -> Routine {
    log.push_back("late starts");
    co_await WaitFrames{1};
    log.push_back("late resumes");
  };
  auto starter = [&]() -> Routine {
    co_await WaitFrames{1};
    scheduler.Start(&owner, "late", late());
    log.push_back("starter ends");
  };
  scheduler.Start(&owner, starter());
  Frame();
  // Starting "late" runs it to its wait inside the call, hence its entry comes before "starter
  // ends". Its one-frame wait isn't counted down by the update already in progress.
  EXPECT_EQ(log, (std::vector<std::string>{"late starts", "starter ends"}));
  Frame();
  EXPECT_EQ(log.back(), "late resumes");
}

TEST(Clock, ScalesAndPausesGameTimeOnly) {
  engine::Clock clock;
  clock.SetScale(2);
  clock.Advance(0.5s);
  clock.SetPaused(true);
  clock.Advance(0.5s);
  // 0.5 s at scale 2 gives 1.0 s of game time and the paused advance adds none, while real time
  // gains 0.5 s twice and both advances count as frames.
  EXPECT_DOUBLE_EQ(clock.GameNow().count(), 1.0);
  EXPECT_DOUBLE_EQ(clock.GameDelta().count(), 0.0);
  EXPECT_DOUBLE_EQ(clock.RealNow().count(), 1.0);
  EXPECT_EQ(clock.Frame(), 2u);
}
