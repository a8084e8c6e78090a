// Tweens: values owned by others, animated over time. A tween is keyed by the object it
// animates, so that everything on one object can be cancelled or asked about at once. Moves,
// rotations, scales, fades and colours are tweens of the field that holds them; any value type
// works for which an unqualified Lerp(a, b, t) is found (this header gives float and double, the
// screen adds its vectors and colours beside their types).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/time/clock.h"
#include "engine/time/easing.h"

namespace engine {

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr double Lerp(double a, double b, double t) { return a + (b - a) * t; }

using TweenKey = const void*;

enum class Loop : std::uint8_t {
  Once,
  Clamp,     // starts again from the beginning
  PingPong,  // goes there and back
};

struct TweenOptions {
  Ease ease = Ease::Linear;
  Seconds delay{0};
  Loop loop = Loop::Once;
  int loops = 1;  // cycles of a Clamp or PingPong loop; 0 or less loops for ever
  bool realTime = false;
  std::function<void()> onComplete = nullptr;  // after the last value has been applied
};

namespace detail {

struct TweenTrack {
  virtual ~TweenTrack() = default;
  virtual void Begin() {}
  virtual void Apply(float share) = 0;
};

template <class T>
struct ValueTrack final : TweenTrack {
  T* target;
  T from{};
  T to;
  ValueTrack(T* target, T to) : target(target), to(std::move(to)) {}
  void Begin() override { from = *target; }
  void Apply(float share) override { *target = Lerp(from, to, share); }
};

template <class T>
struct CallbackTrack final : TweenTrack {
  T from;
  T to;
  std::function<void(const T&)> apply;
  CallbackTrack(T from, T to, std::function<void(const T&)> apply)
      : from(std::move(from)), to(std::move(to)), apply(std::move(apply)) {}
  void Apply(float share) override { apply(Lerp(from, to, share)); }
};

// A Catmull-Rom curve through the points, built from lerps alone (Barry and Goldman's form), so
// it needs no arithmetic on T beyond a Lerp that also extrapolates.
template <class T>
struct CurveTrack final : TweenTrack {
  T* target;
  std::vector<T> points;  // the first is filled in with the value when the tween begins
  CurveTrack(T* target, std::vector<T> through) : target(target), points(std::move(through)) {
    points.insert(points.begin(), T{});
  }
  void Begin() override { points.front() = *target; }
  void Apply(float share) override {
    const std::size_t segments = points.size() - 1;
    if (segments == 0) return;
    const float scaled = share * static_cast<float>(segments);
    std::size_t i = scaled <= 0 ? 0 : static_cast<std::size_t>(scaled);
    if (i >= segments) i = segments - 1;
    const float u = scaled - static_cast<float>(i);
    const T& p1 = points[i];
    const T& p2 = points[i + 1];
    const T& p0 = i == 0 ? p1 : points[i - 1];
    const T& p3 = i + 2 < points.size() ? points[i + 2] : p2;
    const T a1 = Lerp(p0, p1, u + 1);
    const T a2 = Lerp(p1, p2, u);
    const T a3 = Lerp(p2, p3, u - 1);
    const T b1 = Lerp(a1, a2, (u + 1) / 2);
    const T b2 = Lerp(a2, a3, u / 2);
    *target = Lerp(b1, b2, u);
  }
};

}  // namespace detail

class Tweens {
 public:
  explicit Tweens(const Clock& clock);
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  ~Tweens();

  // Each of these hands its options on to Add by move.
  // NOLINTBEGIN(performance-unnecessary-value-param)

  // Animates *value from what it holds when the tween begins (after its delay) to `to`. The
  // owner of the value cancels its key before the value goes away.
  template <class T>
  void To(TweenKey key, T* value, T to, Seconds duration, TweenOptions options = {}) {
    Add(key, std::make_unique<detail::ValueTrack<T>>(value, std::move(to)), duration, std::move(options));
  }

  // Hands each value from `from` to `to` to `apply`, for values that live behind a setter.
  template <class T>
  void Run(TweenKey key, T from, T to, std::function<void(const T&)> apply, Seconds duration,
           TweenOptions options = {}) {
    Add(key, std::make_unique<detail::CallbackTrack<T>>(std::move(from), std::move(to), std::move(apply)),
        duration, std::move(options));
  }

  // Moves *value from where it is along a smooth curve through each point in turn, ending on the last.
  template <class T>
  void Along(TweenKey key, T* value, std::vector<T> points, Seconds duration, TweenOptions options = {}) {
    if (points.empty()) return;
    Add(key, std::make_unique<detail::CurveTrack<T>>(value, std::move(points)), duration, std::move(options));
  }
  // NOLINTEND(performance-unnecessary-value-param)

  // Stops the key's tweens where they are, without their completion callbacks.
  void Cancel(TweenKey key);
  void CancelAll();
  bool IsTweening(TweenKey key) const;
  std::size_t Count() const;

  // Advances every tween; call it once a frame after the clock has advanced. A tween added
  // during this call starts on the next one.
  void Update();

 private:
  struct Entry;
  void Add(TweenKey key, std::unique_ptr<detail::TweenTrack> track, Seconds duration, TweenOptions options);
  void Step(Entry& entry);
  void Sweep();

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  int busy_ = 0;
};

}  // namespace engine
