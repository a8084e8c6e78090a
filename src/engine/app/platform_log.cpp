/*
 * Funnels notes and faults through Write, which hands each one to the sink or to stderr under a
 * single mutex. The sink runs with that mutex held, so it must not call back into these functions.
 */
#include "engine/app/platform_log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::function<void(bool, std::string_view)> sink;
  std::set<std::string, std::less<>> seen;
};

// Built on first use, so logging also works during static initialisation.
LogState& State() {
  static LogState state;
  return state;
}

void Write(bool fault, std::string_view message) {
  auto& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.sink) {
    state.sink(fault, message);
  } else {
    std::fprintf(stderr, "%s%.*s\n", fault ? "error: " : "", static_cast<int>(message.size()),
                 message.data());
  }
}

}  // namespace

void LogPlatformNote(std::string_view message) { Write(false, message); }
void LogPlatformFault(std::string_view message) { Write(true, message); }

// The inner block releases the mutex before Write locks it again; std::mutex is not recursive.
void LogPlatformFaultOnce(std::string_view key, std::string_view message) {
  {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.seen.emplace(key).second) return;
  }
  Write(true, message);
}

void SetPlatformLogSink(std::function<void(bool fault, std::string_view message)> sink) {
  auto& state = State();
  const std::lock_guard lock(state.mutex);
  state.sink = std::move(sink);
}

}  // namespace engine
