/*
 * Settles on one assets path, checking only the candidates near the executable for existence.
 */
#include "engine/app/assets.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path FindAssetsFolder() {
  if (const char* env = std::getenv("STRAGGLERS_ASSETS"); env && *env) return env;
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path exe = base;
    SDL_free(base);
    std::error_code error;
    // SDL's base path ends in a separator, so the first parent_path only strips that: /src/build/
    // becomes /src/build, then /src.
    for (const auto& candidate : {exe / "assets", exe.parent_path().parent_path() / "assets"}) {
      if (std::filesystem::is_directory(candidate, error)) return candidate;
    }
  }
  return "assets";
}

}  // namespace engine
