#include "screen/group/portrait_picture.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <string_view>

#include "model/names.h"

namespace {
constexpr std::array<std::string_view, 3> kDogPictures{"40_rottweiler", "41_german_shepherd", "42_husky"};
}

std::string PortraitPicture(int portraitId) {
  if (portraitId >= 40 && portraitId < 43) {
    return fmt::format("portraits/{}", kDogPictures[static_cast<std::size_t>(portraitId - 40)]);
  }
  if (portraitId < 0 || portraitId >= 40) portraitId = 0;
  std::string name(PortraitFirstName(portraitId));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fmt::format("portraits/{}_{}", portraitId, name);
}
