/*
 * Builds a portrait's picture path from its id: dogs take a name from a table, people take the id
 * and their first name in lower case.
 */
#include "model/portraits.h"

#include <array>
#include <cctype>
#include <string_view>

namespace {

// Entry 0 belongs to portrait 40, so the order must follow the dog ids.
constexpr std::array<std::string_view, kPortraitCount - kDogPortraitFirst> kDogPictures{
    "40_rottweiler", "41_german_shepherd", "42_husky"};

}  // namespace

std::string SurvivorPiecePicture(int portraitId) {
  // Must come before the table is indexed; -1 or 43 ends as "portraits/0_stewart".
  if (portraitId < 0 || portraitId >= kPortraitCount) portraitId = 0;
  if (portraitId >= kDogPortraitFirst)
    return "portraits/" + std::string(kDogPictures[static_cast<std::size_t>(portraitId - kDogPortraitFirst)]);
  std::string name(PortraitFirstName(portraitId));
  // The cast to unsigned char is needed because tolower is undefined for negative values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "portraits/" + std::to_string(portraitId) + "_" + name;
}
