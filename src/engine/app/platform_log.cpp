#include "engine/app/platform_log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::function<void(std::string_view)> sink;
  std::set<std::string, std::less<>> seen;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void LogPlatform(std::string_view message) {
  auto& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.sink) {
    state.sink(message);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
}

void LogPlatformOnce(std::string_view key, std::string_view message) {
  {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.seen.emplace(key).second) return;
  }
  LogPlatform(message);
}

void SetPlatformLogSink(std::function<void(std::string_view)> sink) {
  auto& state = State();
  const std::lock_guard lock(state.mutex);
  state.sink = std::move(sink);
}

}  // namespace engine
