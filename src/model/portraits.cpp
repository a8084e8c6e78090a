#include "model/portraits.h"

// clang-format off
constexpr std::array<std::string_view, kPortraitCount> kSurvivorPiecePictures{
    "survivor_00", "survivor_01", "survivor_02", "survivor_03", "survivor_04", "survivor_05",
    "survivor_06", "survivor_07", "survivor_08", "survivor_09", "survivor_10", "survivor_11",
    "survivor_12", "survivor_13", "survivor_14", "survivor_15", "survivor_16", "survivor_17",
    "survivor_18", "survivor_19", "survivor_20", "survivor_21", "survivor_22", "survivor_23",
    "survivor_24", "survivor_25", "survivor_26", "survivor_27", "survivor_28", "survivor_29",
    "survivor_30", "survivor_31", "survivor_32", "survivor_33", "survivor_34", "survivor_35",
    "survivor_36", "survivor_37", "survivor_38", "survivor_39",
    "dog_40", "dog_41", "dog_42",
};
// clang-format on

std::string_view SurvivorPiecePicture(int portraitId) {
  if (portraitId < 0 || portraitId >= kPortraitCount) return kSurvivorPiecePictures[0];
  return kSurvivorPiecePictures[static_cast<std::size_t>(portraitId)];
}
