/*
 * Lists the save file's keys made of a name and a plain decimal number, and builds both the gap
 * check and the trimming of surplus keys on that list. Numbers are read from the store, while
 * deletions go into the caller's batch, which the caller must commit.
 */
#include "save/numbered_keys.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/store/store.h"
#include "save/record_fields.h"
#include "save/world_record.h"

namespace record {

std::vector<int> KeyNumbers(engine::Store& store, std::string_view name) {
  std::vector<int> numbers;
  for (const std::string& tag : store.TagsStartingWith(kSaveFile, name)) {
    const std::string_view digits = std::string_view(tag).substr(name.size());
    // Only the number as the game writes it: "location1" but not "locationWorkshop1" or "location01".
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
    // A lone "0" stays valid. Skipping longer texts with a leading zero keeps "location1" and
    // "location01" from both giving 1.
    if (digits.size() > 1 && digits.front() == '0') continue;
    if (const auto number = ParseInt(digits)) numbers.push_back(*number);
  }
  // GapInRun needs numeric order; sorted as text, "10" would come before "2".
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::optional<int> GapInRun(engine::Store& store, std::string_view name) {
  const auto numbers = KeyNumbers(store, name);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // In a sorted run each number equals its index up to the first gap: 0, 1, 3 gives 2.
    if (numbers[i] != static_cast<int>(i)) return static_cast<int>(i);
  }
  return std::nullopt;
}

void DeleteKeysFrom(engine::Store& store, engine::StoreBatch& batch, std::string_view name, int from) {
  for (const int number : KeyNumbers(store, name)) {
    if (number >= from) batch.DeleteTag(fmt::format("{}{}", name, number));
  }
}

}  // namespace record
