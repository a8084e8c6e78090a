/*
 * Copies SDL's preference path, then frees SDL's string.
 */
#include "engine/app/user_folder.h"

#include <SDL.h>

#include <string>

namespace engine {

std::filesystem::path UserDataFolder(std::string_view organisation, std::string_view application) {
  // The temporary strings add the terminator that a string_view may lack.
  char* path = SDL_GetPrefPath(std::string(organisation).c_str(), std::string(application).c_str());
  if (!path) return {};
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace engine
