/*
 * Sends each line to stderr, to an optional file and, for errors, to a list in memory. All of it
 * hangs on one shared Sink, whose mutex every function here takes before touching its fields, so
 * lines from several threads do not mix.
 */
#include "engine/log/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Made on first use, which the language guards against two threads arriving together.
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
    // Flushed line by line, so that a crash of the program does not lose the lines that led up to
    // it.
    std::fflush(sink.file);
  }
  if (level == Level::Error) sink.errors.emplace_back(line);
}

namespace {

// The log lives in the player's data folder, which may hold anything: it is written only as a
// plain file of its own, never through a link to another file, and never to a pipe or a device.
std::FILE* OpenLogFile(const std::filesystem::path& path) {
  // O_TRUNC is left out on purpose: the file is emptied only after fstat has shown that this very
  // descriptor is a plain file. O_NONBLOCK keeps a pipe without a reader from blocking the open.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "w");
  if (!file) ::close(fd);
  return file;
}

}  // namespace

bool SetFile(const std::filesystem::path& path) {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  // The old file is closed before the new one is tried, so after a failure no file is written to.
  if (sink.file) std::fclose(sink.file);
  sink.file = path.empty() ? nullptr : OpenLogFile(path);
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
