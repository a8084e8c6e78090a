#include "engine/log/log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {

struct Sink {
  std::mutex mutex;
  std::FILE* file = nullptr;
  Level stderrLevel = Level::Info;
  std::vector<std::string> errors;

  ~Sink() {
    if (file) std::fclose(file);
  }
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

std::string_view Prefix(Level level) {
  switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "info";
}

}  // namespace

void Write(Level level, std::string_view line) {
  Sink& sink = TheSink();
  const std::string text = fmt::format("[{}] {}\n", Prefix(level), line);
  const std::lock_guard lock(sink.mutex);
  if (level >= sink.stderrLevel) std::fputs(text.c_str(), stderr);
  if (sink.file) {
    std::fputs(text.c_str(), sink.file);
    std::fflush(sink.file);
  }
  if (level == Level::Error) sink.errors.emplace_back(line);
}

bool SetFile(const std::filesystem::path& path) {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  if (sink.file) std::fclose(sink.file);
  sink.file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  return path.empty() || sink.file;
}

void SetStderrLevel(Level level) {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  sink.stderrLevel = level;
}

std::vector<std::string> Errors() {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  return sink.errors;
}

std::size_t ErrorCount() {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  return sink.errors.size();
}

void ClearErrors() {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  sink.errors.clear();
}

}  // namespace engine::log
