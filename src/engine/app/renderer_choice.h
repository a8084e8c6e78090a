// Which of SDL's renderers the window draws with. Where the only OpenGL is a software rasteriser,
// drawing through it costs far more than SDL's own software renderer, and loading it takes tens
// of megabytes; where there is a GPU, the accelerated renderer is the one to use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct RendererChoice {
  std::string driver;  // SDL's name for it: "software", "opengl", "opengles2"; empty: SDL's pick
  bool software() const { return driver == "software"; }
};

// True for the name OpenGL gives a rasteriser that runs on the processor (llvmpipe, softpipe,
// swrast and the like).
bool IsSoftwareRasteriser(std::string_view glRenderer);

// The renderer for the window: the one asked for (the --renderer option, else SDL_RENDER_DRIVER)
// when there is one; otherwise software where the machine's OpenGL renderer, as it names itself,
// is a software rasteriser or there is none, and SDL's accelerated pick where it is a GPU.
RendererChoice ChooseRenderer(std::string_view asked, std::string_view environment,
                              const std::optional<std::string>& glRenderer);

// The name of the machine's OpenGL renderer, asked of a child process so that none of OpenGL is
// loaded into this one; none when there is no OpenGL or it does not answer in time.
std::optional<std::string> ProbeOpenGlRenderer();

}  // namespace engine
