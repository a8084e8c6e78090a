/*
 * Drives engine::Tweens with a hand-moved clock, so the value after each frame can be worked out
 * on paper. The first argument of a tween is its key, by which IsTweening and Cancel find it; To
 * and Along then take the value to write, Run a setter. The usual step of a quarter second has an
 * exact binary form, so the sums carry no rounding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/clock.h"
#include "engine/time/tween.h"

using namespace std::chrono_literals;
using engine::Ease;
using engine::Loop;

namespace shapes {

// A value type of another layer: its Lerp sits beside it and is found by argument lookup.
struct Point {
  float x = 0, y = 0;
};
// t is not clamped, so an easing that overshoots carries the point past b: from 0 to 10, a t of
// 1.1 gives 11.
constexpr Point Lerp(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace shapes

namespace {

struct Tweening : testing::Test {
  engine::Clock clock;
  engine::Tweens tweens{clock};
  void Frame(engine::Seconds dt = 0.25s) {
    // The clock goes first; the other way round, Update would see the time of the frame before.
    clock.Advance(dt);
    tweens.Update();
  }
};

}  // namespace

TEST_F(Tweening, MovesFromTheValueAtItsBeginningAfterTheDelayAndCompletesOnce) {
  float alpha = 1;
  int completions = 0;
  tweens.To(&alpha, &alpha, 0.0f, 1s, {.delay = 0.5s, .onComplete = [&] { ++completions; }});
  alpha = 0.5f;  // changed before the tween begins: it starts from here
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  Frame();
  // Two frames used up the delay. A quarter of the way from 0.5 to 0 is 0.375; a start value taken
  // at the call would give 0.75.
  EXPECT_FLOAT_EQ(alpha, 0.375f);
  EXPECT_TRUE(tweens.IsTweening(&alpha));
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsTweening(&alpha));
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(Tweening, EasingsStartAtZeroAndEndAtOne) {
  // Relies on OutElastic having the highest value; an easing added after it is not covered until
  // the bound moves.
  for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_FLOAT_EQ(engine::Eased(ease, 0), 0) << e;
    EXPECT_FLOAT_EQ(engine::Eased(ease, 1), 1) << e;
  }
  EXPECT_LT(engine::Eased(Ease::InQuad, 0.5f), 0.5f);
  EXPECT_GT(engine::Eased(Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_GT(engine::Eased(Ease::OutBack, 0.8f), 1.0f);
  // 0.5 to the fourth power is 0.0625, and the Out form mirrors it: 1 - 0.0625.
  EXPECT_FLOAT_EQ(engine::Eased(Ease::InQuart, 0.5f), 0.0625f);
  EXPECT_FLOAT_EQ(engine::Eased(Ease::OutQuart, 0.5f), 0.9375f);
}

TEST_F(Tweening, CountedLoops) {
  struct Case {
    Loop loop;
    int loops;
    std::vector<float> values;  // after each quarter second of a one-second tween from 0 to 4
  };
  // Once ignores its count and stops at 4. Clamp shows 0, not 4, where its second round starts,
  // yet ends on 4. One PingPong loop is the way there and back, eight frames.
  const std::vector<Case> cases{
      {Loop::Once, 3, {1, 2, 3, 4, 4}},
      {Loop::Clamp, 2, {1, 2, 3, 0, 1, 2, 3, 4}},
      {Loop::PingPong, 1, {1, 2, 3, 4, 3, 2, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    float value = 0;
    int completions = 0;
    tweens.To(&value, &value, 4.0f, 1s,
              {.loop = c.loop, .loops = c.loops, .onComplete = [&] { ++completions; }});
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      Frame();
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.values) << static_cast<int>(c.loop);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(Tweening, EndlessPingPongRunsUntilCancelledWhereItStands) {
  float value = 0;
  bool completed = false;
  tweens.To(&value, &value, 1.0f, 0.5s,
            {.loop = Loop::PingPong, .loops = 0, .onComplete = [&] { completed = true; }});
  for (int i = 0; i < 41; ++i) Frame();
  EXPECT_TRUE(tweens.IsTweening(&value));
  // 41 frames are 10.25 seconds: ten round trips of one second, then half of the next way up.
  EXPECT_FLOAT_EQ(value, 0.5f);
  tweens.Cancel(&value);
  Frame();
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tweens.IsTweening(&value));
}

TEST_F(Tweening, CancelTouchesOnlyItsKeyAndCompletionMayStartTheNextTween) {
  float a = 0, b = 0;
  tweens.To(&a, &a, 1.0f, 1s);
  // The callback adds a tween under the same key while Update is still running. The new one starts
  // from 1 and first moves in the next frame.
  tweens.To(&b, &b, 1.0f, 0.5s, {.onComplete = [&] { tweens.To(&b, &b, 0.0f, 0.5s); }});
  tweens.Cancel(&a);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_TRUE(tweens.IsTweening(&b));
  Frame();
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(Tweening, ValuesOfOtherTypesAlongACurveAndThroughASetter) {
  shapes::Point token{0, 0};
  // The path starts where the token stands, so two points make two stretches, and half the time
  // ends at the first point.
  tweens.Along(&token, &token, std::vector<shapes::Point>{{10, 10}, {20, 0}}, 1s);
  Frame(0.5s);
  EXPECT_FLOAT_EQ(token.x, 10);  // passes through every point
  EXPECT_FLOAT_EQ(token.y, 10);
  Frame(0.5s);
  EXPECT_FLOAT_EQ(token.x, 20);
  EXPECT_FLOAT_EQ(token.y, 0);

  std::vector<float> applied;
  // &applied serves as the key alone. Real time passes while the clock is paused, and the start
  // value 2 is not applied by itself.
  tweens.Run<float>(&applied, 2, 4, [&](const float& v) { applied.push_back(v); }, 1s, {.realTime = true});
  clock.SetPaused(true);
  Frame(0.5s);
  Frame(0.5s);
  EXPECT_EQ(applied, (std::vector<float>{3, 4}));
}
