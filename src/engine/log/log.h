// The developer's log: lines of information, warnings and errors, written to stderr and, once the
// app names one, to a file. Tests ask it whether an error was written (a missing picture or sound is
// one), so that such a fault fails them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Info, Warning, Error };

// Safe from any thread.
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Also writes every later line to this file, replacing what it held; an empty path stops that.
bool SetFile(const std::filesystem::path& path);
// Lines below this level are kept from stderr (the file and the error record still get them).
void SetStderrLevel(Level level);

// The errors written since the last ClearErrors, oldest first.
std::vector<std::string> Errors();
std::size_t ErrorCount();
void ClearErrors();

}  // namespace engine::log
