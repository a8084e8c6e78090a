/*
 * Decides which SDL renderer to use from explicit requests and from the name OpenGL gives its
 * renderer. A forked child loads OpenGL and sends that name through a pipe, so the parent only
 * reads text. A child that fails or stays silent yields no name, which ChooseRenderer treats like
 * a software rasteriser.
 */
#include "engine/app/renderer_choice.h"

#include <SDL.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <cstring>

namespace engine {

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  std::string lower(glRenderer);
  // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const std::string_view word : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

RendererChoice ChooseRenderer(std::string_view asked, std::string_view environment,
                              const std::optional<std::string>& glRenderer) {
  if (!asked.empty()) return {std::string(asked)};
  if (!environment.empty()) return {std::string(environment)};
  if (!glRenderer || IsSoftwareRasteriser(*glRenderer)) return {"software"};
  return {};
}

namespace {

// In the child: a hidden window with an OpenGL context, whose renderer's name goes down the pipe.
[[noreturn]] void AnswerProbe(int out) {
  std::string name;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString =
        context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
    constexpr unsigned int kRenderer = 0x1F01;  // GL_RENDERER
    if (const unsigned char* text = getString ? getString(kRenderer) : nullptr)
      name = reinterpret_cast<const char*>(text);
  }
  if (!name.empty()) {
    const ssize_t written = write(out, name.data(), name.size());
    (void)written;
  }
  // _exit skips the exit handlers and stdio buffers that fork copied from the parent.
  _exit(name.empty() ? 1 : 0);
}

}  // namespace

std::optional<std::string> ProbeOpenGlRenderer() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    close(pipeEnds[0]);
    AnswerProbe(pipeEnds[1]);
  }
  // While the parent held a write end, read would never report the end of the pipe.
  close(pipeEnds[1]);
  std::string name;
  std::array<char, 256> buffer{};
  pollfd wait{pipeEnds[0], POLLIN, 0};
  constexpr int kPatienceMs = 3000;
  // The limit applies to each wait, not to the whole exchange. When the child exits, poll wakes
  // and read returns 0, which ends the loop.
  while (poll(&wait, 1, kPatienceMs) > 0) {
    const ssize_t got = read(pipeEnds[0], buffer.data(), buffer.size());
    if (got <= 0) break;
    name.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  // Zero means the child is still running, so it is killed and then waited for, which leaves no
  // zombie. A name already read is kept.
  if (waitpid(child, &status, WNOHANG) == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace engine
