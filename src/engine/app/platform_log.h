// Where the platform layer reports what it meets: faults (a missing picture or sound, an unknown
// screen) and notes (no sound device, drawing in software). It writes to stderr until the game's
// log takes over through SetPlatformLogSink.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

void LogPlatformNote(std::string_view message);
void LogPlatformFault(std::string_view message);
// Logs a fault only the first time its key is seen, so a missing picture drawn every frame shows
// up once.
void LogPlatformFaultOnce(std::string_view key, std::string_view message);
// Sends every later message to the sink instead; an empty sink goes back to stderr.
void SetPlatformLogSink(std::function<void(bool fault, std::string_view message)> sink);

}  // namespace engine
