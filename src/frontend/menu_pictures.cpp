/*
 * Maps a portrait or profession index to a picture name by a lookup in a fixed table, with the
 * folder put in front.
 */
#include "frontend/menu_pictures.h"

#include <array>
#include <string_view>

#include "frontend/survivor_choice.h"

namespace {

// clang-format off
constexpr std::array<std::string_view, kChoosablePortraits> kPortraitFiles{
    "0_stewart", "1_john", "2_steven", "3_kurt", "4_russel", "5_marco", "6_jason", "7_ernesto",
    "8_keylon", "9_george", "10_lee", "11_mo", "12_anthony", "13_andrew", "14_boris", "15_xavier",
    "16_nancy", "17_sue", "18_bertha", "19_kathleen", "20_cora", "21_krystal", "22_edna", "23_kara",
    "24_beverly", "25_katherine", "26_victoria", "27_brooke", "28_angela", "29_kristy"};
// The position is the profession index, so moving an entry changes the icon shown for that index.
constexpr std::array<std::string_view, kMenuProfessions> kProfessionFiles{
    "police", "doctor", "builder", "electrician", "psychologist", "nurse", "military", "farmer",
    "brawler", "philosopher", "mechanic", "politician", "athlete", "architect", "student", "chef",
    "priest"};
// clang-format on

}  // namespace

std::string MenuPortraitPicture(int portrait) {
  if (portrait < 0 || portrait >= kChoosablePortraits) portrait = 0;
  return "portraits/" + std::string(kPortraitFiles[static_cast<std::size_t>(portrait)]);
}

// Index 2 gives "professions/builder"; -1 and 17 both fall back to 0 and give
// "professions/police".
std::string MenuProfessionPicture(int profession) {
  if (profession < 0 || profession >= kMenuProfessions) profession = 0;
  return "professions/" + std::string(kProfessionFiles[static_cast<std::size_t>(profession)]);
}
