/*
 * Builds the picture path for a perk, profession or dog race from its numeric id. Perk ids index
 * one table directly, while professions and dog races share a second table, indexed by the
 * distance from the first profession. Both tables hold bare file names, and PerkPicture adds the
 * folder. An id in none of the ranges gives an empty string.
 */
#include "screen/group/group_pictures.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <string_view>

#include "model/names.h"
#include "model/perk.h"

namespace group {

namespace {

// The position is the perk id, so id 3 gives good_eyes; a name put in the middle would shift every
// perk after it. One name too many does not compile, but one too few does, and leaves an empty
// name at the end.
constexpr std::array<std::string_view, kPerkCount> kPerkFiles{"sharpshooter_1",
                                                              "sharpshooter_2",
                                                              "sharpshooter_3",
                                                              "good_eyes",
                                                              "savage_1",
                                                              "savage_2",
                                                              "savage_3",
                                                              "evasion",
                                                              "uplifted_spirit",
                                                              "small_belly",
                                                              "munitions_expert",
                                                              "butcher",
                                                              "craftsmanship",
                                                              "adaptive",
                                                              "junkie",
                                                              "light_foot",
                                                              "gun_expert",
                                                              "chemist_expert",
                                                              "virologist_expert",
                                                              "afraid",
                                                              "scared",
                                                              "encouraged",
                                                              "confident",
                                                              "z_virus_immunity",
                                                              "well_rested",
                                                              "painkiller_addiction",
                                                              "blinded",
                                                              "dog_bagpack",
                                                              "training_1",
                                                              "training_2",
                                                              "training_3",
                                                              "guard_dog_1",
                                                              "guard_dog_2",
                                                              "guard_dog_3"};

// Professions come first and the races follow without a gap, because one subtraction indexes both.
// With 17 professions, the first race lands on entry 17, rottweiler.
constexpr std::array<std::string_view, kProfessionCount + kDogRaceCount> kProfessionFiles{
    "police",  "doctor",  "builder",     "electrician", "psychologist",    "nurse",   "military",
    "farmer",  "brawler", "philosopher", "mechanic",    "politician",      "athlete", "architect",
    "student", "chef",    "priest",      "rottweiler",  "german_shepherd", "husky"};

}  // namespace

std::string PerkPicture(int id) {
  // Both bounds are checked before the cast, since a negative id would turn into a huge index.
  if (id >= 0 && id < kPerkCount) return fmt::format("perks/{}", kPerkFiles[static_cast<std::size_t>(id)]);
  if (IsProfessionId(id) || IsDogRaceId(id)) {
    // With professions starting at 50, id 52 becomes entry 2 and gives professions/builder.
    return fmt::format("professions/{}", kProfessionFiles[static_cast<std::size_t>(id - kFirstProfession)]);
  }
  // Ids in the gap between perks and professions, such as 40, fail both tests and end here.
  return {};
}

}  // namespace group
