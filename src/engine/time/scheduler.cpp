/*
 * Drives coroutines from one list of tasks, each holding its outermost routine, the handle to
 * resume and what it waits for. Resume publishes its task as the current one, so an awaiter deep
 * inside nested routines can store its handle and wait there; Update tests these waits and resumes
 * the tasks whose wait is over. Routines may call back into the scheduler, so while busy_ is above
 * zero entries are only marked, and Sweep erases them once the outermost call is finished.
 */
#include "engine/time/scheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <variant>

namespace engine {

namespace detail {

struct GameTimeWait {
  Seconds until;
};
struct RealTimeWait {
  Seconds until;
};
struct FrameWait {
  std::uint64_t frame;
};
struct ConditionWait {
  std::function<bool()> condition;
};
using Wait = std::variant<std::monostate, GameTimeWait, RealTimeWait, FrameWait, ConditionWait>;

struct RoutineTask {
  RoutineOwner owner = nullptr;
  std::string name;
  Routine routine;
  Scheduler* scheduler = nullptr;
  std::coroutine_handle<> resume;  // the innermost routine that waits
  Wait wait;
  // True while the coroutine is executing. Its frame must not be destroyed then, so a stop only
  // marks the task.
  bool running = false;
  // Hides the task from the queries at once, even if its frame still has to run on to the next
  // wait.
  bool stopped = false;
  // Sweep goes by this flag and not by stopped, since a stopped task may still be running.
  bool ended = false;
};

namespace {

// Set only while Resume runs a task; it is how an awaiter finds the task it belongs to.
thread_local RoutineTask* current = nullptr;

RoutineTask& Current() {
  if (!current) {
    std::fputs("A routine waited without being started by a scheduler.\n", stderr);
    std::terminate();
  }
  return *current;
}

// Clocks are sums of frame times, so allow for the rounding of a long sum.
constexpr Seconds kSlack{1e-9};

}  // namespace

}  // namespace detail

void WaitSeconds::await_suspend(std::coroutine_handle<> waiting) const {
  auto& task = detail::Current();
  task.resume = waiting;
  // The deadline is absolute: 2 s asked for at game time 10 s is stored as 12 s.
  task.wait = detail::GameTimeWait{task.scheduler->GetClock().GameNow() + duration};
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<> waiting) const {
  auto& task = detail::Current();
  task.resume = waiting;
  task.wait = detail::RealTimeWait{task.scheduler->GetClock().RealNow() + duration};
}

void WaitFrames::await_suspend(std::coroutine_handle<> waiting) const {
  auto& task = detail::Current();
  task.resume = waiting;
  // At frame 10, a wait of 1 frame stores 11, which is met once the clock has advanced again.
  task.wait = detail::FrameWait{task.scheduler->GetClock().Frame() + frames};
}

void WaitUntil::await_suspend(std::coroutine_handle<> waiting) {
  auto& task = detail::Current();
  task.resume = waiting;
  task.wait = detail::ConditionWait{std::move(condition)};
}

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

// A routine that throws while it is stopped is a fault of the game's own code; the program ends
// there, as a destructor that lets an exception out does.
Scheduler::~Scheduler() { StopAll(); }  // NOLINT(bugprone-exception-escape)

void Scheduler::Start(RoutineOwner owner, std::string_view name, Routine routine) {
  if (routine.Done()) return;
  auto task = std::make_unique<detail::RoutineTask>();
  task->owner = owner;
  task->name = name;
  // Read before the move below empties the routine's handle.
  task->resume = routine.handle_;
  task->routine = std::move(routine);
  task->scheduler = this;
  // The task itself is on the heap, so this reference holds even if the routine starts others and
  // tasks_ reallocates.
  auto& started = *task;
  tasks_.push_back(std::move(task));
  ++busy_;
  Resume(started);
  --busy_;
  Sweep();
}

void Scheduler::Resume(detail::RoutineTask& task) {
  task.wait = std::monostate{};
  // Calls nest when a routine starts another one; the outer task must be current again before its
  // own next wait.
  detail::RoutineTask* const outer = detail::current;
  detail::current = &task;
  task.running = true;
  task.resume.resume();
  task.running = false;
  detail::current = outer;
  // Control comes back at a wait or at the end. A task stopped while it ran is destroyed here, now
  // that its frame is suspended.
  if (task.stopped || task.routine.Done()) End(task);
}

void Scheduler::End(detail::RoutineTask& task) {
  if (task.ended) return;
  task.ended = true;
  task.stopped = true;
  task.wait = std::monostate{};
  // Destroying the frame runs its locals' destructors, which may call back into the scheduler.
  Routine finished = std::move(task.routine);
  // Keeps the entry alive while destructors run; ended is already set, so a nested End returns at
  // once.
  ++busy_;
  finished = Routine{};
  --busy_;
}

void Scheduler::Stop(RoutineOwner owner, std::string_view name) {
  ++busy_;
  // Goes by index and rereads the size, because destructors run by End may append tasks.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    auto& task = *tasks_[i];
    if (task.owner != owner || task.name != name || task.stopped) continue;
    task.stopped = true;
    if (!task.running) End(task);
  }
  --busy_;
  Sweep();
}

void Scheduler::StopOwner(RoutineOwner owner) {
  ++busy_;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    auto& task = *tasks_[i];
    if (task.owner != owner || task.stopped) continue;
    task.stopped = true;
    if (!task.running) End(task);
  }
  --busy_;
  Sweep();
}

void Scheduler::StopAll() {
  ++busy_;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    auto& task = *tasks_[i];
    if (task.stopped) continue;
    task.stopped = true;
    if (!task.running) End(task);
  }
  --busy_;
  Sweep();
}

bool Scheduler::IsRunning(RoutineOwner owner) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](const auto& task) { return !task->stopped && task->owner == owner; });
}

bool Scheduler::IsRunning(RoutineOwner owner, std::string_view name) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& task) {
    return !task->stopped && task->owner == owner && task->name == name;
  });
}

std::size_t Scheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) { return !task->stopped; }));
}

namespace {

struct IsOver {
  const Clock& clock;
  bool operator()(std::monostate) const { return true; }
  bool operator()(const detail::GameTimeWait& wait) const {
    return clock.GameNow() + detail::kSlack >= wait.until;
  }
  bool operator()(const detail::RealTimeWait& wait) const {
    return clock.RealNow() + detail::kSlack >= wait.until;
  }
  bool operator()(const detail::FrameWait& wait) const { return clock.Frame() >= wait.frame; }
  bool operator()(const detail::ConditionWait& wait) const { return wait.condition(); }
};

}  // namespace

void Scheduler::Update() {
  ++busy_;
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto& task = *tasks_[i];
    // A routine that calls Update itself must not be resumed a second time while it runs.
    if (task.stopped || task.running) continue;
    if (!std::visit(IsOver{clock_}, task.wait)) continue;
    if (task.stopped) continue;  // the condition itself may have stopped it
    Resume(task);
  }
  --busy_;
  Sweep();
}

void Scheduler::Sweep() {
  if (busy_ > 0) return;
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

}  // namespace engine
