// The window's renderer follows what the machine's OpenGL says it is, unless one is asked for.
#include "engine/app/renderer_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

TEST(RendererChoice, ASoftwareRasteriserGetsTheSoftwareRendererAndAGpuTheAccelerated) {
  struct Case {
    const char* asked;
    const char* environment;
    std::optional<std::string> glRenderer;
    const char* driver;  // what is chosen; "": SDL's accelerated pick
  };
  const Case cases[] = {
      {"", "", "llvmpipe (LLVM 15.0.6, 256 bits)", "software"},
      {"", "", "softpipe", "software"},
      {"", "", "Software Rasterizer", "software"},
      {"", "", "Mesa X11 swrast", "software"},
      {"", "", std::nullopt, "software"},  // no OpenGL at all
      {"", "", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", ""},
      {"", "", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", ""},
      {"", "", "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""},
      // Asked for: the option over the variable, and either over what the machine has.
      {"opengl", "", "llvmpipe (LLVM 15.0.6, 256 bits)", "opengl"},
      {"", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "opengl"},
      {"software", "opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", "software"},
      {"", "software", "NVIDIA GeForce GTX 1060/PCIe/SSE2", "software"},
  };
  for (const Case& c : cases) {
    const RendererChoice choice = ChooseRenderer(c.asked, c.environment, c.glRenderer);
    EXPECT_EQ(choice.driver, c.driver)
        << c.asked << " | " << c.environment << " | " << c.glRenderer.value_or("none");
    EXPECT_EQ(choice.software(), std::string(c.driver) == "software");
  }
}

}  // namespace
}  // namespace engine
