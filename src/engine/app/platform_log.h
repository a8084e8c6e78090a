// Where the platform layer reports what went wrong (a missing picture, no sound device). It writes
// to stderr until the game's log takes over through SetPlatformLogSink.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

void LogPlatform(std::string_view message);
// Logs a message only the first time its key is seen, so a missing picture drawn every frame
// shows up once.
void LogPlatformOnce(std::string_view key, std::string_view message);
// Sends every later message to the sink instead; an empty sink goes back to stderr.
void SetPlatformLogSink(std::function<void(std::string_view)> sink);

}  // namespace engine
