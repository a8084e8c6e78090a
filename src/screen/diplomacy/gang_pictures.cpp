/*
 * Turns a gang's id into a picture path or a name by looking it up in fixed tables, with one
 * shared helper that brings the id into range first.
 */
#include "screen/diplomacy/gang_pictures.h"

#include <array>

#include <fmt/format.h>

#include "model/gang_state.h"

namespace {

constexpr std::array<std::string_view, kGangIdsInPlay> kFlags{
    "0_watchers_eye", "1_wheely_wheel",  "2_blackbeard_skull", "3_black_hand",   "4_crimson_sabre",
    "5_pixel_cat",    "6_triarch_crown", "7_red_fangs",        "8_nerd_glasses", "9_angel_wings"};
// Each gang talks through its own face.
constexpr std::array<std::string_view, kGangIdsInPlay> kFaces{
    "gang_balaclava", "gang_gasmask", "gang_goggles", "gang_hood",   "gang_mohawk",
    "gang_shades",    "gang_bandana", "gang_patch",   "gang_beanie", "gang_warpaint"};

std::size_t Clamped(int gangId, std::size_t size) {
  // A negative id takes entry 0 and one past the end wraps: for a size of 10, id 12 gives 2. The
  // sign is tested before the cast, since a negative number would turn into a huge unsigned one.
  return gangId < 0 ? 0 : static_cast<std::size_t>(gangId) % size;
}

}  // namespace

std::string GangFlagPicture(int gangId) {
  return fmt::format("flags/{}", kFlags[Clamped(gangId, kFlags.size())]);
}

std::string GangPortraitPicture(int gangId) {
  return fmt::format("portraits/{}", kFaces[Clamped(gangId, kFaces.size())]);
}

std::string_view GangNameOf(int gangId) { return kGangNames[Clamped(gangId, kGangNames.size())].gang; }
