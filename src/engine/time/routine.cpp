/*
 * Ends, moves and destroys coroutine frames; a Routine owns its frame, so destroying it ends the
 * coroutine wherever it is suspended.
 */
#include "engine/time/routine.h"

#include <cstdio>
#include <exception>

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  // Returning the handle resumes the awaiting routine without nesting another resume call on the
  // stack.
  if (auto next = finished.promise().continuation) return next;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept {
  std::fputs("A routine let an exception escape.\n", stderr);
  std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
