// Runs the routines of the game. A routine belongs to an owner (a token, a panel, a screen) and may
// carry a name, so that it can be stopped by name or together with everything of its owner.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace engine {

using RoutineOwner = const void*;

namespace detail {
struct RoutineTask;
}

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();  // NOLINT(bugprone-exception-escape): see the definition

  // Runs the routine at once up to its first wait; it goes on in later calls of Update.
  void Start(RoutineOwner owner, Routine routine) { Start(owner, {}, std::move(routine)); }
  void Start(RoutineOwner owner, std::string_view name, Routine routine);

  // A stopped routine is destroyed with its locals. One that stops itself ends at its next wait.
  void Stop(RoutineOwner owner, std::string_view name);
  void StopOwner(RoutineOwner owner);
  void StopAll();

  bool IsRunning(RoutineOwner owner) const;
  bool IsRunning(RoutineOwner owner, std::string_view name) const;
  std::size_t Count() const;

  // Resumes every routine whose wait is over; call it once a frame after the clock has advanced.
  // A routine started during this call is first tested on the next one.
  void Update();

  const Clock& GetClock() const { return clock_; }

 private:
  void Resume(detail::RoutineTask& task);
  void End(detail::RoutineTask& task);
  void Sweep();

  const Clock& clock_;
  std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
  int busy_ = 0;  // while above 0 the task list keeps its entries
};

}  // namespace engine
