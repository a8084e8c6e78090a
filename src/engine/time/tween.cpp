/*
 * Steps every live tween by the frame's delta of its chosen clock and applies the eased value
 * through its track. Tracks and completion callbacks may add or cancel tweens, so cancelling only
 * marks entries dead; Sweep erases them once no Update is under way.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Tweens::Entry {
  TweenKey key = nullptr;
  std::unique_ptr<detail::TweenTrack> track;
  Seconds duration{0};
  Seconds elapsed{0};
  TweenOptions options;
  bool begun = false;
  bool dead = false;
};

Tweens::Tweens(const Clock& clock) : clock_(clock) {}

Tweens::~Tweens() = default;

void Tweens::Add(TweenKey key, std::unique_ptr<detail::TweenTrack> track, Seconds duration,
                 TweenOptions options) {
  auto entry = std::make_unique<Entry>();
  entry->key = key;
  entry->track = std::move(track);
  entry->duration = duration < Seconds{0} ? Seconds{0} : duration;
  entry->options = std::move(options);
  entries_.push_back(std::move(entry));
}

void Tweens::Cancel(TweenKey key) {
  for (auto& entry : entries_) {
    if (entry->key == key) entry->dead = true;
  }
  Sweep();
}

void Tweens::CancelAll() {
  for (auto& entry : entries_) entry->dead = true;
  Sweep();
}

bool Tweens::IsTweening(TweenKey key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [key](const auto& entry) { return !entry->dead && entry->key == key; });
}

std::size_t Tweens::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->dead; }));
}

void Tweens::Update() {
  ++busy_;
  const std::size_t count = entries_.size();
  // New entries may make the vector grow, so the loop goes by index up to the old size.
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i]->dead) Step(*entries_[i]);
  }
  --busy_;
  Sweep();
}

void Tweens::Step(Entry& entry) {
  const auto& options = entry.options;
  entry.elapsed += options.realTime ? clock_.RealDelta() : clock_.GameDelta();
  const Seconds t = entry.elapsed - options.delay;
  if (t < Seconds{0}) return;
  if (!entry.begun) {
    entry.begun = true;
    // Begin waits for the delay to pass, so a track that reads its start value sees the latest
    // one.
    entry.track->Begin();
  }

  // A pass runs once over the duration; a ping-pong cycle is two passes, there and back.
  double passes = 1;
  if (options.loop != Loop::Once) {
    // Two ping-pong loops make 4 passes.
    passes = options.loops <= 0 ? std::numeric_limits<double>::infinity()
                                : options.loops * (options.loop == Loop::PingPong ? 2.0 : 1.0);
  }
  // Elapsed time is a sum of frame times; allow for its rounding, as the scheduler does.
  constexpr double kSlack = 1e-9;
  // A zero duration puts the position at the end, so even an endless loop finishes on its first
  // step.
  const double position = entry.duration.count() > 0 ? t / entry.duration : passes;
  if (position >= passes - kSlack) {
    // A ping-pong ends where it began, hence share 0.
    entry.track->Apply(Eased(options.ease, options.loop == Loop::PingPong ? 0.0f : 1.0f));
    entry.dead = true;
    if (options.onComplete) {
      // The entry is already dead here, so the callback sees this tween as finished and may start
      // another on the same key.
      auto done = std::move(entry.options.onComplete);
      done();
    }
    return;
  }
  const double pass = std::floor(position);
  auto share = static_cast<float>(position - pass);
  // Odd passes run backwards: position 1.25 is pass 1 with share 0.25, which becomes 0.75.
  if (options.loop == Loop::PingPong && static_cast<long long>(pass) % 2 == 1) share = 1 - share;
  entry.track->Apply(Eased(options.ease, share));
}

void Tweens::Sweep() {
  if (busy_ > 0) return;
  std::erase_if(entries_, [](const auto& entry) { return entry->dead; });
}

}  // namespace engine
