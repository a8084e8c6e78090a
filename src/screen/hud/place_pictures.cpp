/*
 * Turns a kind of place into a picture path through a table laid out in the order of LocationKind.
 */
#include "screen/hud/place_pictures.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, kLocationKindCount> kPlacePictures{
    "city",        "gas_station", "town",    "research_center", "military_base", "encampment",
    "power_plant", "prison",      "factory", "gang_camp",       "airport"};

}  // namespace

std::string PlaceKindPicture(LocationKind kind) {
  // A negative value would become a huge unsigned one, so the single comparison below catches it
  // too.
  const auto index = static_cast<std::size_t>(kind);
  return "place_kinds/" + std::string(kPlacePictures[index < kPlacePictures.size() ? index : 0]);
}
