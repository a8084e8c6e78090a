// Routines: C++20 coroutines that the scheduler resumes on later frames. A routine waits on the
// game clock, the real clock, a number of frames, a condition, or another routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/time/clock.h"

namespace engine {

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine that awaits this one, if any
    Routine get_return_object() noexcept { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    [[noreturn]] void unhandled_exception() const noexcept;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool Done() const { return !handle_ || handle_.done(); }

  // Awaiting a routine runs it, inside the awaiting one, up to its end.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Handle child;
      bool await_ready() const noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        child.promise().continuation = parent;
        return child;
      }
      void await_resume() const noexcept {}
    };
    return Awaiter{handle_};
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  friend class Scheduler;
  Handle handle_;
};

// Waits this long on the game clock; a routine always waits at least until the next frame.
struct WaitSeconds {
  Seconds duration;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const noexcept {}
};

// Waits this long on the real clock, which pausing and scaling the game do not touch.
struct WaitRealSeconds {
  Seconds duration;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const noexcept {}
};

// Waits this many frames; WaitFrames{1} resumes on the next frame, WaitFrames{0} goes straight on.
struct WaitFrames {
  std::uint64_t frames = 1;
  bool await_ready() const noexcept { return frames == 0; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds, else tests it once a frame.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const noexcept {}
};

}  // namespace engine
